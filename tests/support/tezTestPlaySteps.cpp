/*
 * Keeps a game in step through two files: the test writes the total number of frames allowed into
 * one, and the game reports the frames played, then the word "end", in the other. advance() raises
 * the limit and polls the report.
 */
#include "tezTestPlaySteps.h"

#include "tezTestProcess.h"
#include "tezTestWait.h"

#include <chrono>
#include <climits>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

namespace tez::test
{
    cPlaySteps::cPlaySteps(std::string _file, int _framesPerLook)
        : mFile(std::move(_file)), mFramesPerLook(_framesPerLook > 0 ? _framesPerLook : 1)
    {
        // A report left by an earlier game would otherwise be taken for progress of this one.
        std::remove((mFile + ".played").c_str());
        allow(0);
    }

    cPlaySteps::~cPlaySteps()
    {
        release();
    }

    std::pair<int, bool> cPlaySteps::told() const
    {
        std::istringstream text(readTextFile(mFile + ".played"));
        int played = 0;
        std::string end;
        if (!(text >> played))
            return {0, false};
        return {played, text >> end && end == "end"};
    }

    int cPlaySteps::played() const
    {
        return told().first;
    }

    bool cPlaySteps::ended() const
    {
        return told().second;
    }

    bool cPlaySteps::advance() const
    {
        const auto [from, over] = told();
        if (over)
        {
            // Nothing more will come: a short pause keeps a wait on the
            // game's exit from spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return true;
        }
        // The limit is a total, not an increment: after 10 frames with 5 per look, 15 is written.
        const int until = from + mFramesPerLook;
        allow(until);
        auto lastTold = std::chrono::steady_clock::now();
        int last = from;
        for (;;)
        {
            const auto [played, ended] = told();
            if (played >= until || ended)
                return true;
            const auto now = std::chrono::steady_clock::now();
            if (played != last)
            {
                last = played;
                lastTold = now;
            }
            // The time runs from the last progress, so a slow game may take longer than the limit
            // in all.
            if (now - lastTold >= kStallLimit)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void cPlaySteps::release() const
    {
        allow(INT_MAX);
    }

    void cPlaySteps::allow(long long _frames) const
    {
        {
            // The inner scope closes the stream before the rename, so the game finds either the
            // old number or the whole new one.
            std::ofstream out(mFile + ".new", std::ios::trunc);
            out << _frames << "\n";
        }
        std::rename((mFile + ".new").c_str(), mFile.c_str());
    }
}
