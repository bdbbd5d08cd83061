// The mood indicator: the bar's share of its maximum, the face
// and the bar's frame of a mood level, the show callback once per finished
// show.
#include "Data/sCustomerMoodConfig.h"
#include "Data/sPersonalConfig.h"
#include "Hud/cMoodTip.h"
#include "bubbleFixture.h"
#include "tezTestDiscard.h"
#include "ui/views/uiProgressFloat.h"

using namespace tez;
using namespace tez::test;
using namespace bubbles::test;

namespace
{
    // The tests build a tip from the game's own layout and read the result back from its bar and
    // face. mood() makes a level with a given index and icon size, which setFace() turns into a
    // bar frame and a face size. The show callback is a plain function, so it counts in a variable
    // shared by the file, which the test resets before use.
    typedef cBubbleTest MoodTip;

    int shows = 0;
    void countShow(cMoodTip*)
    {
        ++shows;
    }

    sCustomerMoodConfig mood(UInt _index, const std::string& _size)
    {
        sCustomerMoodConfig level;
        level.mIndex = _index;
        // The parsed element lives only until this function returns; the level is filled from it
        // before that.
        const std::unique_ptr<cXml> icon = layout("<Icon Picture='mood.png' Size='" + _size + "'/>");
        level.mIcon.loadXML(icon.get());
        return level;
    }

    cMoodTip* moodTip(cWidgetKit& _kit)
    {
        cMoodTip* tip = new cMoodTip(_kit);
        tip->loadLayout("game/tips/MoodTip.xml");
        return tip;
    }
}

TEST_F(MoodTip, TheBarShowsTheShareOfItsMaximum)
{
    cMoodTip* tip = moodTip(mKit);
    // With a maximum of 8, a share of 0.25 must read 2 and a share of 1 must read 8.
    tip->getBar()->setMaxValue(8);
    const std::vector<std::pair<Float, Float>> cases = {{0.25f, 2}, {1, 8}, {0, 0}, {0.5f, 4}};
    for (const auto& test : cases)
    {
        tip->setMood(test.first);
        EXPECT_FLOAT_EQ(test.second, tip->getBar()->getCurrentValue()) << test.first;
    }
    discardNow(tip);
}

TEST_F(MoodTip, AMoodLevelGivesTheFaceAndTheBarsFrame)
{
    cMoodTip* tip = moodTip(mKit);
    tip->setFace(mood(0, "30 30"));
    // The level's index is the frame: 0 here, 3 below.
    EXPECT_EQ(0u, tip->getBar()->getAnimFrame());
    EXPECT_EQ(cVector2(30, 30), tip->getFace()->getSize());
    tip->setFace(mood(3, "34 32"));
    EXPECT_EQ(3u, tip->getBar()->getAnimFrame());
    EXPECT_EQ(cVector2(34, 32), tip->getFace()->getSize());
    discardNow(tip);
}

TEST_F(MoodTip, TheShowCallbackRunsOncePerFinishedShow)
{
    cMoodTip* tip = moodTip(mKit);
    shows = 0;
    tip->setOnShow(countShow);
    tip->showAnimated(true);
    // One second is enough for the show to finish, which is when the callback is due.
    run(1);
    EXPECT_EQ(1, shows);
    tip->hideAnimated();
    run(1);
    EXPECT_EQ(1, shows) << "not on a hide";
    tip->showAnimated(true);
    run(1);
    EXPECT_EQ(2, shows);
    discardNow(tip);
}
