#include "Game/scene/cWishServingAid.h"

#include "Data/cGameDb.h"
#include "Data/sRecipeConfig.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/iCafe.h"
#include "Game/scene/sActionPoint.h"
#include "utils/tezCallStack.h"

#include <array>
#include <sstream>
#include "utils/tezLog.h"

#include <cmath>
#include <vector>

namespace
{
    // Where in the click mask to try, as fractions of its size from its
    // middle: the middle first, then further out.
    const tez::Float kTries[] = {0.0f, -0.3f, 0.3f, -0.45f, 0.45f};

    tez::Bool isSeated(const cGameVisitor& _visitor)
    {
        const sActionPoint* seat = _visitor.getActionPoint();
        return seat && seat->occupied == sActionPoint::SEATED;
    }

    // A point of _actor's click mask _mask that picks the mask's id and no
    // visitor other than _actor covers; the mask's middle when there is none.
    tez::cVector2 clickPoint(cGameActor& _actor, const cGameActor::sClickMask& _mask)
    {
        const tez::cVector2 middle = _actor.maskCentre(_mask);
        const tez::Float scale = _actor.maskScale();
        const iCafe* cafe = iCafe::getInstance();
        if (!cafe)
            return middle;
        for (tez::Float down : kTries)
            for (tez::Float across : kTries)
            {
                const tez::cVector2 point(middle.x + across * _mask.mSize.x * scale,
                                          middle.y + down * _mask.mSize.y * scale);
                if (_actor.hitTest(point) != _mask.mId)
                    continue;
                tez::Bool covered = false;
                for (cGameVisitor* other : cafe->getVisitors())
                    covered = covered || (other != &_actor && other->hitTest(point) != -1);
                if (!covered)
                    return point;
            }
        return middle;
    }

    // "Test aid: <what> at <x> <y><after>", the point in whole pixels.
    void logPoint(const tez::String& _what, const tez::cVector2& _point, const tez::String& _after = "")
    {
        tez::log::info("Test aid: " + _what + " at " + std::to_string(tez::Int(std::lround(_point.x))) + " " +
                       std::to_string(tez::Int(std::lround(_point.y))) + _after);
    }

    // The café's devices that stand on screen, by configuration Id and cell,
    // as one text that changes when one of them is added, moved or removed.
    tez::String devicesOnScreen()
    {
        tez::String shown;
        if (const iCafe* cafe = iCafe::getInstance())
            for (cGameDevice* device : cafe->getDevices())
                if (device->hasScreenPos())
                    shown += device->getConfigId() + " at " + device->describeCell() + "\n";
        return shown;
    }

    // Every device's body and output billboards, as onSeated tells them.
    void logDevices()
    {
        const iCafe* cafe = iCafe::getInstance();
        if (!cafe)
            return;
        for (cGameDevice* device : cafe->getDevices())
        {
            if (!device->hasScreenPos())
                continue;
            const tez::String name = "device '" + device->getConfigId() + "'";
            const tez::String cell = ", " + device->describeCell();
            logPoint(name, clickPoint(*device, device->getMask()), cell);
            for (tez::Int output = 0; output < tez::Int(cGameDevice::kOutputCount); ++output)
                if (device->getItemsAnimation(output))
                    logPoint(name + " output " + std::to_string(output),
                             clickPoint(*device, device->getOutputMask(output)), cell);
        }
    }
}

cWishServingAid::cWishServingAid(tez::Bool _serves, const tez::String& _wish) : mServes(_serves), mWish(_wish)
{
}

void cWishServingAid::onWishesDrawn(cGameVisitor& _visitor) const
{
    try
    {
        if (mWish.empty())
            return;
        const cGameDb* db = cGameDb::getInstance();
        std::array<const sRecipeConfig*, cGameVisitor::kMaxWishes> wishes{};
        tez::UInt count = 0;
        std::istringstream ids(mWish);
        for (tez::String id; ids >> id && count < cGameVisitor::kMaxWishes;)
        {
            const sRecipeConfig* recipe = db ? db->findRecipe(id) : nullptr;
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
        std::vector<cGameVisitor*> seated{&_visitor};
        if (const iCafe* cafe = iCafe::getInstance())
            for (cGameVisitor* visitor : cafe->getVisitors())
                if (visitor != &_visitor && isSeated(*visitor))
                    seated.push_back(visitor);
        const tez::String devices = devicesOnScreen();
        if (devices != mDevicesLogged)
            logDevices();
        mDevicesLogged = devices;
        for (cGameVisitor* visitor : seated)
            if (visitor->hasScreenPos())
                logPoint("visitor '" + visitor->getName() + "' sits", clickPoint(*visitor, visitor->getMask()));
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
        std::vector<const sRecipeConfig*> wishes;
        _visitor.getWishList(wishes);
        tez::String served;
        for (const sRecipeConfig* wish : wishes)
        {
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
