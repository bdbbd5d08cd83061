/*
 * Makes the game's own widgets for a harness layout and reports their progress. Work comes in
 * three steps: add notes an element while the screen is still being built, make creates everything
 * noted once the named views exist, and update watches the results frame by frame. One kit, made
 * on demand, is shared by all the widgets, and teardown has to keep it alive until they are gone.
 * Progress is found by comparing the panel's transform state with the one from the frame before.
 */
#include "uiHarnessWidgets.h"

#include "Base/cFlexibleUiManager.h"
#include "Base/cGamePanelYesNo.h"
#include "Base/cGlobalShadow.h"
#include "Base/cScreenMetrics.h"
#include "Base/cTipBase.h"
#include "Base/cWidgetKit.h"
#include "core/tezEngine.h"
#include "resources/tezResourceManager.h"
#include "ui/input/uiInputManager.h"
#include "ui/uiSpriteManager.h"
#include "utils/tezTime.h"
#include "ui/uiScavenger.h"
#include "ui/views/uiAnimButton.h"
#include "uiHarnessCounters.h"
#include "ui/views/uiTextAnimButton.h"
#include "uiHarnessPrint.h"
#include "uiHarnessScreenshot.h"
#include "utils/tezXml.h"

#include <OgreException.h>
#include <sstream>

namespace tez::harness
{
    namespace
    {
        void onYes(cGamePanelYesNo*)
        {
            print("answer yes");
        }

        void onNo(cGamePanelYesNo*)
        {
            print("answer no");
        }

        // Stream formatting keeps numbers short: 0.5 prints as "0.5", where std::to_string would
        // give "0.500000".
        String number(Float _value)
        {
            std::ostringstream text;
            text << _value;
            return text.str();
        }
    }

    cHarnessWidgets::cHarnessWidgets() : mPanelState(cUnion::TRANSFORM_IDLE)
    {
    }

    cHarnessWidgets::~cHarnessWidgets()
    {
        discard(mPanel);
        discard(mShadow);
        mCounters.reset();
        // The widgets read their kit and leave the flexible layout as they
        // go: they are deleted before either.
        cScavenger::freeAll();
        // The kit and the screen metrics follow after this body, in reverse order of declaration.
        // The kit is built on *mScreen, so mScreen has to stay declared before mKit.
        mLayout.reset();
    }

    Bool cHarnessWidgets::isWidgetKind(const String& _kind)
    {
        return _kind == "GamePanelYesNo" || _kind == "TipBase" || _kind == "GlobalShadow" ||
               _kind == "MoneyCounters";
    }

    cView* cHarnessWidgets::find(iXml* _element, const String& _attribute) const
    {
        const String& name = _element->getAttribute(_attribute);
        const auto it = mViews.find(name);
        // An unknown name throws and names the culprit, so callers never get a null for a view
        // that was not made.
        if (it == mViews.end())
            OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "No view '" + name + "' made before", "cHarnessWidgets");
        return it->second;
    }

    void cHarnessWidgets::add(iXml* _element, const String& _kind, cView* _parent)
    {
        // Only the pointer to the element is kept, so the layout XML has to stay alive until make
        // has run.
        mPending.push_back({_element, _kind, _parent});
    }

    void cHarnessWidgets::make()
    {
        // A layout without widgets never builds a kit, and a second call would reuse the first
        // one.
        if (!mPending.empty() && !mKit)
        {
            mScreen = std::make_unique<cScreenMetrics>(*cEngine::getInstance(), *cSpriteManager::getInstance());
            mKit = std::make_unique<cWidgetKit>(*iTime::getInstance(), *iResourceManager::getInstance(),
                                                *cInputManagerUI::getInstance(), *mScreen);
        }
        for (const sPending& widget : mPending)
            makeWidget(widget);
        mPending.clear();
    }

    void cHarnessWidgets::makeWidget(const sPending& _widget)
    {
        iXml* const element = _widget.element;
        const String& kind = _widget.kind;
        if (kind == "GamePanelYesNo")
        {
            mPanel = new cGamePanelYesNo(*mKit, element->getAttribute("Layout"));
            mPanel->onYes = onYes;
            mPanel->onNo = onNo;
            mPanelScreenshot = element->getAttribute("Screenshot");
            printPlace("YesButton", mPanel->getYesButton());
            printPlace("NoButton", mPanel->getNoButton());
            if (mPanel->getCloseButton())
                printPlace("CloseButton", mPanel->getCloseButton());
            mPanel->showAnimated(true);
            // Read after showAnimated, so the first update compares against the state in which the
            // show run began.
            mPanelState = mPanel->getTransformState();
        }
        else if (kind == "TipBase")
        {
            mTip = new cTipBase(_widget.parent, *mKit);
            mTip->loadLayout(element->getAttribute("Layout"));
            mTip->setAnchor(dynamic_cast<cControl*>(find(element, "Anchor")));
            // The tip is placed from its layout and anchor, so both are set first; the line below
            // prints the resulting position and mirroring.
            mTip->updatePos();
            print("tip at " + number(mTip->getPosition().x) + " " + number(mTip->getPosition().y) + " mirror " +
                  (mTip->getInverceX() ? "1" : "0") + " " + (mTip->getInverceY() ? "1" : "0"));
            mTip->showAnimated(true);
        }
        else if (kind == "GlobalShadow")
        {
            // Made before the shadow, which joins it, and released after the shadow is deleted.
            mLayout = std::make_unique<cFlexibleUiManager>(*mKit, *cEngine::getInstance());
            mShadow = new cGlobalShadow(*mKit);
            const cControl* window = dynamic_cast<cControl*>(find(element, "Behind"));
            mShadow->show(window->getDeep());
            print("shadow depth " + number(mShadow->getDeep()));
        }
        else if (kind == "MoneyCounters")
            mCounters = std::make_unique<cHarnessCounters>(element, _widget.parent, *mKit);
    }

    void cHarnessWidgets::update()
    {
        updatePanel();
        if (mCounters)
            mCounters->update();
        // mTipShown makes this a one-time report, even if the tip is disabled and enabled again
        // later.
        if (mTip && !mTipShown && mTip->isOwnEnabled())
        {
            mTipShown = true;
            print("tip shown");
        }
    }

    void cHarnessWidgets::updatePanel()
    {
        if (!mPanel)
            return;
        const Int state = mPanel->getTransformState();
        // The end of a run shows only as a change between two frames. With the states SHOWING,
        // SHOWING, IDLE, three alpha lines are printed, the last with the final values, and then
        // "panel shown".
        const Bool showEnded = mPanelState == cUnion::TRANSFORM_SHOWING && state == cUnion::TRANSFORM_IDLE;
        if (state == cUnion::TRANSFORM_SHOWING || showEnded)
            print("panel alpha " + number(mPanel->getAlpha()) + " time " + number(mPanel->getElapsed()));
        if (showEnded)
        {
            print("panel shown");
            // The empty pixel list means that only the picture file is written.
            if (!mPanelScreenshot.empty())
                captureWindow({}, mPanelScreenshot);
        }
        if (mPanelState == cUnion::TRANSFORM_HIDING && state == cUnion::TRANSFORM_IDLE)
        {
            print("panel hidden");
            // The second hide happens once. Should it lead to another hide run, "panel hidden" is
            // printed again, but the flag keeps the panel from being hidden over and over.
            if (!mPanelHiddenAgain)
            {
                mPanelHiddenAgain = true;
                mPanel->hideAnimated();
                print("panel hidden again");
            }
        }
        // This is the state read at the top, before the second hide, so a change made by that call
        // is picked up in the next frame.
        mPanelState = state;
    }
}
