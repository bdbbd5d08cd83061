// A plain button shown through the real UI component in the running engine,
// driven with xdotool on the test display: hovering, pressing and releasing it
// runs its callbacks in order, shows its state pictures on the screen, and the
// press plays its click sound ("sounds/click.wav" of Sounds.pack) through the
// engine's sound service.
#include "tezTestUiRender.h"

#include "sound/tezAudioLibrary.h"
#include "ui/views/uiButton.h"

using namespace tez;
using namespace tez::test;

namespace
{
    std::vector<std::string> gJournal;

    void onClick(cView*) { gJournal.push_back("click"); }
    void onPress(cView*) { gJournal.push_back("press"); }
    void onRelease(cView*) { gJournal.push_back("release"); }
    void onHover(cView*) { gJournal.push_back("hover"); }
    void onUnhover(cView*) { gJournal.push_back("unhover"); }

    // Sounds the engine's audio library plays now.
    size_t playingSounds()
    {
        size_t count = 0;
        for (const auto& sound : cAudioLibrary::getInstance()->getSounds())
            count += sound->isPlaying() ? 1 : 0;
        return count;
    }

    const Color kNormal(0, 0, 1);
    const Color kHover(0, 1, 0);
    const Color kPressed(1, 0, 0);

    typedef cUiRenderTest ButtonClick;
}

TEST_F(ButtonClick, XdotoolClickRunsTheCallbacksShowsTheStatesAndPlaysTheClick)
{
    ASSERT_NE(nullptr, cAudioLibrary::getInstance()) << "the sound service runs on the null output";
    writePicture("button_normal.png", 64, 32, [](int, int) { return kNormal; });
    writePicture("button_hover.png", 64, 32, [](int, int) { return kHover; });
    writePicture("button_pressed.png", 64, 32, [](int, int) { return kPressed; });
    cButton* button = load<cButton>("<Button Visible='1' Enable='1' Position='512 384' Size='200 100' "
                                    "Picture='button_normal.png' TextureHover='button_hover.png' "
                                    "TexturePressed='button_pressed.png'><Sounds Click='sounds/click.wav'/></Button>");
    button->setOnClick(onClick);
    button->setOnPress(onPress);
    button->setOnRelease(onRelease);
    button->setOnHover(onHover);
    button->setOnUnhover(onUnhover);

    // Wherever the pointer rested when the window opened, it leaves the button.
    moveTo(100, 100);
    ASSERT_TRUE(runUntil([&] { return button->getState() == BS_NORMAL; }));
    ASSERT_TRUE(settle());
    gJournal.clear();
    readBack();
    EXPECT_TRUE(nearColour(kNormal, pixel(512, 384)));

    moveTo(512, 384);
    ASSERT_TRUE(runUntil([&] { return button->getState() == BS_HOVER; })) << "the pointer never reached the button";
    ASSERT_TRUE(settle());
    readBack();
    EXPECT_TRUE(nearColour(kHover, pixel(512, 384)));

    const size_t playingBefore = playingSounds();
    press();
    ASSERT_TRUE(runUntil([&] { return button->getState() == BS_PRESSED; }));
    EXPECT_EQ(playingBefore + 1, playingSounds()) << "the click sound plays on press";
    ASSERT_TRUE(settle());
    readBack();
    EXPECT_TRUE(nearColour(kPressed, pixel(512, 384)));

    release();
    ASSERT_TRUE(runUntil([&] { return !gJournal.empty() && gJournal.back() == "click"; }));
    EXPECT_EQ(std::vector<std::string>({"hover", "unhover", "press", "release", "hover", "click"}), gJournal);
    EXPECT_EQ(BS_HOVER, button->getState());
    ASSERT_TRUE(settle());
    readBack();
    EXPECT_TRUE(nearColour(kHover, pixel(512, 384)));
    EXPECT_FALSE(mLog->contains("Error: Can't load sound file 'sounds/click.wav'"));
}
