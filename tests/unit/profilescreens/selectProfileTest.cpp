// The profile selection screen over the profiles of a temporary per-user
// folder, laid out by the game's "UI/SelectUser.xml": the list, the name
// field and its filter, choosing, creating (with the 15-profile limit and the
// name checks of OK), deleting through the yes/no dialog and the ways out.
// Without a string manager every caption shows its key.
#include "profileScreenFixture.h"

#include "ui/uiScavenger.h"
#include "ui/views/uiListBox.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiSelectProfile.h"
#include "ui/views/uiTextAnimButton.h"
#include "ui/views/uiTextInput.h"
#include "ui/views/uiYesNo.h"
#include <functional>

using namespace tez;
using namespace tez::test;

namespace
{
    // The screen reports its outcome through free functions, so the calls are counted in globals
    // that the tests read.
    int gSelectOk = 0;
    int gUserCancel = 0;

    void onSelectOk() { ++gSelectOk; }
    void onUserCancel() { ++gUserCancel; }

    class SelectProfile : public cProfileScreenTest
    {
    protected:
        void SetUp() override
        {
            // The counters outlive a test object, so a call counted in one test would otherwise
            // show up in the next. Tests that open several screens in a loop also reset the
            // counter they check in each round.
            gSelectOk = 0;
            gUserCancel = 0;
        }

        // The screen with the engine's layout, shown and enabled as its owner would.
        cSelectProfile* open(Bool _hideExit = false)
        {
            // Only one screen may exist at a time, since the constructor throws while another
            // instance lives. A test must therefore let the former screen be discarded before it
            // calls this again.
            cSelectProfile* screen = new cSelectProfile(_hideExit, true);
            screen->mOnUserOk = &onSelectOk;
            screen->mOnUserCancel = &onUserCancel;
            screen->show();
            screen->enable();
            return screen;
        }

        // One Backspace per character of the name field.
        void erase(const cSelectProfile* _screen)
        {
            // The size is read once, before the first key, so the shrinking text does not shorten
            // the loop. The keys go to the focused view; open() leaves the focus in the name
            // field.
            for (size_t n = _screen->getNameEdit()->getString().size(); n > 0; --n)
                press(OIS::KC_BACK);
        }

        static std::vector<String> rows(const cSelectProfile* _screen)
        {
            // The captions keep the order of the list, so comparing them with an expected vector
            // checks the order and the number of rows too.
            std::vector<String> captions;
            for (const cListBox::tRow* row : _screen->getUserList()->getRows())
                captions.push_back(row->getCaption()->getString().asUTF8());
            return captions;
        }

        static String name(const cSelectProfile* _screen) { return _screen->getNameEdit()->getString().asUTF8(); }
        static String okCaption(const cSelectProfile* _screen)
        {
            return _screen->getOkButton()->getCaption()->getString().asUTF8();
        }
        static String currentProfile()
        {
            // A missing profile gives a readable word instead of a null access, so a failed
            // comparison still says what was found.
            return cProfile::getInstance() ? cProfile::getInstance()->mName.asUTF8() : "(none)";
        }

        // The dialog the delete button opened.
        cYesNo* theDialog()
        {
            // EXPECT is used because ASSERT cannot return from a function with a result. The
            // caller gets null when no dialog is open and has to check for it.
            const std::vector<cYesNo*> open = dialogs();
            EXPECT_EQ(1u, open.size());
            return open.empty() ? nullptr : open.front();
        }

        // Answers the delete dialog once its yes button takes clicks.
        void answer(Bool _yes)
        {
            cYesNo* dialog = theDialog();
            ASSERT_NE(nullptr, dialog);
            // The pause is counted in frames of 0.1 s: 0.5 s gives 5 + 2 = 7 frames. The two extra
            // ones cover the truncation to int and the frame in which the pause just runs out,
            // when the button is still held.
            frames(int(dialog->getPauseYes() / 0.1f) + 2);
            click(_yes ? dialog->getYesButton() : dialog->getNoButton());
            // The answered dialog goes away at the end of a frame, so callers may expect dialogs()
            // to be empty after this one.
            frames(1);
        }
    };
}

TEST_F(SelectProfile, LoadsTheEngineLayoutAndListsTheProfiles)
{
    // The order of creation differs from the order of names: the rows come out sorted, while Bob,
    // made last, is the current profile.
    createProfiles({"Carol", "Alice", "Bob"});
    cSelectProfile* screen = open();
    EXPECT_EQ(screen, cSelectProfile::getInstance());
    EXPECT_TRUE(screen->isLoaded());
    EXPECT_EQ(utf("SelectUser_Ok"), screen->getStringOK());
    EXPECT_EQ(utf("SelectUser_New"), screen->getStringNew());
    EXPECT_EQ(utf("SelectUser_Confirm"), screen->getStringConfirm());
    EXPECT_EQ(std::vector<String>({"Alice", "Bob", "Carol"}), rows(screen));

    // Enabled, it shows the current profile's name as a listed one.
    EXPECT_EQ("Bob", name(screen));
    EXPECT_TRUE(screen->getNameEdit()->isFocused());
    EXPECT_EQ("SelectUser_Ok", okCaption(screen));
    EXPECT_TRUE(screen->getOkButton()->isEnabledInChain());
    EXPECT_TRUE(screen->getDeleteButton()->isVisible());
    // The cancel button is hidden here but keeps its own enabled flag. With no profile left it is
    // the other way round, visible but disabled.
    EXPECT_FALSE(screen->getCancelButton()->isVisible());
    EXPECT_TRUE(screen->getCancelButton()->isOwnEnabled());
    EXPECT_TRUE(screen->getExitButton()->isVisible());
    EXPECT_THROW(new cSelectProfile(false, false), String) << "a second screen";

    // Discarding needs a frame to take effect. The instance has to be gone before the open()
    // below, or that constructor would throw as well.
    discard(screen);
    frames(1);
    EXPECT_EQ(nullptr, cSelectProfile::getInstance());
    cSelectProfile* withoutExit = open(true);
    EXPECT_FALSE(withoutExit->getExitButton()->isVisible());
}

TEST_F(SelectProfile, NameFilterRefusesBlanksAndPunctuationButTheHyphen)
{
    // Each entry is a character code and whether the filter lets it through. The ASCII entries sit
    // on both sides of the accepted ranges: 47 and 58 are refused around the digits 48 to 57, 64
    // and 91 around the capitals, 96 and 123 around the small letters. The codes 8 and 31 pass, so
    // the filter does not keep control characters out.
    const std::vector<std::pair<UInt, Bool>> table = {
        {8, true},     {31, true},   {32, false},  {33, false},  {44, false},  {45, true},   {46, false},
        {47, false},   {48, true},   {57, true},   {58, false},  {64, false},  {65, true},   {90, true},
        {91, false},   {95, false},  {96, false},  {97, true},   {122, true},  {123, false}, {126, false},
        {131, true},   {132, false}, {146, true},  {147, false}, {150, false}, {151, true},  {160, false},
        {171, false},  {191, false}, {192, true},  {0x416, true}, {8469, true}, {8470, false}, {8471, true}};
    for (const auto& entry : table)
    {
        // The filter takes a pointer and could write through it, so it gets a copy of the constant
        // entry, which is compared afterwards.
        UInt character = entry.first;
        EXPECT_EQ(entry.second, cSelectProfile::OnConfirmChar(&character)) << "code " << entry.first;
        EXPECT_EQ(entry.first, character) << "the filter does not change characters";
    }
}

TEST_F(SelectProfile, ButtonsFollowWhetherTheTypedNameIsNewOrListed)
{
    createProfiles({"Alice", "Bob"});
    cSelectProfile* screen = open();
    ASSERT_EQ("Bob", name(screen));
    erase(screen);
    EXPECT_EQ("", name(screen));
    EXPECT_FALSE(screen->getOkButton()->isOwnEnabled()) << "empty";
    // Delete and cancel take turns: a listed name shows delete, while a name that is not listed,
    // the empty one included, shows cancel.
    EXPECT_FALSE(screen->getDeleteButton()->isVisible());
    EXPECT_TRUE(screen->getCancelButton()->isVisible());

    // The beginning of a listed name in other letter case is still a new name. OK then stays
    // enabled and changes its caption instead.
    type("al");
    EXPECT_EQ("al", name(screen));
    EXPECT_TRUE(screen->getOkButton()->isOwnEnabled()) << "a new name";
    EXPECT_EQ("SelectUser_New", okCaption(screen));
    EXPECT_FALSE(screen->getDeleteButton()->isVisible());
    EXPECT_TRUE(screen->getCancelButton()->isVisible());

    // Letter case counts: "Alice" is listed, "alice" is not.
    press(OIS::KC_BACK);
    press(OIS::KC_BACK);
    type("Alice");
    EXPECT_EQ("SelectUser_Ok", okCaption(screen));
    EXPECT_TRUE(screen->getDeleteButton()->isVisible());
    EXPECT_FALSE(screen->getCancelButton()->isVisible());

    // A blank cannot be typed, a hyphen can.
    type(" -x");
    // Of the three typed characters only the hyphen and the x arrive, which turns the listed Alice
    // into the new name Alice-x and the caption back to that for a new one.
    EXPECT_EQ("Alice-x", name(screen));
    EXPECT_EQ("SelectUser_New", okCaption(screen));
}

TEST_F(SelectProfile, ChoosingARowMakesThatProfileCurrentAtOnce)
{
    createProfiles({"Alice", "Bob", "Carol"});
    cSelectProfile* screen = open();
    // The text is added to the current name, giving CarolZed, which is not listed. The click on
    // the row must replace all of it and bring the delete button back.
    type("Zed");
    click(screen->getUserList()->getRows()[0]);
    EXPECT_EQ("Alice", name(screen));
    EXPECT_EQ(0, screen->getSelectedRow());
    EXPECT_EQ("Alice", currentProfile()) << "before OK is pressed";
    // The choice is also written to the stored list at once, so it holds even if the screen is
    // never confirmed.
    EXPECT_NE(String::npos, readProfileFile("profiles.xml").find("CurrentUser=\"Alice\""));
    EXPECT_TRUE(screen->getDeleteButton()->isVisible());
    EXPECT_TRUE(screen->getDeleteButton()->isOwnEnabled());
    EXPECT_EQ("SelectUser_Ok", okCaption(screen));
    EXPECT_TRUE(screen->getOkButton()->isOwnEnabled());
    EXPECT_FALSE(screen->getCancelButton()->isVisible());
    EXPECT_TRUE(screen->isEnabledInChain()) << "the screen stays until OK";

    // A number no row has changes nothing.
    cSelectProfile::onNameSelect(7, screen->getUserList());
    // The three rows are numbered 0 to 2, so 7 lies past the end and the handler must not look up
    // a name for it.
    EXPECT_EQ("Alice", currentProfile());
}

TEST_F(SelectProfile, OkAndReturnOpenTheNamedProfileOrMakeANewOneThenLeave)
{
    struct sCase
    {
        const char* typed;
        bool byReturn;
        // The names expected in the store afterwards, with a new profile behind the existing one.
        std::vector<String> stored;
        // Whether a second profile file must appear. Alice has 00000001.xml, so a newly made
        // profile takes 00000002.xml.
        bool newFile;
    };
    const sCase cases[] = {
        {"Zoe", false, {"Alice", "Zoe"}, true},
        {"Zoe", true, {"Alice", "Zoe"}, true},
        {"Alice", false, {"Alice"}, false},
        {"alice", true, {"Alice", "alice"}, true},
    };
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(String(test.typed) + (test.byReturn ? " + Return" : " + OK"));
        gSelectOk = 0;
        mPlayer.release();
        // Each round needs its own folder. Files left by the round before would already include
        // 00000002.xml and make the check of newFile meaningless.
        useFreshFolder();
        createProfiles({"Alice"});
        cSelectProfile* screen = open();
        erase(screen);
        type(test.typed);
        if (test.byReturn)
            press(OIS::KC_RETURN);
        else
            click(screen->getOkButton());
        EXPECT_EQ(test.typed, currentProfile());
        EXPECT_EQ(test.stored, storedNames());
        EXPECT_EQ(1, gSelectOk);
        // The screen lives on for a few frames while it fades out. Being disabled keeps it from
        // taking another click or key during that time.
        EXPECT_FALSE(screen->isEnabledInChain()) << "disabled at once";
        frames(5);
        EXPECT_EQ(nullptr, cSelectProfile::getInstance()) << "faded out and discarded";
        mPlayer.release();
        EXPECT_EQ(test.newFile, profileFileExists("00000002.xml"));
        // A third file would mean that one press had made two profiles.
        EXPECT_FALSE(profileFileExists("00000003.xml"));
    }
}

TEST_F(SelectProfile, TheFifteenthProfileIsTheLastByButtonAndByReturn)
{
    std::vector<String> fifteen;
    // Adding 100 keeps the numbers at three digits, so the order of names equals the order of
    // creation, Player101 to Player115. With plain numbers Player10 would sort before Player2.
    for (int i = 1; i <= 15; ++i)
        fifteen.push_back("Player" + std::to_string(100 + i));
    createProfiles(fifteen);
    cSelectProfile* screen = open();
    ASSERT_EQ(15u, screen->getUserList()->getRows().size());
    erase(screen);
    type("Extra");
    EXPECT_FALSE(screen->getOkButton()->isOwnEnabled()) << "a new name with 15 listed";

    // Three attempts to get past the limit. The direct call to onOk does not depend on the button
    // being enabled, so the limit has to hold in the handler and not just in the button's state.
    click(screen->getOkButton());
    press(OIS::KC_RETURN);
    cSelectProfile::onOk(screen->getOkButton());
    EXPECT_EQ(fifteen, storedNames());
    EXPECT_FALSE(profileFileExists("00000016.xml"));
    // The refused attempts must leave everything as it was: the profile made last stays current,
    // the callback is not called and the screen stays open.
    EXPECT_EQ("Player115", currentProfile());
    EXPECT_EQ(0, gSelectOk);
    EXPECT_TRUE(screen->isEnabledInChain());

    // A listed name still opens by Return.
    erase(screen);
    type("Player103");
    // The limit counts against new names only, because opening a listed profile adds none.
    EXPECT_TRUE(screen->getOkButton()->isOwnEnabled());
    press(OIS::KC_RETURN);
    EXPECT_EQ("Player103", currentProfile());
    EXPECT_EQ(1, gSelectOk);
}

TEST_F(SelectProfile, OkRefusesNamesThatCouldNotHaveBeenTyped)
{
    // Names that reach the field by paste or by code; each is refused by the
    // OK button's handler and by Return alike.
    const String tooLong(34, 'W');
    // The two lengths lie on either side of the limit, 33 accepted and 34 refused. The limit is a
    // width, so these counts belong to the letter W in this layout.
    const String longest(33, 'W');
    // The list covers names of blanks alone, also of the ideographic space U+3000, then markup
    // characters, control characters, a blank or a dot inside a name, and the sign U+2116, which
    // is code 8470 in the filter table. Its literal is split before the 5, since a hex escape
    // would otherwise take that digit as its own.
    const std::vector<String> refused = {"   ", "\xE3\x80\x80\xE3\x80\x80", "Bad<Name", "Tom & Jerry",
                                         "say \"hi\"", "A\tB", "Line\nBreak", "Ann B", "dot.name",
                                         "\xE2\x84\x96" "5", tooLong};
    createProfiles({"Alice"});
    cSelectProfile* screen = open();
    cTextInput* field = screen->getNameEdit();
    for (const String& bad : refused)
    {
        SCOPED_TRACE("'" + bad + "'");
        // Setting the text directly replaces the whole field and goes around the filter for typed
        // keys, so only the checks of OK stand between these names and the store.
        field->setKeyboardText(utf(bad));
        press(OIS::KC_RETURN);
        cSelectProfile::onOk(screen->getOkButton());
        EXPECT_EQ(std::vector<String>({"Alice"}), storedNames());
        EXPECT_EQ("Alice", currentProfile());
        EXPECT_TRUE(screen->isEnabledInChain());
        EXPECT_EQ(0, gSelectOk);
    }
    // The refusal is noted in the log with the name, while the screen itself stays open and
    // unchanged.
    EXPECT_TRUE(mLog.contains("Warning: profile name 'Bad<Name' refused"));

    // The longest name the field takes (33 glyphs and the caret below 350).
    field->setKeyboardText(utf(longest));
    // This succeeds on the same screen that refused all the names before, so a refusal does not
    // leave it stuck.
    press(OIS::KC_RETURN);
    EXPECT_EQ(longest, currentProfile());
    EXPECT_EQ(std::vector<String>({"Alice", longest}), storedNames());
}

TEST_F(SelectProfile, DeleteAsksFirstAndNoKeepsTheProfile)
{
    createProfiles({"Alice", "Bob", "Carol"});
    cSelectProfile* screen = open();
    ASSERT_EQ("Carol", name(screen));
    click(screen->getDeleteButton());
    // The dialog gets no owner here, so it does not disable the screen by itself. The screen hides
    // and disables itself and has to undo both once the answer is given.
    EXPECT_FALSE(screen->isVisible());
    EXPECT_FALSE(screen->isOwnEnabled());
    cYesNo* dialog = theDialog();
    ASSERT_NE(nullptr, dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->isEnabledInChain());
    EXPECT_EQ(nullptr, dialog->getOwner());
    ASSERT_EQ(1u, dialog->getText()->getLines().size());
    EXPECT_EQ(utf("SelectUser_Confirm"), dialog->getText()->getLines()[0]->getString());
    // The disabled screen must not take Return as its OK, and the dialog must not take it as a
    // yes. It stays open for the answer below.
    press(OIS::KC_RETURN);
    EXPECT_EQ(std::vector<String>({"Alice", "Bob", "Carol"}), storedNames()) << "Return goes to no one";

    answer(false);
    EXPECT_TRUE(dialogs().empty());
    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(screen->isEnabledInChain());
    EXPECT_EQ(std::vector<String>({"Alice", "Bob", "Carol"}), storedNames());
    EXPECT_EQ("Carol", currentProfile());
}

TEST_F(SelectProfile, DeleteConfirmedRemovesTheProfileAndItsFiles)
{
    createProfiles({"Alice", "Bob", "Carol"});
    cSelectProfile* screen = open();
    // Carol was made third and so has the third file. Checking it here gives meaning to its
    // absence after the delete.
    ASSERT_TRUE(profileFileExists("00000003.xml"));
    click(screen->getDeleteButton());
    cYesNo* dialog = theDialog();
    ASSERT_NE(nullptr, dialog);
    // No frame has run since the dialog appeared, so this click meets a button that is still held.
    // It must be lost without closing the dialog, which answer() needs below.
    click(dialog->getYesButton());
    EXPECT_EQ(std::vector<String>({"Alice", "Bob", "Carol"}), storedNames()) << "yes is held after showing";

    answer(true);
    EXPECT_TRUE(dialogs().empty());
    EXPECT_EQ(std::vector<String>({"Alice", "Bob"}), storedNames());
    // The backup of the list has to change along with the list, or it would still name the deleted
    // profile.
    EXPECT_EQ(readProfileFile("profiles.xml"), readProfileFile("b_profiles.xml"));
    EXPECT_FALSE(profileFileExists("00000003.xml"));
    EXPECT_FALSE(profileFileExists("00000003_b.xml"));
    EXPECT_EQ(std::vector<String>({"Alice", "Bob"}), rows(screen));
    // The deleted profile was the current one, so another must take its place: the first in the
    // list, not the neighbour Bob.
    EXPECT_EQ("Alice", currentProfile()) << "the first remaining profile";
    EXPECT_EQ("Alice", name(screen));
    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(screen->isEnabledInChain());
    // The exit button was visible when the screen opened, but it is hidden after a delete even
    // though profiles remain.
    EXPECT_FALSE(screen->getExitButton()->isVisible());
}

TEST_F(SelectProfile, DeletingTheOnlyProfileLeavesAFreshNameToType)
{
    createProfiles({"Alice"});
    cSelectProfile* screen = open();
    click(screen->getDeleteButton());
    answer(true);
    EXPECT_TRUE(rows(screen).empty());
    // With no profile left the list file is removed rather than kept without entries.
    EXPECT_FALSE(profileFileExists("profiles.xml"));
    EXPECT_FALSE(profileFileExists("00000001.xml"));
    EXPECT_EQ(nullptr, cProfile::getInstance());
    EXPECT_EQ("", name(screen));
    EXPECT_FALSE(screen->getDeleteButton()->isVisible());
    EXPECT_FALSE(screen->getExitButton()->isVisible());
    // The empty name is not listed, so cancel is shown as usual, but it is disabled because there
    // is no profile to go back to.
    EXPECT_TRUE(screen->getCancelButton()->isVisible());
    EXPECT_FALSE(screen->getCancelButton()->isOwnEnabled());
    EXPECT_TRUE(screen->getOkButton()->isVisible());
    EXPECT_FALSE(screen->getOkButton()->isOwnEnabled());
    EXPECT_EQ("SelectUser_New", okCaption(screen));

    // No way out while nothing is listed.
    press(OIS::KC_ESCAPE);
    // The handler is called directly because a disabled button would not pass the click on. It has
    // to refuse by itself while the list is empty.
    cSelectProfile::onCancelForced(screen->getCancelButton());
    EXPECT_EQ(0, gUserCancel);
    EXPECT_TRUE(screen->isEnabledInChain());

    type("Dora");
    EXPECT_TRUE(screen->getOkButton()->isOwnEnabled());
    press(OIS::KC_RETURN);
    EXPECT_EQ("Dora", currentProfile());
    EXPECT_EQ(std::vector<String>({"Dora"}), storedNames());
}

TEST_F(SelectProfile, EscapeExitAndCancelLeaveWithoutChoosing)
{
    const std::vector<std::pair<const char*, std::function<void(cSelectProfile*)>>> ways = {
        {"Escape", [this](cSelectProfile*) { press(OIS::KC_ESCAPE); }},
        {"exit button", [this](cSelectProfile* _screen) { click(_screen->getExitButton()); }},
        {"cancel button", [this](cSelectProfile* _screen) {
             // Cancel shows only for a name that is not listed, so the name must first be changed,
             // here to AliceNew. The checks below also prove that this text is not kept as a
             // profile.
             type("New");
             click(_screen->getCancelButton());
         }},
    };
    // The profile is made once for all rounds, since none of these ways out may change what is
    // stored.
    createProfiles({"Alice"});
    for (const auto& way : ways)
    {
        SCOPED_TRACE(way.first);
        gUserCancel = 0;
        cSelectProfile* screen = open();
        way.second(screen);
        EXPECT_EQ(1, gUserCancel);
        EXPECT_EQ(0, gSelectOk);
        // The next round opens a new screen, which is possible only after this one has faded out
        // and is gone.
        frames(5);
        EXPECT_EQ(nullptr, cSelectProfile::getInstance());
        EXPECT_EQ("Alice", currentProfile());
    }

    // With the exit button hidden, Escape does nothing.
    gUserCancel = 0;
    open(true);
    press(OIS::KC_ESCAPE);
    EXPECT_EQ(0, gUserCancel);
    EXPECT_NE(nullptr, cSelectProfile::getInstance());
}
