// What the HUD widget kit and the UI effects take from the engine and from
// the HUD, handed to every widget at construction: the frame's time, the
// layouts, the UI's input router, the screen's sizes, and the HUD's faces
// (its panel set, its buttons, the flexible-layout registry, the money and
// level counters).
//
// The application owns one kit for its whole run and hands it to the widgets
// it makes; a widget hands its own to the widgets it makes. The singleton is
// the screens' access point where no widget is at hand to hand it on; the
// widget kit and the café never ask it. The HUD plugs its
// faces in while it stands (plug, or a tWidgetKitPlug beside the face) and
// takes them out before they go; while a face is not plugged in (menus, tests
// of single widgets) the kit answers with a do-nothing one: no open panels and
// no menu mode, no buttons, nobody laying items out, money and level 0.
#pragma once

#include "Base/iFlexibleUiRegistry.h"
#include "Base/iHudButtonHost.h"
#include "Base/iLevelCounter.h"
#include "Base/iMoneyCounter.h"
#include "Base/iPanelHost.h"
#include "utils/tezSingleton.h"

#include <tuple>

namespace tez
{
    class cInputManagerUI;
    class iResourceManager;
    class iTime;
}

class cScreenMetrics;

class cWidgetKit : public tez::cSingleton<cWidgetKit>
{
public:
    cWidgetKit(tez::iTime& _time, tez::iResourceManager& _resources, tez::cInputManagerUI& _input,
               const cScreenMetrics& _screen);
    cWidgetKit(const cWidgetKit&) = delete;
    cWidgetKit& operator=(const cWidgetKit&) = delete;

    tez::iTime& getTime() const { return mTime; }
    tez::iResourceManager& getResources() const { return mResources; }
    tez::cInputManagerUI& getInput() const { return mInput; }
    const cScreenMetrics& getScreen() const { return mScreen; }

    // The plugged-in face of type tFace (one of tFaces below), else the
    // do-nothing one.
    template <typename tFace>
    tFace& get() const
    {
        tFace* plugged = std::get<tFace*>(mPlugged);
        return plugged ? *plugged : std::get<tFace&>(quietFaces());
    }

    // _face answers for its type from now on.
    template <typename tFace>
    void plug(tFace& _face)
    {
        std::get<tFace*>(mPlugged) = &_face;
    }

    // _face goes: the do-nothing face answers again, unless another one has
    // been plugged in since.
    template <typename tFace>
    void unplug(const tFace& _face)
    {
        tFace*& plugged = std::get<tFace*>(mPlugged);
        if (plugged == &_face)
            plugged = nullptr;
    }

private:
    typedef std::tuple<iPanelHost&, iHudButtonHost&, iFlexibleUiRegistry&, iMoneyCounter&, iLevelCounter&>
        tQuietFaces;
    // The do-nothing faces, one of each, shared by every kit.
    static const tQuietFaces& quietFaces();

    tez::iTime& mTime;
    tez::iResourceManager& mResources;
    tez::cInputManagerUI& mInput;
    const cScreenMetrics& mScreen;
    std::tuple<iPanelHost*, iHudButtonHost*, iFlexibleUiRegistry*, iMoneyCounter*, iLevelCounter*> mPlugged{};
};

// Keeps one face plugged into a kit for as long as the holder lives: declared
// after the face's owner, it takes the face out just before the face goes.
template <typename tFace>
class tWidgetKitPlug
{
public:
    tWidgetKitPlug(cWidgetKit& _kit, tFace& _face) : mKit(_kit), mFace(_face) { mKit.plug(mFace); }
    tWidgetKitPlug(const tWidgetKitPlug&) = delete;
    tWidgetKitPlug& operator=(const tWidgetKitPlug&) = delete;
    ~tWidgetKitPlug() { mKit.unplug(mFace); }

private:
    cWidgetKit& mKit;
    tFace& mFace;
};
