// The off-screen selection pass: a texture a fraction (SCALE) of the window's
// size, rendered on demand from the engine's camera with only the objects
// that lie on the mouse ray (visibility flags SELECTION_VISIBILITY_FLAGS),
// each in its own flat pick colour, and read back whole into memory; the
// pixel under the mouse names the pick record drawn there. The texture
// "SelectionPassTex" follows the window's size: it is made again whenever
// the size changed. A debug view shows it in the window's top-right corner.
#pragma once

#include "utils/tezTypes.h"
#include <OgrePixelFormat.h>
#include <OgreTexture.h>
#include <OgreMaterial.h>
#include <cstdint>
#include <memory>
#include <vector>

namespace Ogre
{
    class Camera;
    class Overlay;
    class OverlayElement;
    class RenderTarget;
    class RenderTexture;
    class SceneManager;
}

namespace tez
{
    class cMaterialSwitcher;
    class cSelectionRenderListener;
    struct sPickInfo;

    class cSelectionBuffer
    {
    public:
        static constexpr const char* TEXTURE_NAME = "SelectionPassTex";
        static constexpr const char* RESOURCE_GROUP = "General";
        // The viewport's material scheme, which no material defines.
        static constexpr const char* MATERIAL_SCHEME = "aa";
        static constexpr const char* DEBUG_MATERIAL = "SelectionDebugMaterial";
        static constexpr const char* DEBUG_OVERLAY = "SelectionDebugOverlay";
        static constexpr const char* DEBUG_PANEL = "SelectionDebugPanel";
        // The debug panel's size and its distance from the window's top-right corner, in pixels.
        static constexpr Float DEBUG_WIDTH = 200;
        static constexpr Float DEBUG_HEIGHT = 140;
        static constexpr Float DEBUG_MARGIN = 10;
        // The texture's size, and the mouse position's, relative to the window.
        static constexpr Float SCALE = 0.4f;
        // The pixel format of the read-back copy, whatever the surface's own.
        static constexpr Ogre::PixelFormat READ_FORMAT = Ogre::PF_A8R8G8B8;

        cSelectionBuffer();
        // shutdown when still initialised.
        ~cSelectionBuffer();

        // Works with the camera and scene manager given and follows the size
        // of _window; makes the material switcher and the render listener.
        // The texture is made on first use.
        void initialize(Ogre::Camera* _camera, Ogre::SceneManager* _sceneManager, Ogre::RenderTarget* _window);
        // Destroys the debug view and the texture, releases the switcher's
        // materials, and deletes switcher and listener.
        void shutdown();

        // Makes the texture (again) when the window's size is not the one it
        // was made for.
        void ensureTarget();
        // Renders the selection pass and reads back the pixel under the
        // window pixel (_x, _y), clamped to the texture: the pick record of
        // the actor drawn there, or null.
        sPickInfo* getPickInfo(Int _x, Int _y);

        void setDebugVisible(Bool _visible);
        Bool isDebugVisible() const { return mDebugVisible; }

    private:
        void createTarget(UInt _width, UInt _height);
        void destroyTarget();
        void createDebugView();
        void destroyDebugView();

        Ogre::SceneManager* mSceneManager = nullptr;
        Ogre::Camera* mCamera = nullptr;
        Ogre::RenderTarget* mWindow = nullptr;
        std::unique_ptr<cMaterialSwitcher> mMaterialSwitcher;
        std::unique_ptr<cSelectionRenderListener> mRenderListener;
        Ogre::TexturePtr mTexture;
        Ogre::RenderTexture* mRenderTexture = nullptr;
        std::vector<uint8_t> mBuffer;
        Ogre::PixelBox mPixelBox;
        Ogre::Overlay* mDebugOverlay = nullptr;
        Ogre::OverlayElement* mDebugPanel = nullptr;
        Ogre::MaterialPtr mDebugMaterial;
        UInt mWindowWidth = 0;
        UInt mWindowHeight = 0;
        Bool mDebugVisible = false;
    };
}
