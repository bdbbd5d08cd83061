#include "cafeFigureAnimations.h"

#include <algorithm>
#include <cmath>

namespace assetgen
{
    namespace
    {
        const double kPi = 3.14159265358979323846;
        const double kDegrees = kPi / 180.0;

        // The hip joint's height over the ankle of an adult's straight leg.
        const double kLegLength = 6.3;

        // ---- Timing helpers ----------------------------------------------

        // A sine of _cycles whole turns over the length.
        double cycle(double _phase, double _cycles = 1.0) { return std::sin(2.0 * kPi * _cycles * _phase); }

        // Eases from 0 to 1 as _x goes from 0 to 1, flat at both ends.
        double ease(double _x)
        {
            const double x = std::clamp(_x, 0.0, 1.0);
            return x * x * (3.0 - 2.0 * x);
        }

        // 0 at both ends of the length, 1 between _rise and 1 - _fall.
        double held(double _phase, double _rise, double _fall)
        {
            return ease(_phase / _rise) * ease((1.0 - _phase) / _fall);
        }

        // 0 until _from, eased up to 1 at _to.
        double between(double _phase, double _from, double _to) { return ease((_phase - _from) / (_to - _from)); }

        // ---- Resting poses -----------------------------------------------

        sBodyPose standing()
        {
            sBodyPose pose;
            for (int side : {kLeft, kRight})
                pose.arms[side] = {0.0, 5.0, 8.0, 0.0};
            return pose;
        }

        // On a chair's seat: thighs sloping a little down to the knees,
        // shins straight down to the floor, hands on the lap near the table's
        // edge.
        sBodyPose seated()
        {
            sBodyPose pose;
            pose.seated = 1.0;
            pose.lean = 4.0;
            for (int side : {kLeft, kRight})
            {
                pose.legs[side] = {70.0, 4.0, 70.0, 0.0};
                pose.arms[side] = {28.0, 2.0, 48.0, 0.0};
            }
            return pose;
        }

        // _moved eased in from _rest and back out to it over the length.
        sBodyPose easedFrom(const sBodyPose& _rest, const sBodyPose& _moved, double _phase, double _rise,
                            double _fall)
        {
            return _rest.blend(_moved, held(_phase, _rise, _fall));
        }

        // The forearm held level in front of the body, the hand flat.
        sArmPose heldForwards(double _raise, double _spread)
        {
            const double elbow = 90.0 - _raise;
            return {_raise, _spread, elbow, -(_raise + elbow)};
        }

        // The hand brought up beside the mouth: the upper arm raised level in
        // front and turned in, the forearm up.
        sArmPose toMouth() { return {86.0, -34.0, 58.0, 0.0}; }

        // ---- Walking -----------------------------------------------------

        struct sGait
        {
            double stride;   // the legs' swing either way, degrees
            double armSwing; // the arms' swing either way, degrees
            double knee;     // the swinging leg's knee at its most
            double lean;
        };

        // Two steps: the left leg forward at a quarter of the length, the
        // right at three quarters; the arms swing against the legs and the
        // hips dip where the feet are furthest apart, so the feet stay on
        // the floor.
        sBodyPose walking(double _phase, const sGait& _gait)
        {
            sBodyPose pose = standing();
            const double swing = cycle(_phase);
            const double pass = std::cos(2.0 * kPi * _phase);
            const double raise[2] = {_gait.stride * swing, -_gait.stride * swing};
            const double knee[2] = {_gait.knee * std::max(0.0, pass), _gait.knee * std::max(0.0, -pass)};
            for (int side : {kLeft, kRight})
            {
                pose.legs[side] = {raise[side], 0.0, knee[side], knee[side] - raise[side]};
                pose.arms[side] = {-raise[side] * _gait.armSwing / _gait.stride, 6.0,
                                   14.0 + 10.0 * std::max(0.0, -raise[side] / _gait.stride), 0.0};
            }
            pose.hips.y = -kLegLength * (1.0 - std::cos(_gait.stride * swing * kDegrees));
            pose.hipsTurn = 5.0 * swing;
            pose.twist = -8.0 * swing;
            pose.look = 3.0 * swing;
            pose.lean = _gait.lean;
            pose.hipsSway = 2.0 * cycle(_phase, 2.0);
            return pose;
        }

        const sGait kStroll{24.0, 22.0, 44.0, 2.0};
        const sGait kSwinging{27.0, 34.0, 52.0, 5.0};

        sBodyPose walk(double _phase) { return walking(_phase, kStroll); }
        sBodyPose walkSwinging(double _phase) { return walking(_phase, kSwinging); }

        // The left forearm held level with the salver on the wrist.
        sBodyPose walkSalver(double _phase)
        {
            sBodyPose pose = walking(_phase, kStroll);
            pose.arms[kLeft] = heldForwards(22.0, 0.0);
            return pose;
        }

        // Both hands hold the order out in front.
        sBodyPose walkOrder(double _phase)
        {
            sBodyPose pose = walking(_phase, kStroll);
            pose.arms[kLeft] = heldForwards(30.0, -6.0);
            pose.arms[kRight] = heldForwards(30.0, -6.0);
            pose.twist = 0.0;
            return pose;
        }

        // ---- Standing idles ----------------------------------------------

        // The weight moves onto one leg and then the other.
        sBodyPose idleShift(double _phase)
        {
            sBodyPose pose = standing();
            const double shift = cycle(_phase);
            pose.hips.x = 0.45 * shift;
            pose.hipsSway = -4.0 * shift;
            pose.bend = 5.0 * shift;
            pose.tilt = -3.0 * shift;
            pose.legs[kLeft].spread = 4.0 * shift;
            pose.legs[kRight].spread = -4.0 * shift;
            pose.legs[kLeft].knee = 10.0 * std::max(0.0, -shift);
            pose.legs[kRight].knee = 10.0 * std::max(0.0, shift);
            return pose;
        }

        // The head turns to the left, holds, sweeps to the right, holds, and
        // comes back.
        sBodyPose idleLook(double _phase)
        {
            sBodyPose pose = standing();
            const double left = between(_phase, 0.05, 0.2) * (1.0 - between(_phase, 0.4, 0.6));
            const double right = between(_phase, 0.4, 0.6) * (1.0 - between(_phase, 0.8, 0.95));
            pose.look = 50.0 * left - 50.0 * right;
            pose.twist = 12.0 * left - 12.0 * right;
            pose.nod = -6.0 * (left + right);
            return pose;
        }

        // The left wrist comes up in front of the chest and the head bows to
        // read the watch.
        sBodyPose idleWatch(double _phase)
        {
            sBodyPose pose = standing();
            pose.arms[kLeft] = {52.0, -25.0, 100.0, 0.0};
            pose.nod = 26.0;
            pose.look = 14.0;
            return easedFrom(standing(), pose, _phase, 0.25, 0.25);
        }

        // A phone held before the face, the thumb tapping.
        sBodyPose idlePhone(double _phase)
        {
            sBodyPose pose = standing();
            pose.arms[kRight] = {48.0, -17.0, 108.0 + 4.0 * cycle(_phase, 8.0), 0.0};
            pose.arms[kLeft] = {30.0, -9.0, 88.0, 0.0};
            pose.nod = 30.0;
            return easedFrom(standing(), pose, _phase, 0.15, 0.15);
        }

        // ---- Seated idles ------------------------------------------------

        // Breathing, a glance aside now and then.
        sBodyPose sitIdle(double _phase)
        {
            sBodyPose pose = seated();
            pose.lean += 3.0 * cycle(_phase, 2.0);
            pose.look = 25.0 * held(_phase, 0.3, 0.3);
            pose.tilt = 5.0 * cycle(_phase);
            return pose;
        }

        // Leaning back with an arm off the table, looking round the café.
        sBodyPose sitLook(double _phase)
        {
            const sBodyPose rest = seated();
            sBodyPose pose = rest;
            pose.lean = -4.0;
            pose.arms[kRight] = {10.0, 8.0, 20.0, 0.0};
            pose = easedFrom(rest, pose, _phase, 0.2, 0.2);
            pose.look = 45.0 * cycle(_phase);
            pose.twist = 10.0 * cycle(_phase);
            return pose;
        }

        // Fingers drum on the table, the head turns towards the counter.
        sBodyPose sitWaitTap(double _phase)
        {
            sBodyPose pose = seated();
            pose.arms[kRight] = {40.0, 0.0, 58.0 + 8.0 * std::abs(cycle(_phase, 6.0)), -10.0};
            pose.look = 30.0 * held(_phase, 0.2, 0.2);
            pose.lean = 8.0;
            return easedFrom(seated(), pose, _phase, 0.1, 0.1);
        }

        // A look at the watch, then round for the waiter.
        sBodyPose sitWaitWatch(double _phase)
        {
            sBodyPose pose = seated();
            const double up = held(_phase, 0.15, 0.5) * (1.0 - between(_phase, 0.45, 0.55));
            const double round = between(_phase, 0.5, 0.6) * (1.0 - between(_phase, 0.85, 0.98));
            pose.arms[kLeft].raise += 30.0 * up;
            pose.arms[kLeft].elbow += 50.0 * up;
            pose.arms[kLeft].spread -= 28.0 * up;
            pose.nod = 24.0 * up - 6.0 * round;
            pose.look = 45.0 * round;
            pose.twist = 12.0 * round;
            return pose;
        }

        // ---- Sitting down and getting up ---------------------------------

        sBodyPose sitDown(double _phase)
        {
            sBodyPose pose = standing().blend(seated(), ease(_phase));
            // Leaning forwards on the way down.
            pose.lean += 18.0 * std::sin(kPi * _phase);
            return pose;
        }

        sBodyPose standUp(double _phase) { return sitDown(1.0 - _phase); }

        // ---- Visitors' moments -------------------------------------------

        // A hand raised to point at the menu, and a nod.
        sBodyPose orderStanding(double _phase)
        {
            sBodyPose pose = standing();
            pose.arms[kRight] = {70.0, 10.0, 22.0 + 10.0 * cycle(_phase, 3.0), 0.0};
            pose.nod = 10.0 * cycle(_phase, 2.0);
            pose.lean = 5.0;
            return easedFrom(standing(), pose, _phase, 0.2, 0.2);
        }

        // A hand up to call the waiter, then pointing at the menu on the table.
        sBodyPose orderSeated(double _phase)
        {
            sBodyPose pose = seated();
            pose.arms[kRight] = {128.0, 14.0, 28.0, 0.0};
            pose.nod = 8.0 * cycle(_phase, 3.0);
            pose.look = 12.0;
            return easedFrom(seated(), pose, _phase, 0.15, 0.2);
        }

        // A cup lifted to the lips, a sip with the head back, and down. The
        // wrist bends at once to keep the hand at the angle it has at the
        // lips, so the cup in it stays upright on the way up and down.
        sBodyPose sitDrink(double _phase)
        {
            sBodyPose pose = seated();
            pose.arms[kRight] = toMouth();
            pose.nod = -12.0;
            pose = easedFrom(seated(), pose, _phase, 0.3, 0.3);
            sArmPose& arm = pose.arms[kRight];
            const double atLips = toMouth().raise + toMouth().elbow + toMouth().wrist;
            arm.wrist = (atLips - arm.raise - arm.elbow) * held(_phase, 0.05, 0.05);
            return pose;
        }

        // Forkfuls from the plate: the head bows to meet each one.
        sBodyPose sitEatCake(double _phase)
        {
            sBodyPose pose = seated();
            const double bite = 0.5 - 0.5 * std::cos(2.0 * kPi * _phase);
            pose.arms[kRight] = {40.0 + (toMouth().raise - 40.0) * bite, toMouth().spread * bite,
                                 60.0 + (toMouth().elbow - 60.0) * bite, 0.0};
            pose.arms[kLeft] = {40.0, -6.0, 64.0, 0.0};
            pose.lean = 10.0;
            pose.nod = 14.0 - 6.0 * bite;
            return easedFrom(seated(), pose, _phase, 0.15, 0.15);
        }

        // The left hand holds the cup up, the right spoons from it.
        sBodyPose sitEatIcecream(double _phase)
        {
            sBodyPose pose = seated();
            const double bite = 0.5 - 0.5 * std::cos(2.0 * kPi * _phase);
            pose.arms[kLeft] = {40.0, -18.0, 80.0, 0.0};
            pose.arms[kRight] = {42.0 + (toMouth().raise - 42.0) * bite, -16.0 + (toMouth().spread + 16.0) * bite,
                                 82.0 + (toMouth().elbow - 82.0) * bite, 0.0};
            pose.nod = 10.0 - 14.0 * bite;
            return easedFrom(seated(), pose, _phase, 0.15, 0.15);
        }

        // The right hand reaches out with the money and comes back.
        sBodyPose payStanding(double _phase)
        {
            sBodyPose pose = standing();
            pose.arms[kRight] = {72.0, 5.0, 16.0, 0.0};
            pose.lean = 8.0;
            pose.nod = 10.0;
            return easedFrom(standing(), pose, _phase, 0.35, 0.35);
        }

        sBodyPose paySeated(double _phase)
        {
            sBodyPose pose = seated();
            pose.arms[kRight] = {78.0, 12.0, 14.0, 0.0};
            pose.lean = 14.0;
            pose.twist = 8.0;
            return easedFrom(seated(), pose, _phase, 0.35, 0.35);
        }

        // From _rest, the right arm up high, the hand waving from side to side.
        sBodyPose waving(const sBodyPose& _rest, double _phase)
        {
            sBodyPose pose = _rest;
            const double wave = cycle(_phase, 3.0);
            pose.arms[kRight] = {150.0, 23.0 + 16.0 * wave, 30.0, 0.0};
            pose.tilt = -8.0;
            return easedFrom(_rest, pose, _phase, 0.2, 0.2);
        }

        sBodyPose wave(double _phase) { return waving(standing(), _phase); }
        sBodyPose sitWave(double _phase) { return waving(seated(), _phase); }

        // ---- Staff at work -----------------------------------------------

        // A guitar on the chest: the left hand on its neck, the right one
        // strumming, the head and a knee keeping the beat.
        sBodyPose playGuitar(double _phase)
        {
            sBodyPose pose = standing();
            const double beat = cycle(_phase, 4.0);
            pose.arms[kLeft] = {45.0, 20.0, 75.0, 0.0};
            pose.arms[kRight] = {40.0, -45.0, 40.0 + 12.0 * beat, 0.0};
            pose.nod = 6.0 * cycle(_phase, 2.0);
            pose.legs[kRight].knee = 8.0 * std::max(0.0, cycle(_phase, 2.0));
            pose.hips.y = -0.12 * std::max(0.0, cycle(_phase, 2.0));
            pose.bend = 4.0 * cycle(_phase);
            return pose;
        }

        // A saxophone before the chest: the left hand high on its body, the
        // right one lower working the keys, the head up at the mouthpiece,
        // the body swaying with the tune.
        sBodyPose playSax(double _phase)
        {
            sBodyPose pose = standing();
            pose.arms[kLeft] = {50.0, 12.0, 95.0, 0.0};
            pose.arms[kRight] = {35.0, -8.0, 80.0 + 8.0 * cycle(_phase, 4.0), 0.0};
            pose.nod = -6.0 + 3.0 * cycle(_phase, 2.0);
            pose.lean = -3.0 + 3.0 * cycle(_phase, 2.0);
            pose.bend = 5.0 * cycle(_phase);
            pose.legs[kLeft].knee = 6.0 * std::max(0.0, cycle(_phase, 2.0));
            return pose;
        }

        // Singing at the microphone: the left hand up by the stand, the right
        // one rising with the phrase, the hips and head swaying.
        sBodyPose sing(double _phase)
        {
            sBodyPose pose = standing();
            pose.arms[kLeft] = {40.0, 15.0, 70.0, 0.0};
            pose.arms[kRight] = {25.0 + 30.0 * std::max(0.0, cycle(_phase)), 30.0, 35.0, 0.0};
            pose.hipsSway = 4.0 * cycle(_phase, 2.0);
            pose.tilt = 6.0 * cycle(_phase);
            pose.nod = -5.0;
            return pose;
        }

        // A note pad in the left hand, the right writing, the head nodding.
        sBodyPose takeNotes(double _phase)
        {
            sBodyPose pose = standing();
            pose.arms[kLeft] = {45.0, -15.0, 88.0, 0.0};
            pose.arms[kRight] = {40.0, -20.0 + 5.0 * cycle(_phase, 6.0), 96.0, 0.0};
            pose.nod = 18.0 + 6.0 * cycle(_phase, 3.0);
            return easedFrom(standing(), pose, _phase, 0.15, 0.15);
        }

        // The right hand reaches for the machine's button, presses and comes back.
        sBodyPose pressButton(double _phase)
        {
            sBodyPose pose = standing();
            const double press = 6.0 * std::sin(kPi * between(_phase, 0.4, 0.6));
            pose.arms[kRight] = {75.0, 5.0, 20.0 + press, -10.0};
            pose.lean = 10.0;
            pose.nod = 8.0;
            return easedFrom(standing(), pose, _phase, 0.35, 0.35);
        }

        // Arms folded, a foot tapping while the machine works.
        sBodyPose waitTap(double _phase)
        {
            sBodyPose pose = standing();
            for (int side : {kLeft, kRight})
                pose.arms[side] = {28.0, -30.0, 100.0, 0.0};
            pose.legs[kRight].ankle = 14.0 * std::max(0.0, cycle(_phase, 8.0));
            pose.look = 20.0 * cycle(_phase, 2.0);
            return easedFrom(standing(), pose, _phase, 0.1, 0.1);
        }

        // A bow and both hands forwards to fetch something, brought to the chest.
        sBodyPose reachAndBring(double _phase, double _lean, double _reach)
        {
            sBodyPose pose = standing();
            const double down = std::sin(kPi * between(_phase, 0.0, 0.8));
            const double carry = between(_phase, 0.5, 0.8) * (1.0 - between(_phase, 0.85, 1.0));
            for (int side : {kLeft, kRight})
                pose.arms[side] = {_reach * down + 30.0 * carry, 5.0 - 10.0 * carry, 8.0 + 12.0 * down + 62.0 * carry,
                                   0.0};
            pose.lean = _lean * down;
            pose.nod = 12.0 * down;
            pose.legs[kLeft].knee = pose.legs[kRight].knee = 10.0 * down;
            pose.hips.y = -0.15 * down;
            return pose;
        }

        sBodyPose getThing(double _phase) { return reachAndBring(_phase, 22.0, 62.0); }
        sBodyPose takeFromTable(double _phase) { return reachAndBring(_phase, 28.0, 55.0); }

        // Both hands put something down on the table before the figure and
        // come back empty.
        sBodyPose putDown(double _phase)
        {
            sBodyPose pose = standing();
            const double down = held(_phase, 0.4, 0.4);
            for (int side : {kLeft, kRight})
                pose.arms[side] = {50.0 + 12.0 * down, -5.0, 70.0 - 55.0 * down, 0.0};
            pose.lean = 26.0 * down;
            pose.nod = 10.0 * down;
            // It starts and ends at rest, holding the thing in between.
            return easedFrom(standing(), pose, _phase, 0.1, 0.1);
        }

        // Both hands lift boxes up into the case.
        sBodyPose reload(double _phase)
        {
            sBodyPose pose = standing();
            const double lift = std::sin(kPi * _phase);
            const double high = between(_phase, 0.3, 0.6) * (1.0 - between(_phase, 0.7, 1.0));
            for (int side : {kLeft, kRight})
                pose.arms[side] = {40.0 * lift + 55.0 * high, 5.0 - 8.0 * lift, 8.0 + 60.0 * lift - 40.0 * high, 0.0};
            pose.lean = 10.0 * lift - 4.0 * high;
            pose.nod = -10.0 * high;
            return pose;
        }

        // Both hands hold something out to the customer.
        sBodyPose give(double _phase)
        {
            sBodyPose pose = standing();
            for (int side : {kLeft, kRight})
                pose.arms[side] = {68.0, -9.0, 22.0, 0.0};
            pose.lean = 10.0;
            pose.nod = 10.0;
            return easedFrom(standing(), pose, _phase, 0.35, 0.35);
        }

        // Bent over the table, the right hand wiping in circles.
        sBodyPose wipe(double _phase)
        {
            sBodyPose pose = standing();
            const double circleX = cycle(_phase, 5.0);
            const double circleZ = std::cos(2.0 * kPi * 5.0 * _phase);
            pose.arms[kRight] = {62.0 + 8.0 * circleZ, 5.0 + 18.0 * circleX, 20.0 - 10.0 * circleZ, 0.0};
            pose.arms[kLeft] = {30.0, 10.0, 30.0, 0.0};
            pose.lean = 28.0;
            pose.nod = 12.0;
            pose.twist = -6.0 * circleX;
            pose.hips.y = -0.2;
            for (int side : {kLeft, kRight})
                pose.legs[side].knee = 10.0;
            return easedFrom(standing(), pose, _phase, 0.1, 0.1);
        }

        // Reading a book held in both hands, turning a page now and then.
        sBodyPose study(double _phase)
        {
            sBodyPose pose = standing();
            const double page = std::sin(kPi * between(_phase, 0.7, 0.9));
            pose.arms[kLeft] = {38.0, -16.0, 86.0, 0.0};
            pose.arms[kRight] = {38.0 + 6.0 * page, -16.0 + 26.0 * page, 86.0 - 10.0 * page, 0.0};
            pose.nod = 24.0 + 4.0 * cycle(_phase, 2.0);
            pose.look = -8.0 * page;
            return easedFrom(standing(), pose, _phase, 0.08, 0.08);
        }
    }

    const std::vector<sFigureAnimation>& figureAnimations()
    {
        static const std::vector<sFigureAnimation> all = {
            {"Walk", 1.0, true, walk},
            {"WalkSwing", 0.8, true, walkSwinging},
            {"WalkSalver", 1.0, true, walkSalver},
            {"WalkOrder", 1.0, true, walkOrder},
            {"IdleShift", 4.0, true, idleShift},
            {"IdleLook", 5.0, true, idleLook},
            {"IdleWatch", 4.0, true, idleWatch},
            {"IdlePhone", 5.0, true, idlePhone},
            {"SitIdle", 4.0, true, sitIdle},
            {"SitLook", 5.0, true, sitLook},
            {"SitWaitTap", 3.0, true, sitWaitTap},
            {"SitWaitWatch", 4.0, true, sitWaitWatch},
            {"SitDown", 1.0, false, sitDown},
            {"StandUp", 1.0, false, standUp},
            {"OrderStanding", 2.0, false, orderStanding},
            {"OrderSeated", 2.0, false, orderSeated},
            {"SitDrink", 3.0, true, sitDrink},
            {"SitEatCake", 2.0, true, sitEatCake},
            {"SitEatIcecream", 2.0, true, sitEatIcecream},
            {"PayStanding", 1.6, false, payStanding},
            {"PaySeated", 1.6, false, paySeated},
            {"Wave", 1.6, false, wave},
            {"SitWave", 1.6, false, sitWave},
            {"PlayGuitar", 2.0, true, playGuitar},
            {"PlaySax", 2.0, true, playSax},
            {"Sing", 2.0, true, sing},
            {"TakeNotes", 2.0, false, takeNotes},
            {"PressButton", 1.2, false, pressButton},
            {"WaitTap", 4.0, true, waitTap},
            {"GetThing", 1.4, false, getThing},
            {"TakeFromTable", 1.2, false, takeFromTable},
            {"PutDown", 1.2, false, putDown},
            {"Reload", 2.0, false, reload},
            {"Give", 1.2, false, give},
            {"Wipe", 3.0, true, wipe},
            {"Study", 5.0, true, study},
        };
        return all;
    }
}
