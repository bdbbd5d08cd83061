// The engine's last frame, for the bare side of a comparison: written to a
// file as the scene's copy (benchSceneCopy), the UI's sprites (benchUiCopy)
// and the resources loaded so far (benchResourceCopy), and counted as both
// sides count what they drew (benchDrawnCounts).
#pragma once

#include "benchDrawnCounts.h"
#include "benchResourceCopy.h"
#include "benchSceneCopy.h"
#include "benchUiCopy.h"
#include "core/tezEngine.h"

#include <fstream>
#include <string>

struct sFrameCopyWritten
{
    int entities = 0;
    int uiBatches = 0;
};

// Draws a frame by calling _frame (one frame of the engine) and gives back
// its UI as the window drew it.
template <typename tFrame>
benchUiCopy::sDrawnUi benchDrawFrame(tFrame _frame)
{
    benchUiCopy::cDrawnUi drawn(*tez::cEngine::getInstance()->getRenderWindow());
    _frame();
    return drawn.drawn();
}

// Writes the engine's last frame, _ui its UI (benchDrawFrame), to _path.
inline sFrameCopyWritten benchWriteFrameCopy(const std::string& _path, const benchUiCopy::sDrawnUi& _ui)
{
    const tez::cEngine& engine = *tez::cEngine::getInstance();
    sFrameCopyWritten written;
    written.entities = benchSceneCopy::write(_path, *engine.getSceneManager(), *engine.getViewport());
    {
        std::ofstream out(_path, std::ios::app);
        written.uiBatches = benchUiCopy::write(out, *engine.getViewport(), _ui);
    }
    benchResourceCopy::write(_path);
    return written;
}

// What the engine's last frame drew, the textures of its UI _ui included.
inline sDrawnCounts benchEngineDrawn(const benchUiCopy::sDrawnUi& _ui)
{
    return benchDrawn::count(*tez::cEngine::getInstance()->getRenderWindow(), benchUiCopy::textures(_ui));
}
