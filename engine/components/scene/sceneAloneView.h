// The scene's camera drawing chosen objects of the scene alone, off screen,
// into a target of the main viewport's size: which pixels each of them draws
// with nothing else of the scene around it, and which pixels the interface
// draws over the scene. For tools and test aids that look for where a thing
// is seen; the game itself never draws through it.
#pragma once

#include "utils/tezTypes.h"

#include <OgreTexture.h>

#include <cstdint>
#include <vector>

namespace Ogre
{
    class MovableObject;
    class RenderTexture;
}

namespace tez
{
    class cAloneView
    {
    public:
        typedef std::vector<Ogre::MovableObject*> tObjects;
        // The colour (0xRRGGBB) of a pixel nothing was drawn on.
        static constexpr uint32_t NOTHING = 0xFF00FF;

        // A target of _width x _height pixels, drawn by the scene host's
        // camera without overlays, skies or shadows.
        cAloneView(Int _width, Int _height);
        // The target's texture goes; the view must go before the engine.
        ~cAloneView();
        cAloneView(const cAloneView&) = delete;
        cAloneView& operator=(const cAloneView&) = delete;

        Int getWidth() const { return mWidth; }
        Int getHeight() const { return mHeight; }

        // The colour of every pixel, rows top first, that _objects draw with
        // no other object of the scene and no interface drawn (NOTHING where
        // none does), held until the next draw. Every object's visibility
        // flags are put back after.
        const std::vector<uint32_t>& draw(const tObjects& _objects);
        // The same with the interface's render queue alone: the pixels the
        // interface covers the scene with.
        const std::vector<uint32_t>& drawInterface();

        // Every object of the scene manager but particle systems (steam and
        // sparkles come and go).
        static tObjects sceneObjects();

    private:
        // Renders with only _objects shown, the interface's render queue
        // left out unless _interface; reads the pixels.
        const std::vector<uint32_t>& render(const tObjects& _objects, Bool _interface);

        Int mWidth, mHeight;
        Ogre::TexturePtr mTexture;
        Ogre::RenderTexture* mTarget = nullptr;
        std::vector<uint8_t> mPixels;
        std::vector<uint32_t> mColours;
    };
}
