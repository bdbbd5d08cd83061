// The running engine with the UI component in its 1024 x 768 window on the
// test display, for render tests of views: the sound service on OpenAL's null
// output, pictures written into a folder of the game data, views loaded from
// layout text under a shown root, frames run until a condition holds, the
// pointer and keys driven with xdotool (each step waits until the engine took
// the event in), and the window read back.
#pragma once

#include "tezTestEngine.h"
#include "tezTestInputRecorder.h"
#include "tezTestPixels.h"
#include "tezTestUi.h"
#include "tezTestXdotool.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tez::test
{
    class cUiRenderTest : public cEngineTest
    {
    protected:
        cUiRenderTest();

        // Starts the engine (see cEngineTest), makes the root and listens to
        // the engine's input.
        void SetUp() override;
        // Discards the views left under the root and shuts the engine down.
        void TearDown() override;

        // A view of class T under the root, loaded from one layout element.
        template <typename T>
        T* load(const std::string& _xml)
        {
            return loadView<T>(mRoot, _xml);
        }
        // The root element of an XML text.
        static std::unique_ptr<cXml> parse(const std::string& _xml) { return layout(_xml); }

        // Writes a PNG of _width x _height into the pictures folder of the
        // game data; _colour(x, y) gives each pixel.
        void writePicture(const std::string& _name, int _width, int _height,
                          const std::function<Color(int, int)>& _colour);
        // Frames until _done holds, within the wait limit; false when it never did.
        bool runUntil(const std::function<bool()>& _done);
        // Two frames: what a UI frame collects is drawn in the next one.
        bool settle();

        // The pointer to window pixel (x, y), a press and a release of the
        // left button: each waits until the engine's input reported the
        // event, then settles.
        void moveTo(int _x, int _y);
        void press();
        void release();
        // The keyboard: focus, keys and typing go straight to xdotool.
        const cXdotool& keyboard() const { return *mInput; }

        // Reads the window's pixels as the last frame left them, or renders
        // the window once without swapping and reads that.
        void readBack() { mPixels.read(mWindow, false); }
        void renderAndRead() { mPixels.read(mWindow, true); }
        // A pixel of the last read.
        Color pixel(int _x, int _y) const { return mPixels.pixel(_x, _y); }
        // Whether the pixel of the last read has the colour (alpha ignored).
        ::testing::AssertionResult shows(const Color& _expected, int _x, int _y) const;
        // How many pixels of the rectangle are nearly white.
        int brightPixels(int _left, int _top, int _right, int _bottom) const;
        // Writes the last read as PNG next to the test binaries.
        void saveScreenshot(const std::string& _name) const { mPixels.save(_name); }

        // A shown and enabled root for the test's views; discarded at the end.
        cView* mRoot = nullptr;
        std::unique_ptr<cCapturedLog> mLog;

    private:
        // How many calls of the engine's input named _event the recorder got.
        size_t count(const std::string& _event) const;
        // Waits for one more _event than _before, then settles.
        void awaitInput(const std::string& _event, size_t _before);

        cScopedEnv mDriver{"ALSOFT_DRIVERS", "null"};
        std::unique_ptr<cTempDir> mPictures;
        Ogre::RenderWindow* mWindow = nullptr;
        cWindowPixels mPixels;
        std::unique_ptr<cXdotool> mInput;
        std::vector<std::string> mJournal;
        std::unique_ptr<cInputRecorder> mRecorder;
        // Where the last move left the pointer; unknown at first.
        bool mPointerKnown = false;
        int mPointerX = 0, mPointerY = 0;
    };
}
