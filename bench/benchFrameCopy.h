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

inline sFrameCopyWritten benchWriteFrameCopy(const std::string& _path)
{
    const tez::cEngine& engine = *tez::cEngine::getInstance();
    sFrameCopyWritten written;
    written.entities = benchSceneCopy::write(_path, *engine.getSceneManager(), *engine.getViewport());
    {
        std::ofstream out(_path, std::ios::app);
        written.uiBatches = benchUiCopy::write(out, *engine.getViewport());
    }
    benchResourceCopy::write(_path);
    return written;
}

// What the engine's last frame drew, its UI's textures included.
inline sDrawnCounts benchEngineDrawn()
{
    return benchDrawn::count(*tez::cEngine::getInstance()->getRenderWindow(), benchUiCopy::textures());
}
