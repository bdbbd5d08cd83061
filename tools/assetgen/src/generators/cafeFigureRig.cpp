/*
 * Turns a figure's joints into a skeleton, and a body pose given in degrees into the shift and
 * turn of each bone. The two sides meet through the bone names, so both must spell them alike.
 * Poses are blended as plain numbers; figurePose then makes turns of them, folding several turns
 * of one joint into a single axis and angle. Its result holds no entry for Root, whose facing turn
 * is set on the skeleton.
 */
#include "cafeFigureRig.h"

#include "cafeModelKit.h"

#include <cmath>
#include <string>

namespace assetgen
{
    namespace
    {
        const double kDegrees = 3.14159265358979323846 / 180.0;

        // How far the thighs lift the hip joints over the seat, and how far a
        // sitting figure moves forwards from the chair's middle, clear of its back.
        const double kThighOnSeat = 0.7;
        const double kSeatForward = 0.6;

        // Both arrays are indexed by kLeft and kRight, so their order must follow those two. The
        // figure's left lies on +x, hence its sign of 1.
        const char* const kSuffix[2] = {"_L", "_R"};
        const double kSideSign[2] = {1.0, -1.0};

        // A turn as a unit quaternion, to put several turns of one joint into
        // the single axis and angle a key frame holds.
        struct sTurn
        {
            double w = 1.0;
            sVector3 v;

            static sTurn about(const sVector3& _axis, double _degrees)
            {
                const double half = _degrees * kDegrees * 0.5;
                return {std::cos(half), _axis.normalised() * std::sin(half)};
            }
            // This turn after _first.
            sTurn after(const sTurn& _first) const
            {
                // The quaternion product of this turn and _first, where order matters. A chain
                // reads backwards: a.after(b).after(c) turns by c, then b, then a.
                return {w * _first.w - v.dot(_first.v), _first.v * w + v * _first.w + v.cross(_first.v)};
            }
            // Gives the angle in radians, though about() takes degrees. The sine is a length and
            // so never negative: -30 degrees about X comes out as 0.5236 about -X. With next to no
            // turn there is no axis to divide out, so a fixed axis with angle 0 is returned.
            cSkeleton::sBonePose pose(const sVector3& _translate = {}) const
            {
                const double sine = v.length();
                if (sine < 1e-12)
                    return {_translate, {0.0, 0.0, 1.0}, 0.0};
                return {_translate, v * (1.0 / sine), 2.0 * std::atan2(sine, w)};
            }
        };

        const sVector3 kX{1.0, 0.0, 0.0};
        const sVector3 kY{0.0, 1.0, 0.0};
        const sVector3 kZ{0.0, 0.0, 1.0};

        std::string bone(const char* _name, int _side) { return std::string(_name) + kSuffix[_side]; }

        double mix(double _a, double _b, double _t) { return _a + (_b - _a) * _t; }

        sArmPose blendArm(const sArmPose& _a, const sArmPose& _b, double _t)
        {
            // The values are filled in by position, so they must keep the member order of
            // sArmPose; the same holds for blendLeg and sLegPose.
            return {mix(_a.raise, _b.raise, _t), mix(_a.spread, _b.spread, _t), mix(_a.elbow, _b.elbow, _t),
                    mix(_a.wrist, _b.wrist, _t)};
        }

        sLegPose blendLeg(const sLegPose& _a, const sLegPose& _b, double _t)
        {
            return {mix(_a.raise, _b.raise, _t), mix(_a.spread, _b.spread, _t), mix(_a.knee, _b.knee, _t),
                    mix(_a.ankle, _b.ankle, _t)};
        }
    }

    sBodyPose sBodyPose::blend(const sBodyPose& _other, double _t) const
    {
        // Angles do not take the shorter way round: halfway from 170 to -170 is 0. _t is not
        // clamped, so a value outside 0 to 1 runs past the two poses. A field added to sBodyPose
        // must be mixed here too, or it keeps its default.
        sBodyPose out;
        out.seated = mix(seated, _other.seated, _t);
        out.hips = hips + (_other.hips - hips) * _t;
        out.hipsTurn = mix(hipsTurn, _other.hipsTurn, _t);
        out.hipsSway = mix(hipsSway, _other.hipsSway, _t);
        out.lean = mix(lean, _other.lean, _t);
        out.twist = mix(twist, _other.twist, _t);
        out.bend = mix(bend, _other.bend, _t);
        out.nod = mix(nod, _other.nod, _t);
        out.look = mix(look, _other.look, _t);
        out.tilt = mix(tilt, _other.tilt, _t);
        for (int side : {kLeft, kRight})
        {
            out.arms[side] = blendArm(arms[side], _other.arms[side], _t);
            out.legs[side] = blendLeg(legs[side], _other.legs[side], _t);
        }
        return out;
    }

    double seatedHipHeight()
    {
        return kCafeSeatHeight + kThighOnSeat;
    }

    cSkeleton buildFigureSkeleton(const cFigureJoints& _joints)
    {
        cSkeleton skeleton;
        skeleton.addBone("Root", "", {});
        skeleton.setRootTurn(kFigureFacingTurn);
        skeleton.addBone("Hips", "Root", _joints.pelvis());
        skeleton.addBone("Spine", "Hips", _joints.waist());
        skeleton.addBone("Head", "Spine", _joints.neck());
        skeleton.addBone(kFigureInstrumentBone, "Spine", _joints.chest());
        for (int side : {kLeft, kRight})
        {
            const double sign = kSideSign[side];
            skeleton.addBone(bone("UpperArm", side), "Spine", _joints.shoulder(sign));
            skeleton.addBone(bone("Forearm", side), bone("UpperArm", side), _joints.elbow(sign));
            skeleton.addBone(bone("Wrist", side), bone("Forearm", side), _joints.wrist(sign));
            skeleton.addBone(bone("Hand", side), bone("Wrist", side), _joints.hand(sign));
            skeleton.addBone(bone("Thigh", side), "Hips", _joints.hip(sign));
            skeleton.addBone(bone("Shin", side), bone("Thigh", side), _joints.knee(sign));
            skeleton.addBone(bone("Foot", side), bone("Shin", side), _joints.ankle(sign));
        }
        return skeleton;
    }

    cSkeleton::tPose figurePose(const sBodyPose& _pose, const cFigureJoints& _joints)
    {
        cSkeleton::tPose pose;
        // Brings the hip joints to the seat by the share _pose.seated: hips 2 units too high and
        // seated 0.5 give a lift of -1. The pose's own shift scales with the figure, but the lift
        // and the step forwards do not, since they are measured against the chair.
        const double lift = _pose.seated * (seatedHipHeight() - _joints.hip(1.0).y);
        const sVector3 hipsShift = _pose.hips * _joints.scale() + sVector3{0.0, lift, _pose.seated * kSeatForward};
        pose["Hips"] = sTurn::about(kZ, -_pose.hipsSway).after(sTurn::about(kY, _pose.hipsTurn)).pose(hipsShift);
        // Lean is applied first, then bend, then twist, so the twist swings the leant body round:
        // 30 forwards with a twist of 90 ends as a lean towards the figure's left.
        pose["Spine"] = sTurn::about(kY, _pose.twist)
                            .after(sTurn::about(kZ, -_pose.bend))
                            .after(sTurn::about(kX, _pose.lean))
                            .pose();
        pose["Head"] = sTurn::about(kY, _pose.look)
                           .after(sTurn::about(kZ, -_pose.tilt))
                           .after(sTurn::about(kX, _pose.nod))
                           .pose();
        pose[kFigureInstrumentBone] = sTurn().pose();
        for (int side : {kLeft, kRight})
        {
            const double sign = kSideSign[side];
            const sArmPose& arm = _pose.arms[side];
            // The sign mirrors the spread, so both arms open outwards. Spread comes before raise:
            // an arm hanging down and spread by 90 lies along X, where raise merely rolls it.
            pose[bone("UpperArm", side)] =
                sTurn::about(kX, -arm.raise).after(sTurn::about(kZ, sign * arm.spread)).pose();
            pose[bone("Forearm", side)] = sTurn::about(kX, -arm.elbow).pose();
            pose[bone("Wrist", side)] = sTurn::about(kX, -arm.wrist).pose();
            pose[bone("Hand", side)] = sTurn().pose();
            const sLegPose& leg = _pose.legs[side];
            pose[bone("Thigh", side)] =
                sTurn::about(kX, -leg.raise).after(sTurn::about(kZ, sign * leg.spread)).pose();
            pose[bone("Shin", side)] = sTurn::about(kX, leg.knee).pose();
            pose[bone("Foot", side)] = sTurn::about(kX, -leg.ankle).pose();
        }
        return pose;
    }
}
