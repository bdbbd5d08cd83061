// The skeleton of a café figure and the body poses its animations are made
// of. Every figure has the same bones; their places follow the figure's size
// (1 for an adult about 17 units tall) and girth. A figure is built in the
// root's axes: y up, the figure facing +z, its left on +x, every bone but
// the root resting unturned in them. The root rests turned a quarter about
// the vertical (kFigureFacingTurn), so in model space the figure faces +x,
// the way the game points a character: walking along its x axis, seated
// turned by its action point's angle.
#pragma once

#include "cSkeleton.h"

namespace assetgen
{
    // The bones the game attaches things to: the salver rides on the left
    // wrist, the courier's bag on the right one, the musician's instrument on
    // its own bone in front of the chest.
    const char* const kFigureHandLeft = "Hand_L";
    const char* const kFigureHandRight = "Hand_R";
    const char* const kFigureWristLeft = "Wrist_L";
    const char* const kFigureWristRight = "Wrist_R";
    const char* const kFigureInstrumentBone = "Instrument";

    // The root's rest turn about the vertical, in radians, counter-clockwise
    // seen from above: it takes the figure's front from +z to +x. The mesh
    // gets the same turn.
    const double kFigureFacingTurn = 1.57079632679489661923;

    // The places of a figure's joints at rest, in room units, in the root's axes.
    class cFigureJoints
    {
    public:
        // _scale: 1 for an adult; _width: the body's girth, 1 for most.
        cFigureJoints(double _scale, double _width) : mScale(_scale), mWidth(_width) {}

        double scale() const { return mScale; }
        double width() const { return mWidth; }

        // _side: +1 for the figure's left (+x), -1 for its right.
        sVector3 hip(double _side) const { return at(_side * 1.05, 7.2, 0.0); }
        sVector3 knee(double _side) const { return at(_side * 1.08, 4.0, 0.05); }
        sVector3 ankle(double _side) const { return at(_side * 1.05, 0.9, 0.0); }
        sVector3 shoulder(double _side) const { return at(_side * 2.6 * mWidth, 12.0, 0.0); }
        sVector3 elbow(double _side) const { return at(_side * 2.83 * mWidth, 10.1, 0.18); }
        sVector3 wrist(double _side) const { return at(_side * 3.05 * mWidth, 8.2, 0.35); }
        sVector3 hand(double _side) const { return at(_side * 3.1 * mWidth, 7.6, 0.4); }
        sVector3 pelvis() const { return at(0.0, 7.4, 0.0); }
        sVector3 waist() const { return at(0.0, 8.6, 0.0); }
        sVector3 neck() const { return at(0.0, 13.6, 0.0); }
        sVector3 chest() const { return at(0.0, 9.8, 2.6); }

        // A point of the adult figure at this figure's size.
        sVector3 at(double _x, double _y, double _z) const { return sVector3{_x, _y, _z} * mScale; }

    private:
        double mScale;
        double mWidth;
    };

    // Turns of an arm, in degrees: raised forwards at the shoulder, spread
    // out sideways, bent at the elbow (the forearm comes up and forwards),
    // and the hand bent at the wrist.
    struct sArmPose
    {
        double raise = 0.0;
        double spread = 0.0;
        double elbow = 0.0;
        double wrist = 0.0;
    };

    // Turns of a leg, in degrees: raised forwards at the hip, spread out
    // sideways, bent at the knee (the shin goes back) and the foot tipped up
    // at the ankle.
    struct sLegPose
    {
        double raise = 0.0;
        double spread = 0.0;
        double knee = 0.0;
        double ankle = 0.0;
    };

    // A whole figure's pose. Angles in degrees; shifts in adult units.
    struct sBodyPose
    {
        // 0 standing, 1 with the hips on a chair's seat (kCafeSeatHeight),
        // whatever the figure's size.
        double seated = 0.0;
        // The hips' shift, scaled with the figure, on top of the seat.
        sVector3 hips;
        double hipsTurn = 0.0; // about the vertical, towards the figure's left
        double hipsSway = 0.0; // rolled towards the figure's left
        double lean = 0.0;     // the upper body forwards
        double twist = 0.0;    // the upper body towards the figure's left
        double bend = 0.0;     // the upper body sideways, towards its left
        double nod = 0.0;      // the head down
        double look = 0.0;     // the head towards the figure's left
        double tilt = 0.0;     // the head sideways, towards its left
        sArmPose arms[2];      // [0] left, [1] right
        sLegPose legs[2];      // [0] left, [1] right

        // The pose _t of the way from this one to _other (0 this, 1 _other).
        sBodyPose blend(const sBodyPose& _other, double _t) const;
    };

    // Index of a side in sBodyPose's arms and legs.
    const int kLeft = 0;
    const int kRight = 1;

    // The height of the hip joints over the floor of a figure sitting on a
    // chair, whatever its size: the seat's top and the thickness of the
    // thighs above it.
    double seatedHipHeight();

    // The figure's bones: Root, Hips, Spine, Head, the instrument bone and
    // per side upper arm, forearm, wrist, hand, thigh, shin and foot; the
    // root turned by kFigureFacingTurn.
    cSkeleton buildFigureSkeleton(const cFigureJoints& _joints);
    // The bone turns and shifts of that pose, for every bone but the root.
    cSkeleton::tPose figurePose(const sBodyPose& _pose, const cFigureJoints& _joints);
}
