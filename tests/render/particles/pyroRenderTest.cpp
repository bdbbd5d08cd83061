// Particle effects drawn by the running engine: in UI depth order inside a
// background panel, a run of 512 quads through the device with additive and
// alpha blending, an auto-killed effect that goes away, a file shared by two
// controls, and the game's generated effects (screenshots).
#include "pyroRenderFixture.h"
#include "Base/tOwnedView.h"
#include "scene/particles/pyroEffect.h"
#include "scene/particles/pyroImageDecoder.h"
#include "scene/particles/pyroResource.h"
#include "scene/particles/pyroResourceManager.h"
#include "scene/particles/pyroRoot.h"
#include "tezTestDiscard.h"
#include "tezTestUi.h"
#include "ui/uiComponentUI.h"
#include "ui/views/uiBack.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>

namespace tez::test
{
    using namespace PyroParticles;

    namespace
    {
        class PyroRender : public cPyroRenderTest
        {
        };

        const Color RED(1, 0, 0, 1);
        const Color GREEN(0, 1, 0, 1);
        const Color BLUE(0, 0, 1, 1);

        // A control that draws a grid of 32 x 16 quads of 8 units (512 in one
        // run) from (_x, _y) through the device, tinted (0.5, 0, 0, 0.5).
        class cQuadRun : public cControl, public iSelfRenderable
        {
        public:
            // _texture is kept as a reference, so it must outlive the control.
            cQuadRun(bool _additive, float _x, float _y, PyroGraphics::ITexture& _texture)
                : cControl(nullptr), mAdditive(_additive), mX(_x), mY(_y), mTexture(_texture)
            {
            }

            // Hands out an otherwise default sprite that names this control as its renderer, which
            // leaves the drawing to render().
            void makeSprite(sSpriteElement& _sprite, UInt, Float) override
            {
                _sprite = sSpriteElement();
                _sprite.selfRenderable = this;
            }

            // Sets the blending and the texture, fills the library's staging vertices and draws
            // them in one call. Source alpha weighs the tint's red of 0.5 by 0.5, so a quad brings
            // 0.25 of red to the screen in both modes. They differ in the ground, which additive
            // blending keeps whole and alpha blending halves.
            void render() override
            {
                cPyroLibrary& library = *cPyroRoot::getInstance()->getLibrary();
                PyroGraphics::IDevice& device = *cPyroRoot::getInstance()->getDevice();
                device.setBlendFunction(PyroGraphics::BLEND_SOURCE_ALPHA,
                                        mAdditive ? PyroGraphics::BLEND_ONE : PyroGraphics::BLEND_ONE_MINUS_SOURCE_ALPHA);
                device.setTexture(0, &mTexture);
                const uint32_t colour = device.convertColour(sColour{0.5f, 0, 0, 0.5f});
                PyroGraphics::sParticleVertex* vertex = library.getStaging();
                for (int q = 0; q < 512; ++q)
                {
                    // The quads run row by row: q = 33 is column 1, row 1, at (mX + 8, mY + 8),
                    // and the last, q = 511, is column 31, row 15.
                    const float x = mX + float(q % 32) * 8, y = mY + float(q / 32) * 8;
                    const float cornerX[4] = {x, x + 8, x + 8, x};
                    const float cornerY[4] = {y, y, y + 8, y + 8};
                    // The corners go round from the top left by way of the top right. So u is 1 at
                    // corners 1 and 2, the right side, and v is 1 at corners 2 and 3, the lower
                    // side. The pointer moves on with each corner, to 2048 vertices in the end.
                    for (int i = 0; i < 4; ++i, ++vertex)
                        *vertex = {cornerX[i], cornerY[i], -1, colour, float(i == 1 || i == 2), float(i >= 2)};
                }
                // The count is in quads, not in vertices.
                library.drawStaged(512);
            }

        protected:
            // Being protected, the destructor rules out a quad run on the stack or a plain delete
            // in a test; the tests end theirs with discardNow.
            ~cQuadRun() override = default;

        private:
            bool mAdditive;
            float mX, mY;
            PyroGraphics::ITexture& mTexture;
        };

        // A shown, enabled effect control playing _file at (_x, _y).
        cPyroEffect* effectAt(const std::string& _file, int _x, int _y, const std::string& _more = "")
        {
            // Discarded here when the file fails to load.
            tOwnedView<cPyroEffect> effect(new cPyroEffect(nullptr, ""));
            // _more goes into the element as written, so it must be whole attributes such as
            // LiveTime='0.5'.
            effect->loadXML(layout("<Effect PyroFile='" + _file + "' Position='" + std::to_string(_x) + " " +
                                   std::to_string(_y) + "' Visible='1' Enable='1' " + _more + "/>")
                                .get());
            // From here the caller answers for the control, and ends it with discardNow unless the
            // effect goes away by itself.
            return effect.release();
        }
    }

    // Three overlapping things get the depths 1, 2 and 3, with the particle in the middle and
    // coming from another element than the pictures. The colour at chosen pixels then tells which
    // one lies on top.
    TEST_F(PyroRender, aBackPyroIsDrawnInDepthOrderBetweenTwoPictures)
    {
        if (!isStarted())
            return;
        const std::unique_ptr<cXml> xml = layout(
            "<Panel Visible='1' Enable='1'>"
            "<Background>"
            "<Under Position='512 384' Size='400 400' Color='FF0000FF' Deep='1' Visible='1'/>"
            "<Over Position='512 384' Size='60 60' Color='FF00FF00' Deep='3' Visible='1'/>"
            "</Background>"
            "<BackPyro><Effect PyroFile='test/solid.pyro' Position='512 384' Deep='2' Visible='1' Enable='1'/>"
            "</BackPyro></Panel>");
        cBack* panel = new cBack(nullptr);
        panel->loadXML(xml.get());
        // The two pictures and the effect end up in one collection of the panel, though they come
        // from two elements.
        ASSERT_EQ(3u, panel->getBackViews().size());
        // The kit takes frames in pairs, so three frames hold at least one whole step for it.
        for (int i = 0; i < 3; ++i)
            frame();
        renderAndRead();
        saveScreenshot("particles_depth_order.png");
        EXPECT_TRUE(nearColour(GREEN, pixel(512, 384))) << "the picture of depth 3 lies over the particle";
        // The particle reaches 100 pixels from its centre. At 60 to the right the green picture
        // has ended and the particle has not; at 90 above it is still inside; at 150 to the right
        // it has ended and the blue shows.
        EXPECT_TRUE(nearColour(RED, pixel(512 + 60, 384))) << "the particle of depth 2 lies over the picture";
        EXPECT_TRUE(nearColour(RED, pixel(512, 384 - 90)));
        EXPECT_TRUE(nearColour(BLUE, pixel(512 + 150, 384))) << "beyond the particle, the picture of depth 1";
        discardNow(panel);
    }

    TEST_F(PyroRender, aBackPyroWithUseOffsetMovesItsPositionIntoItsOffset)
    {
        if (!isStarted())
            return;
        const std::unique_ptr<cXml> xml = layout(
            "<Panel><BackPyro><Effect PyroFile='test/solid.pyro' UseOffset='1' Position='100 50'/></BackPyro></Panel>");
        cBack* panel = new cBack(nullptr);
        panel->loadXML(xml.get());
        ASSERT_EQ(1u, panel->getBackViews().size());
        // The one view comes from the Effect element, which is what the cast relies on.
        auto* effect = static_cast<cPyroEffect*>(*panel->getBackViews().begin());
        EXPECT_EQ(0.0f, effect->getPosition().x);
        EXPECT_EQ(0.0f, effect->getPosition().y);
        EXPECT_EQ(100.0f, effect->getOffset().x);
        EXPECT_EQ(50.0f, effect->getOffset().y);
        // The XML sets neither Visible nor Enable and nothing here calls start(), so the playing
        // comes from loading the panel.
        EXPECT_TRUE(effect->isPlaying()) << "a panel starts its effects at once";
        discardNow(panel);
    }

    // Draws the same run of quads twice, once in each blending mode, and compares pixels with
    // values worked out from the ground colour. The quads bypass effects and files, so what is
    // tested is the device and the staging buffer.
    TEST_F(PyroRender, theDeviceDrawsA512QuadRunAdditivelyAndByAlpha)
    {
        if (!isStarted())
            return;
        // Full white leaves the tint of the vertices as it is, so the expected colours follow from
        // the tint alone. The bitmap only points at these bytes, which must therefore exist until
        // createTexture has returned.
        const std::vector<uint8_t> white(8 * 8 * 4, 0xFF);
        PyroGraphics::CBitmap bitmap;
        bitmap.pixels = white.data();
        bitmap.width = bitmap.height = 8;
        std::unique_ptr<PyroGraphics::ITexture> texture;
        ASSERT_EQ(0, cPyroRoot::getInstance()->getDevice()->createTexture(texture, bitmap));

        // The second run starts 500 pixels to the right of the first, so adding 500 to x finds the
        // same quad in the other mode.
        cQuadRun* additive = new cQuadRun(true, 100, 100, *texture);
        cQuadRun* alpha = new cQuadRun(false, 600, 100, *texture);
        for (cQuadRun* run : {additive, alpha})
        {
            run->show();
            run->enable();
        }
        for (int i = 0; i < 2; ++i)
            frame();
        renderAndRead();
        saveScreenshot("particles_quad_runs.png");
        // This spot lies below both runs, which end at y = 228, so it shows the bare background.
        const Color ground = pixel(500, 500);
        // The centres of the first and the last quad, (104, 104) and (352, 224). A run cut short
        // would miss the second.
        for (const auto& spot : {std::make_pair(104, 104), std::make_pair(100 + 31 * 8 + 4, 100 + 15 * 8 + 4)})
        {
            const Color added = pixel(spot.first, spot.second);
            // The sum is capped at 1, as the window's colours are.
            EXPECT_TRUE(nearColour(Color(std::min(1.0f, ground.r + 0.25f), ground.g, ground.b, 1), added))
                << "additive quad at " << spot.first << ", " << spot.second;
            const Color blended = pixel(spot.first + 500, spot.second);
            // With a ground red of 0.2, for example, the result is 0.25 + 0.2 * 0.5 = 0.35; green
            // and blue are just halved.
            EXPECT_TRUE(nearColour(Color(0.25f + ground.r * 0.5f, ground.g * 0.5f, ground.b * 0.5f, 1), blended))
                << "alpha-blended quad at " << spot.first + 500 << ", " << spot.second;
        }
        // The run ends at x = 100 + 256 = 356, so x = 360 is just past it.
        EXPECT_TRUE(nearColour(ground, pixel(100 + 32 * 8 + 4, 104))) << "nothing beyond the run";
        // Both controls refer to the texture, so they go before it leaves scope.
        discardNow(additive);
        discardNow(alpha);
    }

    TEST_F(PyroRender, anAutoKilledEffectIsGoneAfterItsLiveTime)
    {
        if (!isStarted())
            return;
        cPyroEffect* effect = effectAt(SOLID_EFFECT, 300, 300, "LiveTime='0.5'");
        effect->start(true, 0, nullptr, nullptr);
        // Frames of 1/60 s are handed to the kit in pairs (the time delta is 0.017 s).
        frame();
        frame();
        renderAndRead();
        EXPECT_TRUE(nearColour(RED, pixel(300, 300))) << "playing";
        // The two frames already run count towards the live time.
        int frames = 2;
        // The effect may be destroyed during any frame, so the loop asks by address and does not
        // touch it. The limit of 300 frames, 5 s, ends the test if it never goes.
        while (alive(effect) && frames < 300)
        {
            frame();
            ++frames;
        }
        EXPECT_FALSE(alive(effect)) << "still there after 5 s";
        // 0.5 s is 30 frames of 1/60 s. As the kit steps by two frames, running one step over
        // gives 32, the upper bound.
        EXPECT_GE(frames, 29) << "gone before its live time";
        EXPECT_LE(frames, 32);
        renderAndRead();
        EXPECT_FALSE(nearColour(RED, pixel(300, 300))) << "nothing drawn once it is gone";
    }

    // Both controls have an instance of their own, while the log holds a single load line for the
    // file they share.
    TEST_F(PyroRender, twoControlsNamingOneFileLoadItOnce)
    {
        if (!isStarted())
            return;
        cPyroEffect* first = effectAt(SOLID_EFFECT, 100, 100);
        cPyroEffect* second = effectAt(SOLID_EFFECT, 400, 100);
        EXPECT_TRUE(first->hasInstance());
        EXPECT_TRUE(second->hasInstance());
        EXPECT_EQ(1, logCount("Load pyro from file: test/solid.pyro"));
        discardNow(first);
        discardNow(second);
    }

    TEST_F(PyroRender, theResourceIsTheKitsFileInputOnItsStream)
    {
        if (!isStarted())
            return;
        // The group "GameData" takes in the per-user folder, where SetUp wrote the file. The
        // manager hands out its general resource type, hence the cast.
        const PyroResourcePtr resource = std::static_pointer_cast<cPyroResource>(
            cPyroResourceManager::getInstance()->load(SOLID_EFFECT, "GameData"));
        ASSERT_TRUE(resource->isLoaded());
        const size_t size = resource->getSize();
        EXPECT_GT(size, 72u);
        // An offset from the end counts backwards: 0 gives the size itself and 4 gives size - 4.
        EXPECT_EQ(size, resource->seek(0, PyroParticles::IPyroFileIO::SEEK_FROM_END));
        EXPECT_EQ(size - 4, resource->seek(4, PyroParticles::IPyroFileIO::SEEK_FROM_END));
        EXPECT_EQ(4u, resource->seek(4, PyroParticles::IPyroFileIO::SEEK_FROM_START));
        // This depends on the seek before it: from position 4, two further is 6.
        EXPECT_EQ(6u, resource->seek(2, PyroParticles::IPyroFileIO::SEEK_FROM_CURRENT));
        // The result is 0 and the position is the start again, as the read below shows by finding
        // the file's first four bytes.
        EXPECT_EQ(0u, resource->seek(9, 3)) << "an unknown origin";
        uint8_t id[4] = {};
        EXPECT_EQ(4u, resource->read(id, 4));
        EXPECT_EQ(0, std::memcmp(id, "PYRO", 4));
        // The resource is for input, so a write takes no bytes.
        EXPECT_EQ(0u, resource->write(id, 4));
        EXPECT_NE(nullptr, resource->createEmitterInstance());
    }

    TEST_F(PyroRender, embeddedPngsDecodeToA8R8G8B8PixelsOfTheirOwnSize)
    {
        if (!isStarted())
            return;
        const std::vector<uint8_t> png = {
            0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
            0x00, 0x08, 0x00, 0x00, 0x00, 0x08, 0x08, 0x06, 0x00, 0x00, 0x00, 0xc4, 0x0f, 0xbe, 0x8b, 0x00, 0x00, 0x00,
            0x0f, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0xf8, 0x4f, 0x00, 0x30, 0x8c, 0x0c, 0x05, 0x00, 0x84, 0xb5,
            0xff, 0x01, 0xcd, 0x39, 0x65, 0xc7, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
        cPyroImageDecoder decoder;
        PyroParticles::sDecodedBitmap bitmap;
        decoder.decode(png.data(), png.size(), {8, 8}, bitmap);
        EXPECT_EQ(8u, bitmap.width);
        EXPECT_EQ(8u, bitmap.height);
        // Four bytes to a pixel, 256 in all, with no padding between rows.
        ASSERT_EQ(8u * 8 * 4, bitmap.pixels.size());
        EXPECT_EQ(std::vector<uint8_t>(4, 0xFF), std::vector<uint8_t>(bitmap.pixels.begin(), bitmap.pixels.begin() + 4));
        const std::vector<uint8_t> garbage(40, 3);
        // Forty equal bytes have no PNG signature, so the decoder must throw; the type of the
        // exception is left open.
        EXPECT_ANY_THROW(decoder.decode(garbage.data(), garbage.size(), {}, bitmap));
    }

    TEST_F(PyroRender, aPictureThatIsNoPowerOfTwoIsLoggedAndDrawnAllTheSame)
    {
        if (!isStarted())
            return;
        cPyroEffect* effect = effectAt(WIDE_EFFECT, 512, 384);
        effect->start(false, 0, nullptr, nullptr);
        // Checked before any frame has run, so the message has to come from loading or starting
        // the effect. A width of 100 is enough to cause it, though 64 is a power of two.
        EXPECT_EQ(1, logCount("Error: Texture in pyro file has none power of two size. Texture size is: 100x64"));
        for (int i = 0; i < 3; ++i)
            frame();
        renderAndRead();
        EXPECT_TRUE(nearColour(RED, pixel(512, 384)));
        discardNow(effect);
    }

    TEST_F(PyroRender, aMissingOrBrokenFileFailsUnderTheErrorConvention)
    {
        if (!isStarted())
            return;
        try
        {
            // The control is discarded inside effectAt when loading throws, so there is nothing to
            // clean up here. FAIL is reached only if no error came.
            effectAt("test/missing.pyro", 0, 0);
            FAIL() << "no error";
        }
        catch (const String& _trace)
        {
            // The error is a String that carries a trace of functions. The signature is searched
            // for as text, so its spacing and parameter name must match exactly.
            EXPECT_NE(std::string::npos, _trace.find("void cPyroEffect::loadXML( iXml* xml_doc )")) << _trace;
        }
    }

    TEST_F(PyroRender, theGeneratedEffectsPlay)
    {
        if (!isStarted())
            return;
        // One effect file, the height at which it is placed, and how long it plays before its
        // picture is taken, as the effects differ in how soon they show something.
        struct sCase
        {
            const char* file;
            int y;
            Float seconds;
        };
        const sCase cases[] = {
            {"effects/level_up.pyro", 384, 0.35f},   {"effects/coffee_steam.pyro", 560, 3.0f},
            {"effects/money_sparkle.pyro", 384, 1.0f}, {"effects/hearts.pyro", 520, 2.5f},
            {"effects/dust_puff.pyro", 420, 0.35f},
        };
        for (const sCase& each : cases)
        {
            // The ground is read before the effect exists, and anew for each case, at the place
            // where the effect will be.
            renderAndRead();
            const Color ground = pixel(512, each.y);
            cPyroEffect* effect = effectAt(each.file, 512, each.y);
            effect->start(false, 0, nullptr, nullptr);
            for (Float t = 0; t < each.seconds; t += 1.0f / 60)
                frame();
            renderAndRead();
            // Drops the 8 characters of "effects/", and the next line the 5 of ".pyro", so the
            // first case is saved as "particles_level_up.png".
            const std::string name = std::string(each.file).substr(8);
            saveScreenshot("particles_" + name.substr(0, name.size() - 5) + ".png");
            // Samples every fourth pixel of a 300 x 200 area, 75 x 50 = 3750 points, reaching 150
            // above the effect's place and 50 below it. More than 20 must differ from the ground,
            // which proves that something is drawn without fixing its look.
            int changed = 0;
            for (int y = each.y - 150; y < each.y + 50; y += 4)
                for (int x = 362; x < 662; x += 4)
                    if (!nearColour(ground, pixel(x, y), 0.05f))
                        ++changed;
            EXPECT_GT(changed, 20) << each.file << " shows too little";
            discardNow(effect);
        }
    }

    TEST_F(PyroRender, anEffectAliveAtShutDownLetsGoOfItsInstanceBeforeTheKitGoes)
    {
        if (!isStarted())
            return;
        cPyroEffect* effect = effectAt(SOLID_EFFECT, 512, 384);
        effect->start(false, 0, nullptr, nullptr);
        for (int i = 0; i < 3; ++i)
            frame();
        // Shuts the engine down inside the test while the control still exists, so that its state
        // can be looked at afterwards.
        mRun.shutdown();
        // The control has dropped its instance although nobody discarded it.
        EXPECT_FALSE(effect->hasInstance());
        EXPECT_EQ(nullptr, cPyroRoot::getInstance());
        const int shutdown = logCount("-*- Shutdown Pyro -*-");
        EXPECT_EQ(1, shutdown);
        // The control outlives the kit and the rendering library.
        effect->render();
        // Discarding must work without the kit as well.
        discardNow(effect);
    }

    // The same fixture with a constants file of its own that sets no_pyro, written before the
    // engine starts and reads it.
    class PyroSwitchedOff : public cPyroRenderTest
    {
    protected:
        PyroSwitchedOff()
            : cPyroRenderTest("<main><graph back_color='0.231 0.165 0.125'/><ui no_pyro='true'/></main>")
        {
        }
    };

    TEST_F(PyroSwitchedOff, withNoPyroNothingIsDrawnAndNoErrorIsLogged)
    {
        if (!isStarted())
            return;
        // Fatal, because the checks below mean nothing unless the switch has reached the UI
        // component.
        ASSERT_TRUE(mGame.getComponentUI()->isNoPyro());
        // The second element names a file that does not exist. With particles switched on that is
        // an error, so a quiet load shows that the file is not even asked for.
        const std::unique_ptr<cXml> xml = layout(
            "<Panel Visible='1' Enable='1'><BackPyro>"
            "<Effect PyroFile='test/solid.pyro' Position='512 384' Visible='1' Enable='1' LiveTime='1'/>"
            "<Missing PyroFile='test/missing.pyro' Position='512 384' Visible='1' Enable='1'/>"
            "</BackPyro></Panel>");
        cBack* panel = new cBack(nullptr);
        panel->loadXML(xml.get());
        ASSERT_EQ(2u, panel->getBackViews().size()) << "the controls exist without instances";
        // The controls are made all the same, so panels keep their views, but they hold nothing to
        // play.
        for (cView* view : panel->getBackViews())
            EXPECT_FALSE(static_cast<cPyroEffect*>(view)->hasInstance());
        for (int i = 0; i < 5; ++i)
            frame();
        renderAndRead();
        EXPECT_FALSE(nearColour(RED, pixel(512, 384)));
        EXPECT_EQ(0, logCount("Load pyro from file"));
        // Counts the word in any line of the run's log, so an error from another part of the
        // engine fails this too.
        EXPECT_EQ(0, logCount("Error"));
        discardNow(panel);
    }
}
