/*
 * Swaps a placed device for its upgraded one once the player agrees. open takes the old device and
 * clears the preview, so setPreview must follow it; yes then leads to confirm, while no and close
 * lead to cancel. confirm checks everything before it changes the café, then swaps the device,
 * replaces the others with the same configuration id, and pays.
 */
#include "cUpgradeDevice.h"

#include "Data/cPriceDiscounter.h"
#include "Data/sDeviceConfig.h"
#include "Data/sPoleCell.h"
#include "Game/cCafeRegime.h"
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

const char* const cUpgradeDevice::LAYOUT = "game/ui/upgradedevice.xml";

namespace
{
    const tez::Int kUpgradeOutputs = 3;
}

cUpgradeDevice::cUpgradeDevice(tez::cView* _parent, cWidgetKit& _kit) : cDeviceConfirmation(_parent, _kit, onYesButton, onNoButton)
{
    try
    {
        loadLayout(LAYOUT);
    }
    catch (...)
    {
        tez::rethrowTraced("cUpgradeDevice::loadXML");
    }
}

void cUpgradeDevice::open(cGameDevice& _device)
{
    mOldDevice = &_device;
    mNewDevice = nullptr;
    // The id is kept as a copy because upgradeAllParents needs it after the old device has been
    // removed.
    mOldConfigId = _device.getConfigId();
    show();
    enable();
}

void cUpgradeDevice::setPreview(cGameDevice& _preview)
{
    mNewDevice = &_preview;
}

void cUpgradeDevice::letGo()
{
    disable();
    hide();
}

void cUpgradeDevice::placeAt(const tez::cVector2& _point, const tez::cRect& /*_body*/)
{
    standAt(_point);
}

// Undoes the offer from any state: the old device leaves its upgrading state, the preview is taken
// out of the café if there is one, and both pointers are cleared so that a second call finds
// nothing to remove.
void cUpgradeDevice::cancel()
{
    hide();
    if (mOldDevice)
        mOldDevice->setUpgrading(false, tez::String());
    else
        letGo();
    if (mNewDevice)
        if (cGameProfile* cafe = cGameProfile::getInstance())
            cafe->removeDevice(mNewDevice);
    mNewDevice = nullptr;
    mOldDevice = nullptr;
    arrangeClosedCafe();
}

void cUpgradeDevice::confirm()
{
    cGameProfile* cafe = cGameProfile::getInstance();
    // Local copies, because mOldDevice is cleared halfway through.
    cGameDevice* oldDevice = mOldDevice;
    cGameDevice* newDevice = mNewDevice;
    const sDeviceConfig* config = newDevice ? newDevice->getConfig() : nullptr;
    if (!cafe || !oldDevice || !newDevice || !config)
    {
        tez::log::warning("The upgrade is not confirmed: it has no device to replace or no upgraded device");
        cancel();
        return;
    }
    // The counters are brought up to date before the price is worked out, so the price checked and
    // paid rests on the current discounts.
    if (cPriceDiscounter* discounter = cPriceDiscounter::getInstance())
        discounter->updateDiscountCounters();
    const sPurchasePrice price = sPurchasePrice::of(*config);
    // The money may have been spent since the panel opened. Nothing has been swapped yet, so
    // cancel can still restore the café.
    if (!price.isAffordable())
    {
        tez::log::warning("The upgrade to '" + config->mId + "' is refused: the player no longer holds " +
                          std::to_string(price.mMoney) + " money and " + std::to_string(price.mCrystals) +
                          " crystals");
        cancel();
        return;
    }
    hide();
    oldDevice->setUpgrading(false, tez::String());
    arrangeClosedCafe();
    // Orders move to the new table while both tables exist; once the old one is removed there is
    // nothing left to take them from.
    if (mOldConfigId.find("oficiant_table") != tez::String::npos)
    {
        cGameOrderTable* oldTable = dynamic_cast<cGameOrderTable*>(oldDevice);
        cGameOrderTable* newTable = dynamic_cast<cGameOrderTable*>(newDevice);
        if (oldTable && newTable)
            oldTable->placeOrders(*newTable);
    }
    oldDevice->mount(false, false);
    // The result is kept to the end, where it decides whether the shop comes back.
    const tez::Bool recipesShown = newDevice->mount(true, true);
    // Must come before upgradeAllParents, which searches by the old id: a device still in the café
    // would be counted and replaced a second time.
    cafe->removeDevice(oldDevice);
    mOldDevice = nullptr;
    upgradeAllParents();
    if (newDevice->isReadyOnStart())
        for (tez::Int output = 0; output < kUpgradeOutputs; ++output)
            newDevice->fastReload(output);
    deviceShop::refresh();
    newDevice->visit().get<iQuestEvents>().incrementTask("upgrade_device_xxx", sQuestEvent(config), 0);
    price.pay(config->mPrice != 0);
    if (config->mBonus != 0)
    {
        if (cGameExperience* experience = cGameExperience::getInstance())
            experience->addExperience(config->mBonus, true);
        // Without a screen position the reward flies from the corner (0, 0).
        const tez::cVector2 at = newDevice->hasScreenPos() ? newDevice->getScreenPos() : tez::cVector2(0, 0);
        flyExperienceReward(tez::Int(config->mBonus), at.x, at.y);
    }
    cafe->remountDecorations();
    if (!recipesShown)
        deviceShop::reopen();
}

// Replaces each remaining device of the old id on its own cell. confirm calls pay once, however
// many devices are replaced here.
void cUpgradeDevice::upgradeAllParents()
{
    try
    {
        cGameProfile* cafe = cGameProfile::getInstance();
        if (!cafe || !mNewDevice || mOldConfigId.empty())
            return;
        const tez::String newId = mNewDevice->getConfigId();
        tez::UInt count = 0;
        // Counted first because the replacing changes the device list, which must not happen while
        // walking it. Three matches give three passes, each looking up a device that still has the
        // old id.
        for (const cGameDevice* device : cafe->getDevices())
            if (device->getConfigId() == mOldConfigId)
                ++count;
        for (tez::UInt i = 0; i < count; ++i)
        {
            cGameDevice* device = cafe->findDeviceByConfigName(mOldConfigId);
            const sPoleCell* cell = device ? device->getCellPos() : nullptr;
            if (!cell)
                break;
            // The point is copied before the device is removed, since the cell was reached through
            // that device.
            const sCellPoint place = cell->getPoint();
            device->mount(false, false);
            cafe->removeDevice(device);
            if (cGameDevice* upgraded = cafe->createBaseDevice(newId, place, true, -1))
                cafe->addDevice(place, upgraded);
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cUpgradeDevice::upgradeAllParents");
    }
}

void cUpgradeDevice::onYesButton(tez::cView* _sender)
{
    try
    {
        if (cUpgradeDevice* panel = tez::ownerOf<cUpgradeDevice>(_sender))
            panel->confirm();
    }
    catch (...)
    {
        tez::rethrowTraced("cUpgradeDevice::onYesButton");
    }
}

void cUpgradeDevice::onNoButton(tez::cView* _sender)
{
    try
    {
        if (cUpgradeDevice* panel = tez::ownerOf<cUpgradeDevice>(_sender))
        {
            // cancel leaves the shop closed, so refusing the upgrade has to reopen it here.
            panel->cancel();
            deviceShop::reopen();
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cUpgradeDevice::onNoButton");
    }
}

// Does the work of the no button, then also stops a camera glide still under way.
void cUpgradeDevice::close()
{
    try
    {
        cancel();
        deviceShop::reopen();
        if (cGameScroll* scroll = cGameScroll::getInstance())
            scroll->stopGlide();
    }
    catch (...)
    {
        tez::rethrowTraced("cUpgradeDevice::close");
    }
}
