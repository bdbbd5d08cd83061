// The pictures of plain and animated buttons per state, the check button's
// toggle and tick, the layout attributes every button reads, and clones.
#include "tezTestButtons.h"

#include "ui/views/uiAnimButton.h"
#include "ui/views/uiButton.h"
#include "ui/views/uiCheckButton.h"

using namespace tez;
using namespace tez::test;

namespace
{
    // A whole run of callback names in order, so one comparison catches a missing, an extra or a
    // misplaced callback.
    typedef std::vector<std::string> tJournal;

    // The loops use one index for this array and for their expected values, so the order here and
    // the order in those tables must change together.
    const eButtonState kStates[] = {BS_DISABLED, BS_NORMAL, BS_HOVER, BS_PRESSED};

    // A strip of four frames in one row; frames for normal 1, pressed 2,
    // hover 3, disabled 0.
    const char* const kStrip = "Position='100 100' Size='100 50' Picture='normal.png' AnimColumns='4' "
                               "FramesCount='4' PlayAnimation='1' FrameNormal='1' FramePressed='2' "
                               "FrameHover='3' FrameDisabled='0'";

    // TEST_F uses the fixture's name as the suite name, so this alias alone makes the tests below
    // run as "Buttons" on an unmodified cButtonTest.
    typedef cButtonTest Buttons;
}

TEST_F(Buttons, PlainButtonShowsOneTexturePerStateFallingBackToTheNormalOne)
{
    struct sCase
    {
        std::string attributes;
        const char* expected[4];   // disabled, normal, hover, pressed
    };
    // An empty attribute counts as no texture: in the second row TexturePressed='' shows
    // normal.png, just as the missing TextureDisabled does.
    const sCase cases[] = {
        {"", {"normal.png", "normal.png", "normal.png", "normal.png"}},
        {"TextureHover='hover.png' TexturePressed=''", {"normal.png", "normal.png", "hover.png", "normal.png"}},
        {"TextureHover='hover.png' TexturePressed='pressed.png' TextureDisabled='disabled.png'",
         {"disabled.png", "normal.png", "hover.png", "pressed.png"}},
    };
    for (const sCase& c : cases)
    {
        cButton* button = load<cButton>("Size='100 50' Picture='normal.png' " + c.attributes);
        for (int i = 0; i < 4; ++i)
        {
            button->setState(kStates[i]);
            EXPECT_EQ(texture(c.expected[i]), button->getPicture()) << c.attributes << " state " << i;
        }
        // The cast makes a value that is none of the four states. The loop ended on BS_PRESSED, so
        // the pressed picture has to stay; in the third row that is pressed.png, which a fallback
        // to normal.png would not match.
        button->setStatePicture(eButtonState(7));
        EXPECT_EQ(texture(c.expected[3]), button->getPicture()) << "another value changes nothing";
    }
}

TEST_F(Buttons, PlainButtonRebuildsItsSpriteOnlyWhenTheTextureChanges)
{
    cButton* button = load<cButton>("Size='100 50' Picture='normal.png' TextureHover='hover.png'");
    // Building the sprite settles the changed flag, so the checks below see only what each
    // setState() call did to it.
    button->getSprite();
    button->setState(BS_PRESSED);   // pressed falls back to the normal texture
    EXPECT_FALSE(button->isChanged());
    // Hover has a texture of its own, so here the picture really goes from normal.png to hover.png
    // and the sprite has to be built again.
    button->setState(BS_HOVER);
    EXPECT_TRUE(button->isChanged());
    EXPECT_EQ(cRect(0, 0, 100, 50), button->getTextureRect()) << "the texture rectangle is kept";
}

TEST_F(Buttons, AnimatedButtonShowsOneFramePerStateAndDoesNotPlay)
{
    cAnimButton* button = load<cAnimButton>(kStrip);
    // The strip asks for PlayAnimation='1', so the button itself must turn playing off; a running
    // animation would move on from the frame that the state has chosen.
    EXPECT_FALSE(button->isPlayAnimation());
    EXPECT_EQ(BS_NORMAL, button->getState());
    EXPECT_EQ(1u, button->getAnimFrame()) << "the normal frame right after loading";

    // Listed in the order of kStates, not of the frame numbers: hover comes before pressed, hence
    // 3 before 2.
    const UInt frames[] = {0, 1, 3, 2};
    for (int i = 0; i < 4; ++i)
    {
        button->getSprite();
        button->setState(kStates[i]);
        EXPECT_EQ(frames[i], button->getAnimFrame()) << "state " << i;
    }
    // The loop left the button pressed on frame 2. With the sprite freshly built, the changed flag
    // can come only from setting that same frame again, where a plain button would stay unchanged.
    button->getSprite();
    button->setStatePicture(BS_PRESSED);   // the frame shown already
    EXPECT_TRUE(button->isChanged()) << "an animated button always rebuilds";
}

TEST_F(Buttons, AnimatedButtonLoadedUnderADisabledParentShowsItsDisabledFrame)
{
    // The parent is shown but not yet enabled, so the button is disabled through its parent from
    // the moment it loads and has to pick frame 0 instead of the normal frame 1.
    cView* parent = new cView(mRoot);
    parent->show();
    cAnimButton* button = load<cAnimButton>(kStrip, parent);
    EXPECT_EQ(BS_DISABLED, button->getState());
    EXPECT_EQ(0u, button->getAnimFrame());

    // Nothing is called on the button itself: enabling the parent must reach the child and change
    // both its state and its frame.
    parent->enable();
    EXPECT_EQ(BS_NORMAL, button->getState());
    EXPECT_EQ(1u, button->getAnimFrame());
}

TEST_F(Buttons, CheckButtonTogglesOnEveryReleaseAfterAPress)
{
    cCheckButton* check = load<cCheckButton>(kStrip);
    cCallbackJournal::watch(check, "c");
    EXPECT_FALSE(check->getChecked());

    // Position is the button's centre: with a size of 100 by 50 it covers x 50 to 150 and y 75 to
    // 125. That puts this point inside and (400, 400) further down outside.
    move(100, 100);
    click(100, 100);
    // The first hover comes from the move, the rest from the click. A press ends the hover before
    // it reports itself, and a release over the button brings the hover back before the click. The
    // toggle is reported last, after the click.
    EXPECT_EQ(tJournal({"c.hover", "c.unhover", "c.press", "c.release", "c.hover", "c.click", "c.check=1"}),
              cCallbackJournal::take());
    EXPECT_TRUE(check->getChecked());

    frame();
    press(100, 100);
    move(400, 400);
    release(400, 400);
    // The click above left the button checked, so this release reports 0. With the pointer
    // outside, an unhover follows the release in place of the hover and click seen before.
    EXPECT_EQ(tJournal({"c.unhover", "c.press", "c.release", "c.unhover", "c.check=0"}), cCallbackJournal::take())
        << "a release outside toggles too, without a click";
    EXPECT_FALSE(check->getChecked());

    // The press was used up by the release above, so this second release must leave the flag as it
    // is.
    release(400, 400);
    EXPECT_TRUE(cCallbackJournal::take().empty()) << "no toggle without a press";
}

TEST_F(Buttons, TickFollowsTheCheckedFlagAtTheNextProcessedFrame)
{
    // The tick's own layout says Visible='1', yet the unchecked flag wins and hides it.
    cCheckButton* check = load<cCheckButton>(kStrip, nullptr, "<Tick Visible='1' Picture='hover.png' Size='20 20'/>");
    EXPECT_FALSE(check->getTick()->isVisible()) << "loaded unchecked: the tick is hidden";
    EXPECT_EQ(texture("hover.png"), check->getTick()->getPicture());

    // Setting the flag does not touch the tick at once; the next frame() brings its visibility in
    // line. The click below shows the same delay in the other direction, when it unchecks the
    // button.
    check->setChecked(true);
    EXPECT_FALSE(check->getTick()->isVisible());
    frame();
    EXPECT_TRUE(check->getTick()->isVisible());

    move(100, 100);
    click(100, 100);
    EXPECT_TRUE(check->getTick()->isVisible());
    frame();
    EXPECT_FALSE(check->getTick()->isVisible());

    // Loading is the exception to that delay: the tick is visible without a frame(). This layout
    // has no "Tick" child either, and the button still has a tick.
    cCheckButton* loadedChecked = load<cCheckButton>(std::string(kStrip) + " Checked='1'");
    EXPECT_TRUE(loadedChecked->getChecked());
    EXPECT_TRUE(loadedChecked->getTick()->isVisible());
}

TEST_F(Buttons, LayoutReadsSoundsDeepProcessingAndSoundOnUnclick)
{
    cButton* button = load<cButton>("Size='10 10' IsDeepProcessing='0' SoundOnUnclick='1'", nullptr,
                                    "<Sounds Click='sounds/click.wav' Hover='sounds/hover.wav'/>");
    EXPECT_FALSE(button->isDeepProcessing());
    EXPECT_TRUE(button->getSoundOnUnclick());
    EXPECT_EQ("sounds/click.wav", button->getClickSound());
    EXPECT_EQ("sounds/hover.wav", button->getHoverSound());

    // Absent attributes keep the values, a "Sounds" child replaces both names.
    std::unique_ptr<cXml> second = layout("<B Visible='1' Enable='1' Size='10 10'><Sounds Click='other.wav'/></B>");
    // This loads into a button that already holds values, so what the layout leaves out can be
    // told apart from what it resets.
    button->loadXML(second.get());
    EXPECT_FALSE(button->isDeepProcessing());
    EXPECT_TRUE(button->getSoundOnUnclick());
    EXPECT_EQ("other.wav", button->getClickSound());
    EXPECT_EQ("", button->getHoverSound());

    std::unique_ptr<cXml> third = layout("<B Visible='1' Enable='1' Size='10 10' IsDeepProcessing='1'/>");
    // An attribute that is present still takes effect on a repeated load: deep processing goes
    // from 0 to 1.
    button->loadXML(third.get());
    EXPECT_TRUE(button->isDeepProcessing());
    EXPECT_EQ("other.wav", button->getClickSound()) << "without \"Sounds\" the names stay";
}

TEST_F(Buttons, ClonesKeepTheLookTheCallbacksAndTheMaskButNotTheCheckCallback)
{
    // Every pixel is solid, so the mask can be compared between the two buttons without narrowing
    // the hits in the click at the end.
    mResources.addMask(makeMask("m.mask", 4, 4, [](UInt, UInt) { return true; }));
    cCheckButton* source = load<cCheckButton>(std::string(kStrip) + " TextureMask='m.mask' IsDeepProcessing='0'",
                                              nullptr, "<Sounds Click='c.wav'/><Tick Picture='hover.png'/>");
    // This has to come before the copy, so that the source has callbacks for the clone to take
    // over or, for the check callback, to leave behind.
    cCallbackJournal::watch(source, "s");
    source->setChecked(true);
    source->setSoundsEnabled(false);
    source->setInactive(true);

    cCheckButton* clone = new cCheckButton(*source);
    EXPECT_EQ(source->getState(), clone->getState());
    EXPECT_EQ(source->getOnClick(), clone->getOnClick());
    EXPECT_EQ(source->getOnUnhover(), clone->getOnUnhover());
    EXPECT_EQ(nullptr, clone->getOnCheck());
    EXPECT_EQ("c.wav", clone->getClickSound());
    // The same mask object is expected, not an equal copy: both buttons share it.
    EXPECT_EQ(source->getMask().get(), clone->getMask().get());
    // The source had its sounds switched off above, so this flag is not copied, unlike the
    // inactive and checked flags below.
    EXPECT_TRUE(clone->getSoundsEnabled());
    EXPECT_FALSE(clone->isDeepProcessing());
    EXPECT_TRUE(clone->isInactive());
    EXPECT_TRUE(clone->getChecked());
    // The tick belongs to its button. A shared one would make the parent checks below meaningless,
    // so the test stops here if the two are the same.
    ASSERT_NE(source->getTick(), clone->getTick());
    EXPECT_EQ(clone, clone->getTick()->getParent());
    EXPECT_EQ(texture("hover.png"), clone->getTick()->getPicture());
    // The copy must not hang its new tick on the source, which would then have two children.
    EXPECT_EQ(1u, source->getTick()->getParent()->getChildren().size());

    // The clone joins a tree and reacts like its source.
    clone->setParent(mRoot);
    clone->show();
    // The inactive flag came along with the copy and would keep the clone from taking the press.
    clone->setInactive(false);
    cCallbackJournal::watch(clone, "k");
    move(100, 100);
    // The entries of the move are dropped, so the journal below holds the click alone.
    cCallbackJournal::take();
    click(100, 100);
    // The source lies at the same place, so finding only "k" entries shows that the clone alone
    // took the click. It was copied as checked, hence the toggle to 0.
    EXPECT_EQ(tJournal({"k.unhover", "k.press", "k.release", "k.hover", "k.click", "k.check=0"}),
              cCallbackJournal::take());
}
