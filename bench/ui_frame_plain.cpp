// The bare-OGRE peer of ui_frame: the same N quads of 16 x 16 sharing one
// 64 x 64 texture (loaded from the same PNG file with the settings the
// engine loads a picture with) in a 1024 x 768 window with vsync off, four vertices a
// quad written into one dynamic, discardable vertex buffer over a static
// index buffer, and drawn with one material in one call.
// "moving" shifts the quads each frame like ui_frame does and rewrites them
// every frame; "still" keeps them in place and, by the third argument,
// rewrites them every frame ("rewrite") or writes them once and draws that
// buffer again ("once"). The allocator is tuned as the engine tunes it.
// Prints the mean frame time and the peak resident memory, then what the
// last frame drew.
//
// Usage: ui_frame_plain N moving|still [rewrite|once] [frames]. Needs a
// display (Xvfb).
#include "benchDrawnCounts.h"
#include "benchPeakMemory.h"
#include "benchPlainOgre.h"
#include "benchTile.h"

#include <OgreCamera.h>
#include <OgreHardwareBufferManager.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSimpleRenderable.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
    const float kWidth = float(cPlainOgre::WIDTH);
    const float kHeight = float(cPlainOgre::HEIGHT);
    const int kWarmupFrames = 60;

    struct sVertex
    {
        float x, y, z;
        Ogre::uint32 colour;
        float u, v;
    };

    // N textured quads in clip space, written into one dynamic buffer.
    class cQuads : public Ogre::SimpleRenderable
    {
    public:
        cQuads(int _count, const Ogre::MaterialPtr& _material) : mCount(_count)
        {
            mRenderOp.vertexData = new Ogre::VertexData();
            mRenderOp.vertexData->vertexStart = 0;
            mRenderOp.vertexData->vertexCount = size_t(_count) * 4;
            Ogre::VertexDeclaration* declaration = mRenderOp.vertexData->vertexDeclaration;
            declaration->addElement(0, offsetof(sVertex, x), Ogre::VET_FLOAT3, Ogre::VES_POSITION);
            declaration->addElement(0, offsetof(sVertex, colour), Ogre::VET_UBYTE4_NORM, Ogre::VES_DIFFUSE);
            declaration->addElement(0, offsetof(sVertex, u), Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES);
            Ogre::HardwareBufferManager& buffers = Ogre::HardwareBufferManager::getSingleton();
            mBuffer = buffers.createVertexBuffer(sizeof(sVertex), size_t(_count) * 4,
                                                 Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY_DISCARDABLE, false);
            mRenderOp.vertexData->vertexBufferBinding->setBinding(0, mBuffer);
            mRenderOp.operationType = Ogre::RenderOperation::OT_TRIANGLE_LIST;
            mRenderOp.useIndexes = true;
            mRenderOp.indexData = new Ogre::IndexData();
            mRenderOp.indexData->indexCount = size_t(_count) * 6;
            mRenderOp.indexData->indexBuffer = buffers.createIndexBuffer(
                Ogre::HardwareIndexBuffer::IT_32BIT, size_t(_count) * 6, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
            auto* index = static_cast<Ogre::uint32*>(mRenderOp.indexData->indexBuffer->lock(Ogre::HardwareBuffer::HBL_DISCARD));
            for (Ogre::uint32 quad = 0; quad < Ogre::uint32(_count); ++quad)
                for (Ogre::uint32 corner : {1, 3, 0, 1, 2, 3})
                    *index++ = quad * 4 + corner;
            mRenderOp.indexData->indexBuffer->unlock();
            setMaterial(_material);
            setUseIdentityProjection(true);
            setUseIdentityView(true);
            setRenderQueueGroup(100);
            mBox.setInfinite();
        }
        ~cQuads() override
        {
            delete mRenderOp.vertexData;
            delete mRenderOp.indexData;
        }

        void write(float _shift)
        {
            auto* out = static_cast<sVertex*>(mBuffer->lock(Ogre::HardwareBuffer::HBL_DISCARD));
            // Top-left, top-right, bottom-right, bottom-left.
            const float cornersX[4] = {0, 1, 1, 0};
            const float cornersY[4] = {0, 0, 1, 1};
            for (int i = 0; i < mCount; ++i)
            {
                const float left = float(8 + (i * 37) % 1008) + _shift - 8;
                const float top = float(8 + (i * 53) % 752) - 8;
                for (int k = 0; k < 4; ++k)
                {
                    sVertex& vertex = *out++;
                    vertex.x = (left + cornersX[k] * 16) * 2 / kWidth - 1;
                    vertex.y = 1 - (top + cornersY[k] * 16) * 2 / kHeight;
                    vertex.z = 0;
                    vertex.colour = 0xFFFFFFFF;
                    vertex.u = cornersX[k];
                    vertex.v = cornersY[k];
                }
            }
            mBuffer->unlock();
        }

        Ogre::Real getSquaredViewDepth(const Ogre::Camera*) const override { return 0; }
        Ogre::Real getBoundingRadius() const override { return 0; }

    private:
        int mCount;
        Ogre::HardwareVertexBufferSharedPtr mBuffer;
    };

    // The tile from its file in a temporary folder, loaded as the engine
    // loads a picture: 2D, no mipmaps, gamma 1, the file's pixel format.
    Ogre::TexturePtr loadTile(const std::string& _folder)
    {
        benchSaveTile(_folder, Ogre::RGN_DEFAULT);
        return Ogre::TextureManager::getSingleton().load(kBenchTileName, Ogre::RGN_DEFAULT, Ogre::TEX_TYPE_2D, 0,
                                                         1.0f, Ogre::PF_UNKNOWN, false);
    }

    Ogre::MaterialPtr makeMaterial(const Ogre::TexturePtr& _texture)
    {
        Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create("plain_quads", Ogre::RGN_DEFAULT);
        Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
        pass->setLightingEnabled(false);
        pass->setDepthCheckEnabled(false);
        pass->setDepthWriteEnabled(false);
        pass->setCullingMode(Ogre::CULL_NONE);
        pass->setSceneBlending(Ogre::SBT_TRANSPARENT_ALPHA);
        pass->setVertexColourTracking(Ogre::TVC_DIFFUSE);
        Ogre::TextureUnitState* unit = pass->createTextureUnitState();
        unit->setTexture(_texture);
        unit->setTextureAddressingMode(Ogre::TextureUnitState::TAM_CLAMP);
        unit->setTextureFiltering(Ogre::FO_LINEAR, Ogre::FO_LINEAR, Ogre::FO_NONE);
        material->load();
        return material;
    }
}

int main(int _argc, char** _argv)
{
    if (_argc < 3)
    {
        std::fprintf(stderr, "usage: ui_frame_plain N moving|still [rewrite|once] [frames]\n");
        return 2;
    }
    const int count = std::atoi(_argv[1]);
    const bool moving = std::string(_argv[2]) == "moving";
    const bool once = !moving && _argc > 3 && std::string(_argv[3]) == "once";
    const int frames = _argc > 4 ? std::atoi(_argv[4]) : 300;
    if (!std::getenv("DISPLAY"))
    {
        std::fprintf(stderr, "ui_frame_plain: needs a display\n");
        return 1;
    }

    cPlainOgre ogre("ui_frame_plain");
    Ogre::SceneManager* manager = ogre.root().createSceneManager();
    Ogre::Camera* camera = manager->createCamera("Plain");
    manager->getRootSceneNode()->attachObject(camera);
    Ogre::Viewport* viewport = ogre.window()->addViewport(camera);
    viewport->setBackgroundColour(Ogre::ColourValue(0.231f, 0.165f, 0.125f));

    char folder[] = "/tmp/ui_frame_plain_XXXXXX";
    if (!mkdtemp(folder))
    {
        std::perror("ui_frame_plain: mkdtemp");
        return 1;
    }
    Ogre::TexturePtr tile = loadTile(folder);
    cQuads quads(count, makeMaterial(tile));
    manager->getRootSceneNode()->attachObject(&quads);

    ogre.focus();
    int frame = 0;
    auto step = [&]() {
        if (!once || frame == 0)
            quads.write(moving ? float(frame % 8) : 0.0f);
        ogre.root().renderOneFrame(1.0f / 60);
        ++frame;
    };
    for (int i = 0; i < kWarmupFrames; ++i)
        step();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i)
        step();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("plain n=%d mode=%s strategy=%s ms=%.4f peak_mb=%.1f\n", count, moving ? "moving" : "still",
                once ? "once" : "rewrite", seconds * 1000 / frames, benchPeakMegabytes());

    // The quads are neither entities nor objects made in code: their
    // material's textures are named.
    std::set<std::string> textures;
    benchDrawn::addTextures(quads.getMaterial(), textures);
    benchDrawn::count(*ogre.window(), textures).print("plain");
    std::fflush(stdout);

    manager->getRootSceneNode()->detachObject(&quads);
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    return 0;
}
