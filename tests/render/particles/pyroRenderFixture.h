// The whole engine with the UI component and the particle kit, as the game
// starts them, in a 1024 x 768 window: test effects are written into the
// per-user folder (a location of "GameData") before the engine starts.
#pragma once

#include "tezTestEngine.h"
#include "tezTestPixels.h"

#include <string>

namespace tez
{
    class cView;
}

namespace tez::test
{
    // "test/solid.pyro": one still red particle, 200 units square, that lives
    // for ever, blended by its alpha. "test/wide.pyro": the same with a
    // picture of 100 x 64 pixels.
    extern const char* const SOLID_EFFECT;
    extern const char* const WIDE_EFFECT;
    const int SOLID_SIZE = 200;

    class cPyroRenderTest : public cEngineTest
    {
    protected:
        // _constants: a "common/constants.xml" for the per-user folder, which
        // overrides the game's; empty for the game's own.
        explicit cPyroRenderTest(const std::string& _constants = "");

        void SetUp() override;

        // One engine frame of 1/60 s.
        void frame() { mRun.frame(); }
        // Renders the window once and keeps its pixels.
        void renderAndRead();
        Color pixel(int _x, int _y) const { return mPixels.pixel(_x, _y); }
        std::string saveScreenshot(const std::string& _name) const { return mPixels.save(_name); }
        // Whether _view is still a live view.
        static bool alive(const cView* _view);
        // The lines of "tez.log" so far that contain _text.
        int logCount(const std::string& _text) const;

    private:
        void writeUserFile(const std::string& _path, const std::vector<uint8_t>& _bytes);

        std::string mConstants;
        cWindowPixels mPixels;
    };
}
