/*
 * Moves a point along a path of floor cells, one segment at a time and in two phases: a turn
 * towards the next cell, then a straight walk to its centre. setup needs a filled path and starts
 * the first segment; update then drives one timer, shared by both phases, and alternates startWalk
 * and startSegment until the last cell is reached. The state can be stored in an archive or a
 * profile, with cells written as floor indices. Both ways of reading end in checkRead, which stops
 * a walk that cannot go on.
 */
#include "Game/scene/cMoveSpline.h"

#include "Data/iArch.h"
#include "Data/sPoleCell.h"
#include "Game/cCafeVisit.h"
#include "Game/scene/cGamePole.h"
#include "core/tezProfile.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"

#include <OgreMath.h>
#include <algorithm>
#include <cmath>
#include <limits>

using tez::Bool;
using tez::cVector2;
using tez::Float;
using tez::Int;
using tez::UInt;

namespace
{
    // The angle of (_x, _z) from +x, negative towards -z: in (-pi, pi].
    Float angleOf(Float _x, Float _y, Float _z)
    {
        // The lower bound avoids a division by zero; a zero vector then gives acos(0), a quarter
        // turn.
        const Float length = std::max(std::sqrt(_x * _x + _y * _y + _z * _z), 0.000001f);
        // Rounding can push the quotient slightly past 1, where acos would return NaN.
        const Float angle = std::acos(std::clamp(_x / length, -1.0f, 1.0f));
        // acos covers only half the circle, so the sign of z chooses the side: (0, 0, 1) gives
        // pi/2 and (0, 0, -1) gives -pi/2.
        return _z < 0 ? -angle : angle;
    }

    cVector2 centreOf(const sPoleCell& _cell)
    {
        // The walk is flat: the y of these 2D vectors is the z of the scene.
        return cVector2(_cell.mX, _cell.mZ);
    }

    // The unit vector from _from to _to, and the distance.
    cVector2 unitTowards(const cVector2& _from, const cVector2& _to, Float& _distance)
    {
        const cVector2 delta(_to.x - _from.x, _to.y - _from.y);
        _distance = std::sqrt(delta.x * delta.x + delta.y * delta.y);
        // Two equal points give a zero direction and distance 0 instead of a division by zero.
        return _distance > 0 ? cVector2(delta.x / _distance, delta.y / _distance) : cVector2(0, 0);
    }

    // The floor's cell with that index, or null (no floor, or outside it).
    const sPoleCell* cellByIndex(const cGamePole* _pole, UInt _index)
    {
        return _pole ? _pole->getCellByIndex(_index) : nullptr;
    }

    // A missing cell also gives 0, so the result cannot tell whether there was one. The current
    // cell is therefore stored with a separate flag.
    UInt indexOf(const cGamePole* _pole, const sPoleCell* _cell)
    {
        return _pole && _cell ? _pole->getCellIndex(*_cell) : 0;
    }
}

cMoveSpline::cMoveSpline(cCafeVisit& _visit) : mVisit(_visit)
{
}

void cMoveSpline::setup(const tez::Vector3& _direction, Float _speed, Float _rotSpeed)
{
    try
    {
        OgreAssert(!mPath.empty(), "a walk needs a path");
        // A path of one cell has no segment: the walk is over at once, and position and angle are
        // left as they were.
        if (mPath.size() < 2)
        {
            mEndReached = true;
            mCurrentCell = mPath.front();
            return;
        }
        mEndReached = false;
        mMoveSpeed = _speed;
        mTurnSpeed = _rotSpeed;
        mAngle = angleOf(_direction.x, _direction.y, _direction.z);
        startSegment(0);
    }
    catch (...)
    {
        tez::rethrowTraced("cMoveSpline::setup");
    }
}

// Prepares the turn from the current angle to the direction of the segment. The path must hold a
// cell after _index, which setup and update check before they call this.
void cMoveSpline::startSegment(Int _index)
{
    mCellFrom = _index;
    mCurrentCell = mPath[size_t(_index)];
    mPos = centreOf(*mPath[size_t(_index)]);
    mGoalPos = centreOf(*mPath[size_t(_index) + 1]);
    Float distance = 0;
    mDist = unitTowards(mPos, mGoalPos, distance);
    mGoalAngle = angleOf(mDist.x, 0, mDist.y);
    // The difference is brought into (-pi, pi] so that the walker turns the short way. From 3.0 to
    // -3.0 it is -6.0, and adding two pi leaves a turn of about 0.28.
    Float delta = mGoalAngle - mAngle;
    if (mGoalAngle >= mAngle && delta > Ogre::Math::PI)
        delta -= Ogre::Math::TWO_PI;
    else if (mGoalAngle < mAngle && delta <= -Ogre::Math::PI)
        delta += Ogre::Math::TWO_PI;
    mGoalAngleDelta = delta;
    // A walker that cannot turn faces the segment at once.
    mCellReachTime = mTurnSpeed > 0 ? std::abs(delta) / mTurnSpeed : 0.0f;
    mCellReachTimer = 0;
    // Each segment starts with this phase, even a straight one: its turn takes no time, and the
    // next update passes on to the walk.
    mRotating = true;
}

void cMoveSpline::startWalk()
{
    // The walk starts where the turn has carried the walker, not at the cell's centre. Direction
    // and distance are therefore computed again, so that the segment still ends exactly on the
    // goal.
    mFromPos = mPos;
    Float distance = 0;
    mDist = unitTowards(mFromPos, mGoalPos, distance);
    // A walker without speed stays where it is.
    mCellReachTime = mMoveSpeed > 0 ? distance / mMoveSpeed : std::numeric_limits<Float>::infinity();
    mCellReachTimer = 0;
    mRotating = false;
    // Sets the exact heading, which removes any overshoot of the last turning step and brings the
    // angle back into its normal range.
    mAngle = angleOf(mDist.x, 0, mDist.y);
}

void cMoveSpline::update(Float _seconds)
{
    // A frame longer than the limit is skipped entirely, not shortened, so the walker stands still
    // for it.
    if (mEndReached || _seconds > kMaxFrameTime)
        return;
    // The minimum returns the reach time itself once it is passed, which makes the exact
    // comparison below reliable.
    mCellReachTimer = std::min(mCellReachTimer + _seconds, mCellReachTime);
    const Bool phaseOver = mCellReachTimer == mCellReachTime;
    if (mRotating)
    {
        // The step has the opposite sign to the remaining turn, and the angle subtracts it. With
        // 0.5 left, speed 2 and a frame of 0.1 s, the step is -0.2: 0.3 remains and the angle
        // grows by 0.2.
        const Float step = mGoalAngleDelta > 0 ? -mTurnSpeed * _seconds
                                               : (mGoalAngleDelta < 0 ? mTurnSpeed * _seconds : 0.0f);
        if (step != 0 && mTurnSpeed > 0)
        {
            const Float left = mGoalAngleDelta + step;
            // A change of sign means that the goal angle was passed, so the remainder becomes zero
            // instead of turning the walker back.
            mGoalAngleDelta = (left > 0) == (mGoalAngleDelta > 0) ? left : 0.0f;
            // The walker drifts forward while turning, along the angle it had before this step. A
            // higher turning speed shortens the drift: at move speed 1 and turn speed 2, a frame
            // of 0.1 s gives 0.5.
            const Float arc = _seconds * mMoveSpeed / (0.1f * mTurnSpeed);
            mPos = cVector2(mPos.x + std::cos(mAngle) * arc, mPos.y + std::sin(mAngle) * arc);
            mAngle -= step;
        }
        if (phaseOver)
            startWalk();
        // Time left over from the turn is not carried into the walk, which begins with the next
        // update.
        return;
    }
    // A walk of no length counts as complete, which avoids dividing zero by zero.
    const Float t = mCellReachTime > 0 ? mCellReachTimer / mCellReachTime : 1.0f;
    // The position is interpolated from the fixed start of the walk, so rounding errors do not add
    // up over the frames.
    mPos = cVector2(mFromPos.x + (mGoalPos.x - mFromPos.x) * t, mFromPos.y + (mGoalPos.y - mFromPos.y) * t);
    if (!phaseOver)
        return;
    // With 4 cells the segments start at 0, 1 and 2. After segment 2 the test is 3 < 3, so the
    // walk ends.
    if (mCellFrom + 1 < Int(mPath.size()) - 1)
        startSegment(mCellFrom + 1);
    else
    {
        // During a segment the current cell is the one it started from; the last cell becomes
        // current only here.
        mCurrentCell = mPath.back();
        mEndReached = true;
    }
}

// The same operators write or read depending on the archive's mode, so the order of the fields is
// the format. A field added to the writing branch needs its counterpart at the same point of the
// reading branch.
void cMoveSpline::serialize(iArch& _arch)
{
    try
    {
        const cGamePole* pole = mVisit.askAfter<cGamePole>();
        bool endReached = mEndReached;
        uint32_t cellFrom = uint32_t(mCellFrom);
        bool rotating = mRotating;
        _arch << endReached;
        _arch << mPos.x << mPos.y << mFromPos.x << mFromPos.y << mGoalPos.x << mGoalPos.y;
        _arch << mDist.x << mDist.y << mAngle << mGoalAngle << mGoalAngleDelta << mMoveSpeed << mTurnSpeed;
        _arch << cellFrom << mCellReachTime << mCellReachTimer << rotating;
        uint32_t count = uint32_t(mPath.size());
        _arch << count;
        if (!_arch.isReading())
        {
            for (const sPoleCell* cell : mPath)
            {
                uint32_t index = indexOf(pole, cell);
                _arch << index;
            }
            uint32_t has = mCurrentCell ? 1 : 0;
            uint32_t current = indexOf(pole, mCurrentCell);
            _arch << has;
            if (has)
                _arch << current;
            return;
        }
        mEndReached = endReached;
        mCellFrom = Int(cellFrom);
        mRotating = rotating;
        // The count is checked before the loop uses it, so a damaged one does not drive the
        // reading of indices.
        const Bool countFits = _arch.checkCount(count, 4);
        tPath path;
        Bool pathValid = countFits;
        for (uint32_t i = 0; countFits && i < count; ++i)
        {
            uint32_t index = 0;
            _arch << index;
            const sPoleCell* cell = cellByIndex(pole, index);
            // An unknown cell marks the path as bad, but reading goes on so that the fields after
            // it are still taken from the right position.
            pathValid = pathValid && cell;
            path.push_back(cell);
        }
        uint32_t has = 0;
        uint32_t current = 0;
        if (countFits)
            _arch << has;
        if (has == 1)
            _arch << current;
        mCurrentCell = has == 1 ? cellByIndex(pole, current) : nullptr;
        mPath.swap(path);
        // Called after the members are set, because the check looks at the new path and the
        // current cell.
        checkRead(pathValid && !_arch.hasFailed());
    }
    catch (...)
    {
        tez::rethrowTraced("cMoveSpline::serialize");
    }
}

// Writes the state under keys that load must repeat letter for letter, including the spelling
// "spllinePosX". Whole numbers such as the segment and the path size are stored as floats and cast
// back on loading.
void cMoveSpline::save(const tez::String& _prefix) const
{
    tez::cProfile* profile = mVisit.askAfter<tez::cProfile>();
    if (!profile)
        return;
    const cGamePole* pole = mVisit.askAfter<cGamePole>();
    profile->setBool(_prefix + ".splineEndReach", mEndReached);
    profile->setFloat(_prefix + ".spllinePosX", mPos.x);
    profile->setFloat(_prefix + ".splinePosY", mPos.y);
    profile->setFloat(_prefix + ".splineFromPosX", mFromPos.x);
    profile->setFloat(_prefix + ".splineFromPosY", mFromPos.y);
    profile->setFloat(_prefix + ".splineGoalPosX", mGoalPos.x);
    profile->setFloat(_prefix + ".splineGoalPosY", mGoalPos.y);
    profile->setFloat(_prefix + ".splineDistX", mDist.x);
    profile->setFloat(_prefix + ".splineDistY", mDist.y);
    profile->setFloat(_prefix + ".splineAngle", mAngle);
    profile->setFloat(_prefix + ".splineGoalAngle", mGoalAngle);
    profile->setFloat(_prefix + ".splineGoalAngleDelta", mGoalAngleDelta);
    profile->setFloat(_prefix + ".splineSpeed", mMoveSpeed);
    profile->setFloat(_prefix + ".splineRotSpeed", mTurnSpeed);
    profile->setFloat(_prefix + ".splineCellFrom", Float(mCellFrom));
    profile->setFloat(_prefix + ".splineCellReachTime", mCellReachTime);
    profile->setFloat(_prefix + ".splineCellReachTimer", mCellReachTimer);
    profile->setBool(_prefix + ".splineRotating", mRotating);
    profile->setFloat(_prefix + ".splinePathSize", Float(mPath.size()));
    for (size_t i = 0; i < mPath.size(); ++i)
        profile->setUInt(_prefix + ".splinePathCell" + std::to_string(i), indexOf(pole, mPath[i]));
    // This key holds only the flag, 1 or 0; the index of the cell is under ".splineMCell" and is
    // written only when there is a cell.
    profile->setUInt(_prefix + ".splineMCellIndex", mCurrentCell ? 1 : 0);
    if (mCurrentCell)
        profile->setUInt(_prefix + ".splineMCell", indexOf(pole, mCurrentCell));
}

void cMoveSpline::load(const tez::String& _prefix)
{
    tez::cProfile* profile = mVisit.askAfter<tez::cProfile>();
    if (!profile)
        return;
    mEndReached = profile->getBool(_prefix + ".splineEndReach");
    mPos.x = profile->getFloat(_prefix + ".spllinePosX");
    mPos.y = profile->getFloat(_prefix + ".splinePosY");
    mFromPos.x = profile->getFloat(_prefix + ".splineFromPosX");
    mFromPos.y = profile->getFloat(_prefix + ".splineFromPosY");
    mGoalPos.x = profile->getFloat(_prefix + ".splineGoalPosX");
    mGoalPos.y = profile->getFloat(_prefix + ".splineGoalPosY");
    mDist.x = profile->getFloat(_prefix + ".splineDistX");
    mDist.y = profile->getFloat(_prefix + ".splineDistY");
    mAngle = profile->getFloat(_prefix + ".splineAngle");
    mGoalAngle = profile->getFloat(_prefix + ".splineGoalAngle");
    mGoalAngleDelta = profile->getFloat(_prefix + ".splineGoalAngleDelta");
    mMoveSpeed = profile->getFloat(_prefix + ".splineSpeed");
    mTurnSpeed = profile->getFloat(_prefix + ".splineRotSpeed");
    mCellFrom = Int(profile->getFloat(_prefix + ".splineCellFrom"));
    mCellReachTime = profile->getFloat(_prefix + ".splineCellReachTime");
    mCellReachTimer = profile->getFloat(_prefix + ".splineCellReachTimer");
    mRotating = profile->getBool(_prefix + ".splineRotating");
    const Float size = profile->getFloat(_prefix + ".splinePathSize");
    const cGamePole* pole = mVisit.askAfter<cGamePole>();
    // A path visits no cell twice: a longer one is damaged.
    Bool pathValid = size >= 0 && pole && size <= Float(pole->getCellTotal());
    // The conversion comes after the range test, since casting a negative, huge or NaN float to an
    // unsigned integer is undefined. A bad size leaves the loop empty.
    const UInt count = pathValid ? UInt(size) : 0;
    tPath path;
    for (UInt i = 0; i < count; ++i)
    {
        const sPoleCell* cell = cellByIndex(pole, profile->getUInt(_prefix + ".splinePathCell" + std::to_string(i)));
        pathValid = pathValid && cell;
        // A null cell may enter the path here; checkRead then clears the whole path, so no walk
        // runs over it.
        path.push_back(cell);
    }
    mPath.swap(path);
    mCurrentCell = profile->getUInt(_prefix + ".splineMCellIndex") == 1
                       ? cellByIndex(pole, profile->getUInt(_prefix + ".splineMCell"))
                       : nullptr;
    checkRead(pathValid);
}

void cMoveSpline::checkRead(Bool _pathValid)
{
    // A walk under way needs its segment's start and end cells.
    const Bool walkValid =
        mEndReached || (mCellFrom >= 0 && mCellFrom + 1 < Int(mPath.size()) && mTurnSpeed > 0 && mMoveSpeed > 0);
    // A NaN or an infinity in one of these would spread into the position at the next updates, so
    // each of them must be finite.
    const Float numbers[] = {mPos.x,   mPos.y,      mFromPos.x,      mFromPos.y,     mGoalPos.x,
                             mGoalPos.y, mDist.x,   mDist.y,         mAngle,         mGoalAngle,
                             mGoalAngleDelta, mMoveSpeed, mTurnSpeed, mCellReachTime, mCellReachTimer};
    const Bool numbersValid =
        std::all_of(std::begin(numbers), std::end(numbers), [](Float _value) { return std::isfinite(_value); });
    if (_pathValid && walkValid && numbersValid)
        return;
    // With finite numbers, position and angle are kept, and the walker stops where it was saved.
    if (!numbersValid)
    {
        // The walker stands on its cell, facing along x.
        mPos = mCurrentCell ? cVector2(mCurrentCell->mX, mCurrentCell->mZ) : cVector2(0, 0);
        mAngle = 0;
    }
    tez::log::warning("A saved walk cannot go on: it ends on " +
                      (mCurrentCell ? "cell " + std::to_string(mCurrentCell->mColumn) + ", " +
                                          std::to_string(mCurrentCell->mRow)
                                    : tez::String("no cell")));
    // The path is emptied along with ending the walk, so a new one must be filled in before setup
    // is called again.
    mPath.clear();
    mEndReached = true;
}
