/*
 * Answers a pick by rendering: getPickInfo brings the texture up to the window's size, restarts
 * the colour sequence, renders, copies the pixels to memory and looks up the colour found under
 * the mouse. During that render the listener puts the material switcher to work, which fills the
 * colour map that the lookup then reads. Texture, read-back buffer and debug view are made and
 * destroyed together, as the debug material shows the texture and the pixel box points into the
 * buffer. initialize has to come before the first pick.
 */
#include "pickSelectionBuffer.h"

#include "pickMaterialSwitcher.h"
#include "pickSelectionRenderListener.h"
#include "scene/scenePickFlags.h"

#include <OGRE/Overlay/OgreOverlay.h>
#include <OGRE/Overlay/OgreOverlayContainer.h>
#include <OGRE/Overlay/OgreOverlayManager.h>
#include <OgreException.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgrePass.h>
#include <OgreRenderTexture.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>
#include <algorithm>

namespace tez
{
    cSelectionBuffer::cSelectionBuffer() = default;

    // The switcher exists from initialize to shutdown, so its pointer tells whether there is
    // anything left to shut down.
    cSelectionBuffer::~cSelectionBuffer()
    {
        if (mMaterialSwitcher)
            shutdown();
    }

    void cSelectionBuffer::initialize(Ogre::Camera* _camera, Ogre::SceneManager* _sceneManager,
                                      Ogre::RenderTarget* _window)
    {
        OgreAssert(_camera && _sceneManager && _window, "camera, scene manager and window != 0");
        mCamera = _camera;
        mSceneManager = _sceneManager;
        mWindow = _window;
        mMaterialSwitcher = std::make_unique<cMaterialSwitcher>();
        mMaterialSwitcher->initialize();
        // The listener keeps a reference to the switcher, so the switcher is made first here and
        // deleted last in shutdown.
        mRenderListener = std::make_unique<cSelectionRenderListener>(*mMaterialSwitcher, *mSceneManager);
    }

    void cSelectionBuffer::shutdown()
    {
        // The order matters: the debug material uses the texture, and the render texture has the
        // listener registered, so both users go before what they use.
        destroyDebugView();
        destroyTarget();
        if (mMaterialSwitcher)
            mMaterialSwitcher->release();
        mRenderListener.reset();
        mMaterialSwitcher.reset();
    }

    void cSelectionBuffer::ensureTarget()
    {
        const UInt width = mWindow->getWidth();
        const UInt height = mWindow->getHeight();
        if (width == mWindowWidth && height == mWindowHeight)
            return;
        // The debug view goes too, because its material shows the old texture and its panel was
        // placed for the old window width. Both use fixed resource names, which must be free
        // before they are made again.
        destroyDebugView();
        destroyTarget();
        createTarget(width, height);
        createDebugView();
    }

    sPickInfo* cSelectionBuffer::getPickInfo(Int _x, Int _y)
    {
        ensureTarget();
        // Must come before the render: the colours are given out while update runs, and the map
        // they leave behind is what lookup reads at the end.
        mMaterialSwitcher->reset();
        mRenderTexture->update(true);
        OgreAssert(!mBuffer.empty(), "mBuffer");
        mRenderTexture->copyContentsToMemory(Ogre::Box(0, 0, UInt(mPixelBox.getWidth()), UInt(mPixelBox.getHeight())),
                                             mPixelBox, Ogre::RenderTarget::FB_AUTO);
        // The mouse may stand on the window's last pixel or past it: the
        // texture's last column and row answer for it.
        const Int width = Int(mPixelBox.getWidth());
        const Int height = Int(mPixelBox.getHeight());
        // In a window 1000 pixels wide the texture has 400 columns: x = 999 gives column 399, x =
        // 1000 gives 400 and is clamped to 399, and x = -5 gives -2 and is clamped to 0.
        const Int column = std::min(std::max(Int(Float(_x) * SCALE), 0), width - 1);
        const Int row = std::min(std::max(Int(Float(_y) * SCALE), 0), height - 1);
        const size_t pixelSize = Ogre::PixelUtil::getNumElemBytes(READ_FORMAT);
        // rowPitch counts pixels, not bytes, so the whole index is scaled by the pixel size: row
        // 2, column 3 at a pitch of 400 and 4 bytes per pixel is byte 3212.
        const uint8_t* pixel = mBuffer.data() + (size_t(row) * mPixelBox.rowPitch + size_t(column)) * pixelSize;
        Color colour;
        Ogre::PixelUtil::unpackColour(&colour, READ_FORMAT, pixel);
        // The texture is created without an alpha channel, while the map's keys were packed from
        // opaque colours; a different alpha would miss the entry.
        colour.a = 1;
        return mMaterialSwitcher->lookup(colour);
    }

    void cSelectionBuffer::setDebugVisible(Bool _visible)
    {
        // Remembered even without an overlay, so that createDebugView can apply it and the choice
        // survives a change of window size.
        mDebugVisible = _visible;
        if (!mDebugOverlay)
            return;
        if (_visible)
            mDebugOverlay->show();
        else
            mDebugOverlay->hide();
    }

    // A window of 1280 x 720 gives a texture of 512 x 288.
    void cSelectionBuffer::createTarget(UInt _width, UInt _height)
    {
        // A window a pixel or two wide still gets a texture of one pixel.
        const UInt width = std::max(1u, UInt(Float(_width) * SCALE));
        const UInt height = std::max(1u, UInt(Float(_height) * SCALE));
        mTexture = Ogre::TextureManager::getSingleton().createManual(
            TEXTURE_NAME, RESOURCE_GROUP, Ogre::TEX_TYPE_2D, width, height, 0, Ogre::PF_R8G8B8,
            Ogre::TU_RENDERTARGET);
        mRenderTexture = mTexture->getBuffer()->getRenderTarget();
        // Keeps the texture out of the regular frame updates; it renders when getPickInfo asks for
        // it.
        mRenderTexture->setAutoUpdated(false);
        mRenderTexture->setPriority(0);
        Ogre::Viewport* viewport = mRenderTexture->addViewport(mCamera, 0, 0, 0, 1, 1);
        viewport->setVisibilityMask(SELECTION_VISIBILITY_FLAGS);
        // Overlays, skies and shadows would cover or tint the pick colours, and the pixel read
        // back would no longer match a key.
        viewport->setOverlaysEnabled(false);
        viewport->setSkiesEnabled(false);
        viewport->setShadowsEnabled(false);
        viewport->setClearEveryFrame(true, Ogre::FBT_COLOUR | Ogre::FBT_DEPTH);
        viewport->setMaterialScheme(MATERIAL_SCHEME);
        // Black is the number the colour sequence starts from without giving it out, so an empty
        // pixel finds no record.
        viewport->setBackgroundColour(Color(0, 0, 0, 1));
        mRenderTexture->addListener(mRenderListener.get());

        const UInt textureWidth = UInt(mTexture->getWidth());
        const UInt textureHeight = UInt(mTexture->getHeight());
        mBuffer.assign(Ogre::PixelUtil::getMemorySize(textureWidth, textureHeight, 1, READ_FORMAT), 0);
        // The box points straight into mBuffer, so the vector must not be resized without building
        // the box again.
        mPixelBox = Ogre::PixelBox(textureWidth, textureHeight, 1, READ_FORMAT, mBuffer.data());
        // The window's size is kept, not the texture's, because ensureTarget compares it with the
        // window.
        mWindowWidth = _width;
        mWindowHeight = _height;
    }

    void cSelectionBuffer::destroyTarget()
    {
        if (mRenderTexture)
        {
            mRenderTexture->removeAllListeners();
            mRenderTexture->removeAllViewports();
            // The texture's buffer owns the render target, so this pointer is dropped before the
            // texture goes.
            mRenderTexture = nullptr;
        }
        if (mTexture)
        {
            Ogre::TextureManager::getSingleton().remove(mTexture);
            mTexture.reset();
        }
        mBuffer.clear();
        mPixelBox = Ogre::PixelBox();
        // A size of zero differs from that of a visible window, which makes ensureTarget build a
        // new texture on the next pick.
        mWindowWidth = 0;
        mWindowHeight = 0;
    }

    // Runs after createTarget, because it needs the new texture and the window width stored there.
    void cSelectionBuffer::createDebugView()
    {
        mDebugMaterial = Ogre::MaterialManager::getSingleton().getDefaultSettings()->clone(DEBUG_MATERIAL, true, RESOURCE_GROUP);
        Ogre::Pass* pass = mDebugMaterial->getTechnique(0)->getPass(0);
        pass->setLightingEnabled(false);
        pass->createTextureUnitState()->setTexture(mTexture);

        Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
        mDebugOverlay = overlays.create(DEBUG_OVERLAY);
        Ogre::OverlayContainer* panel =
            static_cast<Ogre::OverlayContainer*>(overlays.createOverlayElement("Panel", DEBUG_PANEL));
        // The mode comes first, since the sizes that follow are read in its units. In a window
        // 1280 wide the panel's left edge lies at 1280 - 200 - 10 = 1070.
        panel->setMetricsMode(Ogre::GMM_PIXELS);
        panel->setDimensions(DEBUG_WIDTH, DEBUG_HEIGHT);
        panel->setPosition(Float(mWindowWidth) - DEBUG_WIDTH - DEBUG_MARGIN, DEBUG_MARGIN);
        panel->setMaterialName(DEBUG_MATERIAL, RESOURCE_GROUP);
        mDebugOverlay->add2D(panel);
        mDebugPanel = panel;
        setDebugVisible(mDebugVisible);
    }

    void cSelectionBuffer::destroyDebugView()
    {
        Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
        if (mDebugOverlay)
        {
            // The overlay lists the panel, so it goes before the panel is destroyed.
            overlays.destroy(mDebugOverlay);
            mDebugOverlay = nullptr;
        }
        if (mDebugPanel)
        {
            overlays.destroyOverlayElement(mDebugPanel);
            mDebugPanel = nullptr;
        }
        if (mDebugMaterial)
        {
            Ogre::MaterialManager::getSingleton().remove(mDebugMaterial);
            mDebugMaterial.reset();
        }
    }
}
