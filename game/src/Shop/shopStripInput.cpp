/*
 * Answers questions about the screen and the pointer in UI units, reading the engine, the widget
 * kit and the input router anew on each call. Without an engine or a router there is a fallback
 * answer, but screenWidth and isOnScreen need the widget kit to exist.
 */
#include "Shop/shopStripInput.h"

#include "Base/cScreenMetrics.h"
#include "Base/cWidgetKit.h"
#include "core/tezEngine.h"
#include "ui/input/uiInputManager.h"
#include "ui/views/uiControl.h"

namespace shopStripInput
{
    tez::Bool isFullScreen()
    {
        const tez::cEngine* engine = tez::cEngine::getInstance();
        return engine && engine->isFullScreen();
    }

    namespace
    {
        // The application's screen: the free functions have no widget at
        // hand to ask.
        const cScreenMetrics& screen()
        {
            return cWidgetKit::getInstance()->getScreen();
        }
    }

    tez::Float screenWidth()
    {
        return screen().toUI(screen().getViewportSize()).x;
    }

    tez::Bool isOnScreen(const tez::cControl& _box)
    {
        const tez::Float halfWidth = _box.getSize().x / 2;
        const tez::Float x = _box.getPosition().x;
        // The box's position is its centre, so half the width is taken to each side.
        return x - halfWidth >= screen().topLeftUI().x && x + halfWidth <= screenWidth();
    }

    tez::cVector2 pointer()
    {
        const tez::cInputManagerUI* router = tez::cInputManagerUI::getInstance();
        return router ? router->getPointerPosition() : tez::cVector2();
    }

    tez::Bool contains(const tez::cRect& _rect, const tez::cVector2& _point)
    {
        return _point.x >= _rect.left && _point.x <= _rect.right && _point.y >= _rect.top && _point.y <= _rect.bottom;
    }

    tez::Bool isPointerIn(const tez::cRect& _rect)
    {
        // The router is tested first because pointer() gives the origin without one, and a
        // rectangle holding that point would seem to be hit.
        return tez::cInputManagerUI::getInstance() && contains(_rect, pointer());
    }
}
