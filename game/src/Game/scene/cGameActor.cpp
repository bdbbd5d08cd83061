/*
 * Gives a café object its place on the floor and on screen, tests clicks against its mask, steps
 * its current task, and saves and restores its place, task and animation. Click tests and the
 * search for a click point share one path: worldToUI projects the node's position, maskScale and
 * maskCentre lay the mask's box round it, and hitTestMask reads the bits. The offset that loadXML
 * takes from the node is what setCell later adds to a cell's centre. A task runs from startTask
 * through process to its end handler; after a load, restoreTask finds its handlers again by name.
 */
#include "cGameActor.h"

#include "Base/iTutorialGate.h"
#include "core/tezProfile.h"
#include "Data/iArch.h"
#include "Effects/cArrowEffect.h"
#include "Game/cCafeVisit.h"
#include "Game/scene/cellArchive.h"
#include "Game/scene/cGamePole.h"
#include "Game/scene/clickMaskViews.h"
#include "Game/scene/logic/iActorTasks.h"
#include "Game/scene/materialTint.h"
#include "resources/tezResourceManager.h"
#include "scene/sceneCameraActor.h"
#include "scene/sceneHost.h"
#include "scene/sceneScene.h"
#include "ui/input/uiInputManager.h"
#include "ui/uiScreenMapping.h"
#include "ui/uiScavenger.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezGlobals.h"
#include "utils/tezLog.h"
#include "utils/tezTime.h"
#include "utils/tezXml.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>
#include <OgreTechnique.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

using namespace tez;

namespace
{
    // The manual colour of the hover tint, shown twice as bright.
    const Ogre::ColourValue kHoverColour(0.6f, 0.6f, 0.6f, 1.0f);

    void saveCell(cProfile& _profile, const String& _id, const String& _x, const String& _y, const sPoleCell* _cell)
    {
        // Without a cell only the flag 0 is written. Coordinates from an earlier save may stay in
        // the profile, but loadCell reads them only after a flag of 1.
        _profile.setUInt(_id, _cell ? 1 : 0);
        if (!_cell)
            return;
        _profile.setInt(_x, _cell->mColumn);
        _profile.setInt(_y, _cell->mRow);
    }

    // The cell of _pole (null: no floor) named by the values, or null (no
    // cell saved, or one outside the floor).
    const sPoleCell* loadCell(const cGamePole* _pole, cProfile& _profile, const String& _id, const String& _x,
                              const String& _y)
    {
        // The flag is asked first, so an actor saved without a cell loads quietly; the warning is
        // kept for a saved cell that the floor does not have.
        if (_profile.getUInt(_id) != 1)
            return nullptr;
        const Int column = _profile.getInt(_x);
        const Int row = _profile.getInt(_y);
        const sPoleCell* cell = _pole ? _pole->getCell(column, row) : nullptr;
        if (!cell)
            log::warning("The profile's cell " + std::to_string(column) + ", " + std::to_string(row) +
                         " lies outside the café floor; the actor stands on no cell");
        return cell;
    }

    // How many views _bits holds for a box _height units high:
    // kClickMaskViews when it is that many views of _height + 1 rows, else 1.
    UInt maskViewCount(const cMask& _bits, Float _height)
    {
        // A box 40 units high needs 41 rows a view, so a mask of 41 * kClickMaskViews rows holds
        // all the views. A mask of another height counts as one picture stretched over the box.
        const UInt rows = UInt(std::lround(_height)) + 1;
        return _bits.getHeight() == rows * kClickMaskViews ? kClickMaskViews : 1;
    }

    // UI units per unit of a view LAYOUT_RESOLUTION high: _host's viewport
    // height in UI units over it.
    Float layoutScale(const iSceneHost& _host)
    {
        const Float viewHeight = _host.getViewportSize().y;
        // The height is the difference of two converted points, so a constant shift in the
        // conversion to UI units cancels out.
        const Float uiHeight =
            cInputManagerUI::screenToUI(cVector2(0, viewHeight)).y - cInputManagerUI::screenToUI(cVector2(0, 0)).y;
        return uiHeight / cScreenMapping::LAYOUT_RESOLUTION.y;
    }

    // Where a point _offset into a box _size long falls along a mask _extent
    // bits wide, in bits: the bits lie on the box's edges and evenly between.
    Float maskPlace(UInt _extent, Float _offset, Float _size)
    {
        // The first bit lies on one edge and the last on the other, hence _extent - 1: with 11
        // bits over a box 20 long, offset 10 falls on place 5. A box of no size gives 0 instead of
        // a division by zero.
        return _size > 0 ? Float(_extent - 1) * _offset / _size : 0.0f;
    }

    // The bit column (or row) a point _offset into a box _size long falls
    // on: each bit stands for the stretch nearest to it.
    UInt maskIndex(UInt _extent, Float _offset, Float _size)
    {
        // Adding 0.5 before the cut to a whole number rounds to the nearest bit: 11 bits over 20
        // units put offset 7 at 3.5, which becomes bit 4. Both ends are clamped. _extent must not
        // be 0, or _extent - 1 would wrap round; hitTestMask turns empty masks away before it
        // comes here.
        const Float scaled = std::max(0.0f, maskPlace(_extent, _offset, _size) + 0.5f);
        return std::min(_extent - 1, UInt(scaled));
    }
}

cGameActor::cGameActor(const String& _name, cCafeVisit& _visit) : tStorage(_name), mVisit(_visit)
{
}

// The arrow and the material clone are left out on purpose of ownership: each actor's destructor
// ends its own, so a copy that shared them would end them a second time.
cGameActor::cGameActor(const cGameActor& _other)
    : tStorage(_other), mVisit(_other.mVisit), mHoverable(_other.mHoverable), mFootprint(_other.mFootprint)
{
}

cGameActor::~cGameActor()
{
    mIsTaskActive = false;
    hideTutorialArrow();
    iTutorialGate& tutorial = visit().get<iTutorialGate>();
    tutorial.forgetTarget(this);
    // The material manager keeps its own reference to the clone, so letting go of mMaterial alone
    // would leave the clone registered after the actor has gone.
    if (mMaterial)
        Ogre::MaterialManager::getSingleton().remove(mMaterial);
    mMaterial.reset();
    mMask.mMask.reset();
}

void cGameActor::hideTutorialArrow()
{
    cArrowEffect* arrow = mArrow;
    if (!arrow)
        return;
    // The member is cleared before the arrow is touched, so a call that comes back here meanwhile
    // finds no arrow and returns. The arrow forgets its actor before it is discarded and so keeps
    // no pointer to an actor that may be ending.
    mArrow = nullptr;
    arrow->forgetTargetActor();
    discard(arrow);
}

void cGameActor::setTutorialArrow(cArrowEffect* _arrow)
{
    // Setting the arrow already held must do nothing: going on would discard that arrow and then
    // keep a pointer to it.
    if (_arrow == mArrow)
        return;
    hideTutorialArrow();
    mArrow = _arrow;
}

UInt cGameActor::getType() const
{
    return TYPE_GAME_ACTOR;
}

void cGameActor::loadXML(iXml* _xml)
{
    try
    {
        tStorage::loadXML(_xml);
        // Has to come before setCellPos, which moves the node. A node loaded at (1, 0, 2) on a
        // cell centred at (10, 0, 20) ends at (11, 0, 22); taken afterwards, the offset would
        // contain the cell's own place.
        mOffset = getPosition();
        Bool visible = true;
        Bool enable = true;
        fromString(visible, _xml->getAttribute("Visible"));
        fromString(enable, _xml->getAttribute("Enable"));
        fromString(mHoverable, _xml->getAttribute("Hoverable"));
        fromString(mClickPriority, _xml->getAttribute("ClickPriority"));
        sClickMask mask;
        loadMask(*_xml, mask);
        setMask(mask);
        // The hooks enabled and disabled may run from here, before the footprint and the cell are
        // read, so an override cannot count on either during loading.
        setEnabled(enable, true);
        setVisible(visible, true);
        iXml* area = nullptr;
        if (_xml->getChild("Area", area))
            mFootprint.load(*area);
        Int column = 0;
        Int row = 0;
        fromString(column, _xml->getAttribute("CellX"));
        fromString(row, _xml->getAttribute("CellY"));
        setCellPos(column, row);
        mTargetCell = mCell;
        getSceneNode()->_update(true, false);
    }
    catch (...)
    {
        rethrowTraced("void cGameActor::loadXML(iXml *xml)");
    }
}

Int cGameActor::hitTest(const cVector2& _point)
{
    return hitTestMask(mMask, _point);
}

Int cGameActor::hitTestMask(const sClickMask& _mask, const cVector2& _point) const
{
    if (!hasScreenPos())
        return -1;
    const Float scale = maskScale();
    const cVector2 size(_mask.mSize.x * scale, _mask.mSize.y * scale);
    const cVector2 centre = maskCentre(_mask);
    const cVector2 half(size.x * 0.5f, size.y * 0.5f);
    const Float dx = _point.x - centre.x;
    const Float dy = _point.y - centre.y;
    // Written as a negated "inside" test so that a coordinate that is not a number counts as a
    // miss. A 40 by 20 mask at scale 0.5 reaches 10 units to each side and 5 up and down: a point
    // 10 to the side is still in the box, one 10.1 away is not.
    if (!(-half.x <= dx && dx <= half.x && -half.y <= dy && dy <= half.y))
        return -1;
    if (!_mask.mMask)
        return _mask.mId;
    const cMask& bits = *_mask.mMask;
    if (bits.getWidth() == 0 || bits.getHeight() == 0)
        return -1;
    // The view count comes from the unscaled height, because the rows of a mask are matched to the
    // size given in the XML; the scale only decides where in the box the point falls.
    const UInt views = maskViewCount(bits, _mask.mSize.y);
    const UInt rows = bits.getHeight() / views;
    // Blending several views needs the exact place between bits, so the fractions from maskPlace
    // are passed on; a single picture takes the nearest bit from maskIndex instead.
    if (views > 1)
        return isOnClickMaskViews(bits, rows, maskViewPlace(), maskPlace(bits.getWidth(), dx + half.x, size.x),
                                  maskPlace(rows, dy + half.y, size.y))
                   ? _mask.mId
                   : -1;
    const UInt column = maskIndex(bits.getWidth(), dx + half.x, size.x);
    const UInt row = maskIndex(rows, dy + half.y, size.y);
    return bits.isSet(column, row) ? _mask.mId : -1;
}

Bool cGameActor::hasScreenPos() const
{
    return findCamera() != nullptr;
}

cVector2 cGameActor::getScreenPos() const
{
    try
    {
        return worldToUI(getSceneNode()->_getDerivedPosition());
    }
    catch (...)
    {
        rethrowTraced("cGameActor::getScreenPos");
    }
}

cVector2 cGameActor::worldToUI(const Vector3& _position) const
{
    try
    {
        OgreAssert(getScene(), "getScene() != 0");
        cCameraActor* cameraActor = dynamic_cast<cCameraActor*>(getScene()->getActor("Camera"));
        OgreAssert(cameraActor && cameraActor->getCamera(), "camera != 0");
        const Ogre::Camera& camera = *cameraActor->getCamera();
        // Ogre divides by w when a 4 by 4 matrix multiplies a Vector3, so the result is already in
        // the range -1 to 1 for a point in view. The y axis points up there and down on screen,
        // hence 1 - y: in an 800 by 600 viewport (0, 0) becomes (400, 300) and (1, 1) becomes
        // (800, 0).
        const Vector3 projected = camera.getProjectionMatrix() * camera.getViewMatrix() * _position;
        const cVector2 viewport = visit().get<iSceneHost>().getViewportSize();
        const cVector2 screen((projected.x + 1) * 0.5f * viewport.x, (1 - projected.y) * 0.5f * viewport.y);
        return cInputManagerUI::screenToUI(screen);
    }
    catch (...)
    {
        rethrowTraced("cGameActor::worldToUI");
    }
}

Bool cGameActor::sightLine(const cVector2& _point, Ogre::Ray& _line) const
{
    const cCameraActor* cameraActor = findCamera();
    const cVector2 viewport = visit().get<iSceneHost>().getViewportSize();
    if (!cameraActor || !(viewport.x > 0 && viewport.y > 0))
        return false;
    const cVector2 screen = cInputManagerUI::uiToScreen(_point);
    // Ogre takes the point as fractions of the viewport from its top left corner, so 200 of 800
    // pixels is passed as 0.25. The check above keeps an empty viewport out of this division.
    _line = cameraActor->getCamera()->getCameraToViewportRay(screen.x / viewport.x, screen.y / viewport.y);
    return true;
}

Float cGameActor::maskScale() const
{
    const cCameraActor* cameraActor = findCamera();
    if (!cameraActor)
        return 1;
    const Float sizeScale = layoutScale(visit().get<iSceneHost>());
    const Ogre::Camera& camera = *cameraActor->getCamera();
    const Vector3 eye = camera.getDerivedPosition();
    const Vector3 direction = camera.getDerivedDirection();
    // Depth is measured along the view direction, not as the straight distance to the eye, because
    // that is what perspective size depends on.
    const Float depth = (getSceneNode()->_getDerivedPosition() - eye).dotProduct(direction);
    // The floor's depth on the line of sight over the actor's. A camera
    // that draws without perspective or does not look down, or an actor
    // level with or behind it, keeps the size scale.
    if (camera.getProjectionType() != Ogre::PT_PERSPECTIVE || !(direction.y < 0) || !(depth > 0))
        return sizeScale;
    // The direction has unit length, so the eye's height over its downward part is the floor
    // point's depth. An eye at height 10 looking down with y = -0.5 has it at depth 20: an actor
    // at depth 10 gets twice the size scale, one at depth 40 half of it.
    return sizeScale * (eye.y / -direction.y) / depth;
}

cVector2 cGameActor::maskCentre(const sClickMask& _mask) const
{
    const cVector2 screen = getScreenPos();
    const Float scale = maskScale();
    return cVector2(screen.x + _mask.mOffset.x * scale, screen.y + _mask.mOffset.y * scale);
}

cVector2 cGameActor::clickTarget()
{
    return pickingNearest(mMask);
}

cVector2 cGameActor::pickingNearest(const sClickMask& _mask)
{
    const cVector2 centre = maskCentre(_mask);
    if (mNearestMask == &_mask && mNearestFrom == centre)
        return mNearest;
    mNearestMask = &_mask;
    mNearestFrom = centre;
    // The middle is stored as the answer before the search, so a search without a hit is
    // remembered too and is not repeated for the same mask and middle.
    mNearest = centre;
    const Float scale = maskScale();
    // Half the longer side is enough to cover the box: a 40 by 20 mask at scale 0.5 gives a reach
    // of 10, at most 21 by 21 points to test.
    const Int reach = Int(std::ceil(std::max(_mask.mSize.x, _mask.mSize.y) * scale * 0.5f));
    const cVector2 middle(std::round(centre.x), std::round(centre.y));
    // Rings of growing distance round the middle, each walked whole.
    for (Int ring = 0; ring <= reach; ++ring)
        for (Int dy = -ring; dy <= ring; ++dy)
            for (Int dx = -ring; dx <= ring; ++dx)
            {
                // Skips the inner points, which smaller rings have tested: ring 0 is the middle
                // alone, ring 1 has 8 points, ring 2 has 16. Distance here is the larger of the
                // two axis distances; within a ring the lowest dy wins, then the lowest dx.
                if (std::max(std::abs(dx), std::abs(dy)) != ring)
                    continue;
                const cVector2 point(middle.x + Float(dx), middle.y + Float(dy));
                // Asks the virtual hitTest and not hitTestMask, so that a point which an override
                // gives to another part is passed over.
                if (hitTest(point) == _mask.mId)
                {
                    mNearest = point;
                    return mNearest;
                }
            }
    return mNearest;
}

sClickMaskViewPlace cGameActor::maskViewPlace() const
{
    const iSceneHost& host = visit().get<iSceneHost>();
    const cVector2 viewSize = host.getViewportSize();
    const cVector2 middle = cInputManagerUI::screenToUI(cVector2(viewSize.x * 0.5f, viewSize.y * 0.5f));
    const cVector2 screen = getScreenPos();
    const Float scale = layoutScale(host);
    if (!(scale > 0))
        return sClickMaskViewPlace();
    // Dividing by the layout scale turns UI units into units of the layout view: at scale 0.5 an
    // actor 100 UI units right of the middle stands at 200.
    return clickMaskViewPlace(cVector2((screen.x - middle.x) / scale, (screen.y - middle.y) / scale));
}

cCameraActor* cGameActor::findCamera() const
{
    cScene* scene = getScene();
    // getActor raises an error for a name the scene lacks, so hasActor is asked first. That lets
    // hasScreenPos, sightLine and maskScale answer without a camera, while worldToUI looks the
    // camera up itself and fails.
    if (!scene || !scene->hasActor("Camera"))
        return nullptr;
    cCameraActor* camera = dynamic_cast<cCameraActor*>(scene->getActor("Camera"));
    return camera && camera->getCamera() ? camera : nullptr;
}

void cGameActor::loadMask(iXml& _xml, sClickMask& _mask) const
{
    const String& name = _xml.getAttribute("Mask");
    fromString(_mask.mOffset, _xml.getAttribute("MaskOffset"));
    fromString(_mask.mSize, _xml.getAttribute("MaskSize"));
    fromString(_mask.mId, _xml.getAttribute("MaskId"));
    _mask.mName = name;
    if (name.empty())
        _mask.mMask.reset();
    else if (!_mask.mMask || _mask.mMask->getName() != name)
        _mask.mMask = visit().get<iResourceManager>().getMask(name);
}

cGameActor* cGameActor::fromInstance(tStorage* _instance)
{
    return dynamic_cast<cGameActor*>(_instance);
}

Bool cGameActor::isLive(const cGameActor* _actor)
{
    const tStorage::Instances& live = tStorage::getInstances();
    // _actor is only compared and not read, so the question may be asked about a pointer whose
    // actor has been deleted.
    return std::any_of(live.begin(), live.end(),
                       [_actor](const auto& _entry) { return fromInstance(_entry.second) == _actor; });
}

void cGameActor::setCell(const sPoleCell* _cell)
{
    mCell = _cell;
    if (mCell)
        setPosition(Vector3(mCell->mX + mOffset.x, mCell->mY + mOffset.y, mCell->mZ + mOffset.z));
}

void cGameActor::setCellPos(Int _column, Int _row)
{
    // An actor may stand off the floor (none is seated: an actor made alone,
    // or the floor gone before it).
    const cGamePole* pole = visit().askAfter<cGamePole>();
    setCell(pole ? pole->getCell(_column, _row) : nullptr);
}

Vector3 cGameActor::getOffsetFromStart() const
{
    // For an actor resting on its cell this gives back the cell's centre: (11, 0, 22) less an
    // offset of (1, 0, 2) is (10, 0, 20).
    return getPosition() - mOffset;
}

void cGameActor::startTask(const sActorTask& _task)
{
    mTask = _task;
    mTask.mOwner = this;
    // The flag is set before the start handler runs, so a handler that calls abandonTask is not
    // overruled. Task time, timer and loop count keep the values they had; they have to be set
    // elsewhere.
    mIsTaskActive = true;
    if (mTask.mStart)
        mTask.mStart(mTask.mOwner);
}

Bool cGameActor::tickTaskTimer()
{
    if (mLoopCount == 0)
        return false;
    iTime& clock = visit().get<iTime>();
    // Time comes from the engine clock, not from the seconds given to process. With a task time of
    // 2 and the timer at 1.99, a frame of 0.02 makes 2.01 and ends the task. Neither the timer nor
    // the loop count is reset here.
    mTaskTimer += clock.getFrameTime();
    return mTaskTime <= mTaskTimer;
}

void cGameActor::process(Float _seconds)
{
    try
    {
        tStorage::process(_seconds);
        // A task without a process handler stays active until something else stops it, since
        // nothing can report it as finished.
        if (mIsTaskActive && mTask.mProcess && mTask.mProcess(mTask.mOwner))
        {
            mIsTaskActive = false;
            if (mTask.mEnd)
                mTask.mEnd(mTask.mOwner);
        }
    }
    catch (...)
    {
        rethrowTraced("void cGameActor::process()");
    }
}

void cGameActor::setVisible(Bool _visible, Bool)
{
    tStorage::setVisible(_visible, true);
}

void cGameActor::setEnabled(Bool _enabled, Bool _cascade)
{
    // The flag is compared before and after the base call, not with _enabled, so the hooks follow
    // what the base really did and stay silent when nothing changed.
    const Bool was = isEnabled();
    tStorage::setEnabled(_enabled, _cascade);
    if (was == isEnabled())
        return;
    if (isEnabled())
        enabled();
    else
        disabled();
}

void cGameActor::hovered(const OIS::MouseEvent& _event, sPickInfo& _info)
{
    tStorage::hovered(_event, _info);
    tintTexture(mMaterial, kHoverColour);
}

void cGameActor::unhovered(const OIS::MouseEvent& _event, sPickInfo& _info)
{
    tStorage::unhovered(_event, _info);
    clearTint(mMaterial);
}

void cGameActor::cloneMaterials()
{
    try
    {
        Ogre::Entity* entity = getEntity();
        if (!entity)
            return;
        const String& name = entity->getSubEntity(0)->getMaterialName();
        Ogre::MaterialPtr source =
            Ogre::MaterialManager::getSingleton().getByName(name, Ogre::RGN_AUTODETECT);
        OgreAssert(source, ("material " + name + " not found").c_str());
        // Ogre materials are shared by name, so tinting the source on hover would brighten each
        // entity that uses it. The generated suffix keeps the names of several clones of one
        // material apart.
        mMaterial = source->clone(name + "_cloned_" + nameGenerator(NG_MATERIAL).generate());
        entity->setMaterialName(mMaterial->getName(), Ogre::RGN_AUTODETECT);
    }
    catch (...)
    {
        rethrowTraced("cGameActor::cloneMaterials");
    }
}

void cGameActor::playAnimation(const String& _name, Bool _loop, Float _time)
{
    try
    {
        setAnimation(_name, _loop, true, _time);
        for (cActor* child : getChildren())
            if (child->getType() == TYPE_ENTITY)
                static_cast<cEntityActor*>(child)->setAnimation(_name, _loop, true, _time);
    }
    catch (...)
    {
        rethrowTraced("cGameActor::playAnimation");
    }
}

namespace
{
    // Orders turns by their bits, to choose one of a cycle the same way
    // whichever of it comes first.
    bool bitsBefore(const Ogre::Quaternion& _a, const Ogre::Quaternion& _b)
    {
        return std::memcmp(_a.ptr(), _b.ptr(), 4 * sizeof(float)) < 0;
    }

    // The node normalises what it is given in float, which need not settle
    // on one value at once: the turn given to it must always be the same for
    // a saved turn and for the turn the next save writes of it. That is the
    // turn normalising leaves as it is, or, where float normalising goes
    // round a cycle, the cycle's turn with the lowest bits. A saved turn is
    // mostly one already and is kept to the bit.
    Ogre::Quaternion settledTurn(Ogre::Quaternion _turn)
    {
        std::vector<Ogre::Quaternion> seen{_turn};
        for (int step = 0; step < 16; ++step)
        {
            Ogre::Quaternion settled = _turn;
            settled.normalise();
            if (settled == _turn)
                return _turn;
            // Only the turns from the first repeat on form the cycle. If A leads to B, B to C and
            // C back to B, the choice is between B and C and leaves A out; starting from C gives
            // the same pair and so the same turn.
            const auto again = std::find(seen.begin(), seen.end(), settled);
            if (again != seen.end())
                return *std::min_element(again, seen.end(), bitsBefore);
            seen.push_back(settled);
            _turn = settled;
        }
        return _turn;
    }
}

void cGameActor::serialize(iArch& _arch)
{
    try
    {
        // Reading and writing share this one sequence, so its order is the save's layout. Values
        // pass through locals: a read that fails part way leaves the actor as it was.
        const sPoleCell* cell = mCell;
        const sPoleCell* target = mTargetCell;
        String taskName = mTask.mName;
        bool active = mIsTaskActive;
        float taskTime = mTaskTime;
        float taskTimer = mTaskTimer;
        uint32_t loopCount = uint32_t(mLoopCount);
        Vector3 position = getPosition();
        Ogre::Quaternion orientation = getOrientation();
        String animation = getAnimationName();

        const cGamePole* pole = visit().askAfter<cGamePole>();
        serializeCell(_arch, cell, pole);
        serializeCell(_arch, target, pole);
        _arch << taskName << active << taskTime << taskTimer << loopCount;
        _arch << position.x << position.y << position.z;
        _arch << orientation.x << orientation.y << orientation.z << orientation.w;
        _arch << animation;
        if (!_arch.isReading() || _arch.hasFailed())
            return;
        // Testing the norm covers all four parts of the turn, as one that is infinite or not a
        // number spreads into the sum. A norm near 0 is refused because such a turn cannot be
        // normalised.
        if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z) ||
            !std::isfinite(orientation.Norm()) || orientation.Norm() < 1e-6f)
        {
            _arch.fail("a café actor's saved place or turn is not a number");
            return;
        }
        orientation = settledTurn(orientation);

        // From here on the members change, so further checks belong above. The cells are assigned
        // directly, not through setCell, which would move a walking actor to its cell's centre;
        // the saved position is set on its own below.
        mCell = cell;
        mTargetCell = target;
        restoreTask(taskName);
        mIsTaskActive = active;
        mTaskTime = taskTime;
        mTaskTimer = taskTimer;
        mLoopCount = Int(loopCount);
        setPosition(position);
        setOrientation(orientation);
        restoreAnimation(animation);
    }
    catch (...)
    {
        rethrowTraced("cGameActor::serialize");
    }
}

void cGameActor::saveToProfile(const String& _prefix)
{
    try
    {
        cProfile* profile = visit().askAfter<cProfile>();
        if (!profile)
            return;
        saveCell(*profile, _prefix + ".cellPosId", _prefix + ".cellPosX", _prefix + ".cellPosY", mCell);
        saveCell(*profile, _prefix + ".toPosId", _prefix + ".toPosX", _prefix + ".toPosY", mTargetCell);
        profile->setString(_prefix + ".actorTask", mTask.mName);
        profile->setBool(_prefix + ".isTaskActive", mIsTaskActive);
        profile->setFloat(_prefix + ".taskTime", mTaskTime);
        profile->setFloat(_prefix + ".taskTimer", mTaskTimer);
        // The count is stored as a Float and cast back in loadFromProfile; key names and value
        // types have to match between the two methods.
        profile->setFloat(_prefix + ".loopCount", Float(mLoopCount));
        const Vector3& position = getPosition();
        profile->setFloat(_prefix + ".posX", position.x);
        profile->setFloat(_prefix + ".posY", position.y);
        profile->setFloat(_prefix + ".posZ", position.z);
        const Ogre::Quaternion& orientation = getOrientation();
        profile->setFloat(_prefix + ".orientX", orientation.x);
        profile->setFloat(_prefix + ".orientY", orientation.y);
        profile->setFloat(_prefix + ".orientZ", orientation.z);
        profile->setString(_prefix + ".currentAnimation", getAnimationName());
    }
    catch (...)
    {
        rethrowTraced("cGameActor::saveToProfile");
    }
}

void cGameActor::loadFromProfile(const String& _prefix)
{
    try
    {
        cProfile* profile = visit().askAfter<cProfile>();
        if (!profile)
            return;
        const cGamePole* pole = visit().askAfter<cGamePole>();
        mCell = loadCell(pole, *profile, _prefix + ".cellPosId", _prefix + ".cellPosX", _prefix + ".cellPosY");
        mTargetCell = loadCell(pole, *profile, _prefix + ".toPosId", _prefix + ".toPosX", _prefix + ".toPosY");
        restoreTask(profile->getString(_prefix + ".actorTask"));
        mIsTaskActive = profile->getBool(_prefix + ".isTaskActive");
        mTaskTime = profile->getFloat(_prefix + ".taskTime");
        mTaskTimer = profile->getFloat(_prefix + ".taskTimer");
        mLoopCount = Int(profile->getFloat(_prefix + ".loopCount"));
        const Float x = profile->getFloat(_prefix + ".posX");
        const Float y = profile->getFloat(_prefix + ".posY");
        const Float z = profile->getFloat(_prefix + ".posZ");
        setPosition(Vector3(x, y, z));
        Ogre::Quaternion orientation = getOrientation();
        orientation.x = profile->getFloat(_prefix + ".orientX");
        orientation.y = profile->getFloat(_prefix + ".orientY");
        orientation.z = profile->getFloat(_prefix + ".orientZ");
        setOrientation(orientation);
        restoreAnimation(profile->getString(_prefix + ".currentAnimation"));
    }
    catch (...)
    {
        rethrowTraced("cGameActor::loadFromProfile");
    }
}

void cGameActor::restoreTask(const String& _name)
{
    sActorTask registered;
    const iActorTasks& tasks = visit().get<iActorTasks>();
    // Only the handlers come from the registry. Name and owner are set in either case, so an
    // unregistered name survives into the next save. The start handler does not run: a restored
    // task goes on from its saved timer.
    if (tasks.findTask(_name, registered))
    {
        mTask.mStart = registered.mStart;
        mTask.mProcess = registered.mProcess;
        mTask.mEnd = registered.mEnd;
    }
    mTask.mName = _name;
    mTask.mOwner = this;
}

void cGameActor::restoreAnimation(const String& _name)
{
    // The save holds only the name, so the animation starts looping however it was played before.
    // An empty name leaves the current animation alone.
    if (!_name.empty())
        setAnimation(_name, true, true, -1.0f);
}

tez::String cGameActor::describeCell() const
{
    if (!mCell)
        return "no cell";
    return "cell " + std::to_string(mCell->mColumn) + " " + std::to_string(mCell->mRow);
}
