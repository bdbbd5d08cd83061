/*
 * Acts at three points of a customer's visit: it can replace the drawn wishes, tell the log where
 * things are seen once somebody sits, and hand over the wished recipes. The hooks are const, so
 * what they remember between calls, the last device list and the reported unknown Id, lives in
 * mutable members. An exception leaves each hook through rethrowTraced, with the hook's name
 * added.
 */
#include "TestAids/cWishServingAid.h"

#include "Data/cGameDb.h"
#include "Data/sRecipeConfig.h"
#include "Data/sPersonalConfig.h"
#include "Game/cCafeVisit.h"
#include "TestAids/cDrawnPlaces.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGamePersonal.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/iCafe.h"
#include "Game/scene/sActionPoint.h"
#include "utils/tezCallStack.h"

#include "utils/tezLog.h"

#include <array>
#include <chrono>
#include <sstream>
#include <vector>

namespace
{
    // Having an action point is not enough; the point must also be marked as SEATED.
    tez::Bool isSeated(const cGameVisitor& _visitor)
    {
        const sActionPoint* seat = _visitor.getActionPoint();
        return seat && seat->occupied == sActionPoint::SEATED;
    }

    // The café's devices that stand on screen, by configuration Id and cell,
    // as one text that changes when one of them is added, moved or removed.
    tez::String devicesOnScreen(const iCafe& _cafe)
    {
        // A device without a screen position adds no line, so gaining or losing one changes the
        // text too.
        tez::String shown;
        for (cGameDevice* device : _cafe.getDevices())
            if (device->hasScreenPos())
                shown += device->getConfigId() + " at " + device->describeCell() + "\n";
        return shown;
    }

    // Every device's body and ready portions, as onSeated tells them.
    void logDevices(const iCafe& _cafe, const cDrawnPlaces& _places)
    {
        for (cGameDevice* device : _cafe.getDevices())
        {
            if (!device->hasScreenPos())
                continue;
            const tez::String name = "device '" + device->getConfigId() + "'";
            const tez::String cell = ", " + device->describeCell();
            _places.tell(name, *device, cell);
            // An output without an items animation has no portion to point at and gets no line.
            for (tez::Int output = 0; output < tez::Int(cGameDevice::kOutputCount); ++output)
                if (device->getItemsAnimation(output))
                    _places.tellPortion(name + " output " + std::to_string(output), *device, output, cell);
        }
    }
}

cWishServingAid::cWishServingAid(tez::Bool _serves, tez::Bool _showsPlaces, const tez::String& _wish)
    : mServes(_serves), mShowsPlaces(_serves || _showsPlaces), mWish(_wish)
{
}

void cWishServingAid::onWishesDrawn(cGameVisitor& _visitor) const
{
    try
    {
        if (mWish.empty())
            return;
        const cGameDb* db = cGameDb::getInstance();
        // The entries start as null, and count tells how many of them are filled.
        std::array<const sRecipeConfig*, cGameVisitor::kMaxWishes> wishes{};
        tez::UInt count = 0;
        std::istringstream ids(mWish);
        // The Id is read before the limit is tested, so one beyond kMaxWishes is dropped without
        // being looked up.
        for (tez::String id; ids >> id && count < cGameVisitor::kMaxWishes;)
        {
            const sRecipeConfig* recipe = db ? db->findRecipe(id) : nullptr;
            // Leaving before setWishes means that one unknown Id keeps all the drawn wishes, even
            // when the Ids before it were found. Without a database every Id counts as unknown.
            if (!recipe)
            {
                if (!mWishReported)
                    tez::log::error("Test aid: the game database has no recipe '" + id + "' to wish");
                mWishReported = true;
                return;
            }
            wishes[count++] = recipe;
        }
        _visitor.setWishes(wishes, count);
    }
    catch (...)
    {
        tez::rethrowTraced("cWishServingAid::onWishesDrawn");
    }
}

void cWishServingAid::onSeated(cGameVisitor& _visitor) const
{
    try
    {
        const iCafe& cafe = _visitor.visit().get<iCafe>();
        if (!mShowsPlaces)
            return;
        const auto began = std::chrono::steady_clock::now();
        // One cDrawnPlaces serves all the lines of this call, and making it is part of the
        // measured time.
        const cDrawnPlaces places;
        // The visitor that has just sat down goes in first without a test of its seat; the loop
        // skips it so that it is not told twice.
        std::vector<cGameVisitor*> seated{&_visitor};
        for (cGameVisitor* visitor : cafe.getVisitors())
            if (visitor != &_visitor && isSeated(*visitor))
                seated.push_back(visitor);
        const tez::String devices = devicesOnScreen(cafe);
        // The remembered text starts empty, so the first call with a device on screen logs them
        // all. It is replaced only after the logging, so if that throws, the next call tries
        // again.
        if (devices != mDevicesLogged)
            logDevices(cafe, places);
        mDevicesLogged = devices;
        for (cGameVisitor* visitor : seated)
            if (visitor->hasScreenPos())
                places.tell("visitor '" + visitor->getName() + "' sits", *visitor);
        // A member without a configuration is passed over because the line names it by the Id
        // found there.
        for (cGamePersonal* member : cafe.getPersonalOnScene())
            if (member->getConfig() && member->isVisible() && member->hasScreenPos())
                places.tell("staff '" + member->getConfig()->mId + "' stands", *member);
        // Both times come from the steady clock, so a change of the system time cannot distort the
        // difference.
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began);
        tez::log::info("Test aid: places of " + std::to_string(places.drawnCount()) + " things found in " +
                       std::to_string(took.count()) + " ms");
    }
    catch (...)
    {
        tez::rethrowTraced("cWishServingAid::onSeated");
    }
}

void cWishServingAid::serve(cGameVisitor& _visitor) const
{
    try
    {
        // The wishes are collected in a separate vector before the first one is handed over, so
        // giving a recipe cannot disturb the loop.
        std::vector<const sRecipeConfig*> wishes;
        _visitor.getWishList(wishes);
        tez::String served;
        for (const sRecipeConfig* wish : wishes)
        {
            // giveRecipe takes this variable as an argument, but its value is not used afterwards;
            // only the returned result decides whether the recipe is logged as served.
            tez::Bool substitute = false;
            if (_visitor.giveRecipe(*wish, substitute))
                served += " '" + wish->mId + "'";
        }
        if (!served.empty())
            tez::log::info("Test aid: served '" + _visitor.getName() + "'" + served);
    }
    catch (...)
    {
        tez::rethrowTraced("cWishServingAid::serve");
    }
}
