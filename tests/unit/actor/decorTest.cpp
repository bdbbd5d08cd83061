// Decorations and the device tip: the decoration attributes a device's XML
// carries (and hands to copies), the click masks of a device's outputs, and
// where a device tip stands next to the point it shows, flipping away from
// the top and left edges of the screen.
#include "actorWorld.h"

#include "Base/tOwnedView.h"
#include "Game/scene/cDeviceTip.h"
#include "Game/scene/cGameDevice.h"
#include "tezTestStandingKit.h"
#include "tezTestUi.h"
#include "ui/uiScavenger.h"

#include <vector>

using namespace actor_test;

namespace
{
    class cDecorTest : public cActorTest
    {
    protected:
        ~cDecorTest() override { tez::cScavenger::freeAll(); }

        template <typename T>
        T* load(T* _actor, const std::string& _xml)
        {
            _actor->loadXML(tez::test::layout(_xml).get());
            mScene->addActor(_actor);
            return _actor;
        }

        cGameDevice* device(const std::string& _children = "")
        {
            return load(new cGameDevice("", mVisit), "<node name='Machine' CellX='1' CellY='1' MaskOffset='3 4' "
                                             "MaskSize='20 30'>" + _children + "</node>");
        }

        // A 80 x 40 device tip laid out from _attributes.
        tOwnedView<cDeviceTip> tip(cGameDevice& _device, const std::string& _attributes)
        {
            tOwnedView<cDeviceTip> made(new cDeviceTip(mKit.get(), _device));
            made->loadXML(tez::test::layout("<Tip Size='80 40' " + _attributes + "/>").get());
            return made;
        }

        // The kit the tips are made with.
        tez::test::cStandingWidgetKit mKit;
    };
}

TEST_F(cDecorTest, DecorationAttributesAreReadAndCopied)
{
    cGameDecor* plain = load(new cGameDecor("", mVisit), "<node name='Plain'/>");
    EXPECT_EQ(cGameDecor::TYPE_DECOR, plain->getType());
    EXPECT_FALSE(plain->hasColorScheme());
    EXPECT_EQ("", plain->getTexture());
    EXPECT_EQ("", plain->getTextureMask());
    EXPECT_EQ(tez::Color::White, plain->getRColor());
    EXPECT_EQ(tez::Color::White, plain->getGColor());
    EXPECT_EQ(tez::Color::White, plain->getBColor());

    cGameDecor* painted = load(new cGameDecor("", mVisit),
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

TEST_F(cDecorTest, OutputMasksStartFromTheDeviceMaskAndReadTheirElements)
{
    cGameDevice* machine = device("<ItemsAnimation MaskOffset='0 -10'/><ItemsAnimation1 MaskOffset='0 -40' "
                                  "MaskId='7'/>");
    EXPECT_EQ(tez::cVector2(0, -10), machine->getOutputMask(0).mOffset);
    EXPECT_EQ(tez::cVector2(20, 30), machine->getOutputMask(0).mSize) << "the device's own mask";
    EXPECT_EQ(1, machine->getOutputMask(0).mId);
    EXPECT_EQ(tez::cVector2(0, -40), machine->getOutputMask(1).mOffset);
    EXPECT_EQ(tez::cVector2(10, 10), machine->getOutputMask(1).mSize) << "a new mask";
    EXPECT_EQ(7, machine->getOutputMask(1).mId);
    EXPECT_EQ(tez::cVector2(0, 0), machine->getOutputMask(2).mOffset);
    EXPECT_EQ(3, machine->getOutputMask(2).mId);
    EXPECT_EQ(tez::cVector2(3, 4), machine->getOutputMask(-1).mOffset) << "another index: the device's mask";
    EXPECT_EQ(tez::cVector2(3, 4), machine->getOutputMask(3).mOffset);
    EXPECT_EQ(nullptr, machine->getTip()) << "without the café's views no tip is made";
}

TEST_F(cDecorTest, TheTipFlipsAwayFromTheTopAndLeftEdges)
{
    cGameDevice* machine = device();
    struct sCase
    {
        const char* attributes;
        tez::cVector2 at;
        tez::cVector2 expected;
        bool mirrorX;
        bool mirrorY;
    };
    // The tip is 80 x 40: half its height 20, half its width 40.
    const std::vector<sCase> cases = {
        // Near the top edge: below the point, not mirrored.
        {"CanFlipVertical='1' Offset='10 60'", {300, 50}, {310, 110}, false, false},
        {"CanFlipVertical='1' Offset='10 60'", {300, 79.9f}, {310, 139.9f}, false, false},
        // Further down (from exactly half a tip of room on): above it, mirrored.
        {"CanFlipVertical='1' Offset='10 60'", {300, 80}, {310, 20}, false, true},
        {"CanFlipVertical='1' Offset='10 60'", {300, 700}, {310, 640}, false, true},
        // Near the left edge: right of the point, not mirrored; further right: left of it, mirrored.
        {"CanFlipHorizontal='1' Offset='60 -5'", {50, 300}, {110, 295}, false, false},
        {"CanFlipHorizontal='1' Offset='60 -5'", {100, 300}, {40, 295}, true, false},
        {"CanFlipHorizontal='1' Offset='60 -5'", {900, 300}, {840, 295}, true, false},
        // Both flags in the top-left corner and far from it.
        {"CanFlipVertical='1' CanFlipHorizontal='1' Offset='60 60'", {30, 30}, {90, 90}, false, false},
        {"CanFlipVertical='1' CanFlipHorizontal='1' Offset='60 60'", {500, 500}, {440, 440}, true, true},
        // No flag: simply moved by the offset, near an edge too; the mirror is left alone.
        {"Offset='10 60' InverceY='1' InverceX='1'", {300, 50}, {310, 110}, true, true},
        {"Offset='10 60'", {900, 700}, {910, 760}, false, false},
    };
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(std::string(test.attributes) + " at " + std::to_string(test.at.x) + " " +
                     std::to_string(test.at.y));
        tOwnedView<cDeviceTip> t = tip(*machine, test.attributes);
        t->updatePos(test.at);
        EXPECT_NEAR(test.expected.x, t->getPosition().x, 1e-3f);
        EXPECT_NEAR(test.expected.y, t->getPosition().y, 1e-3f);
        EXPECT_EQ(test.mirrorX, t->getInverceX());
        EXPECT_EQ(test.mirrorY, t->getInverceY());
    }
}

TEST_F(cDecorTest, TheTipWaitsForItsDeviceToHaveAPlaceOnScreen)
{
    cGameDevice* machine = device();
    tOwnedView<cDeviceTip> t = tip(*machine, "CanFlipVertical='1' Offset='0 60' Position='12 34'");
    EXPECT_EQ(0, t->getOutput());
    ASSERT_FALSE(machine->hasScreenPos()) << "the headless scene has no camera actor";
    t->updatePos();
    EXPECT_EQ(tez::cVector2(12, 34), t->getPosition()) << "left where it was";
    tez::cVector2 at(1, 2);
    EXPECT_FALSE(machine->getOutputScreenPos(0, at));
    EXPECT_EQ(tez::cVector2(1, 2), at);
}
