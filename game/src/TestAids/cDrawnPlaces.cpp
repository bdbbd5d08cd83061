/*
 * Finds where things can be seen by drawing each one alone and comparing which pixels they share.
 * The constructor does the drawing: it gathers device portions and actor bodies into one list,
 * draws them in that order, and keeps for each pixel a count with the first and last thing, and
 * for each thing a box. The queries read only these tables, so they answer for the moment of
 * construction, and a scene that has moved on needs a new object. A thing's index in the list ties
 * mBoxes, mUnder, mBodies and mPortions together, so these must be filled in step.
 */
#include "TestAids/cDrawnPlaces.h"

#include "Game/scene/cBillboardAnimation.h"
#include "Game/scene/cGameActor.h"
#include "Game/scene/cGameDevice.h"
#include "scene/sceneAloneView.h"
#include "scene/sceneHost.h"
#include "utils/tezLog.h"

#include <OgreMovableObject.h>
#include <OgreNode.h>
#include <OgreSceneNode.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
    // The count of a pixel an interface view covers: nobody's own.
    const uint8_t kCovered = std::numeric_limits<uint8_t>::max();
    // How far around a place (pixels) its thing must own the pixels too.
    const tez::Int kMargin = 2;

    // A device's portion shown ready while the things are drawn, put back
    // as it was when the drawing is done (also when it fails).
    class cReadyPortion
    {
    public:
        // The visibility and the frame are read before the body changes them; the destructor needs
        // both to put the portion back.
        explicit cReadyPortion(cBillboardAnimation& _portion)
            : mPortion(_portion), mWasVisible(_portion.isVisible()), mFrame(_portion.getFrame())
        {
            // The last frame shows the portion ready.
            mPortion.setFrame(mPortion.getFramesCount());
            mPortion.setVisible(true);
        }
        ~cReadyPortion()
        {
            mPortion.setVisible(mWasVisible);
            mPortion.setFrame(mFrame);
        }
        // A copy would put the portion back a second time, and too early if it died first. The
        // constructor below therefore keeps these in unique_ptrs, which a growing vector can move.
        cReadyPortion(const cReadyPortion&) = delete;
        cReadyPortion& operator=(const cReadyPortion&) = delete;

    private:
        cBillboardAnimation& mPortion;
        tez::Bool mWasVisible;
        tez::UInt mFrame;
    };

    void tellPlace(const tez::String& _what, tez::Bool _found, const tez::cVector2& _point, const tez::String& _after)
    {
        if (!_found)
        {
            tez::log::info("Test aid: " + _what + " out of sight");
            return;
        }
        tez::log::info("Test aid: " + _what + " at " + cDrawnPlaces::pixels(_point) + _after);
    }

    // Objects that fail any of these tests are left out of their actor's body.
    tez::Bool isDrawn(const Ogre::MovableObject& _object)
    {
        return _object.isAttached() && _object.isInScene() && _object.isVisible();
    }
}

cDrawnPlaces::cDrawnPlaces()
{
    const tNodeOwners owners = nodeOwners();
    std::vector<tez::cAloneView::tObjects> things;
    std::map<const Ogre::MovableObject*, size_t> portionObjects;
    // Lives to the end of the constructor, so the portions stay ready through the drawing and are
    // put back even when a draw throws.
    std::vector<std::unique_ptr<cReadyPortion>> shown;
    // Portions are gathered before bodies, which gives a portion a lower index than its device's
    // body. placeOf() relies on this: where just the two overlap, the portion is the first to draw
    // the pixel and the body the last.
    for (const auto& entry : owners)
    {
        const cGameDevice* device = dynamic_cast<const cGameDevice*>(entry.second);
        if (!device)
            continue;
        for (tez::Int output = 0; output < tez::Int(cGameDevice::kOutputCount); ++output)
        {
            cBillboardAnimation* portion = device->getItemsAnimation(output);
            if (!portion || !portion->getObject())
                continue;
            shown.push_back(std::make_unique<cReadyPortion>(*portion));
            // The index is the list's size before the push below, so it has to be taken first.
            mPortions[{device, output}] = things.size();
            mUnder.push_back(device);
            portionObjects[portion->getObject()] = things.size();
            things.push_back({portion->getObject()});
        }
    }
    for (Ogre::MovableObject* object : tez::cAloneView::sceneObjects())
    {
        // A portion's object already is a thing of its own and must not be drawn again as part of
        // the body.
        if (portionObjects.count(object) || !isDrawn(*object))
            continue;
        const cGameActor* owner = ownerOf(object, owners);
        if (!owner)
            continue;
        // emplace adds an entry only for the owner's first object. Later ones find the same index,
        // so an actor with three drawn objects is one thing holding three.
        const auto body = mBodies.emplace(owner, things.size());
        if (body.second)
        {
            things.emplace_back();
            mUnder.push_back(nullptr);
        }
        things[body.first->second].push_back(object);
    }

    const tez::cVector2 size = tez::iSceneHost::getInstance()->getViewportSize();
    mWidth = tez::Int(size.x);
    mHeight = tez::Int(size.y);
    const size_t pixelCount = size_t(mWidth) * size_t(mHeight);
    mCount.assign(pixelCount, 0);
    mFirst.assign(pixelCount, 0);
    mLast.assign(pixelCount, 0);
    tez::cAloneView view(mWidth, mHeight);
    for (size_t thing = 0; thing < things.size(); ++thing)
    {
        // An empty box, with its left beyond its right: a thing that draws nothing keeps it, and
        // the loops in placeOf() then do not run.
        sBox box{mWidth, mHeight, -1, -1};
        const std::vector<uint32_t>& drawn = view.draw(things[thing]);
        for (size_t i = 0; i < pixelCount; ++i)
        {
            if (drawn[i] == tez::cAloneView::NOTHING)
                continue;
            // Has to come before the count is raised, since a count of 0 is what marks the first
            // thing here.
            if (mCount[i] == 0)
                mFirst[i] = uint16_t(thing);
            // Stops at 254: one more would read as covered by the interface, and a wrap to 0 as
            // not drawn yet.
            mCount[i] = uint8_t(std::min<tez::Int>(mCount[i] + 1, kCovered - 1));
            mLast[i] = uint16_t(thing);
            // The pixels lie row by row: in a target 800 wide, index 1605 is x 5, y 2.
            const tez::Int x = tez::Int(i % size_t(mWidth)), y = tez::Int(i / size_t(mWidth));
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
        }
        mBoxes.push_back(box);
    }
    // Done after the things so that it overrides their counts; kCovered is neither 1 nor 2, the
    // two counts owns() accepts.
    const std::vector<uint32_t>& interface = view.drawInterface();
    for (size_t i = 0; i < pixelCount; ++i)
        if (interface[i] != tez::cAloneView::NOTHING)
            mCount[i] = kCovered;
}

tez::String cDrawnPlaces::pixels(const tez::cVector2& _point)
{
    // lround takes halves away from zero: 12.5 becomes 13.
    return std::to_string(tez::Int(std::lround(_point.x))) + " " + std::to_string(tez::Int(std::lround(_point.y)));
}

tez::Bool cDrawnPlaces::placeOf(const cGameActor& _actor, tez::cVector2& _point) const
{
    const auto found = mBodies.find(&_actor);
    // An actor with no drawn object has no entry. Here, as wherever false is returned, _point is
    // left as it was.
    return found != mBodies.end() && placeOf(found->second, _point);
}

tez::Bool cDrawnPlaces::placeOfPortion(const cGameDevice& _device, tez::Int _output, tez::cVector2& _point) const
{
    const auto found = mPortions.find({&_device, _output});
    return found != mPortions.end() && placeOf(found->second, _point);
}

void cDrawnPlaces::tell(const tez::String& _what, const cGameActor& _actor, const tez::String& _after) const
{
    tez::cVector2 point;
    const tez::Bool found = placeOf(_actor, point);
    tellPlace(_what, found, point, _after);
}

void cDrawnPlaces::tellPortion(const tez::String& _what, const cGameDevice& _device, tez::Int _output,
                               const tez::String& _after) const
{
    tez::cVector2 point;
    const tez::Bool found = placeOfPortion(_device, _output, point);
    tellPlace(_what, found, point, _after);
}

// Works in two passes over the thing's box: the first averages its own pixels, the second picks
// the own pixel nearest that average. The average itself will not do, as it may fall in a hole or
// on another thing, for example with a ring.
tez::Bool cDrawnPlaces::placeOf(size_t _thing, tez::cVector2& _point) const
{
    const sBox& box = mBoxes[_thing];
    // A portion's pixels drawn by its device's body as well are its own.
    const auto under = mUnder[_thing] ? mBodies.find(mUnder[_thing]) : mBodies.end();
    // Without a body below, this is the thing itself, which switches off the shared case in
    // owns().
    const size_t body = under != mBodies.end() ? under->second : _thing;
    // The bounds are tested first because the neighbours asked for below may lie outside the
    // target. With portion 3 on body 7, a pixel of count 2, first 3 and last 7 belongs to the
    // portion; the body does not own it, since for the body the shared case is off.
    const auto owns = [&](tez::Int _x, tez::Int _y) {
        if (_x < 0 || _y < 0 || _x >= mWidth || _y >= mHeight)
            return false;
        const size_t i = size_t(_y) * size_t(mWidth) + size_t(_x);
        if (mCount[i] == 1)
            return mLast[i] == _thing;
        return mCount[i] == 2 && body != _thing && mFirst[i] == _thing && mLast[i] == body;
    };
    // The middle of the own pixels.
    double sumX = 0.0, sumY = 0.0;
    size_t own = 0;
    for (tez::Int y = box.top; y <= box.bottom; ++y)
        for (tez::Int x = box.left; x <= box.right; ++x)
            if (owns(x, y))
            {
                sumX += x;
                sumY += y;
                ++own;
            }
    if (own == 0)
        return false;
    const double middleX = sumX / double(own), middleY = sumY / double(own);
    // The nearest own pixel with its neighbours; the nearest own one without.
    double best[2] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    tez::cVector2 place[2];
    for (tez::Int y = box.top; y <= box.bottom; ++y)
        for (tez::Int x = box.left; x <= box.right; ++x)
        {
            if (!owns(x, y))
                continue;
            // Only the four pixels exactly kMargin away are tested, not those between or on the
            // diagonals.
            const bool inner = owns(x - kMargin, y) && owns(x + kMargin, y) && owns(x, y - kMargin) &&
                               owns(x, y + kMargin);
            // The squared distance orders pixels just as the distance would: 3 across and 4 down
            // gives 25.
            const double away = (x - middleX) * (x - middleX) + (y - middleY) * (y - middleY);
            const int kind = inner ? 0 : 1;
            // Of equally near pixels the first found stays, the uppermost and then the leftmost.
            if (away < best[kind])
            {
                best[kind] = away;
                place[kind] = tez::cVector2(tez::Float(x), tez::Float(y));
            }
        }
    // At least one own pixel exists here, so when none had its neighbours, place[1] has been set.
    _point = best[0] < std::numeric_limits<double>::max() ? place[0] : place[1];
    return true;
}

cDrawnPlaces::tNodeOwners cDrawnPlaces::nodeOwners()
{
    tNodeOwners nodes;
    // Instances that fromInstance() turns into null are left out.
    for (const auto& entry : cGameActor::getInstances())
        if (cGameActor* actor = cGameActor::fromInstance(entry.second))
            nodes[actor->getSceneNode()] = actor;
    return nodes;
}

cGameActor* cDrawnPlaces::ownerOf(const Ogre::MovableObject* _object, const tNodeOwners& _nodes)
{
    // Climbs from the object's own node towards the root and stops at the first node that belongs
    // to an actor, so an object on a child node goes to the nearest actor above it.
    for (const Ogre::Node* node = _object->getParentNode(); node; node = node->getParent())
    {
        const auto found = _nodes.find(node);
        if (found != _nodes.end())
            return found->second;
    }
    return nullptr;
}
