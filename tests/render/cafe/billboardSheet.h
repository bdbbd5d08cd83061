// What the render tests of billboards share: a sprite sheet (a 64 x 64
// texture of 2 x 2 flat cells, rows counted from the top, in an unlit
// material drawn from both sides without filtering, so that each frame shows
// one colour) and the window pixel a billboard is drawn at.
#pragma once

#include "Game/scene/cBillboardAnimation.h"
#include "core/tezEngine.h"
#include "scene/sceneCameraActor.h"
#include "scene/sceneScene.h"
#include "tezTestEngine.h"
#include "tezTestPixels.h"

#include <OgreCamera.h>
#include <OgreManualObject.h>
#include <OgreRenderWindow.h>

#include <OgreHardwarePixelBuffer.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>

namespace tez::test
{
    // The sheet's cells, row by row from the top: frame f shows cell f.
    inline const Color kSheetCells[4] = {Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1), Color(1, 1, 1, 1)};

    // The material _material over the texture _texture, made once.
    inline void makeSheetMaterial(const String& _material, const String& _texture)
    {
        if (Ogre::MaterialManager::getSingleton().resourceExists(_material, Ogre::RGN_DEFAULT))
            return;
        Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().createManual(
            _texture, Ogre::RGN_DEFAULT, Ogre::TEX_TYPE_2D, 64, 64, 0, Ogre::PF_BYTE_RGBA);
        texture->getBuffer()->blitFromMemory(
            paintImage(64, 64, [](int _x, int _y) { return kSheetCells[(_y / 32) * 2 + _x / 32]; }).getPixelBox());
        Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create(_material, Ogre::RGN_DEFAULT);
        Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
        pass->setLightingEnabled(false);
        pass->setCullingMode(Ogre::CULL_NONE);
        Ogre::TextureUnitState* unit = pass->createTextureUnitState(_texture);
        unit->setTextureFiltering(Ogre::TFO_NONE);
        unit->setTextureAddressingMode(Ogre::TextureUnitState::TAM_CLAMP);
    }

    // The window pixel a world point is drawn at through the scene's camera "Camera".
    inline Ogre::Vector2 pixelOf(const cScene& _scene, const Vector3& _world)
    {
        const Ogre::Camera& camera = *dynamic_cast<const cCameraActor*>(_scene.getActor("Camera"))->getCamera();
        const Vector3 p = camera.getProjectionMatrix() * camera.getViewMatrix() * _world;
        const Ogre::RenderWindow* window = cEngine::getInstance()->getRenderWindow();
        return Ogre::Vector2((p.x + 1) * 0.5f * window->getWidth(), (1 - p.y) * 0.5f * window->getHeight());
    }

    // The colour drawn at the middle of a billboard's quad after one more
    // frame, read into _pixels.
    inline Color colourAtMiddle(cTestEngine& _run, cWindowPixels& _pixels, const cScene& _scene,
                                const cBillboardAnimation& _animation)
    {
        EXPECT_TRUE(_run.frame());
        _pixels.read(cEngine::getInstance()->getRenderWindow(), true);
        const Ogre::Vector2 at = pixelOf(_scene, _animation.getObject()->getWorldBoundingBox(true).getCenter());
        return _pixels.pixel(int(at.x), int(at.y));
    }
}
