#include "screenMetrics.h"

#include "core/tezEngine.h"
#include "ui/uiSpriteManager.h"

namespace screenMetrics
{
    namespace
    {
        const tez::cVector2 kDefaultResolution(1024, 768);
    }

    tez::cVector2 getResolution()
    {
        const tez::cEngine* engine = tez::cEngine::getInstance();
        return engine ? engine->getResolution() : kDefaultResolution;
    }

    tez::cVector2 getViewportSize()
    {
        const tez::cEngine* engine = tez::cEngine::getInstance();
        return engine && engine->getViewport() ? engine->getViewportSize() : getResolution();
    }

    tez::cVector2 toUI(const tez::cVector2& _screenSize)
    {
        const tez::cSpriteManager* sprites = tez::cSpriteManager::getInstance();
        if (!sprites)
            return _screenSize;
        const tez::cVector2& offset = sprites->getOffset();
        return sprites->screenToUI(tez::cVector2(offset.x + _screenSize.x, offset.y + _screenSize.y));
    }

    tez::cVector2 topLeftUI()
    {
        const tez::cSpriteManager* sprites = tez::cSpriteManager::getInstance();
        return sprites ? sprites->screenToUI(tez::cVector2(0, 0)) : tez::cVector2(0, 0);
    }
}
