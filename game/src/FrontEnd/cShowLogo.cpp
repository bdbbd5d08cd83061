/*
 * Plays a list of logos as a small state machine. The constructor reads the layout and prepares
 * the first logo; process then moves mPhaseTimer through fade-up, show and fade-down and calls
 * nextLogo, which starts the following logo or ends the sequence through finish. Skips enter at
 * nextLogo too, from whichever phase is running. showLogo resets the index, phase and timer
 * together, and mFinished lets the end happen only once.
 */
#include "cShowLogo.h"

#include "FrontEnd/cMainMenuModule.h"
#include "FrontEnd/cModuleManager.h"
#include "Hud/uiInputBinding.h"
#include "ui/uiScavenger.h"
#include "ui/views/uiPicture.h"
#include "utils/tezCallStack.h"
#include "utils/tezTime.h"
#include "utils/tezXml.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

#include <OgreResourceGroupManager.h>

using namespace tez;

const char* const cShowLogo::LAYOUT = "splash/showlogo.xml";

cShowLogo::cShowLogo() : cView(nullptr), mPicture(new cPicture(this))
{
    try
    {
        XmlResourcePtr layout(cXmlManager::getXmlResource(LAYOUT));
        loadXML(layout->getXml());
        // With no logos finish runs right here, while mModuleRunning is still false, so no module
        // switch is tried from the constructor.
        if (mLogos.empty())
            finish();
        else
            showLogo(0);
    }
    catch (...)
    {
        rethrowTraced("cShowLogo::cShowLogo()");
    }
}

cShowLogo::~cShowLogo()
{
    // Repeats the unbinding of disabled(), since the bindings name this object and must not
    // outlast it if it is deleted while still enabled.
    uiInputBinding::setKeyPress(this, &cShowLogo::onKeySkip, false);
    uiInputBinding::setMousePress(this, &cShowLogo::onMouseSkip, false);
}

bool cShowLogo::keyPressed(const OIS::KeyEvent&)
{
    return true;
}

bool cShowLogo::keyReleased(const OIS::KeyEvent&)
{
    return true;
}

bool cShowLogo::mouseMoved(const OIS::MouseEvent&)
{
    return true;
}

bool cShowLogo::mousePressed(const OIS::MouseEvent&, OIS::MouseButtonID)
{
    return true;
}

bool cShowLogo::mouseReleased(const OIS::MouseEvent&, OIS::MouseButtonID)
{
    return true;
}

void cShowLogo::loadXML(iXml* _xml)
{
    try
    {
        cView::loadXML(_xml);
        bindChildren(_xml, {{"Pic", mPicture, OPTIONAL}});
        iXml* list = nullptr;
        if (!_xml->getChild("List", list))
            return;
        // One entry per child keeps indices equal to document order; a child that cannot be
        // fetched leaves a default entry in its place.
        mLogos.resize(list->getChildCount());
        for (UInt i = 0; i < mLogos.size(); ++i)
        {
            iXml* logo = nullptr;
            if (list->getChild(i, logo))
                mLogos[i].loadXML(logo);
        }
    }
    catch (...)
    {
        rethrowTraced("void cShowLogo::loadXML(iXml* _xml)");
    }
}

Float cShowLogo::fadeShare(Float _timer, Float _length)
{
    // A timer of 0.5 in a fade of 2 gives 0.25. The length test also avoids dividing by zero.
    return _length > 0 ? _timer / _length : 1.0f;
}

void cShowLogo::process()
{
    try
    {
        cView::process();
        if (mPhase == PHASE_IDLE || mCurrentLogo < 0 || size_t(mCurrentLogo) >= mLogos.size())
            return;
        const cLogoInfo& logo = mLogos[size_t(mCurrentLogo)];
        mPhaseTimer += iTime::getInstance()->getFrameTime();
        switch (mPhase)
        {
        case PHASE_FADE_UP:
            // Clamping first keeps alpha from passing 1: at 0.4 of a 0.5 fade, a frame of 0.2
            // gives 0.6, cut to 0.5, so alpha is 1 and the show phase starts at 0.
            if (mPhaseTimer >= logo.getFadeUpTime())
                mPhaseTimer = logo.getFadeUpTime();
            mPicture->setAlpha(fadeShare(mPhaseTimer, logo.getFadeUpTime()));
            if (mPhaseTimer >= logo.getFadeUpTime())
            {
                mPhaseTimer = 0;
                mPhase = PHASE_SHOW;
            }
            break;
        case PHASE_SHOW:
            if (mPhaseTimer > logo.getShowTime())
            {
                mPhaseTimer = 0;
                mPhase = PHASE_FADE_DOWN;
            }
            break;
        case PHASE_FADE_DOWN:
            if (mPhaseTimer >= logo.getFadeDownTime())
                mPhaseTimer = logo.getFadeDownTime();
            mPicture->setAlpha(1.0f - fadeShare(mPhaseTimer, logo.getFadeDownTime()));
            if (mPhaseTimer >= logo.getFadeDownTime())
                nextLogo();
            break;
        default:
            break;
        }
    }
    catch (...)
    {
        rethrowTraced("void cShowLogo::process()");
    }
}

void cShowLogo::enabled()
{
    cView::enabled();
    uiInputBinding::setKeyPress(this, &cShowLogo::onKeySkip, true);
    uiInputBinding::setMousePress(this, &cShowLogo::onMouseSkip, true);
}

void cShowLogo::disabled()
{
    cView::disabled();
    uiInputBinding::setKeyPress(this, &cShowLogo::onKeySkip, false);
    uiInputBinding::setMousePress(this, &cShowLogo::onMouseSkip, false);
}

void cShowLogo::showLogo(Int _index)
{
    try
    {
        // The state is set before the picture test because nextLogo counts on from mCurrentLogo.
        // With logos 0 and 1 of three missing, showLogo(0) recurses through nextLogo to index 2.
        // _index must be a valid index of mLogos.
        mPhaseTimer = 0;
        mCurrentLogo = _index;
        mPhase = PHASE_FADE_UP;
        const cLogoInfo& logo = mLogos[size_t(_index)];
        if (logo.getPicture().empty() ||
            !Ogre::ResourceGroupManager::getSingleton().resourceExistsInAnyGroup(logo.getPicture()))
        {
            nextLogo();
            return;
        }
        logo.apply(mPicture);
        mPicture->setPosition(logo.getPos());
        mPicture->setSize(logo.getSize());
        mPicture->markChanged();
        // A skip can leave the picture half visible, so the new logo has to be set to 0
        // explicitly.
        mPicture->setAlpha(0);
    }
    catch (...)
    {
        rethrowTraced("void cShowLogo::showLogo(Int _index)");
    }
}

void cShowLogo::nextLogo()
{
    // The sum is taken before the cast, so -1 becomes 0 and not a huge number; with three logos,
    // index 2 gives 3 and ends the sequence.
    if (size_t(mCurrentLogo + 1) >= mLogos.size())
        finish();
    else
        showLogo(mCurrentLogo + 1);
}

void cShowLogo::finish()
{
    try
    {
        if (mFinished)
            return;
        mFinished = true;
        mPhase = PHASE_IDLE;
        hide();
        disable();
        // mModuleRunning is still read after this, so discard must not delete the object at once.
        discard(this);
        // Before the splash module runs, the loading screen and the game
        // database may not exist yet: the module switches when it runs.
        if (mModuleRunning)
            switchToMainMenu();
    }
    catch (...)
    {
        rethrowTraced("void cShowLogo::finish()");
    }
}

void cShowLogo::switchToMainMenu()
{
    cModuleManager* modules = cModuleManager::getInstance();
    if (modules && cMainMenuModule::getInstance())
        modules->setCurrentModule(cMainMenuModule::getInstance());
}

Bool cShowLogo::onSkip(cView* _owner)
{
    try
    {
        if (cShowLogo* logos = dynamic_cast<cShowLogo*>(_owner))
            logos->nextLogo();
        return true;
    }
    catch (...)
    {
        rethrowTraced("Bool cShowLogo::onSkip(cView* _owner)");
    }
    return true;
}

Bool cShowLogo::onKeySkip(cView* _owner, const OIS::KeyEvent&)
{
    return onSkip(_owner);
}

Bool cShowLogo::onMouseSkip(cView* _owner, const OIS::MouseEvent&, OIS::MouseButtonID)
{
    return onSkip(_owner);
}
