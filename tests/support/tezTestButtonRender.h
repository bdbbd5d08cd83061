// The running engine with the UI component on the test display, for button
// tests: the sound service on OpenAL's null output, pictures written into a
// folder of the game data, layouts read from text, frames run until a
// condition holds, and the window read back.
#pragma once

#include "tezTestEngine.h"
#include "tezTestPixels.h"
#include "tezTestUi.h"

#include <functional>
#include <memory>
#include <string>

namespace tez::test
{
    class cButtonRenderTest : public cEngineTest
    {
    protected:
        cButtonRenderTest();

        // Skips without a display; starts the engine.
        void SetUp() override;
        // Discards the views left under the root and shuts the engine down.
        void TearDown() override;

        // A view of class T under the root, loaded from one layout element.
        template <typename T>
        T* load(const std::string& _xml)
        {
            return loadView<T>(mRoot, _xml);
        }

        // Writes a PNG of _width x _height into the pictures folder of the
        // game data; _colour(x, y) gives each pixel.
        void writePicture(const std::string& _name, int _width, int _height,
                          const std::function<Color(int, int)>& _colour);
        // Frames until _done holds, for at most five seconds; false when it never did.
        bool runUntil(const std::function<bool()>& _done);
        // Two frames: what a UI frame collects is drawn in the next one.
        bool settle();
        // Reads the window's pixels; pixel() reads from the last read.
        void readBack();
        Color pixel(int _x, int _y) const { return mPixels.pixel(_x, _y); }
        // Writes the last read as PNG next to the test binaries.
        void saveScreenshot(const std::string& _name) const { mPixels.save(_name); }
        // Moves the pointer to window pixel (x, y) with xdotool.
        void movePointer(int _x, int _y) const;

        cView* mRoot = nullptr;
        std::unique_ptr<cCapturedLog> mLog;

    private:
        cScopedEnv mDriver{"ALSOFT_DRIVERS", "null"};
        std::unique_ptr<cTempDir> mPictures;
        cWindowPixels mPixels;
    };
}
