// A played game in step with its test (the game's TEZ_HEADLESS_STEPS): it
// plays only the frames the test allows, so that what the test sees and
// does happens at the same frames of play on any machine, however slow.
#pragma once

#include <string>
#include <utility>

namespace tez::test
{
    class cPlaySteps
    {
    public:
        // _file is the steps file of a game yet to start (in a folder of the
        // test's own); each advance() lets it play _framesPerLook frames.
        cPlaySteps(std::string _file, int _framesPerLook);
        // Lets a game still running play on freely.
        ~cPlaySteps();

        // The variable that puts the game in step with this object.
        std::string variable() const { return "TEZ_HEADLESS_STEPS=" + mFile; }
        // The frames the game told it has played where it last stopped.
        int played() const;
        // Whether the game told its play is over.
        bool ended() const;

        // Lets the game play _framesPerLook frames more than it has and waits
        // until it has stopped there or its play is over (true), or it told
        // nothing new for kStallLimit (false).
        bool advance() const;
        // Lets the game play every frame it has without waiting for the test.
        void release() const;

        cPlaySteps(const cPlaySteps&) = delete;
        cPlaySteps& operator=(const cPlaySteps&) = delete;

    private:
        // Writes the frames the game may have played.
        void allow(long long _frames) const;
        // What the game told: its frames played and whether its play is over.
        std::pair<int, bool> told() const;

        std::string mFile;
        int mFramesPerLook;
    };
}
