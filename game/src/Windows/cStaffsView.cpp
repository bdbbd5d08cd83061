/*
 * Builds the staff window from its layout and keeps its tabs, pages and the café's staff in step.
 * Tabs, pages and staff records are matched by bookmark value, and the café's list is searched
 * afresh on every refresh, so no result of an earlier search is relied on. A tab click, the HUD's
 * button and a jump to a bookmark all end in update, which picks the page, fills it and then
 * recolours the tabs. Two indices are kept apart: the tab on show and the tab last clicked. The
 * HUD and scene are stopped when the HUD's button opens the window and given back when its hide
 * ends.
 */
#include "cStaffsView.h"

#include "Data/cPriceDiscounter.h"
#include "Data/sPersonalConfig.h"
#include "Game/cGameProfile.h"
#include "Game/scene/cGamePersonal.h"
#include "Base/cWidgetKit.h"
#include "Base/iPanelHost.h"
#include "Base/tLazyAccess.h"
#include "Game/cTutorial.h"
#include "Hud/iGameHud.h"
#include "Windows/cStaffGroupButton.h"
#include "Windows/cStaffItem.h"
#include "Windows/staffSlotRules.h"
#include "ui/views/uiTextAnimButton.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"

#include <OgreException.h>

#include <string>

const char* const cStaffsView::LAYOUT = "game/ui/staffsview.xml";

// The button is made in the initializer list because reading the layout binds it to the BackButton
// element, so it has to exist before loadLayout runs.
cStaffsView::cStaffsView(tez::cView* _parent, cWidgetKit& _kit)
    : cGamePanel(_parent, _kit), mBackButton(new tez::cTextAnimButton(this))
{
    try
    {
        mBackButton->setOnClick(&cStaffsView::onBackClick);
        closeOnEscape(mBackButton);
        loadLayout(LAYOUT);
    }
    catch (...)
    {
        tez::rethrowTraced("cStaffsView::cStaffsView(tez::cView* _parent)");
    }
}

cStaffsView::~cStaffsView()
{
    mItems.clear();
    mGroups.clear();
}

void cStaffsView::requireCafe(const char* _source)
{
    if (!cGameProfile::getInstance())
        OGRE_EXCEPT(Ogre::Exception::ERR_RT_ASSERTION_FAILED, "GameProfile object must be created.", _source);
}

void cStaffsView::loadXML(tez::iXml* _xml)
{
    try
    {
        cGamePanel::loadXML(_xml);
        bindChildren(_xml, {{"BackButton", mBackButton, REQUIRED}});

        tez::iXml* groups = nullptr;
        if (_xml->getChild("Groups", groups))
        {
            // The loop ends at the first index without a child. The index stored as the tab's user
            // data is also its position in mGroups, which onGroupClick relies on, so a tab must
            // not be skipped or inserted here without renumbering the others.
            tez::iXml* element = nullptr;
            for (tez::UInt i = 0; groups->getChild(i, element); ++i)
            {
                cStaffGroupButton* tab = new cStaffGroupButton(this, kit());
                tab->loadXML(element);
                tab->setUserData(i);
                tab->setOnClick(&cStaffsView::onGroupClick);
                mGroups.push_back(tab);
            }
        }
        tez::iXml* items = nullptr;
        if (_xml->getChild("StaffItems", items))
        {
            // Pages keep the layout's order because update may fall back to the page at the tab's
            // own index when no bookmark matches.
            tez::iXml* element = nullptr;
            for (tez::UInt i = 0; items->getChild(i, element); ++i)
            {
                cStaffItem* item = new cStaffItem(this, kit());
                item->loadXML(element);
                mItems.push_back(item);
            }
        }
        if (mGroups.empty())
            tez::log::warning("The staff window's layout '" + _xml->getDocumentName() + "' has no Groups");
        else
            mGroupName = mGroups.front()->getCaptionText();
        requireCafe("cStaffsView::loadXML()");
    }
    catch (...)
    {
        tez::rethrowTraced("void cStaffsView::loadXML(tez::iXml* _xml)");
    }
}

void cStaffsView::endTransform(tez::Bool _shown)
{
    try
    {
        cGamePanel::endTransform(_shown);
        tez::log::info(_shown ? "Staff window shown at tab " + std::to_string(mShownTab) : "Staff window closed");
        // Only a finished hide goes on from here; after a finished show the HUD and scene must
        // stay stopped behind the window.
        if (_shown)
            return;
        if (iGameHud* hud = iGameHud::getInstance())
        {
            hud->enableInterface();
            hud->setSceneEnabled(true, nullptr);
        }
    }
    catch (...)
    {
        tez::rethrowTraced("void cStaffsView::endTransform(tez::Bool _shown)");
    }
}

cGamePersonal* cStaffsView::firstMemberOf(tez::Int _bookmark)
{
    const cGameProfile* cafe = cGameProfile::getInstance();
    if (!cafe)
        return nullptr;
    // Empty entries and members without a record are passed over, so a caller may read getConfig()
    // of a non-null result unchecked, as updateGroupButtons does. When two members share a
    // bookmark, the earlier one in the café's list wins.
    for (cGamePersonal* member : cafe->getPersonal())
        if (member && member->getConfig() && member->getConfig()->mBookmarkId == _bookmark)
            return member;
    return nullptr;
}

void cStaffsView::update(tez::UInt _type)
{
    try
    {
        // Runs ahead of the page refresh so that the prices put on the page already lack their
        // expired discounts.
        if (cPriceDiscounter* discounter = cPriceDiscounter::getInstance())
            discounter->updateDiscountCounters();
        if (_type >= mGroups.size())
        {
            tez::log::warning("The staff window has no tab " + std::to_string(_type) + " to show");
            return;
        }
        cStaffGroupButton* tab = mGroups[_type];
        // Collected in the order of mItems, so the position chooseSlot answers with can index
        // mItems directly. A negative answer means no page fits, and the window is still untouched
        // at that point.
        std::vector<tez::Int> bookmarks;
        for (const cStaffItem* item : mItems)
            bookmarks.push_back(item->getBookmarkId());
        const tez::Int chosen = staffSlotRules::chooseSlot(bookmarks, _type, tab->getBookmarkId());
        if (chosen < 0)
        {
            tez::log::warning("The staff window has no page for tab " + std::to_string(_type));
            return;
        }

        mShownTab = _type;
        mGroupName = tab->getCaptionText();
        for (cStaffItem* item : mItems)
            item->hide();
        requireCafe("cStaffsView::update( UInt _type)");

        cStaffItem* item = mItems[tez::UInt(chosen)];
        item->show();
        item->enable();
        // The page forgets its previous member before the search, so a group that has nobody now
        // leaves the page without one instead of with a stale pointer.
        item->setPersonal(nullptr);
        // Has to come before item->update(), since the free view prints this name.
        item->setGroupName(mGroupName);
        if (cGamePersonal* member = firstMemberOf(tab->getBookmarkId()))
        {
            item->setPersonal(member);
            item->update();
        }
        // Comes after mShownTab is set, because the active status is given by comparing each tab's
        // index with it.
        updateGroupButtons();
    }
    catch (...)
    {
        tez::rethrowTraced("void cStaffsView::update(tez::UInt _type)");
    }
}

tez::Bool cStaffsView::updateForBookmark(tez::Int _bookmark)
{
    // Listed in tab order, so the position found is the tab's index for update. mSelectedTab stays
    // as it was: after such a jump the HUD's button still reopens the tab the player last clicked.
    std::vector<tez::Int> bookmarks;
    for (const cStaffGroupButton* tab : mGroups)
        bookmarks.push_back(tab->getBookmarkId());
    const tez::Int tab = staffSlotRules::tabOfBookmark(bookmarks, _bookmark);
    if (tab < 0)
    {
        tez::log::warning("The staff window has no tab for bookmark " + std::to_string(_bookmark));
        return false;
    }
    update(tez::UInt(tab));
    return true;
}

void cStaffsView::updateGroupButtons()
{
    try
    {
        for (cStaffGroupButton* tab : mGroups)
            tab->setStatus(cStaffGroupButton::STATUS_NORMAL);
        const tez::Int level = tez::Int(kit().get<iLevelCounter>().getLevel());
        for (tez::UInt i = 0; i < mGroups.size(); ++i)
        {
            cStaffGroupButton* tab = mGroups[i];
            tab->getLabel()->hide();
            tez::Int status = cStaffGroupButton::STATUS_NORMAL;
            // A group without a member has no unlock level to compare, so it is never locked here.
            // With an unlock level of 5, the tab is locked at café level 4 and open at level 5.
            if (const cGamePersonal* member = firstMemberOf(tab->getBookmarkId()))
            {
                tab->setRequiredLevel(member->getConfig()->mUnlockLevel);
                if (member->getConfig()->mUnlockLevel > level)
                    status = cStaffGroupButton::STATUS_LOCKED;
            }
            // Locked takes precedence over active: a locked tab shown through updateForBookmark
            // keeps its locked look and goes on refusing clicks.
            if (status != cStaffGroupButton::STATUS_LOCKED && i == mShownTab)
                status = cStaffGroupButton::STATUS_ACTIVE;
            tab->setStatus(status);
        }
    }
    catch (...)
    {
        tez::rethrowTraced("void cStaffsView::updateGroupButtons()");
    }
}

cStaffItem* cStaffsView::findItem(tez::Int _bookmark) const
{
    for (cStaffItem* item : mItems)
        if (item->getBookmarkId() == _bookmark)
            return item;
    return nullptr;
}

void cStaffsView::onBackClick(tez::cView* _sender)
{
    cStaffsView* window = getInstance();
    // The callback is static and finds the window through its singleton; a sender other than this
    // window's own back button is ignored.
    if (window && _sender == window->mBackButton)
        window->hideAnimated();
}

void cStaffsView::onGroupClick(tez::cView* _sender)
{
    try
    {
        cStaffsView* window = getInstance();
        if (!window || !_sender)
            return;
        // The tag given in loadXML comes back as the index. The range test stands first in the
        // condition so that the status is never read past the end of mGroups.
        const tez::UInt index = tez::UInt(_sender->getUserData());
        if (index >= window->mGroups.size() ||
            window->mGroups[index]->getStatus() == cStaffGroupButton::STATUS_LOCKED)
            return;
        window->mSelectedTab = index;
        window->update(index);
    }
    catch (...)
    {
        tez::rethrowTraced("void cStaffsView::onGroupClick(tez::cView* _sender)");
    }
}

void cStaffsView::onPersonnelButton(tez::cView* /*_sender*/)
{
    try
    {
        const cTutorial* tutorial = cTutorial::getInstance();
        iGameHud* hud = iGameHud::getInstance();
        if ((tutorial && tutorial->getCurrentTip()) || !hud)
            return;
        cStaffsView* window = tLazyAccess<cStaffsView>::obtain();
        if (!window)
            return;
        // The HUD and scene are stopped only once the window is known to exist, because it is the
        // end of the window's hide that restores them. The page is filled before the animation
        // starts, so the window does not slide in with old content.
        hud->disableInterface();
        hud->setSceneEnabled(false, window);
        window->update(window->getSelectedTab());
        window->showAnimated(true);
    }
    catch (...)
    {
        tez::rethrowTraced("cStaffsView::onPersonnelButton");
    }
}
