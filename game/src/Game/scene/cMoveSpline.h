// The walk of a character along a path of floor cells: one straight segment
// from cell centre to cell centre at a time, each begun with a turn towards
// it during which the walker moves on along an arc. It computes only the
// position on the floor (world x and z) and the facing angle (radians from
// +x towards +z, in (-pi, pi]); the owner puts its actor there every frame.
// The path is filled by the floor's path solver; the cell pointers stay
// valid while the floor exists. A new spline is idle: its walk is over.
// Its saves number the cells on the floor of the walker's visit.
#pragma once

#include "utils/tezTypes.h"
#include "utils/tezVector2.h"

#include <vector>

class cCafeVisit;
class iArch;
struct sPoleCell;

class cMoveSpline
{
public:
    typedef std::vector<const sPoleCell*> tPath;

    // Frames longer than this (seconds) are ignored.
    static constexpr tez::Float kMaxFrameTime = 0.2f;

    // An idle spline of a walker made in _visit.
    explicit cMoveSpline(cCafeVisit& _visit);

    // The cells to walk, start cell first; the path solver fills it before setup.
    tPath& getPath() { return mPath; }
    const tPath& getPath() const { return mPath; }

    // Starts a walk over the path from the facing _direction with _speed
    // (units per second) and _rotSpeed (radians per second). A path of one
    // cell ends the walk at once on that cell, nothing else changes. The
    // path must not be empty.
    void setup(const tez::Vector3& _direction, tez::Float _speed, tez::Float _rotSpeed);
    // Advances the walk by _seconds of scaled frame time: turning (along an
    // arc) until the segment's angle is reached, then walking straight to
    // the segment's end cell, then the next segment; after the last the walk
    // is over on the last cell's centre. A frame over kMaxFrameTime is
    // ignored; an ended walk does nothing.
    void update(tez::Float _seconds);

    // The spline in the café save, written or read: end flag (Bool),
    // position, start and goal of the straight move (Float x and z each),
    // direction (Float x, z), angle, goal angle, turn left, speed and
    // turning speed (Float), segment start (UInt32), phase length and timer
    // (Float), turning flag (Bool), the number of path cells (UInt32) and
    // their floor indices (UInt32 each), and the current cell (UInt32 flag 1
    // and its index, or 0). Reading checks the path against the bytes left
    // and the floor: a walk that cannot go on is ended on the current cell
    // when the floor has it, else on none, with a warning in the log.
    void serialize(iArch& _arch);
    // The same as typed values of the visit's profile under _prefix
    // (".splineEndReach", ".spllinePosX", ".splinePosY", ... ,
    // ".splinePathSize", ".splinePathCell<i>", ".splineMCellIndex",
    // ".splineMCell"); reading checks as serialize does.
    void save(const tez::String& _prefix) const;
    void load(const tez::String& _prefix);

    tez::Bool isEndReached() const { return mEndReached; }
    const tez::cVector2& getPos() const { return mPos; }
    tez::Float getAngle() const { return mAngle; }
    tez::Float getGoalAngleDelta() const { return mGoalAngleDelta; }
    tez::Bool isRotating() const { return mRotating; }
    tez::Int getCellFrom() const { return mCellFrom; }
    tez::Float getCellReachTime() const { return mCellReachTime; }
    tez::Float getCellReachTimer() const { return mCellReachTimer; }
    // The cell the walker stands at or last left, or null.
    const sPoleCell* getCurrentCell() const { return mCurrentCell; }
    // Forgets the cell reached, so that a walk that does not start leaves
    // the owner where it stands.
    void clearCurrentCell() { mCurrentCell = nullptr; }
    // The walker stands at _cell now (where it was put by hand).
    void setCurrentCell(const sPoleCell* _cell) { mCurrentCell = _cell; }
    // The walk is over at _cell, wherever it was going.
    void endAt(const sPoleCell* _cell)
    {
        mPath.clear();
        mEndReached = true;
        mCurrentCell = _cell;
    }

private:
    // Begins segment _index: the turn towards the next cell.
    void startSegment(tez::Int _index);
    // Ends the turn: the straight move to the segment's end cell.
    void startWalk();
    // A read path with a cell the floor does not hold (!_pathValid), or a
    // walk that cannot go on (a path shorter than its segment), is dropped:
    // the walk ends, with a warning in the log.
    void checkRead(tez::Bool _pathValid);

    cCafeVisit& mVisit;
    tPath mPath;
    tez::Bool mEndReached = true;
    tez::cVector2 mPos{0, 0};
    tez::cVector2 mFromPos{0, 0};
    tez::cVector2 mGoalPos{0, 0};
    tez::cVector2 mDist{0, 0};
    tez::Float mAngle = 0.0f;
    tez::Float mGoalAngle = 0.0f;
    tez::Float mGoalAngleDelta = 0.0f;
    tez::Float mMoveSpeed = 0.0f;
    tez::Float mTurnSpeed = 0.0f;
    tez::Int mCellFrom = 0;
    tez::Float mCellReachTime = 0.0f;
    tez::Float mCellReachTimer = 0.0f;
    tez::Bool mRotating = false;
    const sPoleCell* mCurrentCell = nullptr;
};
