#include "Game/scene/cWishServingAid.h"

#include "Data/cGameDb.h"
#include "Data/sRecipeConfig.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/iCafe.h"
#include "Game/scene/sActionPoint.h"
#include "utils/tezCallStack.h"

#include <algorithm>
#include <array>
#include <sstream>
#include "utils/tezLog.h"

#include <cmath>
#include <vector>

namespace
{
    // Where in the click mask's box to try, as fractions of its size from
    // its middle, and how far around a tried point (UI units) the mask must
    // pick too: a point on the edge of a thin part (a table leg) would miss
    // once rounded to a whole pixel.
    const tez::Float kTryStep = 0.05f;
    const tez::Int kTrySteps = 9;
    const tez::Float kMargin = 2.0f;

    tez::Bool isSeated(const cGameVisitor& _visitor)
    {
        const sActionPoint* seat = _visitor.getActionPoint();
        return seat && seat->occupied == sActionPoint::SEATED;
    }

    // Whether _point picks the mask _mask of _actor and no visitor other than
    // _actor covers it.
    tez::Bool picksAlone(cGameActor& _actor, const cGameActor::sClickMask& _mask, const tez::cVector2& _point,
                         const iCafe& _cafe)
    {
        if (_actor.hitTest(_point) != _mask.mId)
            return false;
        for (cGameVisitor* other : _cafe.getVisitors())
            if (other != &_actor && other->hitTest(_point) != -1)
                return false;
        return true;
    }

    // A whole-pixel point of _actor's click mask _mask that picks the mask's
    // id, and so do the points kMargin around it, with no visitor other than
    // _actor covering them: the one nearest the mask's middle; the mask's
    // middle when there is none.
    tez::cVector2 clickPoint(cGameActor& _actor, const cGameActor::sClickMask& _mask)
    {
        const tez::cVector2 middle = _actor.maskCentre(_mask);
        const tez::Float scale = _actor.maskScale();
        const iCafe* cafe = iCafe::getInstance();
        if (!cafe)
            return middle;
        std::vector<tez::cVector2> tries;
        for (tez::Int down = -kTrySteps; down <= kTrySteps; ++down)
            for (tez::Int across = -kTrySteps; across <= kTrySteps; ++across)
                tries.emplace_back(std::round(middle.x + kTryStep * tez::Float(across) * _mask.mSize.x * scale),
                                   std::round(middle.y + kTryStep * tez::Float(down) * _mask.mSize.y * scale));
        const auto away = [&](const tez::cVector2& _point) {
            return (_point.x - middle.x) * (_point.x - middle.x) + (_point.y - middle.y) * (_point.y - middle.y);
        };
        std::stable_sort(tries.begin(), tries.end(),
                         [&](const tez::cVector2& _a, const tez::cVector2& _b) { return away(_a) < away(_b); });
        const tez::Float margin = kMargin * scale;
        for (const tez::cVector2& point : tries)
        {
            const tez::cVector2 around[] = {point,
                                            {point.x - margin, point.y},
                                            {point.x + margin, point.y},
                                            {point.x, point.y - margin},
                                            {point.x, point.y + margin}};
            if (std::all_of(std::begin(around), std::end(around),
                            [&](const tez::cVector2& _at) { return picksAlone(_actor, _mask, _at, *cafe); }))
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
