// Loading and unloading of resource groups, step by step in update().
#include "resourceManagerTestEnvironment.h"

#include "resources/tezMask.h"

namespace tez::test
{
    namespace
    {
        // The event strings that cRecordingListener writes, in the order of the calls. Comparing a
        // whole list checks the order and the number of events at once, so an extra or late event
        // fails a test too.
        typedef std::vector<std::string> Calls;

        using cLoadTest = cResourceManagerTest;

        // The explicit length 8 is needed because the header holds zero bytes: built from the bare
        // literal, the string would end after "\x03". Width and height are two bytes each, low
        // byte first, so 03 00 is 3 and 01 00 is 1. The row byte 0xA0 is 1010 0000 in binary, read
        // from the high bit down: pixel 0 set, 1 clear, 2 set.
        std::string maskFile()
        {
            // "MASK", 3 x 1, the first and last pixel solid.
            return std::string("MASK\x03\x00\x01\x00", 8) + "\xA0";
        }

        // Looks the document up by name without loading it, so asking does not change the answer.
        // A document the Xml manager does not know gives a null pointer, which counts as not
        // loaded.
        Bool isXmlLoaded(const String& _name)
        {
            Ogre::ResourcePtr resource = cXmlManager::getInstance()->getResourceByName(_name, GAME_DATA_GROUP);
            return resource && resource->isLoaded();
        }
    }

    TEST_F(cLoadTest, GroupLoadsOneResourcePerUpdateWithoutBudget)
    {
        write("a.xml", "<a/>");
        write("b.xml", "<b/>");
        write("hit.mask", maskFile());
        mount();
        mManager.declareResources({{"b.xml", RT_XML}, {"hit.mask", RT_MASK}, {"a.xml", RT_XML}}, "menu");
        cRecordingListener listener;
        listener.registerGroup("menu");

        // The request itself reports loadStarted with the number of declared resources, so the
        // listener has to be registered before it. Reading the files is left to update().
        mManager.loadResourceGroup("menu");
        EXPECT_TRUE(mLog.contains("Load: Resource group menu"));
        EXPECT_EQ(Calls{"loadStarted menu 3"}, listener.mCalls);
        EXPECT_TRUE(listener.isLoading());
        // The manager counts a group as loaded from the request on, not from its last resource.
        // Whether the resources are really there is answered by the listener.
        EXPECT_TRUE(mManager.isResourceGroupLoaded("menu"));
        EXPECT_FALSE(isXmlLoaded("a.xml"));

        // Resources go in name order, one per update, and the group ends with its last one.
        std::vector<Int> counts;
        // The fixture sets the frame budget to 0, which still lets one resource through per
        // update. The third update loads the last resource and also sends loadEnded.
        for (int update = 0; update < 3; ++update)
        {
            mManager.update(0.016f);
            counts.push_back(listener.getLoadedCount());
        }
        EXPECT_EQ((std::vector<Int>{1, 2, 3}), counts);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((Calls{"loadStarted menu 3", "loaded", "loaded", "loaded", "loadEnded menu"}), listener.mCalls);
        EXPECT_FALSE(listener.isLoading());
        EXPECT_TRUE(listener.isLoaded());
        EXPECT_FALSE(listener.isFailed());
        EXPECT_TRUE(mLog.contains("<- Loaded 3 of 3 in group menu"));
        EXPECT_TRUE(isXmlLoaded("a.xml"));
        EXPECT_TRUE(isXmlLoaded("b.xml"));
        MaskPtr mask = mManager.getMask("hit.mask");
        EXPECT_TRUE(mask->isLoaded());
        EXPECT_EQ(3u, mask->getWidth());
        // Pixel 2 is the third bit of 0xA0, so this also proves that the row is read from its high
        // bit.
        EXPECT_TRUE(mask->isSet(2, 0));
        EXPECT_TRUE(errors().empty());
    }

    // An empty group still takes its place in the queue: loadStarted comes with the request and
    // loadEnded with the next update. Code that waits for the end of a group therefore needs no
    // special case for one without resources.
    TEST_F(cLoadTest, UndeclaredGroupLoadsAsEmptyAndStillEnds)
    {
        cRecordingListener listener;
        listener.registerGroup("nothing");
        mManager.loadResourceGroup("nothing");
        EXPECT_TRUE(mLog.contains("Load: Resource group nothing"));
        EXPECT_TRUE(mManager.isResourceGroupLoaded("nothing"));
        EXPECT_TRUE(listener.isLoading());

        mManager.update(0.016f);
        EXPECT_EQ((Calls{"loadStarted nothing 0", "loadEnded nothing"}), listener.mCalls);
        EXPECT_TRUE(listener.isLoaded());
        EXPECT_EQ(0, listener.getLoadedCount());
        EXPECT_TRUE(mLog.contains("<- Loaded 0 of 0 in group nothing"));
    }

    // b.xml is declared but not written, so the group breaks in the middle: a.xml loads before it
    // and c.xml would come after it.
    TEST_F(cLoadTest, FailedResourceIsReportedAndTheGroupIsNotLoaded)
    {
        write("a.xml", "<a/>");
        write("c.xml", "<c/>");
        mount();
        mManager.declareResources({{"a.xml", RT_XML}, {"b.xml", RT_XML}, {"c.xml", RT_XML}}, "menu");
        cRecordingListener listener;
        listener.registerGroup("menu");
        mManager.loadResourceGroup("menu");
        // The first update loads a.xml; the second fails on b.xml and ends the group at once, so
        // there is no third update for c.xml.
        EXPECT_EQ(2, updateUntilEnded(listener));

        // The failure is reported before loadEnded, and the end still comes. A listener has to
        // look at isFailed() or isLoaded() when a group ends, because the end alone does not mean
        // success.
        EXPECT_EQ((Calls{"loadStarted menu 3", "loaded", "failed menu", "loadEnded menu"}), listener.mCalls);
        EXPECT_FALSE(listener.isLoaded());
        EXPECT_TRUE(listener.isFailed());
        EXPECT_EQ(1, listener.getLoadedCount());
        EXPECT_TRUE(mLog.contains("<- Loaded 1 of 3 in group menu"));
        ASSERT_EQ(1u, errors().size());
        // Position 0 means the line starts with this text. What follows comes from the exception,
        // so it is checked only for the part that names the missing file.
        EXPECT_EQ(0u, errors()[0].find("Error: Can't load resource 'b.xml' of group 'menu': ")) << errors()[0];
        EXPECT_NE(std::string::npos, errors()[0].find("Cannot locate resource b.xml")) << errors()[0];
        // The resources after the failing one are skipped.
        EXPECT_FALSE(isXmlLoaded("c.xml"));

        // A later load that succeeds counts as loaded again.
        write("b.xml", "<b/>");
        // Ogre lists the files of a location when the location is added. Without removing and
        // mounting it again, the new b.xml would still not be found.
        Ogre::ResourceGroupManager::getSingleton().removeResourceLocation(dataFolder(), GAME_DATA_GROUP);
        mount();
        mManager.unloadResourceGroup("menu");
        // The unload is run to its end before the next request, so that the events of the second
        // load are the last to change the listener's state.
        updateUntilEnded(listener);
        mManager.loadResourceGroup("menu");
        updateUntilEnded(listener);
        EXPECT_TRUE(listener.isLoaded());
        EXPECT_FALSE(listener.isFailed());
        EXPECT_EQ(3, listener.getLoadedCount());
    }

    // The sound reaches mSounds, which is registered for "Sound" and needs no file. The names sort
    // as click.wav, wall.png, so the sound is loaded before the texture fails the group.
    TEST_F(cLoadTest, KindsGoThroughTheManagerRegisteredForThem)
    {
        // Without a render system nothing is registered for textures.
        mManager.declareResources({{"click.wav", RT_SOUND}, {"wall.png", RT_TEXTURE}}, "sounds");
        cRecordingListener listener;
        listener.registerGroup("sounds");
        mManager.loadResourceGroup("sounds");
        updateUntilEnded(listener);

        EXPECT_TRUE(mSounds.isLoaded("click.wav"));
        EXPECT_EQ((Calls{"loadStarted sounds 2", "loaded", "failed sounds", "loadEnded sounds"}), listener.mCalls);
        EXPECT_EQ(std::vector<std::string>{"Error: Can't load resource 'wall.png' of group 'sounds': "
                                           "There is no resource manager for resource type 'Texture'"},
                  errors());
    }

    // Requests are worked off in the order they were made: B gets its first resource after A has
    // its last, although both have already reported loadStarted.
    TEST_F(cLoadTest, TwoGroupsLoadingAtOnceReportToTheirOwnListeners)
    {
        mManager.declareResources({{"a1", RT_SOUND}, {"a2", RT_SOUND}}, "A");
        mManager.declareResources({{"b1", RT_SOUND}, {"b2", RT_SOUND}, {"b3", RT_SOUND}}, "B");
        cRecordingListener first, second;
        first.registerGroup("A");
        second.registerGroup("B");
        mManager.loadResourceGroup("A");
        mManager.loadResourceGroup("B");

        std::vector<std::pair<Int, Int>> counts;
        // Five updates are just enough for the 2 + 3 resources at one per update.
        for (int update = 0; update < 5; ++update)
        {
            mManager.update(0.016f);
            counts.emplace_back(first.getLoadedCount(), second.getLoadedCount());
        }
        EXPECT_EQ((std::vector<std::pair<Int, Int>>{{1, 0}, {2, 0}, {2, 1}, {2, 2}, {2, 3}}), counts);
        EXPECT_EQ((Calls{"loadStarted A 2", "loaded", "loaded", "loadEnded A"}), first.mCalls);
        EXPECT_EQ((Calls{"loadStarted B 3", "loaded", "loaded", "loaded", "loadEnded B"}), second.mCalls);
        EXPECT_TRUE(mLog.contains("<- Loaded 2 of 2 in group A"));
        EXPECT_TRUE(mLog.contains("<- Loaded 3 of 3 in group B"));
    }

    TEST_F(cLoadTest, LoadingIsSpreadOverUpdatesWithinTheFrameBudget)
    {
        const int resources = 12;
        // The names run from s100 to s111, all of the same length, so name order is also number
        // order.
        for (int i = 0; i < resources; ++i)
            mManager.declareResource("s" + std::to_string(100 + i), RT_SOUND, "slow");
        // A sound resource copies this time when it is created, so the value has to be set before
        // the load creates them.
        mSounds.mLoadTime = std::chrono::milliseconds(5);
        // With 12 ms to spend and 5 ms per resource, two resources use 10 ms and a third may still
        // start; at 15 ms the update stops. Twelve resources at three per update need at least 4
        // updates.
        mManager.setFrameBudget(0.012f);
        cResourceGroupListener listener;
        listener.registerGroup("slow");
        mManager.loadResourceGroup("slow");

        // Each resource takes at least 5 ms, so no update gets past the third.
        std::vector<Int> steps;
        Int before = 0;
        // Each update loads at least one resource, so 12 updates must be enough. The limit keeps
        // the test from hanging if the group does not end.
        while (listener.isLoading() && steps.size() < resources)
        {
            mManager.update(0.016f);
            steps.push_back(listener.getLoadedCount() - before);
            before = listener.getLoadedCount();
        }
        EXPECT_TRUE(listener.isLoaded());
        EXPECT_EQ(resources, listener.getLoadedCount());
        EXPECT_GE(steps.size(), 4u);
        for (Int step : steps)
        {
            EXPECT_GE(step, 1);
            EXPECT_LE(step, 3);
        }

        // With room for everything, one update loads the whole group.
        mManager.unloadResourceGroup("slow");
        updateUntilEnded(listener);
        mSounds.mLoadTime = std::chrono::milliseconds(0);
        // Ten seconds cover the group with ease, even if the resources kept their old time: 12
        // times 5 ms is 60 ms.
        mManager.setFrameBudget(10.0f);
        mManager.loadResourceGroup("slow");
        mManager.update(0.016f);
        EXPECT_TRUE(listener.isLoaded());
        EXPECT_EQ(resources, listener.getLoadedCount());
    }

    TEST_F(cLoadTest, UnloadCountsDownAndKeepsTheDeclaration)
    {
        mManager.declareResources({{"s1", RT_SOUND}, {"s2", RT_SOUND}, {"s3", RT_SOUND}}, "game");
        cRecordingListener listener;
        listener.registerGroup("game");
        // The group has not been requested yet, so this call does nothing. The missing log line
        // shows it, and the same line is expected further down once the group is loaded.
        mManager.unloadResourceGroupIfLoaded("game");
        EXPECT_FALSE(mLog.contains("Unload: Resource group game"));
        mManager.loadResourceGroup("game");
        updateUntilEnded(listener);
        ASSERT_TRUE(mSounds.isLoaded("s2"));
        // Drops the load events so that the list compared below holds the unload alone.
        listener.mCalls.clear();

        mManager.unloadResourceGroupIfLoaded("game");
        EXPECT_TRUE(mLog.contains("Unload: Resource group game"));
        // The flag drops with the request, while the three sounds are still in memory and leave
        // one per update.
        EXPECT_FALSE(mManager.isResourceGroupLoaded("game"));
        EXPECT_TRUE(listener.isUnloading());
        std::vector<Int> counts;
        while (listener.isUnloading() && counts.size() < 10)
        {
            mManager.update(0.016f);
            counts.push_back(listener.getLoadedCount());
        }
        EXPECT_EQ((std::vector<Int>{2, 1, 0}), counts);
        EXPECT_EQ((Calls{"unloadStarted game 3", "unloaded", "unloaded", "unloaded", "unloadEnded game"}),
                  listener.mCalls);
        EXPECT_TRUE(listener.isUnloaded());
        // isLoaded() and isUnloaded() are both true here: the first keeps the outcome of the last
        // load and is not cleared by an unload. Ask isUnloaded() or the manager whether the group
        // is there now.
        EXPECT_TRUE(listener.isLoaded());
        EXPECT_FALSE(mSounds.isLoaded("s1"));
        EXPECT_FALSE(mSounds.isLoaded("s3"));

        mManager.loadResourceGroup("game");
        updateUntilEnded(listener);
        EXPECT_EQ(3, listener.getLoadedCount());
        EXPECT_TRUE(mSounds.isLoaded("s3"));
    }

    TEST_F(cLoadTest, ListenerMayRequestTheNextGroupWhenOneEnds)
    {
        // A loading screen that moves on to the next group as soon as one ends.
        class cChainingListener : public cResourceGroupListener
        {
        public:
            // Runs inside the manager's update(), so the request adds to the queue while the
            // manager is still working on it.
            void groupLoadEnded(const String& _group) override
            {
                // The base class goes first, so this listener is already marked as loaded when the
                // next group starts.
                cResourceGroupListener::groupLoadEnded(_group);
                iResourceManager::getInstance()->loadResourceGroup("second");
            }
        };
        mManager.declareResource("s1", RT_SOUND, "first");
        mManager.declareResource("s2", RT_SOUND, "second");
        cChainingListener first;
        cResourceGroupListener second;
        first.registerGroup("first");
        second.registerGroup("second");
        mManager.loadResourceGroup("first");

        // This update loads s1, ends the first group and, through the listener, starts the second.
        // The budget of 0 leaves s2 for the next update.
        mManager.update(0.016f);
        EXPECT_TRUE(first.isLoaded());
        EXPECT_TRUE(second.isLoading());
        mManager.update(0.016f);
        EXPECT_TRUE(second.isLoaded());
        EXPECT_EQ(1, second.getLoadedCount());
    }

    TEST_F(cLoadTest, ShutdownDropsWhatIsStillQueued)
    {
        mManager.declareResource("s1", RT_SOUND, "game");
        cRecordingListener listener;
        listener.registerGroup("game");
        mManager.loadResourceGroup("game");
        // Leaves before the shutdown, because a listener still registered then is logged as an
        // error.
        listener.unregister();
        mManager.shutdown();
        // An update after the shutdown has to find an empty queue: s1 stays unloaded and no
        // further event is sent. The fixture's destructor shuts the manager down a second time, so
        // that has to work as well.
        mManager.update(0.016f);
        EXPECT_FALSE(mSounds.isLoaded("s1"));
        EXPECT_EQ(Calls{"loadStarted game 1"}, listener.mCalls);
    }

    // A listener that registers while an earlier load and unload of its group
    // are still queued hears only of its own request: the late events of the
    // earlier ones would count resources twice and end its load too early.
    TEST_F(cLoadTest, ANewListenerHearsNothingOfEarlierRequests)
    {
        mManager.declareResources({{"s1", RT_SOUND}, {"s2", RT_SOUND}, {"s3", RT_SOUND}}, "game");
        cRecordingListener first;
        first.registerGroup("game");
        mManager.loadResourceGroup("game");
        // One of the three sounds is loaded now; the other two stay in the queue.
        mManager.update(0.016f);
        first.unregister();
        // The unload lines up behind the two remaining loads and does not cancel them, which is
        // why they count among the updates below.
        mManager.unloadResourceGroup("game");

        cRecordingListener second;
        second.registerGroup("game");
        mManager.loadResourceGroup("game");
        EXPECT_EQ(updateUntilEnded(second), 2 + 3 + 3) << "the rest of the first load, the unload, then its own";
        EXPECT_EQ((Calls{"loadStarted game 3", "loaded", "loaded", "loaded", "loadEnded game"}), second.mCalls);
        EXPECT_TRUE(second.isLoaded());
        EXPECT_TRUE(mSounds.isLoaded("s1"));
        // After unregister() the first listener hears nothing more, not even the end of the load
        // it saw start.
        EXPECT_EQ((Calls{"loadStarted game 3", "loaded"}), first.mCalls);
    }
}
