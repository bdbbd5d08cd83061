// The new-profile screen with the game's "UI/NewUser.xml": its decoration
// lines, the OK button following the name, and making or opening a profile.
#include "profileScreenFixture.h"

#include "ui/views/uiNewProfile.h"
#include "ui/views/uiTextAnimButton.h"
#include "ui/views/uiTextInput.h"

using namespace tez;
using namespace tez::test;

namespace
{
    int gUserOk = 0;

    void onUserOk() { ++gUserOk; }

    class NewProfile : public cProfileScreenTest
    {
    protected:
        void SetUp() override { gUserOk = 0; }

        // The caller gets a pointer it does not own: the screen goes by itself after its fade, or
        // with the other views in TearDown. It must not be deleted, nor used once the frames after
        // leaving have run.
        cNewProfile* open()
        {
            cNewProfile* screen = new cNewProfile("UI/NewUser.xml");
            screen->mOnUserOk = &onUserOk;
            screen->show();
            screen->enable();
            return screen;
        }

        // The text "(none)" lets a test compare names when no profile is open, without following a
        // null pointer.
        static String currentProfile()
        {
            return cProfile::getInstance() ? cProfile::getInstance()->mName.asUTF8() : "(none)";
        }
    };
}

TEST_F(NewProfile, TextsBecomeLinesThatComeAndGoWithTheScreen)
{
    // Made without open(), which would show the screen at once, so that the lines can be checked
    // while still hidden.
    cNewProfile* screen = new cNewProfile("UI/NewUser.xml");
    EXPECT_EQ(cNewProfile::getInstance(), screen);
    EXPECT_EQ(VT_VIEW, screen->getType());
    std::vector<String> lines;
    for (cView* view : screen->getBackViews())
        if (cTextLine* line = dynamic_cast<cTextLine*>(view))
        {
            EXPECT_EQ(static_cast<cView*>(screen), line->getParent());
            EXPECT_FALSE(line->isVisible()) << "the screen is not shown yet";
            lines.push_back(line->getString().asUTF8());
        }
    EXPECT_EQ(std::vector<String>({"NewUser_Prompt", "NewUser_Title"}), lines) << "in the layout's child order";
    // The constructor throws a String while another screen lives. The first one must survive this,
    // as the checks below go on using it.
    EXPECT_THROW(new cNewProfile("UI/NewUser.xml"), String) << "a second screen";

    screen->show();
    for (cView* view : screen->getBackViews())
        EXPECT_TRUE(view->isVisible());
    // No frame runs between hide() and the checks, so the lines have to vanish at once, without a
    // fade.
    screen->hide();
    for (cView* view : screen->getBackViews())
        EXPECT_FALSE(view->isVisible());
}

TEST_F(NewProfile, OkFollowsTheNameFromItsFirstEditOn)
{
    cNewProfile* screen = open();
    cTextAnimButton* ok = screen->getOkButton();
    EXPECT_TRUE(screen->getNameEdit()->isFocused());
    EXPECT_FALSE(ok->isOwnEnabled()) << "as the layout left it";
    EXPECT_TRUE(screen->isNameEmpty());

    press(OIS::KC_RETURN);
    EXPECT_EQ(nullptr, cProfile::getInstance()) << "Return with no name does nothing";
    EXPECT_EQ(0, gUserOk);

    // The first character switches the button on, and deleting it switches the button off again,
    // so the button tracks whether the name is empty and not merely that it was edited.
    type("E");
    EXPECT_TRUE(ok->isOwnEnabled());
    press(OIS::KC_BACK);
    EXPECT_FALSE(ok->isOwnEnabled());
    type(" ");
    EXPECT_TRUE(screen->isNameEmpty()) << "a blank is refused";
}

TEST_F(NewProfile, OkOrReturnMakesTheProfileThenLeaves)
{
    for (bool byReturn : {false, true})
    {
        SCOPED_TRACE(byReturn ? "Return" : "OK");
        gUserOk = 0;
        // The old profile saves as it is destroyed, so it is released while its own folder is
        // still set. The second round can then begin without a stored Eve.
        mPlayer.release();
        useFreshFolder();
        cNewProfile* screen = open();
        type("Eve");
        if (byReturn)
            press(OIS::KC_RETURN);
        else
            click(screen->getOkButton());
        EXPECT_EQ("Eve", currentProfile());
        EXPECT_EQ(std::vector<String>({"Eve"}), storedNames());
        EXPECT_EQ(1, gUserOk);
        // Leaving has two steps: the screen is disabled at once but still exists, and the frames
        // below let it fade and be discarded. After them the pointer is dead.
        EXPECT_FALSE(screen->isEnabledInChain());
        frames(5);
        EXPECT_EQ(nullptr, cNewProfile::getInstance()) << "faded out and discarded";
    }
}

TEST_F(NewProfile, AnExistingNameOpensThatProfile)
{
    // Bea is the current profile afterwards, so finding Ann below proves a switch. The unchanged
    // list and the ID 1 show that her profile was opened and not made anew.
    createProfiles({"Ann", "Bea"});
    open();
    type("Ann");
    press(OIS::KC_RETURN);
    EXPECT_EQ("Ann", currentProfile());
    EXPECT_EQ(std::vector<String>({"Ann", "Bea"}), storedNames());
    EXPECT_EQ("00000001", cProfile::getInstance()->getProfileID());
}

TEST_F(NewProfile, OkRefusesNamesThatCouldNotHaveBeenTyped)
{
    cNewProfile* screen = open();
    for (const String& bad : {String("<b>"), String("  "), String("Ann B"), String(40, 'W')})
    {
        SCOPED_TRACE(bad);
        // Setting the text directly goes round the check made on typed characters, which would
        // refuse the blank, for one. The name must therefore be checked again on leaving.
        screen->getNameEdit()->setKeyboardText(utf(bad));
        press(OIS::KC_RETURN);
        // The handler is called directly as well, so the refusal cannot rest on the button being
        // disabled.
        cNewProfile::onOk(screen->getOkButton());
        EXPECT_EQ(nullptr, cProfile::getInstance());
        EXPECT_TRUE(screen->isEnabledInChain());
        EXPECT_EQ(0, gUserOk);
    }
    // A profile that was made and dropped again would have left this file behind through its save,
    // so its absence shows that none was made.
    EXPECT_FALSE(profileFileExists("profiles.xml"));
}
