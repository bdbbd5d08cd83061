// The material switcher of the selection pass on the real render system:
// the colours it gives out, one per renderable drawn, the records they name,
// the clones it makes when a render draws more than ever, and renderables
// that carry no pick record.
#include "scene/picking/selectionBuffer/pickMaterialSwitcher.h"
#include "scene/scenePickInfo.h"
#include "tezTestEngine.h"

#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreRenderable.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <OgreTextureUnitState.h>
#include <deque>
#include <gtest/gtest.h>

using namespace tez;
using namespace tez::test;

namespace
{
    // Just enough of a renderable to be asked for: a material and a user value.
    class cFakeRenderable : public Ogre::Renderable
    {
    public:
        explicit cFakeRenderable(const Ogre::Any& _value, Ogre::MaterialPtr _material = Ogre::MaterialPtr())
            : mMaterial(std::move(_material))
        {
            getUserObjectBindings().setUserAny(_value);
        }

        const Ogre::MaterialPtr& getMaterial() const override { return mMaterial; }
        void getRenderOperation(Ogre::RenderOperation&) override {}
        void getWorldTransforms(Ogre::Matrix4* _transform) const override { *_transform = Ogre::Matrix4::IDENTITY; }
        Ogre::Real getSquaredViewDepth(const Ogre::Camera*) const override { return 0; }
        const Ogre::LightList& getLights() const override { return mLights; }

    private:
        Ogre::MaterialPtr mMaterial;
        Ogre::LightList mLights;
    };

    // The colour with the 24-bit number _number (red high, blue low), opaque.
    Color colourNumber(uint32_t _number)
    {
        return Color(Float(_number >> 16) / 255, Float((_number >> 8) & 0xFF) / 255, Float(_number & 0xFF) / 255, 1);
    }

    class MaterialSwitcher : public cEngineTest
    {
    protected:
        MaterialSwitcher() : cEngineTest("Talvory/MaterialSwitcherTest") {}

        void SetUp() override
        {
            cEngineTest::SetUp();
            if (!isStarted())
                return;
            mSwitcher = std::make_unique<cMaterialSwitcher>();
            mSwitcher->initialize();
        }

        void TearDown() override
        {
            if (mSwitcher)
                mSwitcher->release();
            mSwitcher.reset();
            cEngineTest::TearDown();
        }

        // Asks the switcher for the technique of _renderable, as a render does.
        Ogre::Technique* draw(const cFakeRenderable& _renderable)
        {
            Ogre::Material* own = _renderable.getMaterial().get();
            return mSwitcher->handleSchemeNotFound(0, "aa", own, 0, &_renderable);
        }

        std::unique_ptr<cMaterialSwitcher> mSwitcher;
    };
}

TEST_F(MaterialSwitcher, EveryRenderableGetsTheNextColourForItsRecord)
{
    if (!isStarted())
        return;
    // 30 renderables, the records of three actors in turn.
    std::deque<sPickInfo> records(3, sPickInfo(nullptr));
    std::deque<cFakeRenderable> renderables;
    for (int k = 0; k < 30; ++k)
        renderables.emplace_back(Ogre::Any(&records[k % 3]));

    EXPECT_EQ(mSwitcher->getCloneCount(), 10u);
    for (int k = 1; k <= 30; ++k)
    {
        Ogre::Technique* technique = draw(renderables[k - 1]);
        ASSERT_NE(technique, nullptr);
        // The k-th renderable of a render uses clone k - 1, made when needed.
        EXPECT_EQ(technique->getParent()->getName(), "PlainColor_" + std::to_string(k - 1));
        EXPECT_EQ(mSwitcher->getCloneCount(), std::max(10u, unsigned(k)));
        sPickInfo& record = records[(k - 1) % 3];
        EXPECT_EQ(cMaterialSwitcher::packColour(record.mColor), cMaterialSwitcher::packColour(colourNumber(10u * k)))
            << "renderable " << k;
        // 260 carries into green: (0, 1, 4).
        if (k == 26)
        {
            EXPECT_EQ(cMaterialSwitcher::packColour(record.mColor),
                      cMaterialSwitcher::packColour(Color(0, 1.0f / 255, 4.0f / 255, 1)));
        }
    }
    // Every colour given out names its record; two colours name the same one.
    for (int k = 1; k <= 30; ++k)
        EXPECT_EQ(mSwitcher->lookup(colourNumber(10u * k)), &records[(k - 1) % 3]) << "colour " << 10 * k;
    EXPECT_EQ(mSwitcher->lookup(Color(0, 0, 0, 1)), nullptr) << "the background names nobody";
    EXPECT_EQ(mSwitcher->lookup(colourNumber(15)), nullptr) << "a colour not given out";

    // The next render starts again at 10, with the clones kept.
    mSwitcher->reset();
    EXPECT_EQ(mSwitcher->lookup(colourNumber(10)), nullptr);
    draw(renderables[1]);
    EXPECT_EQ(mSwitcher->lookup(colourNumber(10)), &records[1]);
    EXPECT_EQ(mSwitcher->getCloneCount(), 30u);
}

TEST_F(MaterialSwitcher, RenderablesWithoutAPickRecordKeepTheirOwnLook)
{
    if (!isStarted())
        return;
    sPickInfo record(nullptr);
    const cFakeRenderable empty{Ogre::Any()};
    const cFakeRenderable foreign{Ogre::Any(42)};
    const cFakeRenderable picked{Ogre::Any(&record)};
    EXPECT_EQ(draw(empty), nullptr);
    EXPECT_EQ(draw(foreign), nullptr) << "a value of another type is no record, and no error";
    EXPECT_EQ(mSwitcher->handleSchemeNotFound(0, "aa", nullptr, 0, nullptr), nullptr);
    ASSERT_NE(draw(picked), nullptr);
    EXPECT_EQ(mSwitcher->lookup(colourNumber(10)), &record) << "they took no colour";
}

TEST_F(MaterialSwitcher, ThePickColourTakesTheShapeOfTheTexture)
{
    if (!isStarted())
        return;
    Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().createManual(
        "switcher_test.png", "General", Ogre::TEX_TYPE_2D, 4, 4, 0, Ogre::PF_A8R8G8B8);
    Ogre::MaterialPtr textured = Ogre::MaterialManager::getSingleton().create("SwitcherTextured", "General");
    textured->getTechnique(0)->getPass(0)->createTextureUnitState()->setTexture(texture);
    Ogre::MaterialPtr plain = Ogre::MaterialManager::getSingleton().create("SwitcherPlain", "General");

    sPickInfo record(nullptr);
    struct sCase
    {
        Ogre::MaterialPtr material;
        bool ownTexture;
    };
    for (const sCase& c : {sCase{textured, true}, sCase{plain, false}, sCase{Ogre::MaterialPtr(), false}})
    {
        const cFakeRenderable renderable(Ogre::Any(&record), c.material);
        Ogre::Technique* technique = draw(renderable);
        ASSERT_NE(technique, nullptr);
        const Ogre::TextureUnitState* unit = technique->getPass(0)->getTextureUnitState(0);
        // Opaque texels take the pick colour, transparent ones the texture's.
        const Ogre::LayerBlendModeEx& blend = unit->getColourBlendMode();
        EXPECT_EQ(blend.operation, Ogre::LBX_BLEND_TEXTURE_ALPHA);
        EXPECT_EQ(blend.source1, Ogre::LBS_MANUAL);
        EXPECT_EQ(blend.source2, Ogre::LBS_TEXTURE);
        EXPECT_EQ(blend.colourArg1, record.mColor);
        if (c.ownTexture)
        {
            EXPECT_EQ(unit->_getTexturePtr(), texture);
        }
        else
        {
            EXPECT_NE(unit->_getTexturePtr(), texture) << "a plain white texture in its place";
        }
        EXPECT_TRUE(unit->_getTexturePtr()) << "never without a texture: the colour needs one";
    }
    Ogre::MaterialManager::getSingleton().remove(textured);
    Ogre::MaterialManager::getSingleton().remove(plain);
    Ogre::TextureManager::getSingleton().remove(texture);
}

TEST_F(MaterialSwitcher, ASecondSwitcherStartsAfterTheFirstWasReleased)
{
    if (!isStarted())
        return;
    mSwitcher->addClone();
    mSwitcher->release();
    EXPECT_FALSE(Ogre::MaterialManager::getSingleton().resourceExists("PlainColor_0", "General"));
    // As when the built-in strategy comes back at shut-down.
    mSwitcher = std::make_unique<cMaterialSwitcher>();
    EXPECT_NO_THROW(mSwitcher->initialize());
    EXPECT_EQ(mSwitcher->getCloneCount(), 10u);
}
