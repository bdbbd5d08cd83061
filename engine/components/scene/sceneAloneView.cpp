/*
 * Renders chosen scene objects, or the interface alone, into an off-screen texture and returns the
 * picture as one 0xRRGGBB value per pixel. Both entry points go through render, which saves and
 * clears the visibility flags of the objects it collects, marks the chosen ones with the single
 * flag the viewport accepts, draws, and puts flags and queue mode back before reading the pixels.
 * The result lives in a buffer that the next draw overwrites.
 */
#include "sceneAloneView.h"

#include "sceneHost.h"
#include "ui/uiSpriteManager.h"

#include <OgreCamera.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreMovableObject.h>
#include <OgreRenderTexture.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>

#include <atomic>

namespace tez
{
    namespace
    {
        // The only visibility flag the off-screen view draws.
        const Ogre::uint32 kAloneFlag = 1u << 29;

        // A texture name no other view holds.
        Ogre::String uniqueName()
        {
            static std::atomic<unsigned> next{0};
            return "AloneView" + std::to_string(next++);
        }
    }

    cAloneView::cAloneView(Int _width, Int _height) : mWidth(_width), mHeight(_height)
    {
        mTexture = Ogre::TextureManager::getSingleton().createManual(
            uniqueName(), Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME, Ogre::TEX_TYPE_2D,
            Ogre::uint(_width), Ogre::uint(_height), 0, Ogre::PF_BYTE_RGBA, Ogre::TU_RENDERTARGET);
        mTarget = mTexture->getBuffer()->getRenderTarget();
        // Left out of Ogre's automatic frame updates, so the target is drawn only when render
        // calls update.
        mTarget->setAutoUpdated(false);
        Ogre::Viewport* viewport = mTarget->addViewport(iSceneHost::getInstance()->getCamera());
        viewport->setVisibilityMask(kAloneFlag);
        viewport->setOverlaysEnabled(false);
        viewport->setSkiesEnabled(false);
        viewport->setShadowsEnabled(false);
        viewport->setBackgroundColour(Ogre::ColourValue(1, 0, 1, 1));
        mPixels.resize(size_t(_width) * size_t(_height) * 4);
        mColours.resize(size_t(_width) * size_t(_height));
    }

    cAloneView::~cAloneView()
    {
        // The texture manager keeps its own reference, so dropping mTexture alone would leave the
        // texture registered under its name.
        Ogre::TextureManager::getSingleton().remove(mTexture);
    }

    const std::vector<uint32_t>& cAloneView::draw(const tObjects& _objects)
    {
        return render(_objects, false);
    }

    const std::vector<uint32_t>& cAloneView::drawInterface()
    {
        return render({}, true);
    }

    const std::vector<uint32_t>& cAloneView::render(const tObjects& _objects, Bool _interface)
    {
        const tObjects all = sceneObjects();
        std::vector<Ogre::uint32> flags;
        flags.reserve(all.size());
        for (Ogre::MovableObject* object : all)
        {
            flags.push_back(object->getVisibilityFlags());
            object->setVisibilityFlags(0);
        }
        // Comes after the loop above, which would otherwise zero these flags again. Only objects
        // found by sceneObjects get their old flags back, so each one listed has to be among them.
        for (Ogre::MovableObject* object : _objects)
            object->setVisibilityFlags(kAloneFlag);
        Ogre::SceneManager* scene = iSceneHost::getInstance()->getSceneManager();
        const Ogre::SceneManager::SpecialCaseRenderQueueMode mode = scene->getSpecialCaseRenderQueueMode();
        if (!_interface)
        {
            // In exclude mode Ogre draws the queues that are not listed, which here keeps the
            // interface out of an object picture.
            scene->setSpecialCaseRenderQueueMode(Ogre::SceneManager::SCRQM_EXCLUDE);
            scene->addSpecialCaseRenderQueue(cSpriteManager::UI_RENDER_QUEUE);
        }
        mTarget->update(false);
        if (!_interface)
        {
            scene->removeSpecialCaseRenderQueue(cSpriteManager::UI_RENDER_QUEUE);
            scene->setSpecialCaseRenderQueueMode(mode);
        }
        for (size_t i = 0; i < all.size(); ++i)
            all[i]->setVisibilityFlags(flags[i]);

        const Ogre::PixelBox box(Ogre::uint32(mWidth), Ogre::uint32(mHeight), 1, Ogre::PF_BYTE_RGBA, mPixels.data());
        mTarget->copyContentsToMemory(box, box, Ogre::RenderTarget::FB_AUTO);
        for (size_t i = 0; i < mColours.size(); ++i)
        {
            // Bytes lie in the order R, G, B, A and alpha is dropped: an uncovered background
            // pixel of 255, 0, 255, 255 becomes 0xFF00FF.
            const uint8_t* pixel = &mPixels[i * 4];
            mColours[i] = uint32_t(pixel[0]) << 16 | uint32_t(pixel[1]) << 8 | pixel[2];
        }
        return mColours;
    }

    cAloneView::tObjects cAloneView::sceneObjects()
    {
        tObjects all;
        Ogre::SceneManager* scene = iSceneHost::getInstance()->getSceneManager();
        for (const auto& factory : Ogre::Root::getSingleton().getMovableObjectFactories())
        {
            // Particle systems keep their own flags throughout, as render neither clears nor
            // restores what is left out here.
            if (factory.first == "ParticleSystem")
                continue;
            for (const auto& entry : scene->getMovableObjects(factory.first))
                all.push_back(entry.second);
        }
        return all;
    }
}
