/*
 * Covers the control itself: attributes read from a layout, position and depth passed down the
 * tree, the draw set, the changed flag, the animation clock, copying and process callbacks.
 * Setters store a value and may mark the control changed; getSprite then rebuilds the sprites,
 * settles the animation position and clears the mark. Many tests therefore call getSprite between
 * a setter and an expectation, and leaving that call out would change what they check. A new
 * control is hidden until show or a Visible attribute.
 */
#include "tezTestUi.h"

#include "tezTestDiscard.h"
#include "ui/views/uiControl.h"
#include <OgreMath.h>

using namespace tez;
using namespace tez::test;

namespace
{
    class cCountingControl : public cControl
    {
    public:
        using cControl::cControl;
        // Replaces the handler with a counter, so a test can tell how many times the end was
        // raised.
        void onAnimationEnd() override { ++animationEnds; }
        int animationEnds = 0;

    protected:
        // Protected, so a test can neither delete the control directly nor place it on the stack;
        // it is made with new and may be released through discardNow.
        ~cCountingControl() override = default;
    };

    cControl* loaded(const std::string& _xml, cView* _parent = nullptr)
    {
        cControl* control = new cControl(_parent);
        control->loadXML(layout(_xml).get());
        return control;
    }
}

TEST_F(cUITest, ControlLoadXmlReadsItsAttributes)
{
    struct sCase
    {
        const char* xml;
        std::function<void(cControl&)> check;
    };
    // Angles come in degrees and are kept in radians. A tile with both sides non-zero adds 512 to
    // the render type: 32 + 512 = 544, and 2 + 512 = 0x202; '16 0' adds nothing. Alignment letters
    // are bits, l 1, r 2, t 8, b 16, so rb is 18, and an unknown letter ends the reading: 'xr'
    // gives 0, 'tx r' keeps only t. AlphaRef keeps the low byte, 300 - 256 = 44. A colour of three
    // numbers gets alpha 1.
    const sCase cases[] = {
        {"<c Angle='90'/>", [](cControl& c) { EXPECT_NEAR(1.5708f, c.getAngle(), 1e-4); }},
        {"<c Tile='16 16'/>", [](cControl& c) { EXPECT_EQ(544u, c.getRenderType()); }},
        {"<c Tile='16 0' RenderType='4'/>", [](cControl& c) { EXPECT_EQ(4u, c.getRenderType()); }},
        {"<c Tile='16 16' RenderType='2'/>", [](cControl& c) { EXPECT_EQ(0x202u, c.getRenderType()); }},
        {"<c ScreenAlign='rb'/>", [](cControl& c) { EXPECT_EQ(18, c.getScreenAlign()); }},
        {"<c ScreenAlign='lr'/>", [](cControl& c) { EXPECT_EQ(3, c.getScreenAlign()); }},
        {"<c ScreenAlign='xr'/>", [](cControl& c) { EXPECT_EQ(0, c.getScreenAlign()); }},
        {"<c ScreenAlign='tx r'/>", [](cControl& c) { EXPECT_EQ(8, c.getScreenAlign()); }},
        {"<c Color='FF00FF00' Alpha='0.5'/>",
         [](cControl& c) { EXPECT_EQ(Color(0, 1, 0, 0.5f), c.getColor()); }},
        {"<c Color='0.5 0.25 1'/>", [](cControl& c) { EXPECT_EQ(Color(0.5f, 0.25f, 1, 1), c.getColor()); }},
        {"<c AlphaRef='300'/>", [](cControl& c) { EXPECT_EQ(44, c.getAlphaRef()); }},
        {"<c Position='10 20' Size='30 40' AnimPosition='0.5' AnimFlow='5'/>",
         [](cControl& c) {
             EXPECT_EQ(cVector2(10, 20), c.getPosition());
             EXPECT_EQ(cVector2(30, 40), c.getSize());
             EXPECT_EQ(0.5f, c.getAnimPosition());
             EXPECT_EQ(5u, c.getAnimFlow());
         }},
        {"<c InverceX='1' InverceY='true' DoubleAnimRender='1' LightingEnable='1' LightTable='3' Power='2.5' "
         "AnimBlendTime='0.4' IsAniblend='1'/>",
         [](cControl& c) {
             EXPECT_TRUE(c.getInverceX());
             EXPECT_TRUE(c.getInverceY());
             EXPECT_TRUE(c.getDoubleAnimRender());
             EXPECT_TRUE(c.getLightingEnable());
             EXPECT_EQ(3, c.getLightTable());
             EXPECT_EQ(2.5f, c.getPower());
             EXPECT_EQ(0.4f, c.getAnimBlendTime());
             EXPECT_TRUE(c.getIsAniblend());
         }},
        {"<c MultiSprites='1'/>", [](cControl& c) { EXPECT_TRUE(c.isMultiSprite()); }},
        {"<c/>",
         [](cControl& c) {
             // The values of a control whose layout sets nothing. It starts changed, so its first
             // getSprite builds the sprites.
             EXPECT_EQ(cVector2(1, 1), c.getSize());
             EXPECT_EQ(32u, c.getRenderType());
             EXPECT_EQ(2u, c.getAnimFlow());
             EXPECT_EQ(Color::White, c.getColor());
             EXPECT_TRUE(c.isChanged());
             EXPECT_EQ(VT_CONTROL, c.getType());
         }},
    };
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(test.xml);
        cControl* control = loaded(test.xml);
        test.check(*control);
        discardNow(control);
    }
}

TEST_F(cUITest, ControlLoadXmlResetsAngleAndDepthAndAddsScreenAlignBits)
{
    cControl* parent = new cControl(nullptr);
    cControl* child = new cControl(parent);
    parent->setDeep(2);
    // Set after the parent's depth, which would otherwise carry the child along and alter this
    // value.
    child->setDeep(3);
    parent->setAngle(1);
    // Without a Deep attribute the parent returns to 0, a step of -2 that its child takes too: 3 -
    // 2 = 1.
    parent->loadXML(layout("<c ScreenAlign='r'/>").get());
    EXPECT_EQ(0, parent->getDeep());
    EXPECT_EQ(1, child->getDeep());
    EXPECT_EQ(0, parent->getAngle());
    // Alignment is not reset between loads: r (2) stays and t (8) is added, giving 10.
    parent->loadXML(layout("<c ScreenAlign='t'/>").get());
    EXPECT_EQ(10, parent->getScreenAlign());
}

TEST_F(cUITest, MovingAndRedepthingCarryTheSubtree)
{
    cControl* root = new cControl(nullptr);
    cControl* child = new cControl(root);
    // A plain view in the middle shows that the step reaches controls through views that are not
    // controls themselves.
    cView* holder = new cView(child);
    cControl* grandchild = new cControl(holder);
    child->setPosition(cVector2(5, 5));
    // Positions are absolute, so this one is set after the child's, whose move shifts everything
    // below it.
    grandchild->setPosition(cVector2(7, 9));

    root->move(cVector2(10, 0));
    EXPECT_EQ(cVector2(10, 0), root->getPosition());
    EXPECT_EQ(cVector2(15, 5), child->getPosition());
    EXPECT_EQ(cVector2(17, 9), grandchild->getPosition());
    // Setting a position moves the subtree by the difference, here -10, which brings the child
    // back to (5, 5).
    root->setPosition(0, 0);
    EXPECT_EQ(cVector2(5, 5), child->getPosition());

    root->setDeep(5);
    EXPECT_EQ(5, child->getDeep());
    EXPECT_EQ(5, grandchild->getDeep());
    // The step is 2 - 5 = -3 and goes downwards only: the grandchild follows to 2 and the root
    // keeps 5.
    child->setDeep(2);
    EXPECT_EQ(5, root->getDeep());
    EXPECT_EQ(2, grandchild->getDeep());

    // The control's position becomes the middle of the rectangle, not its corner.
    root->setRect(cRect(cVector2(0, 0), cVector2(40, 20)));
    EXPECT_EQ(cVector2(20, 10), root->getPosition());
    EXPECT_EQ(cVector2(40, 20), root->getSize());
}

TEST_F(cUITest, DrawSetFollowsShowHideAndDepth)
{
    cControl* a = new cControl(nullptr);
    cControl* b = new cControl(nullptr);
    cControl* c = new cControl(nullptr);
    // Shown in reverse on purpose: at equal depth the set keeps the order the controls were made
    // in, not the order of showing.
    for (cControl* control : {c, b, a})
        control->show();
    auto order = [] {
        std::vector<cControl*> drawn;
        for (cControl* control : cUI::getDrawSet())
            drawn.push_back(control);
        return drawn;
    };
    EXPECT_EQ((std::vector<cControl*>{a, b, c}), order());
    a->setDeep(1);
    EXPECT_EQ((std::vector<cControl*>{b, c, a}), order());
    b->hide();
    EXPECT_EQ((std::vector<cControl*>{c, a}), order());
    EXPECT_FALSE(b->isInDrawSet());
    // A depth change on a hidden control is remembered but must not put it back into the set. Once
    // shown, b at 7 is drawn after a at 1.
    b->setDeep(7);
    EXPECT_FALSE(b->isInDrawSet());
    b->show();
    EXPECT_EQ((std::vector<cControl*>{c, a, b}), order());
    discardNow(a);
    EXPECT_EQ((std::vector<cControl*>{c, b}), order());
}

TEST_F(cUITest, SettersMarkChangedOnlyOnAChange)
{
    cControl* control = new cControl(nullptr);
    // Building the sprites clears the mark a new control starts with; without this call the checks
    // below could not tell who set it.
    control->getSprite();
    ASSERT_FALSE(control->isChanged());
    control->setSize(cVector2(1, 1));
    control->setColor(Color::White);
    // Unlike the two values above, these differ from the defaults 32 and 2, yet neither setter
    // asks for a rebuild.
    control->setRenderType(4);
    control->setAnimFlow(1);
    EXPECT_FALSE(control->isChanged());
    control->setAngle(0.5f);
    EXPECT_TRUE(control->isChanged());

    // Alpha is clamped to 0..1, so 1.7 is kept as 1 and -0.2 as 0.
    control->setAlpha(1.7f);
    EXPECT_EQ(1, control->getAlpha());
    control->setAlpha(-0.2f);
    EXPECT_EQ(0, control->getAlpha());
}

TEST_F(cUITest, AnimationClock)
{
    struct sCase
    {
        const char* name;
        const char* xml;
        Float start;
        Float step;
        Float position;    // after the step and a rebuild
        UInt frame;
        UInt flow;
        int ends;
    };
    // The length is 1 and each of the 4 frames lasts 0.25, so 0.3 shows frame 1. Flow 2 runs
    // forward and 4 backward; a bounce is 3 on the way up and 5 on the way down. Turning back
    // mirrors the overshoot: 0.9 + 0.3 = 1.2 becomes 0.8 with flow 5, and 0.1 - 0.3 = -0.2 becomes
    // 0.2 with flow 3. A wrap keeps the remainder: 0.1 - 0.35 = -0.25 becomes 0.75. The end is
    // raised only when a forward run without loop stops, not when a backward one reaches 0.
    const sCase cases[] = {
        {"forward", "<c AnimLength='1' FramesCount='4' AnimColumns='4'/>", 0, 0.3f, 0.3f, 1, 2, 0},
        {"forward wraps at the rebuild", "<c FramesCount='4' AnimColumns='4'/>", 1, 0.25f, 0.25f, 1, 2, 0},
        {"without loop stops at the end", "<c FramesCount='4' AnimColumns='4' AnimLoop='0'/>", 1, 0.25f, 1, 3,
         2, 1},
        {"bounce turns back", "<c AnimFlow='3' FramesCount='4' AnimColumns='4'/>", 0.9f, 0.3f, 0.8f, 3, 5, 0},
        {"bounce turns forward", "<c AnimFlow='5' FramesCount='4' AnimColumns='4'/>", 0.1f, 0.3f, 0.2f, 0, 3, 0},
        {"backward wraps from below 0", "<c AnimFlow='4' FramesCount='4' AnimColumns='4'/>", 0.1f, 0.35f, 0.75f,
         3, 4, 0},
        {"backward without loop stops at 0", "<c AnimFlow='4' FramesCount='4' AnimColumns='4' AnimLoop='0'/>",
         0.1f, 0.35f, 0, 0, 4, 0},
    };
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        cCountingControl* control = new cCountingControl(nullptr);
        control->loadXML(layout(test.xml).get());
        control->setAnimPosition(test.start);
        control->rollAnimation(test.step);
        // Wrapping, stopping and turning are expected after the rebuild, so it has to come before
        // the position and flow are read.
        control->getSprite();
        EXPECT_NEAR(test.position, control->getAnimPosition(), 1e-5);
        EXPECT_EQ(test.frame, control->getAnimFrame());
        EXPECT_EQ(test.flow, control->getAnimFlow());
        EXPECT_EQ(test.ends, control->animationEnds);
        discardNow(control);
    }
}

TEST_F(cUITest, AnimationEndIsRaisedAtEveryRebuildPastTheEnd)
{
    cCountingControl* control = new cCountingControl(nullptr);
    control->loadXML(layout("<c FramesCount='4' AnimColumns='4' AnimLoop='0'/>").get());
    // The clock reads 0.6, then 1.2, which is cut to 1 and raises the end, then 1.6, which raises
    // it again: two ends in three rounds.
    for (int i = 0; i < 3; ++i)
    {
        control->rollAnimation(0.6f);
        control->getSprite();
    }
    EXPECT_EQ(2, control->animationEnds);
    EXPECT_EQ(3u, control->getAnimFrame());
}

TEST_F(cUITest, SetAnimFrameMovesToTheFrameStart)
{
    cControl* control = loaded("<c AnimLength='2' FramesCount='4' AnimColumns='2' AnimRows='2'/>");
    control->getSprite();
    // Four frames over a length of 2 last 0.5 each, so frame 2 starts at 1.
    control->setAnimFrame(2);
    EXPECT_FLOAT_EQ(1, control->getAnimPosition());
    EXPECT_TRUE(control->isChanged());
    control->getSprite();
    // 1.2 lies inside frame 2. Asking for the frame already shown must not throw the clock back to
    // 1 or mark a rebuild.
    control->setAnimPosition(1.2f);
    control->getSprite();
    control->setAnimFrame(2);   // already shown
    EXPECT_FLOAT_EQ(1.2f, control->getAnimPosition());
    EXPECT_FALSE(control->isChanged());
    // Frame 9 would start at 4.5; the position is held at the length, 2.
    control->setAnimFrame(9);
    EXPECT_FLOAT_EQ(2, control->getAnimPosition());
}

TEST_F(cUITest, DoubleAnimRenderCrossFadesTheNextFrame)
{
    // Visible matters here: a hidden root brings the corner alpha to 0 and would hide the fade.
    cControl* control = loaded("<c Visible='1' FramesCount='4' AnimColumns='4' DoubleAnimRender='1'/>");
    // The two alphas do not add up to 1. A quarter through, the current frame is still at 1 while
    // the next is at 0.5; three quarters through, the current one has dropped to 0.5.
    control->setAnimPosition(0.25f + 0.0625f);   // a quarter through frame 1
    const sSpriteElement& first = control->getSprite();
    EXPECT_FLOAT_EQ(1, first.corners[0].colour.a);
    EXPECT_FLOAT_EQ(0.25f, first.corners[0].uv.x);
    const sSpriteElement& second = control->getSecondSprite();
    EXPECT_FLOAT_EQ(0.5f, second.corners[0].colour.a);
    EXPECT_FLOAT_EQ(0.5f, second.corners[0].uv.x);

    control->setAnimPosition(0.75f + 0.1875f);   // three quarters through the last frame: the next is frame 0
    control->getSprite();
    EXPECT_FLOAT_EQ(0.5f, control->getSprite().corners[0].colour.a);
    EXPECT_FLOAT_EQ(0, control->getSecondSprite().corners[0].uv.x);
}

TEST_F(cUITest, ZeroGridAndLengthAreRaisedWithAWarning)
{
    // Columns, rows, frame count and length act as divisors in the frame arithmetic, so a zero is
    // raised before it can be used.
    cControl* control = loaded("<c AnimColumns='0' AnimRows='0' FramesCount='0' AnimLength='0'/>");
    EXPECT_EQ(1u, control->getAnimColumns());
    EXPECT_EQ(1u, control->getAnimRows());
    EXPECT_EQ(1u, control->getFramesCount());
    EXPECT_GT(control->getAnimLength(), 0);
    EXPECT_TRUE(mLog.contains("Warning: layout attribute AnimColumns 0 is read as 1"));
    EXPECT_TRUE(mLog.contains("Warning: layout attribute AnimRows 0 is read as 1"));
    EXPECT_TRUE(mLog.contains("Warning: layout attribute FramesCount 0 is read as 1"));
    control->setAnimPosition(0.5f);
    EXPECT_EQ(0u, control->getAnimFrame());
    // Nothing is compared here; the rebuild only has to get through with the raised values.
    control->getSprite();
}

TEST_F(cUITest, CopyIsARootWithTheSourcesLook)
{
    cControl* parent = new cControl(nullptr);
    parent->show();
    cControl* source = loaded("<c Visible='1' Position='5 6' Size='7 8' Angle='45' Deep='3' Color='FF102030' "
                              "ScreenAlign='r' InverceX='1' AnimFlow='4'/>",
                              parent);
    source->addProcessCallback([](cControl*) { return true; });
    // The copy takes the look but not the place in the tree: no parent, hidden, outside the draw
    // set, and marked changed so that it builds its own sprites.
    cControl* copy = new cControl(*source);
    EXPECT_EQ(nullptr, copy->getParent());
    EXPECT_EQ(0, copy->getTransparency());
    EXPECT_EQ(source->getPosition(), copy->getPosition());
    EXPECT_EQ(source->getSize(), copy->getSize());
    EXPECT_EQ(source->getAngle(), copy->getAngle());
    EXPECT_EQ(3, copy->getDeep());
    EXPECT_EQ(source->getColor(), copy->getColor());
    EXPECT_EQ(source->getScreenAlign(), copy->getScreenAlign());
    EXPECT_TRUE(copy->getInverceX());
    EXPECT_EQ(4u, copy->getAnimFlow());
    EXPECT_TRUE(copy->isChanged());
    EXPECT_FALSE(copy->isInDrawSet());

    cControl* assigned = new cControl(nullptr);
    // Shown first to prove that assignment leaves the target's own visibility and draw set entry
    // alone. It carries depth and position over, but neither colour nor alignment.
    assigned->show();
    *assigned = *source;
    EXPECT_EQ(3, assigned->getDeep());
    EXPECT_TRUE(assigned->isInDrawSet());
    EXPECT_EQ(0, assigned->getScreenAlign());   // alignment is not assigned
    EXPECT_EQ(Color::White, assigned->getColor());
    EXPECT_EQ(cVector2(5, 6), assigned->getPosition());
}

TEST_F(cUITest, ProcessCallbacksRunInOrderUntilTheyReturnTrue)
{
    // Static, so the callbacks can reach it without capturing anything; it outlives the test body,
    // hence the clear before use.
    static std::vector<int> calls;
    calls.clear();
    cControl* control = new cControl(nullptr);
    control->addProcessCallback([](cControl*) {
        calls.push_back(1);
        return true;
    });
    control->addProcessCallback([](cControl*) {
        calls.push_back(2);
        return false;
    });
    // The first run calls both. Callback 1 returns true and is dropped, callback 2 returns false
    // and stays, so the second run adds just another 2.
    control->runProcessCallbacks();
    control->runProcessCallbacks();
    EXPECT_EQ((std::vector<int>{1, 2, 2}), calls);
}

TEST_F(cUITest, RootTransparencyChangeRebuildsTheSprites)
{
    cView* root = new cView(nullptr);
    root->show();
    cControl* control = new cControl(root);
    control->show();
    // This call also clears the changed mark, so the mark found after the hide can only come from
    // the root.
    EXPECT_FLOAT_EQ(1, control->getSprite().corners[0].colour.a);
    root->hide();
    EXPECT_TRUE(control->isChanged());
    EXPECT_FLOAT_EQ(0, control->getSprite().corners[0].colour.a);
}
