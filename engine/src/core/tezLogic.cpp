/*
 * Keeps a list of sub-logics it does not own and runs them on each process call, besides
 * remembering where the mouse last was. addSubLogic lists and initializes a unit, process hands it
 * the frame time, and removeSubLogic shuts it down and drops it. Pausing works on two levels:
 * mPaused stops the whole list, a unit's own isPaused just that unit. The mouse handlers feed one
 * stored position, which is kept up to date between initialize and shutdown.
 */
#include "tezLogic.h"

#include "input/tezInputManager.h"
#include "utils/tezLog.h"

#include <OgreException.h>
#include <OgreLogManager.h>
#include <algorithm>

namespace tez
{
    void cLogic::initialize()
    {
        iInputManager::getInstance()->registerMouseListener(this);
    }

    void cLogic::shutdown()
    {
        iInputManager::getInstance()->unregisterMouseListener(this);
    }

    void cLogic::process(Float _dt)
    {
        if (mPaused)
            return;
        // The loop walks the vector itself, so a unit must not add or remove sub-logics from
        // inside process; that would invalidate the iteration.
        for (iSubLogic* sub : mSubLogics)
            if (!sub->isPaused())
                sub->process(_dt);
    }

    void cLogic::setPaused(Bool _paused)
    {
        mPaused = _paused;
    }

    Bool cLogic::isPaused()
    {
        return mPaused;
    }

    Bool cLogic::addSubLogic(iSubLogic* _subLogic)
    {
        if (hasSubLogic(_subLogic))
            OGRE_EXCEPT(Ogre::Exception::ERR_DUPLICATE_ITEM,
                        "Sub-logic '" + _subLogic->getName() + "' already exist",
                        "cLogic::addSubLogic(iSubLogic *subLogic)");
        // Listed before initialize runs, so a unit whose initialize returns false stays registered
        // until removeSubLogic.
        mSubLogics.push_back(_subLogic);
        log::info("Register: " + _subLogic->getName());
        return _subLogic->initialize();
    }

    void cLogic::removeSubLogic(iSubLogic* _subLogic)
    {
        // Checked before anything happens, so a second removal cannot shut it down twice.
        auto it = std::find(mSubLogics.begin(), mSubLogics.end(), _subLogic);
        if (it == mSubLogics.end())
            OGRE_EXCEPT(Ogre::Exception::ERR_DUPLICATE_ITEM,
                        "Can't find sub-logic '" + _subLogic->getName() + "'",
                        "cLogic::removeSubLogic(iSubLogic *subLogic)");
        log::info("Unregister: " + _subLogic->getName());
        _subLogic->shutdown();
        // Searched again because shutdown may have changed the list, which would leave the earlier
        // iterator invalid.
        mSubLogics.erase(std::find(mSubLogics.begin(), mSubLogics.end(), _subLogic));
    }

    Bool cLogic::hasSubLogic(iSubLogic* _subLogic)
    {
        return std::find(mSubLogics.begin(), mSubLogics.end(), _subLogic) != mSubLogics.end();
    }

    const cVector2& cLogic::getMousePosition()
    {
        // This refers to the member, so its value changes with the next mouse event; copy it to
        // keep a position.
        return mMousePosition;
    }

    bool cLogic::mouseMoved(const OIS::MouseEvent& _event)
    {
        return storeMousePosition(_event);
    }

    bool cLogic::mousePressed(const OIS::MouseEvent& _event, OIS::MouseButtonID)
    {
        return storeMousePosition(_event);
    }

    bool cLogic::mouseReleased(const OIS::MouseEvent& _event, OIS::MouseButtonID)
    {
        return storeMousePosition(_event);
    }

    bool cLogic::storeMousePosition(const OIS::MouseEvent& _event)
    {
        mMousePosition = cVector2(Float(_event.state.X.abs), Float(_event.state.Y.abs));
        return true;
    }
}
