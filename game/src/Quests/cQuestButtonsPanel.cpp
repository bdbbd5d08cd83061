/*
 * Keeps a scrolling column of quest buttons in step with the active quests. updateButtons()
 * compares the two lists, lets the buttons of ended quests go out by tweens and adds new ones;
 * onButtonRemoved() then has the gap closed. updateButtons() and scrollToButton() do not work over
 * running tweens: they note the request, and process() repeats it once the tweener is empty.
 * Sliding disables the buttons and endScroll() enables them again. A button's own visibility is
 * shared state: updateVisibility() sets it from the panel's rectangle, and the scrolling code
 * reads it to find what is showing.
 */
#include "Quests/cQuestButtonsPanel.h"

#include "Base/cScreenMetrics.h"
#include "Base/cWidgetKit.h"
#include "Data/sQuest.h"
#include "Game/cQuestManager.h"
#include "Quests/cQuestButtonView.h"
#include "resources/tezResourceManager.h"
#include "ui/tween/uiTweener.h"
#include "ui/uiScavenger.h"
#include "ui/views/uiAnimButton.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezLog.h"
#include "utils/tezTime.h"
#include "utils/tezXml.h"
#include "utils/tezXmlResource.h"

#include <algorithm>

using namespace tez;

const char* const cQuestButtonsPanel::LAYOUT = "game/ui/questbuttonspanel.xml";

namespace
{
    Bool inside(const cRect& _inner, const cRect& _outer)
    {
        return _inner.left >= _outer.left && _inner.top >= _outer.top && _inner.right <= _outer.right &&
               _inner.bottom <= _outer.bottom;
    }
}

cQuestButtonsPanel::cQuestButtonsPanel(cView* _parent, cWidgetKit& _kit)
    : cPicture(_parent),
      cFlexibleUiItem(_kit),
      mKit(_kit),
      mBackButton(new cAnimButton(this)),
      mForwardButton(new cAnimButton(this)),
      mTweener(new tween::Tweener(this))
{
    try
    {
        XmlResourcePtr layout(mKit.getResources().getXmlResource(LAYOUT));
        loadXML(layout->getXml());
        // The prototype is kept out of mButtons and stays hidden and disabled; it serves as the
        // source for the copies made in updateButtons().
        mPrototype = new cQuestButtonView(this, mKit);
        mPrototype->hide();
        mPrototype->disable();
        mBackButton->setOnClick(&cQuestButtonsPanel::s_onScrollLeft);
        mForwardButton->setOnClick(&cQuestButtonsPanel::s_onScrollRight);
        mScrollingState = 0;
    }
    catch (...)
    {
        rethrowTraced("cQuestButtonsPanel::cQuestButtonsPanel(tez::cView* _parent)");
    }
}

cQuestButtonsPanel::~cQuestButtonsPanel() = default;

void cQuestButtonsPanel::loadXML(iXml* _xml)
{
    try
    {
        cPicture::loadXML(_xml);
        mLoadedPosition = getPosition();
        // Just x follows the screen's left edge: a loaded x of 10 with that edge at -100 gives
        // -90, while y stays as loaded.
        mHomePosition = cVector2(mLoadedPosition.x + mKit.getScreen().topLeftUI().x, mLoadedPosition.y);
        fromString(mFirstIconPos, _xml->getAttribute("first_icon_pos"));
        fromString(mIconStep, _xml->getAttribute("icons_offset"));
        fromString(mVisiblePlaces, _xml->getAttribute("buttons_number"));
        fromString(mScrollTime, _xml->getAttribute("scroll_time"));
        fromString(mRemoveTime, _xml->getAttribute("remove_time"));
        fromString(mRemoveFactor, _xml->getAttribute("remove_effect_coef"));
        // Kept relative to the panel, so getPlace() follows when mHomePosition changes.
        mFirstPlaceOffset = mFirstIconPos - getPosition();
        bindChildren(_xml, {{"ScrollLeft", mBackButton, REQUIRED}, {"ScrollRight", mForwardButton, REQUIRED}});
    }
    catch (...)
    {
        rethrowTraced("void cQuestButtonsPanel::loadXML(tez::iXml* _xml)");
    }
}

Bool cQuestButtonsPanel::hasTweens() const
{
    return !mTweener->getTweens().empty();
}

cVector2 cQuestButtonsPanel::getPlace(Int _index) const
{
    // Example with y alone: home 50, offset 10 and step 80 put index 2 at 50 + 10 + 160 = 220.
    return mHomePosition + mFirstPlaceOffset + mIconStep * Float(_index);
}

void cQuestButtonsPanel::process()
{
    try
    {
        cPicture::process();
        // The update goes first because it may change the list the pending index points into; if
        // it starts tweens, the scroll waits for a later frame.
        if (mUpdatePending && !hasTweens())
            updateButtons();
        if (mScrollPending && !hasTweens())
            scrollToButton(mPendingIndex);
        mTweener->step(iTime::getInstance()->getFrameTime());
        // Runs after the tweener so that buttons which moved into or out of the panel in this step
        // are shown or hidden.
        updateVisibility();
    }
    catch (...)
    {
        rethrowTraced("void cQuestButtonsPanel::process()");
    }
}

void cQuestButtonsPanel::updateLayout(const cVector2&)
{
    const cVector2 oldHome = mHomePosition;
    mHomePosition = cVector2(mLoadedPosition.x + mKit.getScreen().topLeftUI().x, mLoadedPosition.y);
    // Moves by the difference, so an offset the panel has from its home is kept.
    move(mHomePosition - oldHome);
}

void cQuestButtonsPanel::updateButtons()
{
    try
    {
        // This also keeps a leaving button, which stays in mButtons while its tween runs, from
        // being given a second removal tween.
        if (hasTweens())
        {
            mUpdatePending = true;
            return;
        }
        mUpdatePending = false;
        const cQuestManager* quests = cQuestManager::getInstance();
        if (!quests)
            return;
        const cQuestManager::tActiveSet& active = quests->getActiveQuests();
        const auto isActive = [&active](const String& _id) {
            return std::any_of(active.begin(), active.end(), [&_id](const sQuest* _quest) { return _quest->mId == _id; });
        };

        for (size_t i = 0; i < mButtons.size();)
        {
            cQuestButtonView* button = mButtons[i];
            if (isActive(button->getQuestId()))
            {
                ++i;
                continue;
            }
            if (button->getNewQuestIcon()->isOwnVisible())
                button->getNewQuestIcon()->hide();
            // A button that is not showing goes at once, with no tween; i is not advanced because
            // erase() moves the next button to it.
            if (!button->isOwnVisible())
            {
                discard(button);
                mButtons.erase(mButtons.begin() + Int(i));
                continue;
            }
            addTween(*mTweener, new cRemoveTween(button->getSize() * mRemoveFactor, button->getSize(), button,
                                                 mRemoveTime, 0, this));
            cPicture* icon = button->getIcon();
            addTween(*mTweener,
                     new TweenSize(icon->getSize() * mRemoveFactor, icon->getSize(), icon, mRemoveTime, 0));
            // onButtonRemoved() counts this down, and the gap closes when it reaches 0.
            ++mRemovalsRunning;
            ++i;
        }

        for (sQuest* quest : active)
        {
            if (findButton(quest->mId))
                continue;
            cQuestButtonView* button = new cQuestButtonView(*mPrototype);
            button->setParent(this);
            // The copy needs its Id before refresh(), which looks the quest up by it.
            button->setQuestId(quest->mId);
            button->refresh();
            if (quest->mType == QUEST_STORY)
            {
                // A story quest goes one step before the first button, so the front lies off place
                // 0 until alignButtons() below shifts the column.
                button->setPosition(mButtons.empty() ? getPlace(0) : mButtons.front()->getPosition() - mIconStep);
                mButtons.insert(mButtons.begin(), button);
            }
            else
            {
                button->setPosition(mButtons.empty() ? getPlace(0) : mButtons.back()->getPosition() + mIconStep);
                mButtons.push_back(button);
            }
        }

        for (cQuestButtonView* button : mButtons)
            button->hide();
        setPosition(mHomePosition);
        for (cQuestButtonView* button : mButtons)
            button->enable();
        mBackButton->enable();
        mForwardButton->enable();
        updateVisibility();
        alignButtons();
        // Needed a second time because alignButtons() has moved the buttons.
        updateVisibility();
        logPlaces();
    }
    catch (...)
    {
        rethrowTraced("void cQuestButtonsPanel::updateButtons()");
    }
}

void cQuestButtonsPanel::onButtonRemoved(cControl* _button)
{
    try
    {
        // Taken out of the list before discard(), so mButtons keeps no pointer to a discarded
        // button.
        const auto it = std::find(mButtons.begin(), mButtons.end(), _button);
        if (it != mButtons.end())
            mButtons.erase(it);
        discard(_button);
        // With three removals running, the first two calls return here and the third closes the
        // gap.
        if (--mRemovalsRunning > 0)
            return;
        mRemovalsRunning = 0;
        closeGap();
    }
    catch (...)
    {
        rethrowTraced("void cQuestButtonsPanel::onButtonRemoved(tez::cControl* _button)");
    }
}

// Lines the remaining buttons up around the first showing one. If that is the first in the list,
// the buttons go to their fixed places; otherwise it stays put and the others take their distance
// from it, so the column does not jump. With none showing, the first mVisiblePlaces buttons go to
// the places from the start.
void cQuestButtonsPanel::closeGap()
{
    mFinishedScrollTweens = 0;
    mStartedScrollTweens = 0;
    const Int first = firstShowing();
    if (first >= 0)
    {
        const cVector2 anchor = mButtons[size_t(first)]->getPosition();
        // Example in y: first 2 at 200 with step 80 sends button 0 to 200 - 160 = 40 and button 3
        // to 280.
        for (size_t j = 0; j < mButtons.size(); ++j)
        {
            if (first == 0)
                slide(mButtons[j], getPlace(Int(j)));
            else if (Int(j) != first)
                slide(mButtons[j], anchor + mIconStep * Float(Int(j) - first));
        }
    }
    else
        for (size_t j = 0; j < mButtons.size() && Int(j) < mVisiblePlaces; ++j)
            slide(mButtons[j], getPlace(Int(j)));
    // Nothing to slide: the column is at rest at once.
    if (mStartedScrollTweens == 0)
        endScroll();
}

void cQuestButtonsPanel::slide(cQuestButtonView* _button, const cVector2& _target)
{
    // Stays disabled until endScroll(), so it takes no click while moving.
    _button->disable();
    addTween(*mTweener, new cScrollTweenPosition(_target, _button->getPosition(), _button, mScrollTime, 0, this));
    ++mStartedScrollTweens;
}

void cQuestButtonsPanel::slideAll(const cVector2& _shift)
{
    // Callers make sure mButtons is not empty: with no slide started, no ending tween would lead
    // to endScroll().
    mFinishedScrollTweens = 0;
    mStartedScrollTweens = 0;
    for (cQuestButtonView* button : mButtons)
        slide(button, button->getPosition() + _shift);
}

void cQuestButtonsPanel::onScrollTweenEnded()
{
    // Waits for the last slide; enabling the buttons earlier would let a click land on a column
    // still moving.
    if (++mFinishedScrollTweens < mStartedScrollTweens)
        return;
    endScroll();
}

void cQuestButtonsPanel::endScroll()
{
    // 0 lets scrollBack() and scrollForward() start again.
    mScrollingState = 0;
    mFinishedScrollTweens = 0;
    mStartedScrollTweens = 0;
    enableButtons();
    updateVisibility();
    logPlaces();
}

void cQuestButtonsPanel::logPlaces() const
{
    String line = "Quest column:";
    for (const cQuestButtonView* button : mButtons)
        if (button->isOwnVisible())
            line += " '" + button->getQuestId() + "' at " + std::to_string(int(button->getPosition().x)) + " " +
                    std::to_string(int(button->getPosition().y)) + ";";
    log::info(line);
}

void cQuestButtonsPanel::enableButtons()
{
    for (cQuestButtonView* button : mButtons)
        button->enable();
    mBackButton->enable();
    mForwardButton->enable();
}

Int cQuestButtonsPanel::firstShowing() const
{
    for (size_t i = 0; i < mButtons.size(); ++i)
        if (mButtons[i]->isOwnVisible())
            return Int(i);
    return -1;
}

void cQuestButtonsPanel::scrollToButton(UInt _index)
{
    try
    {
        if (hasTweens())
        {
            // A later request made while waiting replaces the earlier index.
            mScrollPending = true;
            mPendingIndex = _index;
            return;
        }
        mScrollPending = false;
        // Checked here, after the wait, since the list may have become shorter by then.
        if (_index >= mButtons.size())
            return;
        const cQuestButtonView* target = mButtons[_index];
        for (const cQuestButtonView* button : mButtons)
            if (button->isOwnVisible() && button->getQuestId() == target->getQuestId())
            {
                // A showing button needs no scroll, but if it is partly cut off the column is
                // lined up from its start.
                if (!inside(button->getRect(), getRect()))
                    alignButtons();
                return;
            }
        const Int first = firstShowing();
        if (first < 0)
            return;
        cVector2 shift;
        const Int index = Int(_index);
        // A target before the showing buttons is brought to the first showing one's position, a
        // target after them to the last visible place. Example: with first 1 and 3 places, target
        // 5 moves to where button 3 is, a shift of two steps.
        if (index < first)
            shift = mButtons[size_t(first)]->getPosition() - target->getPosition();
        else if (first + mVisiblePlaces - 1 < Int(mButtons.size()))
            shift = mButtons[size_t(first + mVisiblePlaces - 1)]->getPosition() - target->getPosition();
        scrollBy(shift);
    }
    catch (...)
    {
        rethrowTraced("void cQuestButtonsPanel::scrollToButton(tez::UInt _index)");
    }
}

void cQuestButtonsPanel::scrollBy(const cVector2& _shift)
{
    slideAll(_shift);
    if (_shift.y > 0)
        mScrollingState = 1;
    else if (_shift.y < 0)
        mScrollingState = 2;
}

void cQuestButtonsPanel::scrollBack()
{
    // Ignores clicks while a scroll runs, so one click moves the column one step.
    if (mScrollingState != 0 || mButtons.empty())
        return;
    // With the first button showing there is nothing further back, so the column is just put at
    // its starting place.
    if (mButtons.front()->isOwnVisible())
    {
        alignButtons();
        return;
    }
    mScrollingState = 2;
    slideAll(mIconStep);
}

void cQuestButtonsPanel::scrollForward()
{
    if (mScrollingState != 0 || mButtons.empty())
        return;
    if (mButtons.back()->isOwnVisible())
    {
        alignButtons();
        return;
    }
    mScrollingState = 1;
    slideAll(mIconStep * -1);
}

void cQuestButtonsPanel::alignButtons()
{
    if (mButtons.empty())
        return;
    // One shift for the whole column keeps the spacing and puts the first button on place 0.
    const cVector2 shift = getPlace(0) - mButtons.front()->getPosition();
    for (cQuestButtonView* button : mButtons)
        button->move(shift);
}

void cQuestButtonsPanel::updateVisibility()
{
    const cRect window = getRect();
    for (cQuestButtonView* button : mButtons)
    {
        // A button partly inside the panel still counts as showing.
        if (intersectRect(button->getRect(), window).isEmpty())
            button->hide();
        else if (!button->isOwnVisible())
            button->show();
    }
}

cQuestButtonView* cQuestButtonsPanel::findButton(const String& _questId) const
{
    for (cQuestButtonView* button : mButtons)
        if (button->getQuestId() == _questId)
            return button;
    return nullptr;
}

Bool cQuestButtonsPanel::isMouseOn() const
{
    for (const cButtonPrototype* button : {static_cast<const cButtonPrototype*>(mBackButton),
                                           static_cast<const cButtonPrototype*>(mForwardButton)})
        if (button->getState() == BS_HOVER || button->getState() == BS_PRESSED)
            return true;
    return std::any_of(mButtons.begin(), mButtons.end(), [](const cQuestButtonView* _button) {
        return _button->getState() == BS_HOVER || _button->getState() == BS_PRESSED;
    });
}

void cQuestButtonsPanel::s_onScrollLeft(cView* _sender)
{
    // Reaches the panel through the button's parent, which the constructor set to the panel; under
    // another kind of parent the click does nothing.
    if (cQuestButtonsPanel* panel = dynamic_cast<cQuestButtonsPanel*>(_sender->getParent()))
        panel->scrollBack();
}

void cQuestButtonsPanel::s_onScrollRight(cView* _sender)
{
    if (cQuestButtonsPanel* panel = dynamic_cast<cQuestButtonsPanel*>(_sender->getParent()))
        panel->scrollForward();
}
