/*
 * Builds the award progress window from its layout, fills it with one tile per award type and the
 * total percentage, and hands control back to the menu that opened it. Both menus' entry points
 * meet in openFrom, which takes the existing window or makes one, stores the menu to return to,
 * starts the show and then refreshes. The buttons and a press outside the window meet in
 * closeAnimated, which starts the hide and wakes the stored menu. The window stays alive during
 * that hide and is discarded when endTransform reports its end, so the static callbacks look it up
 * through getInstance and test for null.
 */
#include "Awards/cAwardProgressWindow.h"

#include "Awards/cAward.h"
#include "Awards/iAwardProgress.h"
#include "Awards/iAwardsMainMenu.h"
#include "Base/cGlobalShadow.h"
#include "Base/cScrollableList.h"
#include "Hud/cGameMenu.h"
#include "Hud/cGameScroll.h"
#include "Hud/iGameMenu.h"
#include "ui/uiScavenger.h"
#include "ui/views/uiOwnerOf.h"
#include "ui/views/uiAnimButton.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiPicture.h"
#include "ui/views/uiProgressFloat.h"
#include "ui/views/uiTextAnimButton.h"
#include "ui/views/uiTextLine.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"

#include <algorithm>

#include <locale>
#include <sstream>
#include <vector>

const char* const cAwardProgressWindow::LAYOUT = "common/AwardsProgressWindow.xml";

namespace
{
    // The render type of a progress tile's description.
    constexpr tez::UInt kTileInfoRenderType = 8;
    // The most stages there are: three for each award.
    constexpr tez::Int kAllStages = 3 * iAwardCounter::AWARD_TYPE_COUNT;
}

cAwardProgressWindow::cAwardProgressWindow(cWidgetKit& _kit, const iAwardProgress* _awards)
    : cGamePanel(nullptr, _kit),
      mAwards(_awards),
      mCancelButton(new tez::cTextAnimButton(this)),
      mExitButton(new tez::cAnimButton(this)),
      mProgressBack(new tez::cPicture(this)),
      mProgress(new tez::cProgressFloat(this)),
      mProgressText(new tez::cTextLine(this)),
      mProgressValueText(new tez::cTextLine(this)),
      mList(new cScrollableList(this, kit(), s_onPressOutside))
{
    try
    {
        loadLayout(LAYOUT);
        // The suffix has to be taken before the first refresh, which overwrites this text with the
        // number and the suffix together.
        mPercentSuffix = mProgressValueText->getString().asUTF8();
        mCancelButton->setOnClick(s_onCloseBtn);
        mExitButton->setOnClick(s_onCloseBtn);
        closeOnEscape(mExitButton);
    }
    catch (...)
    {
        tez::rethrowTraced("cAwardProgressWindow::cAwardProgressWindow(const iAwardProgress* _awards)");
    }
}

cAwardProgressWindow::~cAwardProgressWindow() = default;

void cAwardProgressWindow::loadXML(tez::iXml* _xml)
{
    try
    {
        cGamePanel::loadXML(_xml);
        // An optional child may be missing from the layout, but its view was already made by the
        // constructor, so refresh uses the bar and the texts without null tests.
        bindChildren(_xml, {{"CancelButton", mCancelButton, OPTIONAL},
                            {"ExitButton", mExitButton, OPTIONAL},
                            {"List", mList, REQUIRED},
                            {"ProgressBack", mProgressBack, OPTIONAL},
                            {"Progress", mProgress, OPTIONAL},
                            {"ProgressText", mProgressText, OPTIONAL},
                            {"ProgressValueText", mProgressValueText, OPTIONAL}});
    }
    catch (...)
    {
        tez::rethrowTraced("void cAwardProgressWindow::loadXML(tez::iXml* _xml)");
    }
}

void cAwardProgressWindow::endTransform(tez::Bool _shown)
{
    // The base class finishes its part first, because the window must not be touched once it is
    // discarded.
    cGamePanel::endTransform(_shown);
    if (!_shown)
        tez::discard<tez::cControl>(this);
}

void cAwardProgressWindow::close()
{
    cGamePanel::close();
    // Reports the end of the hide by hand, so this way out shares the discard in endTransform.
    // Unlike closeAnimated it does not call either stored menu.
    endTransform(false);
}

void cAwardProgressWindow::refresh()
{
    try
    {
        if (cGameScroll* scroll = cGameScroll::getInstance())
            scroll->disable();
        // A copy of the item pointers, so that the loop does not walk the list's own container
        // while removeItem changes it.
        const std::vector<tez::cView*> earlier(mList->getItems().begin(), mList->getItems().end());
        for (tez::cView* item : earlier)
            mList->removeItem(item);
        for (tez::Int type = 0; type < iAwardCounter::AWARD_TYPE_COUNT; ++type)
        {
            cAward* tile = new cAward(mList, kit(), iAwardCounter::eAwardType(type), true, mAwards);
            tile->init();
            tile->getInfoText()->setTextRenderType(kTileInfoRenderType);
            mList->addItem(tile);
        }
        mList->layoutItems();
        mList->updateItemsVisibility();

        // Without award progress the total counts as 0 stages, so the bar is empty and the text
        // reads 0 before its suffix.
        const tez::Int stages = mAwards ? mAwards->getReachedStages() : 0;
        mProgress->setMaxValue(100.0f);
        mProgress->progressChanged();
        // The bar takes the share with its fraction, while the text drops it: 10 stages set the
        // bar to about 55.56 and the text to 55.
        mProgress->setCurrentValue(tez::Float(stages) * PERCENT_PER_STAGE);
        mProgress->progressChanged();
        mProgressValueText->setString(tez::cXml::decodeUtf8(percentText(stages) + mPercentSuffix));
    }
    catch (...)
    {
        tez::rethrowTraced("void cAwardProgressWindow::refresh()");
    }
}

tez::String cAwardProgressWindow::percentText(tez::Int _stages)
{
    // Holds the count within 0 to 18, so the text stays between 0 and 100 whatever the caller
    // passes.
    const tez::Int stages = std::max(0, std::min(_stages, kAllStages));
    std::ostringstream text;
    // The classic locale guarantees a '.' as decimal separator, which the cut below searches for;
    // another locale could write a comma and the fraction would stay.
    text.imbue(std::locale::classic());
    // Six significant digits round away the small error of the float product, so 18 stages give
    // 100 even if the product falls just short of it. Truncating the product directly could give
    // 99.
    text.precision(6);
    text << tez::Float(stages) * PERCENT_PER_STAGE;
    const tez::String written = text.str();
    // 10 stages are written as 55.5556 and cut to 55. A whole number such as 50 is written without
    // a point; find then returns npos and substr keeps the entire text.
    return written.substr(0, written.find('.'));
}

tez::Bool cAwardProgressWindow::isMouseInside(const tez::cVector2& _point) const
{
    const tez::cVector2& centre = getPosition();
    const tez::cVector2& size = getSize();
    // The position is the window's centre, so half the size leads to the left and top edges:
    // centre x 400 and width 200 span 300 to 500.
    const tez::Float left = centre.x - size.x * 0.5f;
    const tez::Float top = centre.y - size.y * 0.5f;
    return left <= _point.x && _point.x <= left + size.x && top <= _point.y && _point.y <= top + size.y;
}

void cAwardProgressWindow::closeAnimated()
{
    tez::log::info("The award progress closes");
    hideAnimated();
    cGameScroll* scroll = cGameScroll::getInstance();
    if (mGameMenu && scroll)
    {
        mGameMenu->reopen();
        // Takes back the disable made in refresh, once the in-game menu has been told to reopen.
        scroll->enable();
    }
    if (mMainMenu)
    {
        mMainMenu->comeBackFromAwards();
        if (cGlobalShadow* shadow = cGlobalShadow::getInstance())
            shadow->hide();
    }
}

void cAwardProgressWindow::s_onCloseBtn(tez::cView*)
{
    try
    {
        if (cAwardProgressWindow* window = getInstance())
            window->closeAnimated();
    }
    catch (...)
    {
        tez::rethrowTraced("void cAwardProgressWindow::s_onCloseBtn(tez::cView* _sender)");
    }
}

void cAwardProgressWindow::s_onPressOutside(const tez::cVector2& _pointer)
{
    try
    {
        cAwardProgressWindow* window = getInstance();
        // The list reports presses outside itself, and these include the window's own frame and
        // buttons, so the window's rectangle decides.
        if (window && !window->isMouseInside(_pointer))
            window->closeAnimated();
    }
    catch (...)
    {
        tez::rethrowTraced("void cAwardProgressWindow::s_onPressOutside(const tez::cVector2& _pointer)");
    }
}

void cAwardProgressWindow::onGameMenuAwards(tez::cView* _sender)
{
    try
    {
        cGameMenu* menu = tez::ownerOf<cGameMenu>(_sender);
        if (!menu)
            return;
        // The condition looks the window up at each call instead of capturing a pointer, so it
        // turns false by itself after the window has been discarded.
        menu->keepCafeStoppedWhile([] {
            const cAwardProgressWindow* window = getInstance();
            return window && window->isVisible();
        });
        menu->hideAnimated();
        openFrom(menu->kit(), menu->getAwards(), menu, nullptr);
    }
    catch (...)
    {
        tez::rethrowTraced("cAwardProgressWindow::onGameMenuAwards");
    }
}

cAwardProgressWindow& cAwardProgressWindow::open(cWidgetKit& _kit, const iAwardProgress* _awards,
                                                 iAwardsMainMenu& _menu)
{
    return openFrom(_kit, _awards, nullptr, &_menu);
}

cAwardProgressWindow& cAwardProgressWindow::openFrom(cWidgetKit& _kit, const iAwardProgress* _awards,
                                                     iGameMenu* _gameMenu, iAwardsMainMenu* _mainMenu)
{
    cAwardProgressWindow* window = getInstance();
    // _awards reaches only a newly made window; one that is still there, perhaps in the middle of
    // its hide, keeps the progress it was built with.
    if (!window)
        window = new cAwardProgressWindow(_kit, _awards);
    // Both menus are overwritten at every opening, one of them with null, so a reused window does
    // not bring back the menu of an earlier opening.
    window->mGameMenu = _gameMenu;
    window->mMainMenu = _mainMenu;
    window->showAnimated(true);
    window->refresh();
    tez::log::info("The award progress opens: " + std::to_string(window->mList->getItems().size()) + " awards, " +
                   percentText(window->mAwards ? window->mAwards->getReachedStages() : 0) + "%");
    return *window;
}
