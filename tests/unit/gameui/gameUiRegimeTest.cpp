// The HUD and the café's regime: the HUD's save section, the regimes a save
// may hold, the effects the HUD applies as it follows the café's regime.
#include "gameUiFixture.h"

#include "Base/cExpandButton.h"
#include "Base/cExperienceDependentButton.h"
#include "Base/cGlobalShadow.h"
#include "Base/cLevelDepButton.h"
#include "Data/cDataReader.h"
#include "Data/cDataWriter.h"
#include "Data/cGameDb.h"
#include "Game/cGameProfile.h"
#include "Data/sDeviceConfig.h"
#include "Hud/cGameUI.h"
#include "Hud/cPausePanel.h"
#include "Hud/tHidenUI.h"
#include "tezTestDiscard.h"

#include <cstring>
#include <vector>

namespace gameui::test
{
    namespace
    {
        // Copies the written bytes out as 32-bit words in the machine's own byte order. A size
        // that is not a multiple of 4 would lose its tail in the division; the seven statuses take
        // 28 bytes and give 7 words.
        std::vector<uint32_t> words(cDataWriter& _writer)
        {
            std::vector<uint32_t> values(_writer.getSize() / 4);
            std::memcpy(values.data(), _writer.getData(), values.size() * 4);
            return values;
        }
    }

    class cGameUIRegime : public cGameUITest
    {
    protected:
        // Writes the HUD's save section.
        std::vector<uint32_t> save()
        {
            // The save section has one serialize for a writer and one for a reader, so this helper
            // and load are exact opposites and can be checked against each other.
            cDataWriter writer;
            mHud->getButtonSave().serialize(writer);
            return words(writer);
        }

        // Reads a save section into the HUD.
        void load(const std::vector<uint32_t>& _values)
        {
            cDataReader reader;
            reader.setData(_values.data(), tez::UInt(_values.size() * 4));
            mHud->getButtonSave().serialize(reader);
            EXPECT_FALSE(reader.hasFailed()) << reader.getFailure();
            // The section must use up all the words it is given. Stopping early would shift
            // whatever follows it in a save.
            EXPECT_TRUE(reader.atEnd());
        }
    };

    TEST_F(cGameUIRegime, TheSaveSectionHoldsTheSevenStatusesAndComesBackWhole)
    {
        // The order is that of eStatusButton and of the saved words: recipes, shop, photo,
        // inventory, lottery, hide, move. The loop below relies on it when it uses the index as
        // the button.
        const tez::Int statuses[cHudButtonHost::STATUS_BUTTON_COUNT] = {2, 1, 0, 1, 2, 1, 0};
        mHud->getRecipesButton()->setStatus(statuses[0]);
        mHud->getShopButton()->setStatus(statuses[1]);
        mHud->getPhotoButton()->setStatus(statuses[2]);
        mHud->getInventoryButton()->setStatus(statuses[3]);
        mHud->getLotteryButton()->setStatus(statuses[4]);
        mHud->getHideButton()->setStatus(statuses[5]);
        mHud->getMoveButton()->setStatus(statuses[6]);
        // Set just before saving to show that the regime does not get into this section: the
        // result is still the seven statuses and nothing more.
        mHud->getRegime().setGameRegime(cCafeRegime::REGIME_SELLING, false);
        const std::vector<uint32_t> saved = save();
        EXPECT_EQ((std::vector<uint32_t>{2, 1, 0, 1, 2, 1, 0}), saved) << "the regime is the café's row";
        EXPECT_EQ(&mHud->getCafeHud().getSaveSection(iCafeHud::SECTION_BUTTONS), static_cast<iSaveSection*>(&mHud->getButtonSave()));

        // A new café's HUD, then the save.
        dropHud();
        makeHud();
        // The new HUD brought new parts, so the visit is seated again before they are used.
        mVisit.seatStanding();
        mHud->getButtonSave().initDefault();
        // The defaults must differ from the saved values, or the load below would prove nothing.
        ASSERT_NE(saved, save());
        load(saved);
        EXPECT_EQ(saved, save());
        for (tez::UInt button = 0; button < cHudButtonHost::STATUS_BUTTON_COUNT; ++button)
            EXPECT_EQ(statuses[button], mHud->getButtonHost().getButtonStatus(cHudButtonHost::eStatusButton(button))) << button;
        EXPECT_FALSE(mHud->getPhotoButton()->isOwnVisible()) << "status 0 hides";
        EXPECT_TRUE(mHud->getRecipesButton()->isOwnVisible());
    }

    TEST_F(cGameUIRegime, ARegimeNoCafeIsSavedInLoadsClosedWithAWarningAndTheHudFollows)
    {
        // One word as it stands in a save, the regime it must load as, and whether the log must
        // warn about it.
        struct sCase
        {
            uint32_t saved;
            tez::Int loaded;
            bool warned;
        };
        // Each word up to 9 is tried. 5, 7 and 9 are refused and load as closed with a warning,
        // while 8 is the closed regime itself and loads without one. The last row is the largest
        // word, which the warning must print unsigned, as 4294967295 and not as -1.
        const sCase cases[] = {
            {0, cCafeRegime::REGIME_OPEN, false},      {1, cCafeRegime::REGIME_MOVING, false},
            {2, cCafeRegime::REGIME_PLACING, false},   {3, cCafeRegime::REGIME_SELLING, false},
            {4, cCafeRegime::REGIME_WAREHOUSE, false}, {5, cCafeRegime::REGIME_CLOSED, true},
            {6, cCafeRegime::REGIME_DAY_END, false},   {7, cCafeRegime::REGIME_CLOSED, true},
            {8, cCafeRegime::REGIME_CLOSED, false},    {9, cCafeRegime::REGIME_CLOSED, true},
            {0xFFFFFFFFu, cCafeRegime::REGIME_CLOSED, true},
        };
        for (const sCase& c : cases)
        {
            SCOPED_TRACE(c.saved);
            // Without this, a warning from an earlier case could still be in the log.
            mLog.clear();
            cDataReader reader;
            reader.setData(&c.saved, 4);
            mCafe->getRegime().serialize(reader);
            // A refused regime is not a read failure: the word is consumed and replaced, so the
            // rest of a save could still be read.
            EXPECT_FALSE(reader.hasFailed()) << reader.getFailure();
            // Read through the HUD although it was loaded into the café, which shows that both
            // give the same regime.
            EXPECT_EQ(c.loaded, mHud->getRegime().getGameRegime());
            EXPECT_EQ(c.warned, mLog.contains("Warning: The saved game regime " + std::to_string(c.saved) +
                                              " is not one a café can be saved in"));
        }
        // The HUD follows: the last regime restored closes the café, its panels come in.
        frames(200);
        EXPECT_EQ(tHidenUI<tez::cPicture>::SLIDE_SHOWN, mHud->getRightPanel()->getSlideState());
    }

    TEST_F(cGameUIRegime, AHudThatGoesBeforeItsCafeLetsGoOfIt)
    {
        EXPECT_EQ(static_cast<iCafeHud*>(&mHud->getCafeHud()), mCafe->getHud());
        dropHud();
        mVisit.seatStanding();
        // The HUD must clear the café's pointer to it as it goes. Otherwise the regime change
        // below would call into a destroyed HUD.
        EXPECT_EQ(nullptr, mCafe->getHud());
        mCafe->getRegime().set(cCafeRegime::REGIME_CLOSED, false);
        EXPECT_EQ(cCafeRegime::REGIME_CLOSED, mCafe->getRegime().get()) << "nobody follows, nothing breaks";

        makeHud();
        mVisit.seatStanding();
        // The new HUD is not attached yet and still reports the closed regime, since it reads the
        // café's value and keeps none of its own.
        EXPECT_EQ(cCafeRegime::REGIME_CLOSED, mHud->getRegime().getGameRegime()) << "the regime stays with the café";
        mHud->attachCafe(*mCafe);
        // The repeated attach is deliberate: it must do no harm, and the regime change after it
        // must still go through.
        mHud->attachCafe(*mCafe);
        EXPECT_NO_THROW(mCafe->getRegime().set(cCafeRegime::REGIME_OPEN, false)) << "attached once";
    }

    TEST_F(cGameUIRegime, InitDefaultGivesEveryButtonItsInitStatus)
    {
        mHud->getButtonSave().initDefault();
        // The list in the loop is indexed by the button number, so it has to keep the order of
        // eStatusButton. A button added to the enum needs an entry here, or the index would run
        // past the end.
        for (tez::UInt button = 0; button < cHudButtonHost::STATUS_BUTTON_COUNT; ++button)
            EXPECT_EQ(mHud->getButtonHost().getButtonStatus(cHudButtonHost::eStatusButton(button)),
                      std::vector<cLevelDepButton*>({mHud->getRecipesButton(), mHud->getShopButton(),
                                                     mHud->getPhotoButton(), mHud->getInventoryButton(),
                                                     mHud->getLotteryButton(), mHud->getHideButton(),
                                                     mHud->getMoveButton()})[button]
                          ->getInitStatus())
                << button;
    }

    // What a regime switch leaves behind, seen from outside.
    struct sEffects
    {
        bool hudEnabled;
        bool windowButtonsEnabled;
        tez::Int panelState;   // of each of the three panels
        bool bannerMoving;
        bool bannerTowardDestination;
        bool shadowVisible;

        // Lets a test compare a whole row at once. A field added to the struct has to be added
        // here too, or a difference in it would go unnoticed.
        bool operator==(const sEffects& _o) const
        {
            return hudEnabled == _o.hudEnabled && windowButtonsEnabled == _o.windowButtonsEnabled &&
                   panelState == _o.panelState && bannerMoving == _o.bannerMoving &&
                   bannerTowardDestination == _o.bannerTowardDestination && shadowVisible == _o.shadowVisible;
        }
    };

    // Used by the test framework to print both sides when a row differs. It has to stay in the
    // namespace of sEffects to be found.
    std::ostream& operator<<(std::ostream& _out, const sEffects& _e)
    {
        return _out << "hud " << _e.hudEnabled << " window buttons " << _e.windowButtonsEnabled << " panels "
                    << _e.panelState << " banner " << _e.bannerMoving << "/" << _e.bannerTowardDestination
                    << " shadow " << _e.shadowVisible;
    }

    class cGameUIEffects : public cGameUIRegime
    {
    protected:
        // Takes one panel and one button as the sample and checks that the others agree, so a
        // single value can stand for the whole group in a row.
        sEffects effects() const
        {
            const tez::Int state = mHud->getUpPanel()->getSlideState();
            EXPECT_EQ(state, mHud->getRightPanel()->getSlideState());
            EXPECT_EQ(state, mHud->getDownPanel()->getSlideState());
            // The own flag is read, not the state in the chain. With the HUD disabled every button
            // under it is disabled in the chain, and rows such as placing, with the HUD off but
            // the buttons on, could not be told from moving.
            const bool buttons = mHud->getRecipesButton()->isOwnEnabled();
            EXPECT_EQ(buttons, mHud->getPersonnelButton()->isOwnEnabled());
            EXPECT_EQ(buttons, mHud->getExteriorShopButton()->isOwnEnabled());
            // Filled by position, so the order must match the fields of sEffects.
            return {mHud->isOwnEnabled(),
                    buttons,
                    state,
                    mHud->getPausePanel()->isMoving(),
                    mHud->getPausePanel()->isTowardDestination(),
                    mShadow->isOwnVisible()};
        }
    };

    TEST_F(cGameUIEffects, EachRegimeHasTheEffectsOfItsRow)
    {
        typedef tHidenUI<tez::cPicture> tPanel;
        // From a café closed for arranging with its panels in, the shadow up
        // and the HUD taken from the player.
        auto closedCafe = [&] {
            // Going through the open regime first makes the closing a real change, whatever the
            // previous row left behind.
            mHud->getRegime().setGameRegime(cCafeRegime::REGIME_OPEN, false);
            // 200 frames of 1/64 s are 3.125 s, enough for the panels and the banner to finish
            // their slides.
            frames(200);
            mHud->getRegime().setGameRegime(cCafeRegime::REGIME_CLOSED, false);
            frames(200);
            // The HUD is disabled and the shadow raised by hand, so that a row expecting the HUD
            // enabled or the shadow gone can be met just by the regime switch itself.
            mHud->getPanelHost().disableInterface();
            mShadow->show(700);
        };
        struct sRow
        {
            tez::Int regime;
            sEffects expected;
        };
        // The values are those right after the switch. Opening enables the HUD, starts the panels
        // sliding out and the banner moving back, and leaves the shadow up. Moving is the one row
        // that disables the window buttons. The closed row sets the regime the café is already in,
        // yet expects the shadow gone and the banner moving, so setting the same regime again must
        // still apply its effects.
        const sRow rows[] = {
            {cCafeRegime::REGIME_OPEN, {true, true, tPanel::SLIDE_OUT, true, false, true}},
            // The banner is gone at once while devices are placed, moved,
            // sold or stored: it never stands over the arranging bar or a
            // bought device.
            {cCafeRegime::REGIME_MOVING, {false, false, tPanel::SLIDE_SHOWN, false, false, true}},
            {cCafeRegime::REGIME_PLACING, {false, true, tPanel::SLIDE_SHOWN, false, false, true}},
            {cCafeRegime::REGIME_SELLING, {false, true, tPanel::SLIDE_SHOWN, false, false, true}},
            {cCafeRegime::REGIME_WAREHOUSE, {false, true, tPanel::SLIDE_SHOWN, false, false, true}},
            {cCafeRegime::REGIME_DAY_END, {false, true, tPanel::SLIDE_SHOWN, false, true, true}},
            {cCafeRegime::REGIME_CLOSED, {false, true, tPanel::SLIDE_SHOWN, true, true, false}},
        };
        for (const sRow& row : rows)
        {
            SCOPED_TRACE(row.regime);
            closedCafe();
            // Set on the café: the HUD follows its regime.
            mCafe->getRegime().set(row.regime, false);
            EXPECT_EQ(row.regime, mHud->getRegime().getGameRegime());
            // No frame has run since the regime was set, so an opening café shows its panels in
            // SLIDE_OUT, still on their way, and not in SLIDE_HIDDEN.
            EXPECT_EQ(row.expected, effects());
            // True for moving, placing, selling and warehouse. The banner must already stand at
            // its start point, so it is put there and does not slide.
            if (!row.expected.bannerMoving && !row.expected.bannerTowardDestination)
            {
                EXPECT_EQ(mHud->getPausePanel()->getStartPoint(), mHud->getPausePanel()->getPosition());
            }
        }
    }

    TEST_F(cGameUIEffects, OpeningAndClosingSlideThePanelsAndTheBannerAllTheWay)
    {
        mHud->getRegime().setGameRegime(cCafeRegime::REGIME_OPEN, false);
        frames(200);
        // The SLIDE_OUT seen right after an opening has turned into SLIDE_HIDDEN once the slide
        // has run its course.
        EXPECT_EQ(tHidenUI<tez::cPicture>::SLIDE_HIDDEN, mHud->getRightPanel()->getSlideState());
        EXPECT_FALSE(mHud->getPausePanel()->isMoving());
        EXPECT_EQ(mHud->getPausePanel()->getStartPoint(), mHud->getPausePanel()->getPosition());

        mHud->getRegime().setGameRegime(cCafeRegime::REGIME_CLOSED, false);
        frames(200);
        EXPECT_EQ(tHidenUI<tez::cPicture>::SLIDE_SHOWN, mHud->getRightPanel()->getSlideState());
        EXPECT_EQ(mHud->getRightPanel()->getShownPos(), mHud->getRightPanel()->getPosition());
        EXPECT_EQ(mHud->getPausePanel()->getDestinationPoint(), mHud->getPausePanel()->getPosition());
        // The carriers stay invisible; the buttons on them do not.
        EXPECT_FLOAT_EQ(0.0f, mHud->getRightPanel()->getAlpha());
        EXPECT_TRUE(mHud->getRightPanel()->isVisible());
    }

    // The opening and the closing slide the panels by themselves: the hide
    // button's look follows, and its next click slides them the other way.
    TEST_F(cGameUIEffects, TheHideButtonFollowsThePanelsTheCafeSlidesAndItsFirstClickMovesThem)
    {
        typedef tHidenUI<tez::cPicture> tPanel;
        cExpandButton* hide = mHud->getHideButton();
        struct sStep
        {
            const char* name;
            bool click;           // the button is clicked; otherwise the regime is set
            // Used when click is false; the rows that click hold 0 here, which is not read.
            tez::Int regime;
            bool expanded;
            tez::Int panelState;  // once the slide ran
        };
        // Each step starts from the state the previous one left, so the order matters. The café
        // closing expands the button without a click, from false to true. Had the button kept its
        // old look, the next click would try to show panels that are already in instead of hiding
        // them.
        const sStep steps[] = {
            {"the café opens", false, cCafeRegime::REGIME_OPEN, false, tPanel::SLIDE_HIDDEN},
            {"a click while open", true, 0, true, tPanel::SLIDE_SHOWN},
            {"another click", true, 0, false, tPanel::SLIDE_HIDDEN},
            {"the café closes", false, cCafeRegime::REGIME_CLOSED, true, tPanel::SLIDE_SHOWN},
            {"a click while closed", true, 0, false, tPanel::SLIDE_HIDDEN},
            {"the café opens again", false, cCafeRegime::REGIME_OPEN, false, tPanel::SLIDE_HIDDEN},
            {"the first click after", true, 0, true, tPanel::SLIDE_SHOWN},
        };
        for (const sStep& step : steps)
        {
            SCOPED_TRACE(step.name);
            if (step.click)
                hide->clicked();
            else
                mHud->getRegime().setGameRegime(step.regime, false);
            // Each slide is left to finish, so the next step starts from panels at rest.
            frames(200);
            EXPECT_EQ(step.expanded, hide->isExpanded());
            EXPECT_EQ(step.panelState, mHud->getRightPanel()->getSlideState());
        }
    }

    TEST_F(cGameUIRegime, TheDayEndClosesTheCafeOnceItIsEmptyAndSavesIt)
    {
        // The fixture never shows the café, so it is shown and enabled here to take part in the
        // frames that end the day.
        mCafe->show();
        mCafe->enable();
        mHud->getRegime().setGameRegime(cCafeRegime::REGIME_DAY_END, false);
        frames(1);
        // There are no visitors in this café, so a single frame is enough to go from the day's end
        // to closed.
        EXPECT_EQ(cCafeRegime::REGIME_CLOSED, mHud->getRegime().getGameRegime());
        // A café that was never loaded refuses the save and says so: once.
        frames(5);
        // The five extra frames would repeat the message if the refused save were tried again on
        // each frame. The loop adds 1 for every log line that holds it.
        int saves = 0;
        for (const std::string& line : mLog.lines())
            saves += line.find("The café is not saved") != std::string::npos;
        EXPECT_EQ(1, saves);
    }

    TEST_F(cGameUIRegime, TheRecipesAndShopButtonsAreMarkedWhileTheCafeHasSomethingNew)
    {
        // Whichever recipe and device come first in the database will do, but both tables must
        // have at least one entry.
        const tez::String recipe = mDb->getRecipes().begin()->first;
        const sDeviceConfig* device = mDb->findDevice(mDb->getDevices().begin()->first);
        cLevelDepButton* recipes = mHud->getRecipesButton();
        cLevelDepButton* shop = mHud->getShopButton();
        // The two buttons start differently, hidden at 0 and plain at 1, to show that an update
        // with nothing new leaves either one as it was.
        recipes->setStatus(0);
        shop->setStatus(1);

        mHud->getButtonHost().updateRecipeButton();
        mHud->getButtonHost().updateShopButton();
        EXPECT_EQ(0, recipes->getStatus()) << "a hidden button stays hidden while nothing is new";
        EXPECT_EQ(1, shop->getStatus());

        mCafe->addNewRecipe(recipe);
        mCafe->addDeviceAsNew(device);
        mHud->getButtonHost().updateRecipeButton();
        mHud->getButtonHost().updateShopButton();
        // Status 2 is the marked look. The recipes button goes there straight from 0, so something
        // new also brings out a hidden button.
        EXPECT_EQ(2, recipes->getStatus());
        EXPECT_EQ(2, shop->getStatus());

        mCafe->removeNewRecipe(recipe);
        mCafe->removeNewDevice(device);
        mHud->getButtonHost().updateRecipeButton();
        mHud->getButtonHost().updateShopButton();
        // With nothing new left, a marked button falls back to 1. The recipes button does not
        // return to the 0 it started from: once brought out, it stays shown.
        EXPECT_EQ(1, recipes->getStatus());
        EXPECT_EQ(1, shop->getStatus());
    }
}
