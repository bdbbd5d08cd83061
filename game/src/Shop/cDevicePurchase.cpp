/*
 * Takes a purchase from the price check to the point where the player has to decide. After the
 * price check, buy picks one of three paths: restyle for a style item, upgrade when a device of
 * the parent record stands in the café, and place for the rest. Pieces made by create join the
 * café's devices at once, before the player has agreed, so place hands them to rollBack when a
 * later step fails. Paths that go through close the shop or slide it out and move the camera to
 * the device concerned.
 */
#include "cDevicePurchase.h"

#include "Base/cGlobalShadow.h"
#include "Data/cGameDb.h"
#include "Data/sCafeLevelInfo.h"
#include "Data/sCellPoint.h"
#include "Data/sDeviceConfig.h"
#include "Data/sPoleCell.h"
#include "Game/cCafeRegime.h"
#include "Game/cGameProfile.h"
#include "Game/scene/cActionPointMap.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/sActionPoint.h"
#include "Game/ui/cGrid.h"
#include "Hud/cGameScroll.h"
#include "Hud/iDeviceMover.h"
#include "Hud/iGameHud.h"
#include "Shop/cApplyStyleConfirmation.h"
#include "Shop/cLimitDevice.h"
#include "Shop/cNoCupBoard.h"
#include "Shop/cNoFlowerTable.h"
#include "Shop/cNoMountDevice.h"
#include "Shop/cNoOldStyleDevices.h"
#include "Shop/cPutDevice.h"
#include "Shop/deviceShop.h"
#include "Shop/purchasePrice.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"

#include <string>

namespace
{
    // How long the camera glides to what the purchase shows.
    const tez::Float kGlideSeconds = 2.0f;
    // place reloads the outputs 0 to 2 of a new device that is ready on start.
    const tez::Int kPurchaseOutputs = 3;

    // Style types of the style items; any other value is the sofas'.
    enum eStyleType : tez::UInt
    {
        // Zero has no entry: buy takes a StyleType of 0 as no style item, so restyle runs only for
        // other values.
        STYLE_TABLE2 = 1,
        STYLE_TABLE4 = 2,
        STYLE_BAR = 3,
        STYLE_BAR_CHAIR = 4
    };

    tez::Bool startsWith(const tez::String& _text, const char* _start)
    {
        // A text shorter than _start compares as unequal, so no length check is needed.
        return _text.compare(0, std::char_traits<char>::length(_start), _start) == 0;
    }

    // _piece belongs to the group the style item _style restyles and
    // carries the café's current style of that group.
    tez::Bool isInStyledGroup(const sDeviceConfig& _style, const sDeviceConfig& _piece, const cGameProfile& _cafe)
    {
        switch (_style.mStyleType)
        {
        case STYLE_TABLE2:
            return _piece.mStyle == _cafe.getTableStyle();
        case STYLE_TABLE4:
            return _piece.mStyle == _cafe.getTable4Style();
        case STYLE_BAR:
            return _piece.mStyle == _cafe.getBarStyle();
        case STYLE_BAR_CHAIR:
            // Bar chairs are matched by the start of their Id alone, so a chair belongs to the
            // group whatever style it carries.
            return startsWith(_piece.mId, "bar_ch");
        default:
            return _piece.mStyle == _cafe.getSofaStyle();
        }
    }

    void glideTo(const cGameDevice& _device)
    {
        if (cGameScroll* scroll = cGameScroll::getInstance())
            scroll->moveCameraTo(_device.getPosition(), kGlideSeconds);
    }

    void hideGrid()
    {
        if (cGrid* grid = cGrid::getInstance())
            grid->hide();
    }

    // A rule panel explains the refusal while the shop waits disabled.
    template <class tPanel>
    void explain()
    {
        tez::log::info("The purchase is refused: the rule panel shows");
        if (tPanel* panel = tPanel::getInstance())
            panel->showAnimated(true);
        deviceShop::disable();
    }
}

cDevicePurchase::cDevicePurchase(cGameProfile& _cafe, const sDeviceConfig& _config)
    : mCafe(_cafe),
      mConfig(_config)
{
}

cDevicePurchase::eOutcome cDevicePurchase::buy(const sDeviceConfig& _config)
{
    try
    {
        cGameProfile* cafe = cGameProfile::getInstance();
        if (!cafe)
            return OUT_NO_DEVICE_ID;
        const sPurchasePrice price = sPurchasePrice::of(_config);
        // Tested before a panel opens or a device is made, so this refusal has nothing to undo.
        if (!price.isAffordable())
            return OUT_CANNOT_PAY;
        cDevicePurchase purchase(*cafe, _config);
        // Needed by restyle, the one path that hands a price to its panel.
        purchase.mMoneyPrice = price.mMoney;
        // The style test comes first, so a style item that also has a parent is restyled and not
        // taken for an upgrade.
        if (_config.mStyleType != 0)
            return purchase.restyle();
        // Only the first device of the parent record is upgraded. When none stands in the café,
        // the loop ends and the record is placed as a new device.
        if (_config.mParent)
            for (cGameDevice* device : cafe->getDevices())
                if (device->getConfig() == _config.mParent)
                    return purchase.upgrade(*device);
        return purchase.place();
    }
    catch (...)
    {
        tez::rethrowTraced("cDeviceBox::onBuyButton");
    }
}

tez::String cDevicePurchase::replacementId(const sDeviceConfig& _style, const sDeviceConfig& _old)
{
    // The style item's mUpgrade is the number of the new style: with 3, a two-seat table becomes
    // "table2_style3".
    const tez::String style = std::to_string(_style.mUpgrade);
    switch (_style.mStyleType)
    {
    case STYLE_TABLE2:
        return "table2_style" + style;
    case STYLE_TABLE4:
        return "table4_style" + style;
    case STYLE_BAR:
        if (startsWith(_old.mId, "bar_co"))
            return "bar_counter" + style;
        // Carries two numbers, the new style's and the old piece's own mUpgrade, so the piece
        // keeps its level through the restyle. Style 3 on a piece with mUpgrade 2 gives
        // "oficiant_table3_2".
        if (startsWith(_old.mId, "oficiant"))
            return "oficiant_table" + style + "_" + std::to_string(_old.mUpgrade);
        if (startsWith(_old.mId, "cup_bo"))
            return "cup_board" + style;
        if (startsWith(_old.mId, "cash_desk"))
            return "cash_desk" + style;
        // The empty id makes restyle hide the old piece without creating another in its place.
        return tez::String();
    case STYLE_BAR_CHAIR:
        return "bar_chair" + style;
    default:
        return startsWith(_old.mId, "sofa") ? "sofa" + style : tez::String();
    }
}

tez::UInt cDevicePurchase::limitOf(const sDeviceConfig& _config, const cGameProfile& _cafe)
{
    tez::UInt limit = _config.mMaxCount;
    const sCafeLevelInfo* expansion = _cafe.getCurrentCafeLevelInfo();
    if (!expansion)
        return limit;
    if (_config.mIsSofa)
        limit = expansion->mSofa;
    // No else here: with mSofa 4 and mTable2x 6, a record with both flags gets 6.
    if (_config.mIsTable2x)
        limit = expansion->mTable2x;
    if (_config.mIsTable4x)
        limit = expansion->mTable4x;
    if (_config.mIsBarSeat)
        limit = expansion->mBarSeat;
    return limit;
}

tez::Bool cDevicePurchase::hasFreeIds(tez::UInt _count) const
{
    // Compares the count but reserves nothing, which is why restyle asks again for each piece it
    // is about to create.
    if (mCafe.getFreeDeviceIds().getFreeIds().size() >= _count)
        return true;
    tez::log::warning("The purchase of '" + mConfig.mId + "' is refused: the café has no device id left for " +
                      std::to_string(_count) + " more devices");
    return false;
}

cGameDevice* cDevicePurchase::create(const tez::String& _configId, tez::Int _x, tez::Int _y)
{
    const sCellPoint cell{_x, _y};
    cGameDevice* device = mCafe.createBaseDevice(_configId, cell, false, -1);
    // The device is in the café's list before a place has been found for it, so a purchase that
    // fails later has to take it out again.
    if (device)
        mCafe.addDevice(cell, device);
    return device;
}

cDevicePurchase::eOutcome cDevicePurchase::restyle()
{
    cApplyStyleConfirmation* panel = cApplyStyleConfirmation::getInstance();
    if (!panel)
        return OUT_NO_OLD_STYLE;
    panel->show();
    panel->enable();
    const cGameDb* db = cGameDb::getInstance();
    tez::Bool found = false;
    cGameDevice* anyNew = nullptr;
    // A copy of the list, because create adds devices to the café inside the loop. Walking the
    // live list could break the iteration or visit the new pieces as well.
    const cGameProfile::tDeviceList devices = mCafe.getDevices();
    for (cGameDevice* old : devices)
    {
        const sDeviceConfig* config = old->getConfig();
        if (!config || !isInStyledGroup(mConfig, *config, mCafe))
            continue;
        const tez::String id = replacementId(mConfig, *config);
        const sPoleCell* cell = old->getCellPos();
        // Checked before the old piece is hidden, so a piece without a cell or without a record
        // for its replacement stays visible in its old style. An empty id skips the check, as
        // nothing will be created.
        if (!id.empty() && (!cell || !db || !db->findDevice(id)))
        {
            tez::log::warning("'" + config->mId + "' keeps its style: its piece '" + id + "' of the style '" +
                              mConfig.mId + "' is not in the game database");
            continue;
        }
        // A piece that leaves without a replacement needs no id. When the ids run out, the pieces
        // already handled stay in the preview and the others keep their style.
        if (!id.empty() && !hasFreeIds(1))
            continue;
        found = true;
        // Only hidden and handed to the panel, not removed: the old piece is still in the café
        // while the player decides.
        old->setVisible(false, true);
        panel->addOldDevice(old);
        if (id.empty())
            continue;
        cGameDevice* piece = create(id, cell->mColumn, cell->mRow);
        panel->addNewDevice(piece);
        if (!anyNew)
            anyNew = piece;
        // The leading piece shows the style panel. In a bar restyle only a counter leads: if
        // "cup_board3" is made before "bar_counter3", the counter still becomes the first new
        // device. In the other groups the first piece made leads.
        const tez::Bool leads = mConfig.mStyleType != STYLE_BAR || startsWith(id, "bar_counter");
        if (!panel->getFirstNewDevice() && leads)
        {
            panel->setFirstNewDevice(piece);
            piece->showApplyStylePanel();
        }
    }
    // Pieces that matched but were skipped for want of a record or an id do not count as found, so
    // this branch also covers a café where every match was skipped.
    if (!found)
    {
        panel->letGo();
        explain<cNoOldStyleDevices>();
        return OUT_NO_OLD_STYLE;
    }
    // A bar restyle without a counter stands by its first new piece.
    if (!panel->getFirstNewDevice() && anyNew)
    {
        panel->setFirstNewDevice(anyNew);
        anyNew->showApplyStylePanel();
    }
    // The full price decides whether the panel gets a price at all, but the amount passed is the
    // discounted one.
    if (mConfig.mPrice != 0)
        panel->setPrice(mMoneyPrice);
    if (mConfig.mBonus != 0)
        panel->setExperience(tez::Int(mConfig.mBonus));
    if (cGameDevice* first = panel->getFirstNewDevice())
        glideTo(*first);
    deviceShop::exit();
    return OUT_RESTYLING;
}

cDevicePurchase::eOutcome cDevicePurchase::upgrade(cGameDevice& _parent)
{
    // Comes before the regime changes and the grid goes, so a refusal leaves the HUD and the
    // parent device as they were.
    if (!hasFreeIds(1))
        return OUT_NO_DEVICE_ID;
    if (iGameHud* hud = iGameHud::getInstance())
        hud->setGameRegime(cCafeRegime::REGIME_PLACING, false);
    hideGrid();
    _parent.setUpgrading(true, mConfig.mId);
    glideTo(_parent);
    deviceShop::slideOut();
    if (deviceShop::currentGroup() == deviceShop::kExteriorGroup)
        if (cGlobalShadow* shadow = cGlobalShadow::getInstance())
            shadow->hide();
    return OUT_UPGRADING;
}

cDevicePurchase::eOutcome cDevicePurchase::rollBack(const std::vector<cGameDevice*>& _made)
{
    // The mover has to let go of the first device before the loop removes it, or it would keep
    // holding a device that has left the café.
    if (iGameHud* hud = iGameHud::getInstance())
        hud->getDeviceMover().setMovingActor(nullptr);
    hideGrid();
    for (cGameDevice* device : _made)
        mCafe.removeDevice(device);
    explain<cNoMountDevice>();
    return OUT_NO_PLACE;
}

cDevicePurchase::eOutcome cDevicePurchase::place()
{
    // Cell (0, 0) is only a starting cell for a device that needs no action point; findMountPlace
    // looks for its place after it is made.
    sCellPoint at{0, 0};
    const sActionPoint* point = nullptr;
    tez::Bool found = true;
    cActionPointMap* points = cActionPointMap::getInstance();
    // A record with several of these flags uses the first in the order flowers, hinged, embed. The
    // refusal further down tests them in the same order, so its panel fits the search that failed.
    if (mConfig.mIsFlowers || mConfig.mIsHinged || mConfig.mIsEmbed)
    {
        if (mConfig.mIsFlowers)
        {
            tez::log::info("isFlower " + mConfig.mId);
            point = points ? points->findFreeFlowersPoint() : nullptr;
        }
        else if (mConfig.mIsHinged)
            point = points ? points->findFreeHingedPoint() : nullptr;
        else
            point = points ? points->findFreeEmbedPoint() : nullptr;
        // Without an action point map the point stays null, which counts as no free point.
        found = point != nullptr;
        if (point)
            at = sCellPoint{point->column, point->row};
    }

    // Judged before the missing point, so a café that is at its limit and has no free point shows
    // the limit panel. With a limit of 4, a click passes while 3 stand and is refused once 4 do.
    if (mCafe.countDevicesOfConfig(mConfig) >= limitOf(mConfig, mCafe))
    {
        tez::log::info("The purchase of '" + mConfig.mId + "' is refused: the café holds its limit of " +
                       std::to_string(limitOf(mConfig, mCafe)));
        if (cLimitDevice* panel = cLimitDevice::getInstance())
            panel->startShowing();
        deviceShop::disable();
        return OUT_LIMIT;
    }
    if (!found)
    {
        if (mConfig.mIsFlowers)
        {
            explain<cNoFlowerTable>();
            return OUT_NO_FLOWER_POINT;
        }
        if (mConfig.mIsHinged)
        {
            explain<cNoCupBoard>();
            return OUT_NO_HINGED_POINT;
        }
        explain<cNoMountDevice>();
        return OUT_NO_PLACE;
    }
    // An amount of 0 still buys one device. Ids for the whole amount are asked for before the
    // first device is made, so a shortage is found while there is nothing to roll back.
    const tez::UInt amount = mConfig.mBuyAmount > 0 ? mConfig.mBuyAmount : 1;
    if (!hasFreeIds(amount))
        return OUT_NO_DEVICE_ID;

    cGameDevice* device = create(mConfig.mId, at.mX, at.mY);
    if (!device)
        return OUT_NO_DEVICE_ID;
    if (device->isReadyOnStart())
        for (tez::Int output = 0; output < kPurchaseOutputs; ++output)
            device->fastReload(output);
    iGameHud* hud = iGameHud::getInstance();
    if (hud)
    {
        hud->setGameRegime(cCafeRegime::REGIME_PLACING, false);
        hud->getDeviceMover().setMovingActor(device);
    }
    device->syncRelatedDevices();
    // Lists what this click has made; from here on a failure hands the list to rollBack, so the
    // click leaves none of its devices behind.
    std::vector<cGameDevice*> made{device};
    if (!device->findMountPlace())
        return rollBack(made);

    // Starts at 1 because the device above is the first of the amount: an amount of 3 makes two
    // extras.
    for (tez::UInt copy = 1; copy < amount; ++copy)
    {
        cGameDevice* extra = create(mConfig.mId, at.mX, at.mY);
        if (!extra)
            return rollBack(made);
        made.push_back(extra);
        extra->syncRelatedDevices();
        if (!extra->findMountPlace())
            return rollBack(made);
    }
    // Only the extras go to the panel, from index 1; made[0] is the device the mover already
    // holds.
    if (cPutDevice* panel = cPutDevice::getInstance())
        for (std::size_t copy = 1; copy < made.size(); ++copy)
            panel->addExtraDevice(made[copy]);
    deviceShop::slideOut();
    glideTo(*device);
    return OUT_PLACING;
}
