/*
 * Runs the arranging of the café from one bar. The arrange button builds the bar and starts it in
 * the move mode, a mode button switches the HUD's regime and then passes the café's regime to each
 * placed device, and a click on the bar itself puts things back and opens the café. The click
 * handlers are static and get just the clicked view, so they find the bar, the HUD and the café
 * through their singletons. The HUD owns the bar once setArrangeBar has it, and the change to
 * REGIME_OPEN ends that, so closeRegime must not touch the bar afterwards.
 */
#include "cCloseMovingRegime.h"

#include "Base/cGlobalShadow.h"
#include "Base/cLevelDepButton.h"
#include "Base/cTipBase.h"
#include "Base/cWidgetKit.h"
#include "Game/cCafeRegime.h"
#include "Game/cGameProfile.h"
#include "Game/cTutorial.h"
#include "Game/scene/cGameDevice.h"
#include "Hud/cGameScroll.h"
#include "Hud/iDeviceMover.h"
#include "Hud/iGameHud.h"
#include "Windows/cSellRemoveDialog.h"
#include "ui/views/uiMultilineText.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

const char* const cCloseMovingRegime::LAYOUT = "game/ui/CloseMovingRegimeButton.xml";

namespace
{
    // Does nothing while no scroll exists, so callers need no check of their own.
    void enableScroll(tez::Bool _enable)
    {
        if (cGameScroll* scroll = cGameScroll::getInstance())
        {
            if (_enable)
                scroll->enable();
            else
                scroll->disable();
        }
    }

    // The placed devices, each given its pickable flag as saved.
    void restorePickable()
    {
        if (const cGameProfile* cafe = cGameProfile::getInstance())
            for (cGameDevice* device : cafe->getDevices())
                device->setHoverable(device->getSavedHoverable());
    }
}

cCloseMovingRegime::cCloseMovingRegime(cWidgetKit& _kit)
    : tez::cTextAnimButton(nullptr),
      mSellButton(new tez::cTextAnimButton(this)),
      mWarehouseButton(new tez::cTextAnimButton(this)),
      mMoveButton(new tez::cTextAnimButton(this))
{
    try
    {
        // One handler serves all three buttons and tells them apart by comparing the sender with
        // the bar's pointers.
        for (tez::cTextAnimButton* button : {mSellButton, mWarehouseButton, mMoveButton})
            button->setOnClick(&cCloseMovingRegime::onRegimeButton);
        // The tip has to exist before loadXML, which passes mTip to bindChildren.
        mTip = new cTipBase(this, _kit);
        tez::XmlResourcePtr layout(tez::cXmlManager::getXmlResource(LAYOUT));
        // A virtual call from a constructor runs this class's loadXML; an override in a derived
        // class would not be reached here.
        loadXML(layout->getXml());
        setOnClick(&cCloseMovingRegime::closeRegime);
        mDialog.reset(new cSellRemoveDialog(_kit));
        // Comes after loadXML, since the four texts are empty strings until the layout is read.
        setTipTexts(mMoveTipName, mMoveTipText);
    }
    catch (...)
    {
        tez::rethrowTraced("cCloseMovingRegime::cCloseMovingRegime");
    }
}

// Defined here, where cSellRemoveDialog is a complete type; the header just forward-declares it.
cCloseMovingRegime::~cCloseMovingRegime() = default;

void cCloseMovingRegime::loadXML(tez::iXml* _xml)
{
    try
    {
        tez::cTextAnimButton::loadXML(_xml);
        mMoveTipName = _xml->getAttribute("MoveTipName");
        mMoveTipText = _xml->getAttribute("MoveTipText");
        mSellTipName = _xml->getAttribute("SellTipName");
        mSellTipText = _xml->getAttribute("SellTipText");
        // The keys must match the layout letter for letter, "WarehouselBtn" included. The tip may
        // be absent from the layout, but its object exists all the same, so setTipTexts uses mTip
        // without a check.
        bindChildren(_xml, {{"SellBtn", mSellButton, REQUIRED},
                            {"WarehouselBtn", mWarehouseButton, REQUIRED},
                            {"MoveBtn", mMoveButton, REQUIRED},
                            {"Tip", mTip, OPTIONAL}});
    }
    catch (...)
    {
        tez::rethrowTraced("cCloseMovingRegime::loadXML");
    }
}

void cCloseMovingRegime::setTipTexts(const tez::String& _name, const tez::String& _text)
{
    // Each paragraph is looked up on its own, so a tip that lacks one of them still gets the
    // other's text.
    if (tez::cMultilineText* name = mTip->getSubMultitext("name"))
        name->setString(tez::UTFString(_name), false);
    if (tez::cMultilineText* description = mTip->getSubMultitext("description"))
        description->setString(tez::UTFString(_text), false);
}

std::vector<tez::cRect> cCloseMovingRegime::getCoveredRects() const
{
    std::vector<tez::cRect> covered;
    // The bar is asked first because its children keep visibility flags of their own; a hidden bar
    // covers nothing, whatever they say.
    if (!isVisible())
        return covered;
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    // With the tip hidden and the three buttons shown, the result has four rectangles, the bar's
    // own first.
    for (const tez::cControl* control : {static_cast<const tez::cControl*>(this),
                                         static_cast<const tez::cControl*>(mMoveButton),
                                         static_cast<const tez::cControl*>(mSellButton),
                                         static_cast<const tez::cControl*>(mWarehouseButton),
                                         static_cast<const tez::cControl*>(mTip)})
        if (control->isVisible())
            covered.push_back(control->getRect());
    return covered;
}

void cCloseMovingRegime::startRegime()
{
    try
    {
        // A disabled mode button marks the mode in force; onRegimeButton keeps to the same rule.
        mMoveButton->disable();
        mSellButton->enable();
        if (iGameHud* hud = iGameHud::getInstance())
            hud->setGameRegime(cCafeRegime::REGIME_MOVING, false);
        // Entering the regime makes each device save its pickable flag. onRegimeButton and
        // closeRegime later read that value through getSavedHoverable, so this must run before
        // either of them.
        if (const cGameProfile* cafe = cGameProfile::getInstance())
            for (cGameDevice* device : cafe->getDevices())
                device->setRegime(cCafeRegime::REGIME_MOVING);
    }
    catch (...)
    {
        tez::rethrowTraced("cCloseMovingRegime::startRegime");
    }
}

void cCloseMovingRegime::showSellDialog(cGameDevice& _device)
{
    try
    {
        tez::log::info("Sell dialog for '" + _device.getConfigId() + "'");
        // The device is set before updateText, so that the text is made for this device and not
        // for the one shown before.
        mDialog->setDevice(&_device);
        mDialog->updateText();
        mDialog->showAnimated(true);
        // The scroll, the HUD and the scene stay off when this method returns; closeRegime is the
        // place in this class that turns them on again.
        enableScroll(false);
        if (iGameHud* hud = iGameHud::getInstance())
        {
            hud->disableInterface();
            hud->setSceneEnabled(false, nullptr);
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cCloseMovingRegime::showSellDialog");
    }
}

void cCloseMovingRegime::onArrangeButton(tez::cView* /*_sender*/)
{
    try
    {
        const cTutorial* tutorial = cTutorial::getInstance();
        iGameHud* hud = iGameHud::getInstance();
        // The widget kit is used without a null check, so it must exist before the arrange button
        // can be clicked.
        const iHudButtonHost& buttons = cWidgetKit::getInstance()->get<iHudButtonHost>();
        // An existing bar ends the click quietly here; going on would make a second one, and its
        // constructor throws.
        if (!hud || getInstance() || (tutorial && tutorial->getCurrentTip()))
            return;
        // A bought, upgraded or restyled device waits for the player's yes
        // or no: the arranging starts once it is answered.
        if (hud->getGameRegime() == cCafeRegime::REGIME_PLACING)
        {
            tez::log::info("The arrange button waits: a device waits for its yes or no");
            return;
        }
        if (cLevelDepButton* arrange = buttons.getMoveButton())
            arrange->hide();
        // The bar has no parent, so setArrangeBar is what gives it an owner. That happens before
        // startRegime, and a failure there leaves the bar with the HUD.
        cCloseMovingRegime* bar = new cCloseMovingRegime(*cWidgetKit::getInstance());
        hud->setArrangeBar(bar);
        bar->show();
        bar->enable();
        bar->startRegime();
    }
    catch (...)
    {
        tez::rethrowTraced("cCloseMovingRegime::onArrangeButton");
    }
}

void cCloseMovingRegime::onRegimeButton(tez::cView* _sender)
{
    try
    {
        cCloseMovingRegime* bar = getInstance();
        if (!bar || !_sender)
            return;
        // The pressed button goes off here and each branch turns the other two on, so one mode is
        // marked at a time: pressing sell during the move mode leaves sell off, warehouse and move
        // on.
        _sender->disable();
        iGameHud* hud = iGameHud::getInstance();
        // A device on its way somewhere is answered first: a moved one goes
        // back home, a bought one leaves the café unpaid.
        if (hud)
            hud->getDeviceMover().cancelPlacement();
        cGlobalShadow* shadow = cGlobalShadow::getInstance();
        if (_sender == bar->mMoveButton)
        {
            bar->mWarehouseButton->enable();
            bar->mSellButton->enable();
            if (hud)
                hud->setGameRegime(cCafeRegime::REGIME_MOVING, false);
            bar->setTipTexts(bar->mMoveTipName, bar->mMoveTipText);
            if (shadow)
                shadow->hide();
        }
        else if (_sender == bar->mSellButton)
        {
            bar->mWarehouseButton->enable();
            bar->mMoveButton->enable();
            if (hud)
                hud->setGameRegime(cCafeRegime::REGIME_SELLING, false);
            bar->setTipTexts(bar->mSellTipName, bar->mSellTipText);
            if (shadow)
                shadow->hide();
        }
        else if (_sender == bar->mWarehouseButton)
        {
            bar->mSellButton->enable();
            bar->mMoveButton->enable();
            // The layout has tip texts for the move and the sell modes alone, so this branch sets
            // none.
            if (hud)
                hud->setGameRegime(cCafeRegime::REGIME_WAREHOUSE, false);
        }
        if (const cGameProfile* cafe = cGameProfile::getInstance())
            for (cGameDevice* device : cafe->getDevices())
            {
                // The saved flag goes back before setRegime, which may save the flag anew. In the
                // other order, a flag changed for the previous mode could be kept as the device's
                // own.
                device->setHoverable(device->getSavedHoverable());
                // The regime is read from the café's profile and not from the button, so this loop
                // has to follow the setGameRegime calls above.
                device->setRegime(cafe->getRegime().get());
            }
    }
    catch (...)
    {
        tez::rethrowTraced("cCloseMovingRegime::onRegimeButton");
    }
}

void cCloseMovingRegime::closeRegime(tez::cView* /*_sender*/)
{
    try
    {
        restorePickable();
        enableScroll(true);
        iGameHud* hud = iGameHud::getInstance();
        if (hud)
        {
            // An unfinished placement is cancelled while the arranging regime is still in force,
            // before the café opens.
            hud->getDeviceMover().cancelPlacement();
            hud->setHudEnabled(true);
            hud->setSceneEnabled(true, nullptr);
            // The café opens: the HUD drops the bar.
            hud->setGameRegime(cCafeRegime::REGIME_OPEN, false);
            // The bar may be gone by now, so the rest works on the HUD's button and the shadow
            // alone. This undoes the hide done in onArrangeButton.
            if (cLevelDepButton* arrange = cWidgetKit::getInstance()->get<iHudButtonHost>().getMoveButton())
            {
                arrange->enable();
                arrange->show();
            }
        }
        if (cGlobalShadow* shadow = cGlobalShadow::getInstance())
            shadow->hide();
    }
    catch (...)
    {
        tez::rethrowTraced("cCloseMovingRegime::closeRegime");
    }
}
