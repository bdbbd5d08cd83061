// The entry point: runs the application with the game's delegate and turns an
// error that reaches it into one "Call stack" line in the log and on stderr,
// with the error's cause on stderr as well.
#include "FrontEnd/cApplicationDelegate.h"
#include "TestAids/cTestAids.h"
#include "core/tezApplication.h"
#include "core/tezEngine.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"
#include "utils/tezPngFile.h"

#include <OgreCommon.h>
#include <OgreImage.h>
#include <OgreRenderWindow.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

namespace
{
    void reportFatal(const tez::String& _trace)
    {
        const tez::String text = tez::formatFatalError(_trace);
        tez::log::info(text);
        std::cerr << text << std::endl;
        if (!tez::lastErrorCause().empty())
            std::cerr << "Cause: " << tez::lastErrorCause() << std::endl;
    }

    // Writes the frame last rendered into the window as a PNG file. It is read
    // from the buffer the frame was drawn into: a full-screen window's front
    // buffer, which the rendering library reads by default, holds nothing
    // under a software renderer.
    void writeScreenshot(const tez::String& _path)
    {
        Ogre::RenderWindow* window = tez::cEngine::getInstance()->getRenderWindow();
        Ogre::Image shot(Ogre::PF_BYTE_RGB, window->getWidth(), window->getHeight());
        window->copyContentsToMemory(shot.getPixelBox(), shot.getPixelBox(), Ogre::RenderTarget::FB_BACK);
        if (!tez::writeRgbPng(_path, window->getWidth(), window->getHeight(), shot.getData(),
                              shot.getRowSpan()))
            tez::log::error("Cannot write the screenshot '" + _path + "'");
    }

    // A play in step with whoever watches it (TEZ_HEADLESS_STEPS=<file>):
    // the file holds how many frames the play may have played by now, and
    // the play waits before any frame past that until the file allows more.
    // Where it stops it tells the frames played in "<file>.played" (written
    // whole, then renamed into place), followed by " end" once the play is
    // over. A watcher that allows nothing more for kStallLimit has gone: the
    // play ends.
    class cHeadlessSteps
    {
    public:
        explicit cHeadlessSteps(tez::String _file) : mFile(std::move(_file)) {}

        // Waits until frame _frame may be played; false when the watcher has gone.
        bool allow(int _frame)
        {
            if (_frame <= mAllowed)
                return true;
            tell(_frame - 1, false);
            const auto waitedFrom = std::chrono::steady_clock::now();
            while ((mAllowed = allowed()) < _frame)
            {
                if (std::chrono::steady_clock::now() - waitedFrom > kStallLimit)
                {
                    tez::log::error("Headless play: no frame allowed in " + std::to_string(kStallLimit.count()) +
                                    " s; the play ends");
                    return false;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            return true;
        }
        // Whether the play stops after frame _frame, as far as it knows now.
        bool stopsAfter(int _frame) const { return _frame == mAllowed; }
        // Tells the watcher the play is over after _played frames.
        void end(int _played) const { tell(_played, true); }

    private:
        static constexpr std::chrono::seconds kStallLimit{600};

        // The frames the file allows; none while it cannot be read.
        int allowed() const
        {
            std::ifstream in(mFile);
            int frames = 0;
            return in >> frames ? frames : mAllowed;
        }
        void tell(int _played, bool _end) const
        {
            const tez::String told = mFile + ".played";
            {
                std::ofstream out(told + ".new", std::ios::trunc);
                out << _played << (_end ? " end" : "") << "\n";
            }
            std::rename((told + ".new").c_str(), told.c_str());
        }

        tez::String mFile;
        int mAllowed = 0;
    };

    // For machines without anyone at the window: play a number of frames of
    // 1/60 s in the café of the last player, keep a screenshot and quit
    // (TEZ_HEADLESS_FRAMES, TEZ_HEADLESS_SCREENSHOT). With
    // TEZ_HEADLESS_SERIES=n a screenshot "<screenshot without .png>-<frame>.png" is also
    // kept after every n-th frame, and with TEZ_HEADLESS_SPEED=s every
    // frame lasts s/60 s of game time (whole numbers from 1); with
    // TEZ_HEADLESS_FROM_LOGOS set to any value the play begins at the logos
    // as a player's does, not in the café; with TEZ_HEADLESS_DRAW_EVERY=n
    // only every n-th frame is drawn (and every frame a screenshot keeps),
    // the others play without drawing. A play in step with its watcher
    // (_steps) draws the frames it stops after, and others only as
    // TEZ_HEADLESS_DRAW_EVERY asks. The log tells
    // "Headless play: <n> frames" every kFramesTold frames: the game's own
    // clock, by which whoever watches the play measures its waits.
    void playFrames(tez::cApplication& _app, const Ogre::NameValuePairList& _params, int _frames,
                    const char* _screenshot, int _series, int _speed, int _drawEvery, cHeadlessSteps* _steps)
    {
        const int kFramesTold = 10;
        _app.run(&_params, false);
        if (!tez::cEngine::getInstance())
            return;
        const tez::String screenshot = _screenshot ? _screenshot : "";
        tez::String seriesStem = screenshot;
        if (seriesStem.size() > 4 && seriesStem.compare(seriesStem.size() - 4, 4, ".png") == 0)
            seriesStem.resize(seriesStem.size() - 4);
        int played = 0;
        for (int i = 1; i <= _frames && _app.isRunning(); ++i)
        {
            if (_steps && !_steps->allow(i))
                break;
            const bool seriesShot = !screenshot.empty() && _series > 0 && i % _series == 0;
            const bool counted = _drawEvery > 0 && i % _drawEvery == 0;
            const bool stop = _steps && _steps->stopsAfter(i);
            _app.processFrame(float(std::max(_speed, 1)) / 60.0f, counted || stop || seriesShot || i == _frames);
            played = i;
            if (seriesShot)
                writeScreenshot(seriesStem + "-" + std::to_string(i) + ".png");
            if (i % kFramesTold == 0)
                tez::log::info("Headless play: " + std::to_string(i) + " frames");
        }
        if (!screenshot.empty())
            writeScreenshot(screenshot);
        if (_steps)
            _steps->end(played);
    }

    // The engine's start parameters: with TEZ_LOG_VERBOSE set to any value
    // the log keeps its verbose lines too (the start-up timeline, the sounds
    // played).
    Ogre::NameValuePairList engineParameters()
    {
        Ogre::NameValuePairList params;
        if (std::getenv("TEZ_LOG_VERBOSE"))
            params["logDetail"] = "verbose";
        return params;
    }
}

int main()
{
    // The data folder is found next to the executable, whatever the working folder.
    if (!tez::cApplication::enterProgramFolder())
        std::cerr << "Cannot enter the program's folder" << std::endl;

    // Aids for the tests that play the game, never for a player: inert
    // unless a TEZ_TEST_ variable asks for one (sTestAids).
    const cTestAids testAids(sTestAids::fromEnvironment());
    cApplicationDelegate gameDelegate;
    gameDelegate.setVisitPlugIn(testAids);
    tez::cApplication application(&gameDelegate);
    const Ogre::NameValuePairList params = engineParameters();
    try
    {
        if (const char* frames = std::getenv("TEZ_HEADLESS_FRAMES"))
        {
            gameDelegate.setPlayAtOnce(std::getenv("TEZ_HEADLESS_FROM_LOGOS") == nullptr);
            const char* series = std::getenv("TEZ_HEADLESS_SERIES");
            const char* speed = std::getenv("TEZ_HEADLESS_SPEED");
            const char* drawEvery = std::getenv("TEZ_HEADLESS_DRAW_EVERY");
            const char* stepsFile = std::getenv("TEZ_HEADLESS_STEPS");
            std::unique_ptr<cHeadlessSteps> steps;
            if (stepsFile && *stepsFile)
                steps = std::make_unique<cHeadlessSteps>(stepsFile);
            // A play in step draws where it stops; any other draws every frame unless told.
            const int drawDefault = steps ? 0 : 1;
            playFrames(application, params, std::atoi(frames), std::getenv("TEZ_HEADLESS_SCREENSHOT"),
                       series ? std::atoi(series) : 0, speed ? std::atoi(speed) : 1,
                       drawEvery ? std::max(std::atoi(drawEvery), 1) : drawDefault, steps.get());
        }
        else
            application.run(&params, true);
        application.shutdown();
    }
    catch (const char* e)
    {
        tez::callStack() = e;
        reportFatal(tez::callStack());
        return 1;
    }
    catch (...)
    {
        reportFatal(tez::callStack());
        return 1;
    }
    return 0;
}
