// The bare-OGRE peer of ui_frame: the same N quads of 16 x 16 sharing one
// 64 x 64 texture in a 1024 x 768 window with vsync off, written every frame
// into one dynamic, discardable vertex buffer and drawn with one material in
// one call. "moving" shifts the quads each frame like ui_frame does; "still"
// writes the same quads every frame.
//
// Usage: ui_frame_plain N moving|still [frames]. Needs a display (Xvfb).
#include <OgreCamera.h>
#include <OgreHardwareBufferManager.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSimpleRenderable.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
    const int kWidth = 1024;
    const int kHeight = 768;
    const int kWarmupFrames = 60;

    struct sVertex
    {
        float x, y, z;
        Ogre::uint32 colour;
        float u, v;
    };

    // N textured quads in clip space, rewritten into one dynamic buffer.
    class cQuads : public Ogre::SimpleRenderable
    {
    public:
        cQuads(int _count, const Ogre::MaterialPtr& _material) : mCount(_count)
        {
            mRenderOp.vertexData = new Ogre::VertexData();
            mRenderOp.vertexData->vertexStart = 0;
            mRenderOp.vertexData->vertexCount = size_t(_count) * 6;
            Ogre::VertexDeclaration* declaration = mRenderOp.vertexData->vertexDeclaration;
            declaration->addElement(0, offsetof(sVertex, x), Ogre::VET_FLOAT3, Ogre::VES_POSITION);
            declaration->addElement(0, offsetof(sVertex, colour), Ogre::VET_UBYTE4_NORM, Ogre::VES_DIFFUSE);
            declaration->addElement(0, offsetof(sVertex, u), Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES);
            mBuffer = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
                sizeof(sVertex), size_t(_count) * 6, Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY_DISCARDABLE,
                false);
            mRenderOp.vertexData->vertexBufferBinding->setBinding(0, mBuffer);
            mRenderOp.operationType = Ogre::RenderOperation::OT_TRIANGLE_LIST;
            mRenderOp.useIndexes = false;
            setMaterial(_material);
            setUseIdentityProjection(true);
            setUseIdentityView(true);
            setRenderQueueGroup(100);
            mBox.setInfinite();
        }
        ~cQuads() override { delete mRenderOp.vertexData; }

        void write(float _shift)
        {
            auto* out = static_cast<sVertex*>(mBuffer->lock(Ogre::HardwareBuffer::HBL_DISCARD));
            const float cornersX[6] = {1, 0, 0, 1, 1, 0};
            const float cornersY[6] = {0, 1, 0, 0, 1, 1};
            for (int i = 0; i < mCount; ++i)
            {
                const float left = float(8 + (i * 37) % 1008) + _shift - 8;
                const float top = float(8 + (i * 53) % 752) - 8;
                for (int k = 0; k < 6; ++k)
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

    Ogre::TexturePtr makeTile()
    {
        Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().createManual(
            "plain_tile", Ogre::RGN_DEFAULT, Ogre::TEX_TYPE_2D, 64, 64, 0, Ogre::PF_BYTE_RGBA);
        std::vector<Ogre::uint8> pixels(64 * 64 * 4);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
            {
                const int dx = x - 32, dy = y - 32;
                Ogre::uint8* p = &pixels[size_t(y * 64 + x) * 4];
                p[0] = 196;
                p[1] = Ogre::uint8(120 + y);
                p[2] = 64;
                p[3] = dx * dx + dy * dy < 30 * 30 ? 255 : 0;
            }
        texture->getBuffer()->blitFromMemory(Ogre::PixelBox(64, 64, 1, Ogre::PF_BYTE_RGBA, pixels.data()));
        return texture;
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

    void giveFocus(Ogre::RenderWindow* _window)
    {
        unsigned long window = 0;
        _window->getCustomAttribute("WINDOW", &window);
        const std::string command = "xdotool windowfocus --sync " + std::to_string(window) + " >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0)
            std::fprintf(stderr, "ui_frame_plain: could not focus the window\n");
    }
}

int main(int _argc, char** _argv)
{
    if (_argc < 3)
    {
        std::fprintf(stderr, "usage: ui_frame_plain N moving|still [frames]\n");
        return 2;
    }
    const int count = std::atoi(_argv[1]);
    const bool moving = std::string(_argv[2]) == "moving";
    const int frames = _argc > 3 ? std::atoi(_argv[3]) : 300;
    if (!std::getenv("DISPLAY"))
    {
        std::fprintf(stderr, "ui_frame_plain: needs a display\n");
        return 1;
    }

    Ogre::LogManager log;
    log.createLog("/tmp/ui_frame_plain.log", true, false, true);
    Ogre::Root root("", "", "");
    root.loadPlugin(TEZ_OGRE_PLUGIN_DIR "/RenderSystem_GL");
    root.setRenderSystem(root.getAvailableRenderers().front());
    root.initialise(false);
    Ogre::NameValuePairList options{{"vsync", "false"}};
    Ogre::RenderWindow* window = root.createRenderWindow("plain", kWidth, kHeight, false, &options);
    Ogre::SceneManager* manager = root.createSceneManager();
    Ogre::Camera* camera = manager->createCamera("Plain");
    manager->getRootSceneNode()->attachObject(camera);
    Ogre::Viewport* viewport = window->addViewport(camera);
    viewport->setBackgroundColour(Ogre::ColourValue(0.231f, 0.165f, 0.125f));

    Ogre::TexturePtr tile = makeTile();
    cQuads quads(count, makeMaterial(tile));
    manager->getRootSceneNode()->attachObject(&quads);

    giveFocus(window);
    int frame = 0;
    auto step = [&]() {
        quads.write(moving ? float(frame % 8) : 0.0f);
        root.renderOneFrame(1.0f / 60);
        ++frame;
    };
    for (int i = 0; i < kWarmupFrames; ++i)
        step();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i)
        step();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("plain n=%d mode=%s ms=%.4f\n", count, moving ? "moving" : "still", seconds * 1000 / frames);

    manager->getRootSceneNode()->detachObject(&quads);
    return 0;
}
