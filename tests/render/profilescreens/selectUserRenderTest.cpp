// The profile selection screen of "UI/SelectUser.xml" in the running engine
// with the real UI component and the game data, driven through the X server
// with xdotool: names are typed and confirmed with the OK button and Return, a
// row is chosen and deleted through the yes/no dialog, and the per-user
// "profiles.xml" and its backup follow; with 15 profiles the OK button and
// Return both refuse a 16th. The new-profile screen of "UI/NewUser.xml" makes
// the profile typed into it. Screenshots stay next to the test binaries.
#include "core/tezPlayerProfile.h"
#include "tezTestUiRender.h"

#include "core/tezEngine.h"
#include "core/tezProfile.h"
#include "ui/uiScavenger.h"
#include "ui/uiUI.h"
#include "ui/views/uiListBox.h"
#include "ui/views/uiNewProfile.h"
#include "ui/views/uiSelectProfile.h"
#include "ui/views/uiTextAnimButton.h"
#include "ui/views/uiTextInput.h"
#include "ui/views/uiYesNo.h"

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace tez;
using namespace tez::test;

namespace
{
    // Places of "UI/SelectUser.xml", in window pixels (the window shows the
    // 1024 x 768 UI one to one).
    const int kOkX = 420, kOkY = 560;
    const int kDeleteX = 604, kDeleteY = 560;
    const int kFirstRowX = 512, kFirstRowY = 228;
    // The list's rows: 350 x 32, one every 36 pixels.
    const int kRowHalfWidth = 175, kRowHalfHeight = 16, kInterline = 36;
    // A spot of the panel away from every button.
    const int kRestX = 512, kRestY = 680;
    // Of "ui/YesNo.xml".
    const int kYesX = 422, kYesY = 435;

    class SelectUserRender : public cUiRenderTest
    {
    protected:
        void TearDown() override
        {
            // Every view that binds keys goes before the input router does.
            if (cSelectProfile* screen = cSelectProfile::getInstance())
                discard(static_cast<cView*>(screen));
            if (cNewProfile* screen = cNewProfile::getInstance())
                discard(static_cast<cView*>(screen));
            for (cView* view : cUI::getAllViews())
                if (dynamic_cast<cYesNo*>(view))
                    discard(view);
            cPlayerProfile::getInstance()->release();
            cUiRenderTest::TearDown();
        }

        // The screen as its owner makes it for a visit.
        cSelectProfile* visit()
        {
            cSelectProfile* screen = new cSelectProfile(false, true);
            screen->show();
            screen->enable();
            EXPECT_TRUE(settle());
            return screen;
        }

        // Empties the name field with Backspace, then types the name.
        void enterName(cSelectProfile* _screen, const std::string& _name)
        {
            // Typing goes to the window with the input focus.
            keyboard().focus();
            const size_t length = _screen->getNameEdit()->getString().size();
            if (length > 0)
                keyboard().key("BackSpace", int(length));
            EXPECT_TRUE(runUntil([&] { return _screen->getNameEdit()->getString().empty(); }));
            keyboard().type(_name);
            EXPECT_TRUE(runUntil([&] { return _screen->getNameEdit()->getString().asUTF8() == _name; }))
                << "typed '" << _name << "', the field shows '" << _screen->getNameEdit()->getString().asUTF8()
                << "'";
        }

        // A left click at a window pixel.
        void clickAt(int _x, int _y)
        {
            moveTo(_x, _y);
            press();
            release();
        }

        // The screen ends itself after a choice: faded out, then discarded.
        bool screenGone()
        {
            return runUntil([] { return cSelectProfile::getInstance() == nullptr; });
        }

        // A visit that types a new name and confirms it.
        void createByTyping(const std::string& _name, bool _byReturn)
        {
            cSelectProfile* screen = visit();
            enterName(screen, _name);
            if (_byReturn)
                keyboard().key("Return");
            else
                clickAt(kOkX, kOkY);
            EXPECT_TRUE(screenGone()) << _name;
        }

        static std::string readFile(const std::string& _name)
        {
            std::ifstream in(cProfile::getProfilesDir() + _name, std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            return bytes.str();
        }

        static bool exists(const std::string& _name)
        {
            return std::filesystem::exists(cProfile::getProfilesDir() + _name);
        }

        // Whether both header files list the profile.
        static bool listed(const std::string& _name)
        {
            const std::string entry = "Name=\"" + _name + "\"";
            const bool inFile = readFile("profiles.xml").find(entry) != std::string::npos;
            const bool inBackup = readFile("b_profiles.xml").find(entry) != std::string::npos;
            EXPECT_EQ(inFile, inBackup) << _name << ": the backup differs";
            return inFile;
        }

        void capture(const std::string& _name)
        {
            ASSERT_TRUE(settle());
            readBack();
            saveScreenshot(_name);
        }

        // A control's rectangle in window pixels.
        struct sRect
        {
            Float left, top, right, bottom;
        };
        static sRect rectOf(const cControl* _control)
        {
            const cVector2& centre = _control->getPosition();
            const cVector2& size = _control->getSize();
            return {centre.x - size.x / 2, centre.y - size.y / 2, centre.x + size.x / 2, centre.y + size.y / 2};
        }

        // The mean colour of the row at the position in the last read, a
        // little inside its edges.
        Color rowColour(int _position) const
        {
            const int centreY = kFirstRowY + _position * kInterline;
            Color sum(0, 0, 0, 0);
            int count = 0;
            for (int y = centreY - kRowHalfHeight + 4; y <= centreY + kRowHalfHeight - 4; ++y)
                for (int x = kFirstRowX - kRowHalfWidth + 8; x <= kFirstRowX + kRowHalfWidth - 8; ++x, ++count)
                    sum += pixel(x, y);
            return sum / Float(count);
        }

        // The summed difference of the red, green and blue channels.
        static Float colourDistance(const Color& _a, const Color& _b)
        {
            return std::abs(_a.r - _b.r) + std::abs(_a.g - _b.g) + std::abs(_a.b - _b.b);
        }
    };
}

TEST_F(SelectUserRender, ProfilesAreCreatedChosenAndDeletedOnScreen)
{
    cSelectProfile* first = visit();
    capture("profilescreens_select_empty.png");
    // The caramel OK button on the cream panel.
    EXPECT_FALSE(nearColour(pixel(512, 520), pixel(360, 560), 0.1f));
    EXPECT_TRUE(first->getOkButton()->isVisible());
    EXPECT_FALSE(first->getOkButton()->isOwnEnabled()) << "nothing typed yet";

    enterName(first, "Alice");
    EXPECT_TRUE(first->getOkButton()->isOwnEnabled());
    capture("profilescreens_select_typed.png");
    clickAt(kOkX, kOkY);
    ASSERT_TRUE(screenGone());
    EXPECT_TRUE(listed("Alice"));
    EXPECT_EQ("Alice", cProfile::getInstance()->mName.asUTF8());

    createByTyping("Bob", true);
    createByTyping("Carol", false);
    EXPECT_TRUE(listed("Bob"));
    EXPECT_TRUE(listed("Carol"));
    cPlayerProfile::getInstance()->release();
    cPlayerProfile::getInstance()->replace(UTFString("Carol"));
    EXPECT_TRUE(exists("00000001.xml"));
    EXPECT_TRUE(exists("00000001_b.xml"));

    // Choosing the first row opens Alice at once.
    cSelectProfile* screen = visit();
    ASSERT_EQ(3u, screen->getUserList()->getRows().size());
    capture("profilescreens_select_list.png");
    clickAt(kFirstRowX, kFirstRowY);
    EXPECT_TRUE(runUntil([] { return cProfile::getInstance() && cProfile::getInstance()->mName == "Alice"; }));
    EXPECT_EQ("Alice", screen->getNameEdit()->getString().asUTF8());
    EXPECT_TRUE(screen->getDeleteButton()->isVisible());

    // Delete asks first; yes deletes Alice and her files.
    clickAt(kDeleteX, kDeleteY);
    cYesNo* dialog = nullptr;
    for (cView* view : cUI::getAllViews())
        if (cYesNo* found = dynamic_cast<cYesNo*>(view))
            dialog = found;
    ASSERT_NE(nullptr, dialog);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_TRUE(runUntil([&] { return dialog->getYesButton()->isOwnEnabled(); })) << "the yes delay ends";
    capture("profilescreens_yes_no.png");
    EXPECT_TRUE(listed("Alice"));
    clickAt(kYesX, kYesY);
    EXPECT_TRUE(runUntil([] { return !listed("Alice"); }));
    EXPECT_FALSE(exists("00000001.xml"));
    EXPECT_FALSE(exists("00000001_b.xml"));
    EXPECT_TRUE(listed("Bob"));
    EXPECT_TRUE(listed("Carol"));
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(2u, screen->getUserList()->getRows().size());
    capture("profilescreens_select_after_delete.png");
}

TEST_F(SelectUserRender, TheSixteenthProfileIsRefusedByButtonAndReturn)
{
    for (int i = 1; i <= 15; ++i)
        delete new cProfile(UTFString("Guest" + std::to_string(100 + i)));
    cPlayerProfile::getInstance()->replace(UTFString("Guest101"));
    cSelectProfile* screen = visit();
    ASSERT_EQ(15u, screen->getUserList()->getRows().size());
    enterName(screen, "Extra");
    EXPECT_FALSE(screen->getOkButton()->isOwnEnabled());
    capture("profilescreens_select_full.png");

    // The OK button is disabled for a new name: its click does nothing. The
    // Return after it reaches the screen's check, which logs its refusal; an
    // accepted click would have ended the screen before that.
    clickAt(kOkX, kOkY);
    keyboard().key("Return");
    EXPECT_TRUE(runUntil([&] { return mLog->contains("Warning: no new profile: 15 profiles exist already"); }));
    EXPECT_FALSE(listed("Extra"));
    EXPECT_EQ(cSelectProfile::getInstance(), screen) << "the screen stays";
    EXPECT_EQ("Guest101", cProfile::getInstance()->mName.asUTF8());
    EXPECT_FALSE(exists("00000016.xml"));
}

TEST_F(SelectUserRender, TheNewProfileScreenMakesTheTypedProfile)
{
    cNewProfile* screen = new cNewProfile("UI/NewUser.xml");
    screen->show();
    screen->enable();
    ASSERT_TRUE(settle());
    keyboard().focus();
    keyboard().type("Eve");
    EXPECT_TRUE(runUntil([&] { return screen->getName().asUTF8() == "Eve"; }));
    EXPECT_TRUE(screen->getOkButton()->isOwnEnabled());
    capture("profilescreens_new_profile.png");
    keyboard().key("Return");
    EXPECT_TRUE(runUntil([] { return cNewProfile::getInstance() == nullptr; }));
    EXPECT_TRUE(listed("Eve"));
    EXPECT_EQ("Eve", cProfile::getInstance()->mName.asUTF8());
}

TEST_F(SelectUserRender, CreateAndCancelStandSideBySideOnOneRow)
{
    cSelectProfile* screen = visit();
    enterName(screen, "Alice");
    // The OK button is "Create" for a new name.
    const cTextAnimButton* create = screen->getOkButton();
    const cTextAnimButton* cancel = screen->getCancelButton();
    ASSERT_TRUE(create->isVisible());
    ASSERT_TRUE(cancel->isVisible());
    capture("profilescreens_select_create_cancel.png");

    const sRect left = rectOf(create), right = rectOf(cancel);
    EXPECT_NEAR(left.top, right.top, 3.0f) << "one row";
    EXPECT_NEAR(left.bottom, right.bottom, 3.0f) << "one row";
    EXPECT_LE(left.right, right.left) << "Create left of Cancel, apart";
}

TEST_F(SelectUserRender, TheChosenRowStandsOutFromTheOthers)
{
    for (const char* name : {"Alice", "Bob", "Carol"})
        delete new cProfile(UTFString(name));
    cPlayerProfile::getInstance()->replace(UTFString("Carol"));
    cSelectProfile* screen = visit();
    ASSERT_EQ(3u, screen->getUserList()->getRows().size());
    EXPECT_EQ(2, screen->getUserList()->getSelected()) << "the current profile's row";

    clickAt(kFirstRowX, kFirstRowY);
    ASSERT_TRUE(runUntil([] { return cProfile::getInstance() && cProfile::getInstance()->mName == "Alice"; }));
    // Away from the rows, so that none shows its hover look.
    moveTo(kRestX, kRestY);
    capture("profilescreens_select_chosen.png");
    const Color chosen = rowColour(0), other = rowColour(1), former = rowColour(2);
    EXPECT_GT(colourDistance(chosen, other), 0.3f) << "chosen " << chosen << ", other " << other;
    EXPECT_LT(colourDistance(former, other), 0.05f) << "formerly chosen " << former << ", other " << other;
}
