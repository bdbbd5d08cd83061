/*
 * Runs the cafe executable as a child process steered by environment variables, and reads back the
 * log and profile it leaves in the per-user folder under mHome. A play goes from play, which
 * builds the variables, to playWith, which starts the process and hands it to waitForEnd. That
 * wait takes the frame count playedFrames finds in the log as the sign of progress. Plays of one
 * test share the folder, so a later play finds the earlier one's café, and a save changed through
 * saveBlob and setSaveBlob between them is what it loads.
 */
#include "cafePlay.h"

#include "Data/Base64.h"
#include "tezTestDisplay.h"
#include "tezTestPaths.h"
#include "tezTestProcess.h"
#include "tezTestWait.h"

#include <OgreDataStream.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <gtest/gtest.h>

namespace cafePlay
{
    using namespace std::chrono_literals;
    using tez::test::readTextFile;
    namespace fs = std::filesystem;

    void CafePlay::SetUp()
    {
        TEZ_REQUIRE_DISPLAY();
    }

    std::vector<std::string> CafePlay::env(int _frames) const
    {
        return {"XDG_DATA_HOME=" + mHome.path(), "ALSOFT_DRIVERS=null", "TEZ_HEADLESS_FRAMES=" + std::to_string(_frames),
                "TEZ_HEADLESS_DRAW_EVERY=4", "TEZ_TEST_COMICS_SEEN=1"};
    }

    std::string CafePlay::cafe()
    {
        return std::string(tez::test::kRuntimeDir) + "/cafe";
    }

    int CafePlay::play(int _frames, const std::string& _screenshot, int _series, const std::vector<std::string>& _aids)
    {
        std::vector<std::string> variables = env(_frames);
        variables.push_back("TEZ_TEST_TUTORIAL_TAUGHT=1");
        variables.insert(variables.end(), _aids.begin(), _aids.end());
        if (!_screenshot.empty())
            variables.push_back("TEZ_HEADLESS_SCREENSHOT=" + _screenshot);
        if (_series > 0)
            variables.push_back("TEZ_HEADLESS_SERIES=" + std::to_string(_series));
        return playWith(variables);
    }

    int CafePlay::playWith(const std::vector<std::string>& _variables)
    {
        tez::test::cProcess game({cafe()}, _variables);
        return waitForEnd(game, userFolder() + "tez.log");
    }

    std::string CafePlay::log() const
    {
        return readTextFile(userFolder() + "tez.log");
    }

    tez::test::cPlayClock CafePlay::playClock() const
    {
        // The lambda holds this, so the clock must not outlive the fixture.
        return tez::test::cPlayClock([this] { return playedFrames(userFolder() + "tez.log"); });
    }

    std::string CafePlay::profiles() const
    {
        std::string text;
        const std::string folder = userFolder() + "profiles";
        // Iterating a folder that does not exist would throw; before the first save the result is
        // simply empty.
        if (fs::exists(folder))
            for (const auto& entry : fs::directory_iterator(folder))
                text += readTextFile(entry.path().string());
        return text;
    }

    std::string CafePlay::saveBlob() const
    {
        const std::string profile = readTextFile(profilePath());
        const size_t from = profile.find(kSaveKey);
        if (from == std::string::npos)
            return "";
        const size_t start = from + std::strlen(kSaveKey);
        // Base64 has no quote character, so the next quote ends the attribute's value.
        return base64Decode(profile.substr(start, profile.find('"', start) - start));
    }

    // Needs a profile that already holds a save, since only the value between the quotes is
    // replaced; the new blob may differ in length.
    void CafePlay::setSaveBlob(const std::string& _blob) const
    {
        std::string profile = readTextFile(profilePath());
        const size_t start = profile.find(kSaveKey) + std::strlen(kSaveKey);
        profile.replace(start, profile.find('"', start) - start, base64Encode(_blob.data(), tez::UInt(_blob.size())));
        std::ofstream(profilePath(), std::ios::trunc) << profile;
    }

    // The last count told wins: after "10 frames" and "20 frames" the result is 20.
    int playedFrames(const std::string& _logPath)
    {
        static const std::string kTold = "Headless play: ";
        const auto toldIn = [](const std::string& _text) {
            const size_t at = _text.rfind(kTold);
            return at == std::string::npos ? -1 : std::atoi(_text.c_str() + at + kTold.size());
        };
        // The last lines are enough, unless much was logged since the last frames told.
        std::ifstream in(_logPath, std::ios::binary | std::ios::ate);
        // A log not yet created counts as size 0, which ends in 0 frames below.
        const std::streamoff size = in ? std::streamoff(in.tellg()) : 0;
        const std::streamoff tail = std::min<std::streamoff>(size, 8192);
        std::string text(size_t(tail), '\0');
        in.seekg(size - tail);
        in.read(text.data(), tail);
        const int told = toldIn(text);
        // With tail == size the whole log was searched, so no count means 0. For a log of 20000
        // bytes only those from 11808 on were, and the full text is read next.
        if (told >= 0 || tail == size)
            return std::max(told, 0);
        return std::max(toldIn(readTextFile(_logPath)), 0);
    }

    int waitForEnd(tez::test::cProcess& _game, const std::string& _logPath)
    {
        int code = -1;
        // A poll of 0ms gives -1 while the game runs; code keeps the last answer for the return.
        // The huge frame limit leaves only an end or a stall to stop the wait.
        tez::test::waitWhilePlaying([&] { return (code = _game.wait(0ms)) != -1; },
                                    [&] { return playedFrames(_logPath); }, std::numeric_limits<int>::max());
        return code;
    }

    std::vector<unsigned long> gameWindows()
    {
        std::vector<unsigned long> windows;
        // xdotool prints one decimal window id a line; no match leaves the list empty.
        if (FILE* search = popen("xdotool search --name 'Glimmerbrook Cafe' 2>/dev/null", "r"))
        {
            char line[64] = {};
            while (std::fgets(line, sizeof(line), search))
                windows.push_back(std::strtoul(line, nullptr, 10));
            pclose(search);
        }
        return windows;
    }

    unsigned long gameWindow()
    {
        const std::vector<unsigned long> windows = gameWindows();
        return windows.empty() ? 0 : windows.front();
    }

}
