/*
 * Takes one tutorial tip at a time from waiting to shown to ended. startTip makes a tip current,
 * process counts its delay down and opens it through showCurrentTip, and the stopping, completing
 * and closing methods all finish in endCurrentTip, which writes the result to mDone. mCurrentTip
 * says whether a tip is running and mShown whether it has been opened. The arrow and the shadow
 * are made once and then shown or hidden, while a window is made for each opened tip and let go by
 * dropWindow. startTip does not check for a running tip, so canShow has to be asked first.
 */
#include "Game/cTutorial.h"

#include "Base/cGlobalShadow.h"
#include "Base/cScreenMetrics.h"
#include "Base/cWidgetKit.h"
#include "Data/cGameDb.h"
#include "Data/iArch.h"
#include "Data/sTutorialTip.h"
#include "Game/cCafeVisit.h"
#include "Game/cTutorialWindow.h"
#include "Game/iTutorialHud.h"
#include "Game/scene/cGameActor.h"
#include "Game/tutorialArrow.h"
#include "resources/tezResourceManager.h"
#include "ui/uiScavenger.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiOwnerOf.h"
#include "ui/views/uiPicture.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezLog.h"
#include "utils/tezTime.h"
#include "utils/tezXml.h"
#include "utils/tezXmlResource.h"

#include <algorithm>

namespace
{
    const char* const kWelcomeTip = "welcome";
    const char* const kSeeServiceTip = "see_service";
    const char* const kClickShopTip = "click_shop";
    // The smallest saved entry: an empty Id (its length) and the flag.
    const tez::UInt kMinEntryBytes = 5;

    // Loads _layout from _resources into _picture; a layout that cannot be
    // read is logged and leaves the picture empty. Answers the layout's root,
    // or null.
    tez::XmlResourcePtr loadPicture(tez::iResourceManager* _resources, tez::cPicture& _picture, const char* _layout,
                                    const char* _what)
    {
        // The message is put together up front because three failure paths share it.
        const tez::String failure =
            tez::String("The tutorial's ") + _what + " \"" + _layout + "\" could not be read, it shows nothing: ";
        if (!_resources)
        {
            tez::log::error(failure + "there is no resource service");
            return tez::XmlResourcePtr();
        }
        try
        {
            tez::XmlResourcePtr document(_resources->getXmlResource(_layout));
            _picture.loadXML(document->getXml());
            // The document is handed back so that the caller can read further attributes from its
            // root while the pointer keeps it alive.
            return document;
        }
        catch (const tez::String&)
        {
            tez::log::error(failure + tez::lastErrorCause());
        }
        catch (const std::exception& _error)
        {
            tez::log::error(failure + _error.what());
        }
        return tez::XmlResourcePtr();
    }

    tez::Float frameTime(const cCafeVisit& _visit)
    {
        tez::iTime& time = _visit.get<tez::iTime>();
        return time.getFrameTime();
    }

    tez::Bool hudVisible(const cCafeVisit& _visit)
    {
        const iTutorialHud& hud = _visit.get<iTutorialHud>();
        return hud.isHudVisible();
    }
}

const char* const cTutorial::ARROW_LAYOUT = "game/tutorial/arrow.xml";
const char* const cTutorial::SHADOW_LAYOUT = "game/tutorial/shadow.xml";

cTutorial::cTutorial(cWidgetKit& _kit, cCafeVisit& _visit) : tez::cView(nullptr), mKit(_kit), mVisit(_visit)
{
    try
    {
        absoluteEnable();
        enable();
        show();
        // loadArrow and loadShadow write into these pictures, so each one must be made before its
        // loader runs. The other methods use mArrow without a null check.
        mArrow = new tez::cPicture(this);
        loadArrow();
        mArrow->hide();
        mShadow = new tez::cPicture(this);
        loadShadow();
        mShadow->hide();
    }
    catch (...)
    {
        tez::rethrowTraced("cTutorial::cTutorial");
    }
}

cTutorial::~cTutorial() = default;

void cTutorial::loadArrow()
{
    tez::XmlResourcePtr document =
        loadPicture(mVisit.askAfter<tez::iResourceManager>(), *mArrow, ARROW_LAYOUT, "arrow");
    // Without a layout the defaults from the class stay in force: a radius of 10 by 10 and a
    // period of 0.5.
    if (!document)
        return;
    tez::iXml* root = document->getXml();
    tez::fromString(mTipOffset, root->getAttribute("TipOffset"));
    tez::fromString(mArrowRadius, root->getAttribute("ArrowRadius"));
    tez::fromString(mArrowPeriod, root->getAttribute("ArrowPeriod"));
}

void cTutorial::loadShadow()
{
    loadPicture(mVisit.askAfter<tez::iResourceManager>(), *mShadow, SHADOW_LAYOUT, "shadow");
    // The size is set even when the layout failed to load. While the shadow is visible, process
    // replaces it with the global shadow's size if the visit has one.
    mShadow->setSize(mKit.getScreen().getViewportSize());
}

// ---- Tips --------------------------------------------------------------

const sTutorialTip* cTutorial::findTip(const tez::String& _id) const
{
    const cGameDb* db = mVisit.askAfter<cGameDb>();
    return db ? db->findTutorialItem(_id) : nullptr;
}

tez::Bool cTutorial::canShow(const sTutorialTip& _tip) const
{
    if (mCurrentTip)
        return false;
    // Null entries in the list are skipped. If a tip requires A and B, and A is done but B was
    // only stopped, B's entry is false and the tip has to wait.
    for (const sTutorialTip* required : _tip.mRequiredTips)
        if (required && !isDone(*required))
            return false;
    return !isDone(_tip);
}

void cTutorial::startTip(const sTutorialTip& _tip, tez::cControl* _button, cGameActor* _actor, tez::Bool _hasArrow)
{
    // The tip is kept by address, and the same address is its key in mDone, so the record must
    // stay alive and in place. mShown is not set here because endCurrentTip has already left it
    // false.
    mCurrentTip = &_tip;
    mWindowPosition = _tip.mPoint;
    mAnchor = _tip.mPoint;
    mArrowOffset = _tip.mArrowPoint;
    mTargetButton = _button;
    mTargetActor = _actor;
    // The caller's flag decides whether the arrow appears; the tests for the shadow read the
    // record's own mHasArrow.
    mHasArrow = _hasArrow;
    mRemainingDelay = _tip.mDelay;
}

void cTutorial::stopTip(tez::Bool _close)
{
    if (!mCurrentTip)
        return;
    if (_close)
    {
        if (mWindow)
        {
            mWindow->hide();
            // If hiding reports the close at once, onWindowClosed has already ended the tip, and
            // this call finds no current tip and does nothing.
            closeTip();
            return;
        }
        // A tip still waiting out its delay has no window to close, so it is simply recorded as
        // done.
        endCurrentTip(true);
        return;
    }
    if (mArrow->isOwnVisible())
        mArrow->hide();
    dropWindow();
    // The false entry is what lets canShow accept this tip again later.
    endCurrentTip(false);
}

void cTutorial::completeTip()
{
    if (!mCurrentTip)
        return;
    dropWindow();
    if (mArrow->isOwnVisible())
        mArrow->hide();
    // A shown pausing tip took the HUD: it comes back with the tip's end.
    if (mShown && mCurrentTip->mPause)
        mVisit.get<iTutorialHud>().enableInterface();
    // This comes last because it clears mCurrentTip and mShown, which the check for the HUD above
    // still reads.
    endCurrentTip(true);
}

void cTutorial::closeTip()
{
    if (!mCurrentTip)
        return;
    if (mCurrentTip->mPause)
        mVisit.get<iTutorialHud>().enableInterface();
    mShadow->hide();
    mArrow->hide();
    dropWindow();
    endCurrentTip(true);
}

void cTutorial::finishStep(const sTutorialTip* _tip)
{
    // Records are compared by address. A null _tip cannot match, since a current tip is known to
    // exist by then.
    if (!mCurrentTip || _tip != mCurrentTip)
        return;
    if (mWindow)
    {
        mWindow->hide();
        closeTip();
        return;
    }
    // The player did what was asked before the window opened: the tip counts as done and its
    // window does not appear.
    endCurrentTip(true);
}

void cTutorial::endCurrentTip(tez::Bool _done)
{
    // The table and the log both need mCurrentTip, so it is cleared only after them.
    mDone[mCurrentTip] = _done;
    tez::log::info("Tutorial tip '" + mCurrentTip->mId + (_done ? "' done" : "' stopped"));
    mCurrentTip = nullptr;
    mShown = false;
}

tez::Bool cTutorial::isPaused() const
{
    return mCurrentTip && mCurrentTip->mPause;
}

void cTutorial::checkGamePause()
{
    if (!mCurrentTip)
        return;
    // While the delay still runs nothing is taken from the player here; showCurrentTip does that
    // when the tip opens.
    if (mCurrentTip->mPause && mRemainingDelay == 0)
    {
        pauseHud();
        if (mCurrentTip->mShowShadow && !mCurrentTip->mHasArrow)
        {
            mShadow->show();
            mShadow->enable();
            tez::log::info("cTutorial::checkGamePause show shadow");
        }
    }
    if (mCurrentTip->mHasArrow)
        mShadow->hide();
}

tez::Bool cTutorial::isDone(const sTutorialTip& _tip) const
{
    // An entry alone is not enough: a stopped tip has one too, holding false.
    const tDone::const_iterator entry = mDone.find(&_tip);
    return entry != mDone.end() && entry->second;
}

void cTutorial::setDone(const sTutorialTip& _tip, tez::Bool _done)
{
    mDone[&_tip] = _done;
}

void cTutorial::forgetTarget(const iScreenAnchor* _target)
{
    // The actor is converted to its iScreenAnchor base so that both sides compare the same
    // subobject address. Once the target is null, and there is no button, placeArrow leaves the
    // arrow where it was.
    if (_target && mTargetActor && static_cast<const iScreenAnchor*>(mTargetActor) == _target)
        mTargetActor = nullptr;
}

// ---- Save --------------------------------------------------------------

void cTutorial::save(iArch& _arch) const
{
    uint32_t count = uint32_t(mDone.size());
    _arch << count;
    // The map is ordered by record address, so the order of the entries can differ between runs.
    // load finds each tip by its Id and does not depend on it.
    for (const tDone::value_type& entry : mDone)
    {
        tez::String id = entry.first->mId;
        bool done = entry.second;
        _arch << id << done;
    }
}

void cTutorial::load(iArch& _arch)
{
    uint32_t count = 0;
    _arch << count;
    // The count is checked before the loop trusts it: with 5 bytes as the least for an entry, 10
    // entries need at least 50 bytes.
    if (!_arch.checkCount(count, kMinEntryBytes))
        return;
    for (uint32_t i = 0; i < count && !_arch.hasFailed(); ++i)
    {
        tez::String id;
        bool done = false;
        _arch << id << done;
        // Checked again after reading so that a half-read entry does not reach the table.
        if (_arch.hasFailed())
            return;
        // Id and flag have both been read by now, so skipping an unknown tip leaves the archive at
        // the start of the next entry.
        const sTutorialTip* tip = findTip(id);
        if (!tip)
        {
            tez::log::warning("The saved tutorial tip \"" + id + "\" is not in the game database: it is dropped");
            continue;
        }
        mDone[tip] = done;
    }
}

// ---- Frame -------------------------------------------------------------

void cTutorial::process()
{
    try
    {
        tez::cView::process();
        // While the HUD is hidden the delay stands still, no tip opens and the arrow does not
        // move; only the base view's step above has run.
        if (!hudVisible(mVisit))
            return;
        // A separate flag marks the lookup as made, so a missing tip is not searched for again
        // every frame.
        if (!mWelcomeLooked)
        {
            mWelcome = findTip(kWelcomeTip);
            mWelcomeLooked = true;
        }
        // Asked on every such frame: once done, the welcome tip stays away, but a stopped one
        // starts again as soon as no other tip is current.
        if (mWelcome && canShow(*mWelcome))
            startTip(*mWelcome, nullptr, nullptr, mWelcome->mHasArrow);
        const tez::Float dt = frameTime(mVisit);
        if (mCurrentTip)
        {
            // The clamp makes the delay end on exactly 0, which the equality tests here and in
            // checkGamePause rely on: 0.01 left and a frame of 0.016 give 0, not -0.006.
            if (mRemainingDelay > 0)
                mRemainingDelay = std::max(mRemainingDelay - dt, 0.0f);
            if (mRemainingDelay == 0 && !mShown)
                showCurrentTip();
        }
        if (mShadow->isOwnVisible())
            if (const cGlobalShadow* shadow = mVisit.askAfter<cGlobalShadow>())
                mShadow->setSize(shadow->getSize());
        // This runs after showCurrentTip, so an arrow shown in this frame is also placed in this
        // frame.
        if (mArrow->isOwnVisible())
            placeArrow(dt);
    }
    catch (...)
    {
        tez::rethrowTraced("cTutorial::process");
    }
}

void cTutorial::pauseHud() const
{
    // Needs a current tip. The whole interface is disabled first and one part enabled after it;
    // the other way round, that part would be disabled again.
    iTutorialHud& hud = mVisit.get<iTutorialHud>();
    hud.disableInterface();
    if (mCurrentTip->mId == kSeeServiceTip)
        hud.enableQuestColumn();
    if (mCurrentTip->mId == kClickShopTip)
        hud.enableShopButton();
}

void cTutorial::showCurrentTip()
{
    // Set before anything else so that process opens the tip only once.
    mShown = true;
    const sTutorialTip& tip = *mCurrentTip;
    tez::log::info("Tutorial tip '" + tip.mId + "' shows");
    if (tip.mPause)
        pauseHud();
    if (mTargetButton)
        mAnchor = mTargetButton->getPosition();
    else if (mTargetActor && mTargetActor->hasScreenPos())
        mAnchor = mTargetActor->clickTarget();
    mWindow = new cTutorialWindow(this, mKit, mVisit);
    mWindow->setOnClosed(&cTutorial::onWindowClosed);
    try
    {
        mWindow->loadLayout(tip.mXml);
    }
    catch (const tez::String&)
    {
        // Without its window the tip could never be closed: it ends here.
        tez::log::error("The window \"" + tip.mXml + "\" of the tutorial tip \"" + tip.mId +
                        "\" could not be read, the tip is skipped: " + tez::lastErrorCause());
        // closeTip gives back the HUD if it was taken above and marks the tip done, so process
        // does not try the same unreadable layout on every frame.
        closeTip();
        return;
    }
    if (tip.mShowShadow && !tip.mHasArrow)
    {
        tez::log::info("cTutorial::process show shadow");
        mShadow->show();
        mShadow->enable();
    }
    if (tez::cMultilineText* text = mWindow->getSubMultitext("desc"))
        text->setString(tip.mText, true);
    else
        tez::log::warning("The tutorial window \"" + tip.mXml + "\" has no text tagged \"desc\"");
    // With an arrow, placeArrow sets the window's position each frame while it has a target;
    // without one, the window stays at the tip's fixed point.
    if (mHasArrow)
        mArrow->show();
    else
        mWindow->setPosition(mWindowPosition);
    mWindow->show();
    mWindow->enable();
}

void cTutorial::onWindowClosed(cTutorialWindow* _window)
{
    cTutorial* tutorial = tez::ownerOf<cTutorial>(_window);
    if (tutorial && tutorial->mWindow == _window)
        tutorial->closeTip();
}

void cTutorial::placeArrow(tez::Float _dt)
{
    mArrowPhase = tutorialArrow::advance(mArrowPhase, _dt, mArrowPeriod);
    const tez::Float swing = tutorialArrow::swing(mArrowPhase, mArrowPeriod);
    // The fixed offset stands in when there is no window to ask.
    const tez::cVector2 windowOffset = mWindow ? mWindow->getArrowOffset() : tez::cVector2(120, 60);
    const tez::cVector2 viewport = mKit.getScreen().getViewportSize();
    tutorialArrow::sPlacement placement;
    if (mTargetButton)
    {
        // The position is read anew every frame, so the arrow follows a button that moves. A
        // button takes precedence over an actor.
        mAnchor = mTargetButton->getPosition();
        placement = tutorialArrow::atButton(mAnchor, mArrowOffset, mArrowRadius, windowOffset, viewport, swing);
    }
    else if (mTargetActor && mTargetActor->hasScreenPos())
    {
        const tez::cVector2 screen = mTargetActor->clickTarget();
        // For an actor the tip's offset is added here, while atButton receives it as an argument.
        // A click target of (300, 200) with an offset of (10, -20) gives an anchor of (310, 180).
        mAnchor = tez::cVector2(screen.x + mArrowOffset.x, screen.y + mArrowOffset.y);
        const tez::cVector2 size = mArrow->getSize();
        placement = tutorialArrow::atActor(mAnchor, tez::cVector2(size.x / 2, size.y / 2), mArrowRadius,
                                           windowOffset, viewport, swing);
    }
    else
        return;
    mArrow->setInverceX(placement.mInverceX);
    mArrow->setInverceY(placement.mInverceY);
    mArrow->setPosition(placement.mArrow);
    if (mWindow)
        mWindow->setPosition(placement.mWindow);
}

void cTutorial::dropWindow()
{
    if (!mWindow)
        return;
    cTutorialWindow* window = mWindow;
    // Cleared before the window is hidden: if hiding reports a close, onWindowClosed no longer
    // recognises the window and does not end the tip as done. stopTip depends on this to record
    // false.
    mWindow = nullptr;
    window->hide();
    window->disable();
    tez::discard(window);
}

// ---- Notifications -----------------------------------------------------

void cTutorial::enabled()
{
    tez::cView::enabled();
    // The constructor calls enable() before it makes the shadow, so mShadow may still be null if
    // this runs at that point.
    if (mShadow && mCurrentTip && mCurrentTip->mShowShadow)
    {
        mShadow->show();
        tez::log::info("cTutorial::disabled show shadow");
    }
}

void cTutorial::disabled()
{
    tez::cView::disabled();
    if (mShadow && mShadow->isOwnVisible())
    {
        mShadow->hide();
        tez::log::info("cTutorial::disabled hide shadow");
    }
}
