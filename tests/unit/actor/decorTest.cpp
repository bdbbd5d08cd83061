// Decorations: the decoration attributes a device's XML carries (and hands
// to copies).
#include "actorWorld.h"

#include "Game/scene/cGameDecor.h"
#include "tezTestUi.h"

using namespace actor_test;

namespace
{
    class cDecorTest : public cActorTest
    {
    protected:
        template <typename T>
        T* load(T* _actor, const std::string& _xml)
        {
            _actor->loadXML(tez::test::layout(_xml).get());
            mScene->addActor(_actor);
            return _actor;
        }
    };
}

TEST_F(cDecorTest, DecorationAttributesAreReadAndCopied)
{
    cGameDecor* plain = load(new cGameDecor(""), "<node name='Plain'/>");
    EXPECT_EQ(cGameDecor::TYPE_DECOR, plain->getType());
    EXPECT_FALSE(plain->hasColorScheme());
    EXPECT_EQ("", plain->getTexture());
    EXPECT_EQ("", plain->getTextureMask());
    EXPECT_EQ(tez::Color::White, plain->getRColor());
    EXPECT_EQ(tez::Color::White, plain->getGColor());
    EXPECT_EQ(tez::Color::White, plain->getBColor());

    cGameDecor* painted = load(new cGameDecor(""),
                               "<node name='Painted' ColorScheme='1' Texture='sofa_küche.png' TextureMask='sofa_mask.png' "
                               "RColor='FF804020' GColor='0.5 0.25 0 1' BColor='not a colour'/>");
    EXPECT_TRUE(painted->hasColorScheme());
    EXPECT_EQ("sofa_k\xC3\xBC" "che.png", painted->getTexture()) << "the name's UTF-8 bytes";
    EXPECT_EQ("sofa_mask.png", painted->getTextureMask());
    EXPECT_EQ(tez::Color(0x80 / 255.0f, 0x40 / 255.0f, 0x20 / 255.0f, 1), painted->getRColor());
    EXPECT_EQ(tez::Color(0.5f, 0.25f, 0, 1), painted->getGColor());
    EXPECT_EQ(tez::Color::White, painted->getBColor()) << "text that is no colour keeps the default";
    EXPECT_EQ("tex1", painted->getTextureNames().generate());

    cGameDecor* copy = new cGameDecor(*painted);
    mScene->addActor(copy);
    EXPECT_TRUE(copy->hasColorScheme());
    EXPECT_EQ(painted->getTexture(), copy->getTexture());
    EXPECT_EQ(painted->getTextureMask(), copy->getTextureMask());
    EXPECT_EQ(painted->getRColor(), copy->getRColor());
    EXPECT_EQ(painted->getGColor(), copy->getGColor());
    EXPECT_EQ("tex2", copy->getTextureNames().generate()) << "the copy counts on from the prototype's counter";
    EXPECT_EQ("tex2", painted->getTextureNames().generate()) << "each counts on its own";
}
