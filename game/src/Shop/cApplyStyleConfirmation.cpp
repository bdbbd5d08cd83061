/*
 * Settles a previewed restyle: confirm keeps it and close undoes it. Both work on the same pending
 * state, the lists of old and new pieces with the price and experience, which the purchase has to
 * fill before a button is pressed. Each leaves that state empty and ends through letGo, so the
 * single panel can serve the next preview. Between open and letGo, process keeps calling the first
 * new piece, and placeAt puts the panel at the point it is given.
 */
#include "cApplyStyleConfirmation.h"

#include "Data/cGameDb.h"
#include "Data/sDeviceConfig.h"
#include "Game/cCafeVisit.h"
#include "Game/cGameProfile.h"
#include "Game/iQuestEvents.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGameOrderTable.h"
#include "Hud/cGameExperience.h"
#include "Hud/cGameScroll.h"
#include "Shop/deviceShop.h"
#include "Shop/flyExperienceReward.h"
#include "Shop/purchasePrice.h"
#include "ui/views/uiOwnerOf.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"

const char* const cApplyStyleConfirmation::LAYOUT = "game/ui/ApplyStyle.xml";

namespace
{
    // The test is a substring search in the config id, so any id containing this text counts,
    // whatever stands before or after it.
    tez::Bool isServingTable(const cGameDevice& _device)
    {
        return _device.getConfigId().find("oficiant_table") != tez::String::npos;
    }

    // The group whose style a piece of furniture follows.
    cGameProfile::eStyleGroup styleGroupOf(const sDeviceConfig& _piece)
    {
        // The first flag that is set wins, so a piece marked both as a bar seat and as a sofa goes
        // to the bar chair group.
        if (_piece.mIsBarSeat)
            return cGameProfile::STYLE_BAR_CHAIR;
        if (_piece.mIsTable2x)
            return cGameProfile::STYLE_TABLE2;
        if (_piece.mIsTable4x)
            return cGameProfile::STYLE_TABLE4;
        if (_piece.mIsSofa)
            return cGameProfile::STYLE_SOFA;
        // A piece with none of the four flags falls into the bar group.
        return cGameProfile::STYLE_BAR;
    }
}

cApplyStyleConfirmation::cApplyStyleConfirmation(tez::cView* _parent, cWidgetKit& _kit)
    : cDeviceConfirmation(_parent, _kit, onYesButton, onNoButton)
{
    try
    {
        loadLayout(LAYOUT);
    }
    catch (...)
    {
        tez::rethrowTraced("cApplyStyleConfirmation::cApplyStyleConfirmation");
    }
}

void cApplyStyleConfirmation::loadXML(tez::iXml* _xml)
{
    try
    {
        cDeviceConfirmation::loadXML(_xml);
        mPictureGreen = _xml->getAttribute("PictureGreen");
        mPictureRed = _xml->getAttribute("PictureRed");
    }
    catch (...)
    {
        tez::rethrowTraced("cApplyStyleConfirmation::loadXML");
    }
}

// Asks the first new piece to show the panel on each step. With no piece remembered, before open
// or after letGo, only the base step runs.
void cApplyStyleConfirmation::process()
{
    cDeviceConfirmation::process();
    if (mFirstNewDevice)
        mFirstNewDevice->showApplyStylePanel();
}

void cApplyStyleConfirmation::open(cGameDevice& _device)
{
    mFirstNewDevice = &_device;
    show();
    enable();
}

// Forgets the followed piece first, so process stops asking it for the panel. The piece lists,
// price and experience are not touched here; confirm and close clear those themselves.
void cApplyStyleConfirmation::letGo()
{
    mFirstNewDevice = nullptr;
    // The next preview tells its place even where this one stood.
    mLoggedX = -1;
    mLoggedY = -1;
    disable();
    hide();
}

void cApplyStyleConfirmation::placeAt(const tez::cVector2& _point, const tez::cRect& /*_body*/)
{
    standAt(_point);
    // The cast drops the fraction, so a move from 120.7 to 120.2 stays at 120 and is not logged
    // again.
    const tez::Int x = tez::Int(_point.x), y = tez::Int(_point.y);
    if (x != mLoggedX || y != mLoggedY)
    {
        mLoggedX = x;
        mLoggedY = y;
        tez::log::info("Apply-style panel stands at " + std::to_string(x) + " " + std::to_string(y));
    }
}

void cApplyStyleConfirmation::confirm()
{
    cGameProfile* cafe = cGameProfile::getInstance();
    // This copy of the price outlives mPrice, which is zeroed below, and still supplies the amount
    // for the closing log line.
    const sPurchasePrice price = sPurchasePrice::money(mPrice);
    if (!cafe || !price.isAffordable())
    {
        // Logged before close, which resets mPrice to 0.
        tez::log::warning("The restyle is refused: the player no longer holds " + std::to_string(mPrice) + " money");
        close();
        return;
    }
    hide();
    price.pay(true);
    // Only a positive amount may reach the cast: a negative one would wrap to a huge unsigned
    // number.
    if (mExperience > 0)
        if (cGameExperience* experience = cGameExperience::getInstance())
            experience->addExperience(tez::UInt(mExperience), true);
    mPrice = 0;
    mExperience = 0;

    // The lists are swapped into locals, so the members are already empty while the café and the
    // pieces are being called.
    std::vector<cGameDevice*> oldDevices;
    oldDevices.swap(mOldDevices);
    for (cGameDevice* old : oldDevices)
    {
        old->mount(false, false);
        if (isServingTable(*old))
            for (cGameDevice* piece : mNewDevices)
                if (isServingTable(*piece))
                {
                    // Orders move while the old table still exists, before removeDevice below.
                    // Each old serving table is matched with each new one, and pairs where either
                    // is not an order table are skipped.
                    cGameOrderTable* from = dynamic_cast<cGameOrderTable*>(old);
                    cGameOrderTable* to = dynamic_cast<cGameOrderTable*>(piece);
                    if (from && to)
                        from->placeOrders(*to);
                }
        cafe->removeDevice(old);
    }

    std::vector<cGameDevice*> newDevices;
    newDevices.swap(mNewDevices);
    // The first new piece decides both the group and the style recorded for the whole purchase.
    const sDeviceConfig* first = newDevices.empty() ? nullptr : newDevices.front()->getConfig();
    if (first)
        cafe->setStyle(styleGroupOf(*first), first->mStyle);
    else
        tez::log::warning("The restyle has no new piece: the café's styles stay as they were");
    for (cGameDevice* piece : newDevices)
        piece->mount(true, false);

    const cGameDb* db = cGameDb::getInstance();
    // A style is itself a device record, found by the id that the piece carries in mStyle.
    const sDeviceConfig* styleItem = first && db ? db->findDevice(first->mStyle) : nullptr;
    if (styleItem)
    {
        // front() is valid here: a style item is found only when there is a first piece, so the
        // list is not empty.
        cGameDevice* from = mFirstNewDevice ? mFirstNewDevice : newDevices.front();
        from->visit().get<iQuestEvents>().incrementTask("upgrade_device_xxx", sQuestEvent(styleItem), 0);
        const tez::cVector2 at = from->hasScreenPos() ? from->getScreenPos() : tez::cVector2(0, 0);
        // The flying figure is the style record's bonus; the balance was already raised by
        // mExperience above.
        flyExperienceReward(tez::Int(styleItem->mBonus), at.x, at.y);
    }
    else if (first)
        tez::log::warning("The style '" + first->mStyle + "' of '" + first->mId + "' is not in the game database");
    tez::log::info("Restyle kept: " + std::to_string(newDevices.size()) + " new pieces for " +
                   std::to_string(price.mMoney) + " money");
    // Has to follow the quest and reward code, which still reads mFirstNewDevice.
    letGo();
    cafe->remountDecorations();
    deviceShop::reopen();
}

void cApplyStyleConfirmation::close()
{
    try
    {
        hide();
        // Cleared before any new piece is removed, so process cannot reach a removed one through
        // it.
        mFirstNewDevice = nullptr;
        mPrice = 0;
        mExperience = 0;
        cGameProfile* cafe = cGameProfile::getInstance();
        std::vector<cGameDevice*> newDevices;
        newDevices.swap(mNewDevices);
        for (cGameDevice* piece : newDevices)
            if (cafe)
                cafe->removeDevice(piece);
        // Tests mOldDevices before it is swapped out below; after the swap it would read as empty.
        // A close with nothing pending logs nothing.
        if (!newDevices.empty() || !mOldDevices.empty())
            tez::log::info("Restyle given up: " + std::to_string(newDevices.size()) + " new pieces removed");
        std::vector<cGameDevice*> oldDevices;
        oldDevices.swap(mOldDevices);
        for (cGameDevice* old : oldDevices)
            old->setVisible(true, true);
        letGo();
        if (cafe)
            cafe->remountDecorations();
        if (cGameScroll* scroll = cGameScroll::getInstance())
            scroll->stopGlide();
    }
    catch (...)
    {
        tez::rethrowTraced("cApplyStyleConfirmation::close");
    }
}

void cApplyStyleConfirmation::onYesButton(tez::cView* _sender)
{
    try
    {
        if (cApplyStyleConfirmation* panel = tez::ownerOf<cApplyStyleConfirmation>(_sender))
            panel->confirm();
    }
    catch (...)
    {
        tez::rethrowTraced("cApplyStyleConfirmation::onYesButton");
    }
}

void cApplyStyleConfirmation::onNoButton(tez::cView* _sender)
{
    if (cApplyStyleConfirmation* panel = tez::ownerOf<cApplyStyleConfirmation>(_sender))
        panel->close();
}
