// Text effects: the kind chosen from the id, the first of two equal ids,
// unknown ids, and the blinking, colouring and sizing cycles on a text line,
// each giving the text back its own value when stopped.
#include "moneyFixture.h"

#include "Effects/TextEffects/cBlinking.h"
#include "Effects/TextEffects/cColoring.h"
#include "Effects/TextEffects/cSizing.h"
#include "Effects/TextEffects/createTextEffect.h"
#include "ui/views/uiTextLine.h"
#include "utils/tezXml.h"
#include "utils/tezXmlResource.h"

#include <OgreException.h>
#include <memory>

namespace money::test
{
    namespace
    {
        // The catalogue is the game's own file name; these tests put theirs first.
        class cTextEffectTest : public cMoneyTest
        {
        protected:
            // Hides the base's function of the same name, so the base's has to be called
            // explicitly, and first: it creates the folder that writeDbFile writes to.
            static void SetUpTestSuite()
            {
                cMoneyTest::SetUpTestSuite();
                // Besides the good entries there are two equal ids with different files, one entry
                // without a file, and one whose id contains none of the words that choose a kind.
                writeDbFile("game/effects/TextEffects.xml", R"(<TextEffects>
                    <Effect Id="pulse_sizing_coloring" Xml="test/grow.xml"/>
                    <Effect Id="coloring_then_sizing" Xml="test/grow.xml"/>
                    <Effect Id="sizing_blinking" Xml="test/blink.xml"/>
                    <Effect Id="warm_coloring" Xml="test/colour.xml"/>
                    <Effect Id="twice_sizing" Xml="test/grow.xml"/>
                    <Effect Id="twice_sizing" Xml="test/shrink.xml"/>
                    <Effect Id="empty_sizing"/>
                    <Effect Id="nameless" Xml="test/grow.xml"/>
                </TextEffects>)");
            }

            cTextEffectTest()
            {
                // Written once the base's constructor has registered the layouts folder, because
                // writeLayout removes that location and adds it again.
                writeLayout("grow.xml", R"(<Sizing StartSize="100" EndSize="150" ForwardTime="500"
                                                   BackwardTime="500" SmoothSizing="1"/>)");
                writeLayout("shrink.xml", R"(<Sizing StartSize="100" EndSize="50" ForwardTime="500"/>)");
                writeLayout("blink.xml", R"(<Blinking VisibleTime="0" InvisibleTime="0"/>)");
                writeLayout("colour.xml", R"(<Coloring StartColor="FF0000FF" EndColor="FFFF0000" ForwardTime="100"
                                                       BackwardTime="200"/>)");
                // Values that none of the effects above would leave behind, so a test can tell
                // whether stop gave the text back its own.
                mText->setMultiplier(2);
                mText->setColor(tez::Color(0.5f, 0.5f, 0.5f, 1));
                mText->setAlpha(0.75f);
            }

            // The caller takes ownership of the effect, which the unique_ptr deletes. The effects
            // work on the one mText.
            std::unique_ptr<cTextEffectBase> make(const std::string& _id)
            {
                return std::unique_ptr<cTextEffectBase>(createTextEffect(mKit, mText, _id));
            }

            tez::cTextLine* mText = new tez::cTextLine(nullptr);
        };
    }

    TEST_F(cTextEffectTest, TheKindComesFromTheIdWithBlinkingBeforeSizingBeforeColouring)
    {
        // The order of the words in the id does not matter: "coloring" comes first in the second
        // id, and sizing is still chosen. The third id contains both "sizing" and "blinking", and
        // blinking wins. Each effect lives until the end of its own statement.
        EXPECT_NE(nullptr, dynamic_cast<cSizing*>(make("pulse_sizing_coloring").get()));
        EXPECT_NE(nullptr, dynamic_cast<cSizing*>(make("coloring_then_sizing").get()));
        EXPECT_NE(nullptr, dynamic_cast<cBlinking*>(make("sizing_blinking").get()));
        EXPECT_NE(nullptr, dynamic_cast<cColoring*>(make("warm_coloring").get()));
    }

    TEST_F(cTextEffectTest, OfTwoEqualIdsTheFirstIsUsed)
    {
        const std::unique_ptr<cTextEffectBase> effect = make("twice_sizing");
        // The first entry's grow.xml ends at 150 and the second's shrink.xml at 50, so the end
        // size tells which of them was read.
        EXPECT_EQ(150, static_cast<cSizing*>(effect.get())->getEndSize());
    }

    TEST_F(cTextEffectTest, AnIdWithoutAnEffectIsAnUnknownEffect)
    {
        // In turn: an id missing from the catalogue, an entry without a file, an entry whose id
        // names no kind, and an existing id in other letter case, which shows that ids are
        // compared exactly.
        for (const char* id : {"no_such_sizing", "empty_sizing", "nameless", "Warm_Coloring"})
        {
            SCOPED_TRACE(id);
            try
            {
                make(id);
                // Reached when nothing was thrown. It records the failure without leaving the
                // loop, so the other ids are still tried.
                ADD_FAILURE() << "no exception";
            }
            catch (const Ogre::ItemIdentityException& _error)
            {
                EXPECT_EQ("Unknown effect id", _error.getDescription());
            }
        }
    }

    TEST_F(cTextEffectTest, SmoothSizingIsAQuarterLargerHalfWayAndStopRestoresTheScale)
    {
        std::unique_ptr<cTextEffectBase> effect = make("pulse_sizing_coloring");
        effect->start();
        // 25 ticks of 10 ms make 250 ms, half of the 500 ms forward phase. Half way from 100 to
        // 150 is 125 per cent, applied to the text's own scale: 2 * 1.25 = 2.5.
        for (int i = 0; i < 25; ++i)
        {
            tick(0.01f);
            effect->update();
        }
        // Compared with a tolerance because the time is a sum of 25 rounded steps.
        EXPECT_NEAR(2 * 1.25f, mText->getMultiplier(), 1e-3);
        effect->stop();
        EXPECT_FLOAT_EQ(2, mText->getMultiplier());
        EXPECT_FALSE(effect->isRunning());
    }

    TEST_F(cTextEffectTest, BlinkingWithNoTimesTogglesOnEveryUpdate)
    {
        std::unique_ptr<cTextEffectBase> effect = make("sizing_blinking");
        effect->start();
        std::vector<float> alphas;
        for (int i = 0; i < 4; ++i)
        {
            // The clock has to advance before the update, which works from the frame's time.
            tick(0.01f);
            effect->update();
            alphas.push_back(mText->getAlpha());
        }
        // With both times at 0 a phase is over at each update. The first update hides the text,
        // and the visible phases show it at full alpha 1, not at its own 0.75, which comes back
        // with stop.
        EXPECT_EQ((std::vector<float>{0, 1, 0, 1}), alphas);
        effect->stop();
        EXPECT_FLOAT_EQ(0.75f, mText->getAlpha());
    }

    TEST_F(cTextEffectTest, ColouringWithoutSmoothingJumpsAtTheEndOfEachPhase)
    {
        // Kept before start, as both the expected colour of the first step and the one that stop
        // must restore.
        const tez::Color saved = mText->getColor();
        std::unique_ptr<cTextEffectBase> effect = make("warm_coloring");
        effect->start();
        // The steps add up within a phase: 50 + 50 ms completes the forward one, 150 + 50 ms the
        // backward one. Until the first phase ends the text keeps its own colour, not the start
        // colour. The layout writes colours with alpha first, so FFFF0000 is opaque red and
        // FF0000FF opaque blue.
        const struct
        {
            float step;
            tez::Color expected;
        } steps[] = {
            {0.05f, saved},                     // 50 ms into the 100 ms forward phase
            {0.05f, tez::Color(1, 0, 0, 1)},    // 100 ms: the end colour
            {0.15f, tez::Color(1, 0, 0, 1)},    // 150 ms into the 200 ms backward phase
            {0.05f, tez::Color(0, 0, 1, 1)},    // 200 ms: the start colour
        };
        for (const auto& step : steps)
        {
            tick(step.step);
            effect->update();
            EXPECT_EQ(step.expected, mText->getColor());
        }
        effect->stop();
        EXPECT_EQ(saved, mText->getColor());
    }

    TEST_F(cTextEffectTest, TheGamesCatalogueNamesAnEffectForEveryEntry)
    {
        // The game's own catalogue, read directly from the data folder.
        const std::unique_ptr<tez::cXml> catalogue = tez::test::layout(readSourceFile("game/effects/TextEffects.xml"));
        tez::iXml* entry = nullptr;
        tez::UInt count = 0;
        // getChild returns false past the last entry, which ends the loop.
        for (tez::UInt i = 0; catalogue->getChild(i, entry); ++i, ++count)
        {
            const tez::String id = entry->getAttribute("Id");
            SCOPED_TRACE(id);
            // An id needs at least one of the three words from which the kind is chosen, in lower
            // case. Otherwise the effect could not be created.
            EXPECT_TRUE(id.find("blinking") != tez::String::npos || id.find("sizing") != tez::String::npos ||
                        id.find("coloring") != tez::String::npos);
            // Also loads the file that the entry names, so a wrong path in the catalogue shows up
            // here under the entry's id.
            const tez::XmlResourcePtr settings(mResources.getXmlResource(entry->getAttribute("Xml")));
            EXPECT_NE(nullptr, settings->getXml());
        }
        // Without this an empty or unread catalogue would pass, as the loop would check nothing.
        EXPECT_GT(count, 0u);
    }
}
