// The widget kit of the tests that make the game's widgets: a kit over the
// frame clock, the resources and the UI input router the test stands up (its
// own fakes, or the running engine's), with a screen of its own: the UI's
// resolution unscaled without a window, the engine's window when one stands.
// The HUD's faces answer with the do-nothing ones until the test plugs its
// own in (plug, or a tWidgetKitPlug beside the fake).
#pragma once

#include "Base/cScreenMetrics.h"
#include "Base/cWidgetKit.h"
#include "core/tezEngine.h"
#include "resources/tezResourceManager.h"
#include "tezTestUi.h"
#include "ui/input/uiInputManager.h"
#include "ui/uiSpriteManager.h"
#include "utils/tezTime.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace tez::test
{
    // Made before the kit, which keeps a reference to it.
    class cTestScreen
    {
    protected:
        cTestScreen() = default;
        cTestScreen(const cEngine& _engine, const cSpriteManager& _sprites) : mTestScreen(_engine, _sprites) {}

        cScreenMetrics mTestScreen;
    };

    class cTestWidgetKit : private cTestScreen, public cWidgetKit
    {
    public:
        // No window: the screen is the UI's resolution.
        cTestWidgetKit(iTime& _time, iResourceManager& _resources, cInputManagerUI& _input)
            : cWidgetKit(_time, _resources, _input, mTestScreen)
        {
        }
        // The screen of _engine's window, drawn by _sprites.
        cTestWidgetKit(iTime& _time, iResourceManager& _resources, cInputManagerUI& _input, const cEngine& _engine,
                       const cSpriteManager& _sprites)
            : cTestScreen(_engine, _sprites), cWidgetKit(_time, _resources, _input, mTestScreen)
        {
        }

        // From now on the widgets lay themselves out by _screen (a copy).
        void setScreen(const cScreenMetrics& _screen) { mTestScreen = _screen; }

        // A kit over the engine that runs now: its clock, resources, UI input
        // router and, with a window, its screen. Every one of them must stand.
        static std::unique_ptr<cTestWidgetKit> overRunningEngine()
        {
            iTime& time = *iTime::getInstance();
            iResourceManager& resources = *iResourceManager::getInstance();
            cInputManagerUI& input = *cInputManagerUI::getInstance();
            const cEngine* engine = cEngine::getInstance();
            const cSpriteManager* sprites = cSpriteManager::getInstance();
            if (engine && sprites)
                return std::make_unique<cTestWidgetKit>(time, resources, input, *engine, *sprites);
            return std::make_unique<cTestWidgetKit>(time, resources, input);
        }
    };

    // Whether a widget of class T is made with a kit (what counts is the
    // new-expression: the widgets' destructors are protected).
    template <typename T, typename = void>
    struct tTakesKit : std::false_type
    {
    };

    template <typename T>
    struct tTakesKit<T, std::void_t<decltype(new T(std::declval<cView*>(), std::declval<cWidgetKit&>()))>>
        : std::true_type
    {
    };

    // A widget of class T, made with _kit under _parent, loaded from one
    // layout element written as text (loadView for the widgets that take a kit).
    template <typename T>
    T* loadWidget(cView* _parent, cWidgetKit& _kit, const std::string& _xml)
    {
        const std::unique_ptr<cXml> element = layout(_xml);
        T* view = new T(_parent, _kit);
        view->loadXML(element.get());
        return view;
    }
}
