// The musician and its band in the test café, sound switched off: walking
// to the stage cells, the click table, the melody choice, the rest, the pay
// after a melody, the freeze under a tutorial tip, keeping apart on the way
// in, and the save of a band in the middle of a performance.
#include "Data/cDataReader.h"
#include "Data/cDataWriter.h"
#include "Data/cGameDb.h"
#include "Data/sPersonalConfig.h"
#include "Data/sSalaryLevel.h"
#include "Game/cTutorial.h"
#include "tezTestTutorial.h"
#include "Game/scene/cGamePole.h"
#include "Game/scene/cMusician.h"
#include "Game/scene/iCafeViews.h"
#include "Game/scene/iRestTip.h"
#include "Game/scene/logic/PersonageStateAnimation.h"
#include "Hud/cGameMoney.h"
#include "Hud/cGameUI.h"
#include "cafeSaveWorld.h"
#include "Game/cCafeRegime.h"
#include "Game/scene/cGamePersonal.h"
#include "Game/cQuietCafeViews.h"
#include "utils/tezXml.h"

#include <OgreAnimationState.h>
#include <OgreDataStream.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace cafe::test
{
    namespace
    {
        // A band player's Play state, led by its musician.
        typedef cPersonageStatePlay<cGamePersonal, cMusician> tBandPlay;

        // The band of the tests: the musician on (10, 3), its players on
        // (12, 3) and (14, 3), a rest of 5 s; one melody for the musician
        // alone, three for the duo, two for the trio.
        const char* const kBandDescription = R"(<Character Hoverable="true" Speed="5" RapidSpeed="5"
    PlayAnimation="Idle" AnimationAngle="90" TimeToRest="5">
  <entity meshFile="rigged.mesh"/>
  <IdleAnimations><a s="Idle"/></IdleAnimations>
  <MoveAnimations><a s="Wave"/></MoveAnimations>
  <Instrument Mesh="box.mesh" Bone="Root"/>
  <Melodies>
    <Group level="0"><m melody="solo.ogg"/></Group>
    <Group level="1"><m melody="duo_a.ogg"/><m melody="duo_b.ogg"/><m melody="duo_c.ogg"/></Group>
    <Group level="2"><m melody="trio_a.ogg"/><m melody="trio_b.ogg"/></Group>
  </Melodies>
  <Musician2 Id="band_sax" Type="3" Geometry="test/staff.xml" PreferEndCellX="12" PreferEndCellY="3"/>
  <Musician3 Id="band_voice" Type="3" Geometry="test/staff.xml" PreferEndCellX="14" PreferEndCellY="3"/>
  <Microphone path="test/plain.xml"/>
</Character>)";
        // The same musician without players.
        const char* const kSoloDescription = R"(<Character Hoverable="true" Speed="5" RapidSpeed="5"
    PlayAnimation="Idle" TimeToRest="0">
  <entity meshFile="rigged.mesh"/>
  <IdleAnimations><a s="Idle"/></IdleAnimations>
  <MoveAnimations><a s="Wave"/></MoveAnimations>
</Character>)";

        // What the rest bubble was asked to show, in order.
        class cRecordingRestTip : public iRestTip
        {
        public:
            // The tip keeps a reference to the list, not a copy, so the list's owner has to
            // outlive the tip.
            explicit cRecordingRestTip(std::vector<std::string>& _shown) : mShown(_shown) {}
            void showOverText() override { mShown.push_back("over"); }
            // The time is whatever setTime last stored, so setTime has to come first; without it
            // the entry would be "rest " with nothing after it.
            void showRestTime() override { mShown.push_back("rest " + mTime); }
            void setTime(const tez::String& _time) override { mTime = _time; }

        private:
            std::vector<std::string>& mShown;
            std::string mTime;
        };

        // Hands each rest tip the same list, so a test can read what was shown from the views
        // without holding the tip itself.
        class cBandViews : public cQuietCafeViews
        {
        public:
            std::unique_ptr<iRestTip> makeRestTip(cMusician&) override
            {
                return std::make_unique<cRecordingRestTip>(mShown);
            }

            std::vector<std::string> mShown;
        };

        // Gives each test a loaded café and a musician's config but no musician yet. A test calls
        // hire, then walkOn, and from there drives time by hand with play. The musician is held in
        // mMusician, which the helpers use without a null check, so hire has to come before them.
        class cMusicianTest : public cSaveTest
        {
        protected:
            void SetUp() override
            {
                cSaveTest::SetUp();
                mCafe->load();
                // The log checks in the tests look for this name in quotes, and hire passes the
                // same text to the constructor.
                mConfig.mId = "band_leader";
                mConfig.mType = sPersonalConfig::KIND_MUSICIAN;
                // The musician's own stage cell, (10, 3). The cells of the two players come from
                // the band's XML instead.
                mConfig.mPreferEndCellX = 10;
                mConfig.mPreferEndCellY = 3;
                // The quit countdown is compared with these 30 s in the test of the unpaid melody.
                mConfig.mFiredTime = 30.0f;
                // Three pay steps with salaries 10, 20 and 30. Tests pick a step by passing one of
                // these amounts to setSalary, so 30 stands for index 2, the third step.
                for (tez::UInt index = 0; index < 3; ++index)
                {
                    sSalaryLevel level;
                    level.mIndex = index;
                    level.mSalary = 10 * (index + 1);
                    mConfig.mSalaryLevels.push_back(level);
                }
                mMoney->setMoney(100, true);
            }

            void TearDown() override
            {
                // The musician goes before the base class takes its world down. The pointer is
                // null if the test ended before hiring one.
                if (mMusician)
                    destroyNow(mMusician);
                cSaveTest::TearDown();
            }

            // A musician of _description at _shopLevel, on the entrance; the
            // café open.
            cMusician* hire(const char* _description, tez::Int _shopLevel)
            {
                tez::cXml root;
                const std::string text = _description;
                // The stream gets a buffer of its own with exactly the length of the XML, without
                // the closing zero of the C string, and the write below copies the text in.
                Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream("band.xml", text.size()));
                std::static_pointer_cast<Ogre::MemoryDataStream>(stream)->write(text.data(), text.size());
                EXPECT_TRUE(root.parse(stream, TIXML_ENCODING_UTF8));
                // Overwrites the fixture's pointer without destroying what it held, so a musician
                // hired earlier must be destroyed first, as saveAndRehire does.
                mMusician = new cMusician("band_leader", mVisit);
                // Passes the address of the fixture's config, which outlives both the musician
                // hired first and the one that replaces it after a save.
                mMusician->setConfig(&mConfig);
                mMusician->loadXML(&root);
                // No level: the test database's level 0 has no speed.
                mMusician->setShopLevel(_shopLevel);
                mScene->addActor(mMusician);
                mMusician->placeAtEntrance();
                mMusician->startDay();
                return mMusician;
            }

            // Frames of at most a tenth of a second: the clock and the band
            // (the test scene does not process its actors).
            void play(tez::Float _seconds)
            {
                // Subtracting 0.1 again and again leaves a small rounding error, and the threshold
                // keeps that remainder from becoming one more tiny frame. A call with 0.25 runs
                // steps of 0.1, 0.1 and 0.05.
                for (; _seconds > 1e-4f; _seconds -= 0.1f)
                {
                    const tez::Float step = std::min(_seconds, 0.1f);
                    // The clock moves before the actors, so whatever reads it during their process
                    // already sees the time of this frame.
                    mClock.update(step);
                    if (mMusician->isEnabled())
                        mMusician->process(step);
                    // Both player slots are tried. A slot is null for a musician without players,
                    // and players that are not enabled get no frame.
                    for (tez::UInt i = 0; i < 2; ++i)
                        if (cGamePersonal* player = mMusician->getPlayer(i); player && player->isEnabled())
                            player->process(step);
                }
            }

            // True once the musician says it can start playing and neither band player is still
            // invisible. A missing player does not count against the band, so a musician without
            // players can be in place too.
            tez::Bool bandInPlace() const
            {
                if (!mMusician->canStartPlaying())
                    return false;
                for (tez::UInt i = 0; i < 2; ++i)
                    if (cGamePersonal* player = mMusician->getBandPlayer(i); player && !player->isVisible())
                        return false;
                return true;
            }

            // Frames until the band stands on its stage cells (at most 30 s).
            void walkOn()
            {
                // The check comes before each frame, so a band already in place costs no time. The
                // limit of 300 frames of 0.1 s keeps a band that never arrives from hanging the
                // test.
                for (int frames = 0; frames < 300 && !bandInPlace(); ++frames)
                    play(0.1f);
                // A failed ASSERT leaves just this helper: the test is marked as failed, but its
                // body goes on after the call.
                ASSERT_TRUE(bandInPlace());
            }

            // The musician's save section, and the musician replaced by a new
            // one of _description (at shop level 0) that reads it with _reader.
            void saveAndRehire(const char* _description, cDataReader& _reader)
            {
                cDataWriter writer;
                mMusician->serialize(writer);
                // The bytes are copied into the fixture because the writer ends with this
                // function, while the caller still questions the reader afterwards.
                mSaved.assign(reinterpret_cast<const char*>(writer.getData()), writer.getSize());
                destroyNow(mMusician);
                // Cleared so that TearDown cannot destroy the old musician a second time if hire
                // does not get as far as setting a new one.
                mMusician = nullptr;
                // Level 0 differs from the level 2 the tests save at, so finding level 2
                // afterwards shows that it came from the save.
                hire(_description, 0);
                _reader.setData(mSaved.data(), tez::UInt(mSaved.size()));
                mMusician->serialize(_reader);
            }

            std::string mSaved;
            sPersonalConfig mConfig;
            cMusician* mMusician = nullptr;
        };

        // Adds the recording views to the musician's fixture. Members are built before SetUp runs,
        // so the views are seated before a test hires its musician, and TearDown destroys the
        // musician before they go.
        class cBandTest : public cMusicianTest
        {
        protected:
            cBandViews mViews;
            // Has to stay below mViews: the seat is built from it, and members are destroyed in
            // reverse order, so the seat goes before the views it refers to.
            tCafeVisitSeat<iCafeViews> mViewsSeat{mVisit, mViews};
        };
    }

    TEST(MusicianFormat, MinutesAndSecondsAreWholeAndTwoDigitsAtLeast)
    {
        // Fractions are cut off, not rounded: 75.9 gives 75 whole seconds, so 01:15. Minutes are
        // not folded into hours and may grow past two digits, as 6001 = 100 * 60 + 1 shows, and a
        // negative time reads as zero.
        const struct
        {
            tez::Float seconds;
            const char* text;
        } cases[] = {{75.9f, "[01:15]"}, {75.4f, "[01:15]"}, {0.0f, "[00:00]"}, {9.99f, "[00:09]"},
                     {600.0f, "[10:00]"}, {3599.5f, "[59:59]"}, {6001.0f, "[100:01]"}, {-3.0f, "[00:00]"}};
        for (const auto& row : cases)
            EXPECT_EQ(row.text, cMusician::formatMinSec(row.seconds)) << row.seconds;
    }

    TEST_F(cBandTest, TheBandWalksToItsStageCellsAndTakesOutItsInstruments)
    {
        hire(kBandDescription, 2);
        walkOn();
        cGamePersonal* sax = mMusician->getBandPlayer(0);
        cGamePersonal* voice = mMusician->getBandPlayer(1);
        ASSERT_NE(nullptr, sax);
        ASSERT_NE(nullptr, voice);
        // Cells are compared by address, so both sides have to be the same cell object of the
        // pole.
        EXPECT_EQ(mPole->getCell(12, 3), sax->getCellPos());
        EXPECT_EQ(mPole->getCell(14, 3), voice->getCellPos());
        // Being in place says nothing about instruments, so two more frames run before they are
        // checked.
        play(0.2f);
        EXPECT_TRUE(mMusician->isInstrumentAttached());
        EXPECT_TRUE(sax->isInstrumentAttached());
        EXPECT_FALSE(voice->isInstrumentAttached()) << "the singer has the microphone";
        ASSERT_NE(nullptr, mMusician->getMicrophone());
        EXPECT_TRUE(mMusician->getMicrophone()->isVisible()) << "the microphone stands from the band of two";
        // The cast gives null for a state of another type. Arriving on stage does not start a
        // performance: the musician idles until it is clicked.
        EXPECT_NE(nullptr, dynamic_cast<cPersonageStateIdle<cMusician>*>(mMusician->getMachine().getCurrent()));
    }

    TEST_F(cBandTest, AClickShowsTheRestBubbleOrStartsAMelodyAsTheBandAndTheCafeAllow)
    {
        hire(kBandDescription, 1);
        walkOn();
        cGamePersonal* sax = mMusician->getBandPlayer(0);

        mCafe->getRegime().set(cCafeRegime::REGIME_CLOSED, false);
        mMusician->onClick();
        EXPECT_EQ((std::vector<std::string>{"over"}), mViews.mShown) << "closed: only the over text";
        EXPECT_FALSE(mMusician->isPlaying());
        mCafe->getRegime().set(cCafeRegime::REGIME_OPEN, false);

        // No salary has been set here, so the first step's 10 applies, and 5 does not cover it.
        mMoney->setMoney(5, true);
        mMusician->onClick();
        EXPECT_FALSE(mMusician->isPlaying()) << "the café cannot pay the salary of 10";
        mMoney->setMoney(100, true);

        // The pointer still names the stage cell after the player has been moved to (11, 4), so it
        // can be used to put the player back.
        const sPoleCell* stage = sax->getCellPos();
        sax->setCellPos(11, 4);
        mMusician->onClick();
        EXPECT_FALSE(mMusician->isPlaying()) << "a player off its stage cell";
        sax->setCellPos(stage->mColumn, stage->mRow);

        mMusician->onClick();
        EXPECT_TRUE(mMusician->isPlaying());
        // The single entry is the "over" from the closed café, so this also shows that the two
        // refused clicks, for the money and for the misplaced player, opened no bubble.
        EXPECT_EQ(1u, mViews.mShown.size()) << "a click that plays shows no bubble";
        // Goes 0.2 s past the melody's end, so the rest has already begun to run down when the
        // next click asks for it.
        play(cMusician::kSilentMelodySeconds + 0.2f);
        ASSERT_TRUE(mMusician->isResting());
        // 5 s of rest less what has passed since the melody ended.
        mMusician->onClick();
        // Between 4.8 s and 5 s of rest remain, and cutting off the fraction turns that into 4
        // whole seconds.
        EXPECT_EQ("rest [00:04]", mViews.mShown.back());
        EXPECT_FALSE(mMusician->isPlaying()) << "no melody while resting";
    }

    TEST_F(cBandTest, AMelodyWithoutSoundEndsOnItsTimerPaysOnceAndTheBandRests)
    {
        hire(kBandDescription, 2);
        walkOn();
        mMusician->setSalary(20);
        mMusician->onClick();
        ASSERT_TRUE(mMusician->isPlaying());
        EXPECT_FALSE(mMusician->getMelodySound()) << "sound is off in this world";
        // Starting a melody also moves the players' own state machines into the Play state, not
        // just the musician's.
        for (tez::UInt i = 0; i < 2; ++i)
            EXPECT_NE(nullptr, dynamic_cast<tBandPlay*>(
                                   mMusician->getPlayerMachine(i)->getCurrent()))
                << "player " << i << " plays with the musician";
        EXPECT_TRUE(mLog.contains("has no level record for the band size 2"));

        // Stops one second short of the end, where the 100 must still be untouched: the salary is
        // taken at the end of a melody, not at its start.
        play(cMusician::kSilentMelodySeconds - 1.0f);
        EXPECT_TRUE(mMusician->isPlaying());
        EXPECT_EQ(100, mMoney->getMoney());
        // Carries the time to 0.2 s past the end, since -1.0 + 1.2 = 0.2. One payment of 20 leaves
        // 100 - 20 = 80.
        play(1.2f);
        EXPECT_FALSE(mMusician->isPlaying());
        EXPECT_TRUE(mMusician->isResting());
        EXPECT_EQ(80, mMoney->getMoney()) << "the salary of 20, once";
        EXPECT_TRUE(mLog.contains("Musician 'band_leader' rests for 5 s"));
        for (tez::UInt i = 0; i < 2; ++i)
            EXPECT_EQ(nullptr, dynamic_cast<tBandPlay*>(
                                   mMusician->getPlayerMachine(i)->getCurrent()))
                << "player " << i << " stops with the melody";

        // With the 0.2 s already rested this makes 5.2 s, more than the TimeToRest of 5. The money
        // is checked again to show that the rest costs nothing further.
        play(5.0f);
        EXPECT_FALSE(mMusician->isResting());
        EXPECT_EQ(80, mMoney->getMoney());
        // A click on a player reaches the band through the musician, which treats it like a click
        // on itself.
        mMusician->onPlayerClicked(*mMusician->getBandPlayer(1));
        EXPECT_TRUE(mMusician->isPlaying()) << "rested, the band plays again, the singer clicked";
    }

    TEST_F(cBandTest, AnUnpaidMelodyStartsTheQuitCountdown)
    {
        hire(kBandDescription, 0);
        walkOn();
        mMusician->onClick();
        ASSERT_TRUE(mMusician->isPlaying());
        // The click needed money for the salary of 10 and was accepted with 100. Lowering it to 3
        // during the melody makes the payment at the end fail instead.
        mMoney->setMoney(3, true);
        play(cMusician::kSilentMelodySeconds + 0.2f);
        EXPECT_TRUE(mMusician->isNeedMoney());
        // Nothing is taken when the salary cannot be paid in full.
        EXPECT_EQ(3, mMoney->getMoney());
        EXPECT_LT(mMusician->getQuitTimer(), 30.0f) << "the quit countdown runs";
    }

    TEST_F(cBandTest, TheMelodyComesFromTheBandSizesGroupAndThePayStep)
    {
        // No walk to the stage is needed, because chooseMelody is asked directly and no melody is
        // started.
        hire(kBandDescription, 0);
        for (int draw = 0; draw < 5; ++draw)
            EXPECT_EQ("solo.ogg", mMusician->chooseMelody()) << "one melody: always the same";

        mMusician->setShopLevel(1);
        mMusician->setSalary(30);
        std::vector<std::string> drawn;
        // Forty draws make it very unlikely that one of the three melodies is missed by chance.
        for (int draw = 0; draw < 40; ++draw)
            drawn.push_back(mMusician->chooseMelody());
        for (size_t k = 1; k < drawn.size(); ++k)
            EXPECT_NE(drawn[k - 1], drawn[k]) << "never twice in a row";
        for (const char* melody : {"duo_a.ogg", "duo_b.ogg", "duo_c.ogg"})
            EXPECT_NE(drawn.end(), std::find(drawn.begin(), drawn.end(), melody)) << "the third pay step plays all three";

        // A salary of 10 is pay index 0, which leaves one melody to choose from, so the rule
        // against repeats has to give way here.
        mMusician->setSalary(10);
        for (int draw = 0; draw < 5; ++draw)
            EXPECT_EQ("duo_a.ogg", mMusician->chooseMelody()) << "the first pay step plays the first melody only";

        // The salary of 30 gives pay index 2, but this group has two melodies, so its last index
        // is 1. Since none may follow itself, the two have to alternate.
        mMusician->setShopLevel(2);
        mMusician->setSalary(30);
        std::string last = mMusician->chooseMelody();
        for (int draw = 0; draw < 10; ++draw)
        {
            const std::string next = mMusician->chooseMelody();
            EXPECT_TRUE(next == "trio_a.ogg" || next == "trio_b.ogg") << "the pay index is clamped to the group";
            EXPECT_NE(last, next);
            last = next;
        }

        // The description has groups for levels 0 to 2, so level 3 finds none: the result is an
        // empty name and a line in the log.
        mMusician->setShopLevel(3);
        EXPECT_EQ("", mMusician->chooseMelody());
        EXPECT_TRUE(mLog.contains("has no melody for the band size 3"));
    }

    TEST_F(cBandTest, ABandWithoutAMelodyStillPlaysAndEnds)
    {
        hire(kBandDescription, 2);
        walkOn();
        // The band walks in at level 2 and is raised afterwards, so it already stands on stage
        // when it gets a level without a melody group.
        mMusician->setShopLevel(3);
        mMusician->onClick();
        ASSERT_TRUE(mMusician->isPlaying());
        EXPECT_TRUE(mLog.contains("Musician 'band_leader' plays ''"));
        // The timer ends the performance even though there is no melody name, so the band cannot
        // get stuck in it.
        play(cMusician::kSilentMelodySeconds + 0.2f);
        EXPECT_TRUE(mMusician->isResting());
    }

    TEST_F(cBandTest, ATutorialTipFreezesTheWholeBand)
    {
        hire(kBandDescription, 1);
        walkOn();
        mMusician->onClick();
        ASSERT_TRUE(mMusician->isPlaying());
        play(1.0f);
        ASSERT_NE(nullptr, mMusician->getCurrentAnimationState());
        // Taken before the tip appears, as the value the animation must still have after all the
        // frames played under it.
        const tez::Float animated = mMusician->getCurrentAnimationState()->getTimePosition();
        tez::test::setTipDone(*mTutorial, "end_end", false);
        ASSERT_TRUE(tez::test::showTip(*mTutorial, "end_end"));
        // One second of the melody has passed already, so without the freeze it would have ended
        // well within this time.
        play(cMusician::kSilentMelodySeconds + 5.0f);
        EXPECT_TRUE(mMusician->isPlaying()) << "the melody's end waits";
        EXPECT_FLOAT_EQ(animated, mMusician->getCurrentAnimationState()->getTimePosition())
            << "not even its animation moves";
        mTutorial->finishStep(mDb->findTutorialItem("end_end"));
        // The second played before the tip still counts, so a full melody length from here goes
        // about one second past the end.
        play(cMusician::kSilentMelodySeconds);
        EXPECT_FALSE(mMusician->isPlaying());
    }

    TEST_F(cBandTest, BandMembersKeepApartOnTheWayIn)
    {
        hire(kBandDescription, 2);
        cGamePersonal* sax = mMusician->getBandPlayer(0);
        cGamePersonal* voice = mMusician->getBandPlayer(1);
        // The positions are set by hand and no frame is played, so nobody walks and the distances
        // stay exactly as given.
        const tez::Vector3 at = mMusician->getPosition();
        const struct
        {
            tez::Float saxDistance;
            tez::Bool saxKeptApart;
            // A distance of exactly 1 still counts as too close, while 1.01 does not. In the last
            // row the player is near but already kept apart, so the musician need not wait as
            // well.
            tez::Bool expected;
        } cases[] = {{0.0f, false, true}, {1.0f, false, true}, {1.01f, false, false}, {0.5f, true, false}};
        for (const auto& row : cases)
        {
            // Puts the other player 50 units away, so that the result depends on the first player
            // alone.
            voice->setPosition(at + tez::Vector3(0, 0, 50));
            sax->setPosition(at + tez::Vector3(row.saxDistance, 0, 0));
            sax->setKeptApart(row.saxKeptApart);
            EXPECT_EQ(row.expected, mMusician->keepApartFromBand(mMusician)) << row.saxDistance;
            // The flag follows the result in both directions: the third row expects it false right
            // after two rows that set it.
            EXPECT_EQ(row.expected, mMusician->isKeptApart()) << row.saxDistance;
        }
        mMusician->setKeptApart(true);
        sax->setPosition(at);
        EXPECT_FALSE(mMusician->keepApartFromBand(sax)) << "the musician waits already: the player goes";
    }

    TEST_F(cBandTest, ASaveDuringAPerformanceRestoresTheBandWhichPlaysAgain)
    {
        hire(kBandDescription, 2);
        walkOn();
        mMusician->onClick();
        ASSERT_TRUE(mMusician->isPlaying());
        // Kept by value, because the player it is read from belongs to the band that the next step
        // replaces.
        const tez::Vector3 sax = mMusician->getBandPlayer(0)->getPosition();
        cDataReader reader;
        saveAndRehire(kBandDescription, reader);
        ASSERT_FALSE(reader.hasFailed());
        EXPECT_EQ(2, mMusician->getShopLevel());
        EXPECT_FALSE(mMusician->isPlaying()) << "a performance starts afresh";
        ASSERT_NE(nullptr, mMusician->getBandPlayer(1));
        // Checked before any frame is played, so the player is visible because of the save and not
        // because it walked in again.
        EXPECT_TRUE(mMusician->getBandPlayer(1)->isVisible());
        EXPECT_TRUE(mMusician->getBandPlayer(0)->getPosition().positionEquals(sax, 1e-3f));
        walkOn();
        mMusician->onClick();
        EXPECT_TRUE(mMusician->isPlaying());
    }

    TEST_F(cMusicianTest, AMusicianWithoutPlayersKeepsTheSaveLayoutAndARestOfZeroEnds)
    {
        hire(kSoloDescription, 2);
        // The solo description does contain the attribute, with the value 0. Zero is treated like
        // a missing one, so the default rest takes its place.
        EXPECT_TRUE(mLog.contains("has no TimeToRest"));
        EXPECT_EQ(cMusician::kDefaultTimeToRest, mMusician->getTimeToRest());
        EXPECT_EQ(nullptr, mMusician->getBandPlayer(0));
        // Works at level 2 without players because bandInPlace passes over empty slots; the lack
        // is merely logged.
        walkOn();
        EXPECT_TRUE(mLog.contains("lacks its player 1"));
        mMusician->onClick();
        play(cMusician::kSilentMelodySeconds + 0.2f);
        ASSERT_TRUE(mMusician->isResting());
        // The 0.2 s played past the melody's end already count towards the rest, so this length is
        // enough to finish it.
        play(tez::Float(cMusician::kDefaultTimeToRest));
        EXPECT_FALSE(mMusician->isResting()) << "the default rest ends";
        // Read by a musician with its band, the save keeps its layout.
        cDataReader reader;
        // The writer had no players and the reader has two. If the section's length depended on
        // the players present, the reader would run out of bytes or leave some unread.
        saveAndRehire(kBandDescription, reader);
        EXPECT_FALSE(reader.hasFailed());
        EXPECT_EQ(reader.getSize(), reader.getPosition()) << "every byte read, no more";
        EXPECT_EQ(2, mMusician->getShopLevel());
    }
}
