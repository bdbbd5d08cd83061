// What a window's last frame drew, counted alike on both sides of a rendered
// comparison so that bench/run-all.sh can tell when they drew different
// things: the shown entities whose bounds the camera sees, the batches and
// triangles the render system counted, and the distinct textures of the
// drawn objects' materials (in-view entities and objects made in code) and
// of any other draws the caller names (the engine's UI, which draws
// straight through the render system). Printed as
// "entities=<n> batches=<n> triangles=<n> textures=<n>".
#pragma once

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreManualObject.h>
#include <OgreMaterial.h>
#include <OgrePass.h>
#include <OgreRenderWindow.h>
#include <OgreSceneManager.h>
#include <OgreSubEntity.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>
#include <OgreViewport.h>
#include <cstdio>
#include <set>
#include <string>

struct sDrawnCounts
{
    int entities = 0;
    int batches = 0;
    int triangles = 0;
    int textures = 0;

    void print(const char* _program) const
    {
        std::printf("%s entities=%d batches=%d triangles=%d textures=%d\n", _program, entities, batches, triangles,
                    textures);
    }
};

namespace benchDrawn
{
    // The textures of every pass of the technique _material draws with.
    inline void addTextures(const Ogre::MaterialPtr& _material, std::set<std::string>& _textures)
    {
        if (!_material)
            return;
        const Ogre::Technique* technique = _material->getBestTechnique();
        if (!technique)
            return;
        for (const Ogre::Pass* pass : technique->getPasses())
            for (const Ogre::TextureUnitState* unit : pass->getTextureUnitStates())
                if (!unit->getTextureName().empty())
                    _textures.insert(unit->getTextureName());
    }

    inline bool inView(const Ogre::MovableObject& _object, const Ogre::Camera& _camera)
    {
        return _object.isInScene() && _object.isVisible() && _camera.isVisible(_object.getWorldBoundingBox(true));
    }

    // The counts of _window's last frame, seen through its first viewport's
    // camera; _otherTextures are the textures of draws outside the scene.
    inline sDrawnCounts count(Ogre::RenderWindow& _window, std::set<std::string> _otherTextures = {})
    {
        sDrawnCounts counts;
        const Ogre::RenderTarget::FrameStats& stats = _window.getStatistics();
        counts.batches = int(stats.batchCount);
        counts.triangles = int(stats.triangleCount);
        const Ogre::Camera& camera = *_window.getViewport(0)->getCamera();
        Ogre::SceneManager& manager = *camera.getSceneManager();
        for (const auto& each : manager.getMovableObjects("Entity"))
        {
            const auto& entity = static_cast<const Ogre::Entity&>(*each.second);
            if (!inView(entity, camera))
                continue;
            ++counts.entities;
            for (size_t i = 0; i < entity.getNumSubEntities(); ++i)
                addTextures(entity.getSubEntity(i)->getMaterial(), _otherTextures);
        }
        for (const auto& each : manager.getMovableObjects("ManualObject"))
        {
            auto& manual = static_cast<Ogre::ManualObject&>(*each.second);
            if (!inView(manual, camera))
                continue;
            for (Ogre::ManualObject::ManualObjectSection* section : manual.getSections())
                addTextures(section->getMaterial(), _otherTextures);
        }
        counts.textures = int(_otherTextures.size());
        return counts;
    }
}
