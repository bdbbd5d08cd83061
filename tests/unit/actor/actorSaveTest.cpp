// The café actor's place on the floor and its two saves: the section of the
// café save (serialize) and the typed profile values.
#include "actorWorld.h"

#include "Data/cDataReader.h"
#include "Data/cDataWriter.h"

#include <OgreSceneNode.h>
#include <vector>

using namespace actor_test;

namespace
{
    // Handlers of the "wait" task: starting it changes nothing on the actor, and processing it
    // returns false.
    void startNothing(cGameActor*) {}
    tez::Bool processNever(cGameActor*) { return false; }

    class cActorSaveTest : public cActorTest
    {
    protected:
        // Registered before a test body runs, so busyActor can start the task by name. One test
        // patches single letters of "wait" in the saved bytes and relies on its length.
        cActorSaveTest() { mTasks.registerTask("wait", sActorTask(&startNothing, &processNever, nullptr)); }

        // An actor on (4, 2) walking to (1, 3), in the middle of "wait" with
        // timers, turned and playing "Idle".
        cGameActor* busyActor(const std::string& _name)
        {
            cGameActor* actor = addActor("<node name='" + _name + "' CellX='4' CellY='2'><entity meshFile='rigged.mesh'/>"
                                         "<position x='0.1' y='0.2' z='0.3'/></node>");
            // Target, task, timers, loop count, rotation and animation all get values a fresh
            // actor would hardly have, so a field lost in a save shows up. The timers follow
            // runTask, so starting the task can't replace them.
            actor->setTargetCell(cell(1, 3));
            mTasks.runTask("wait", actor);
            actor->setTaskTime(2.5f);
            actor->setTaskTimer(1.25f);
            actor->setLoopCount(3);
            actor->setOrientation(Ogre::Quaternion(Ogre::Degree(40), Ogre::Vector3::UNIT_Y));
            actor->setAnimation("Idle", true, false, -1);
            return actor;
        }

        // The bytes are copied out because the writer is gone when this returns; getPosition() is
        // the length written so far.
        std::vector<uint8_t> save(cGameActor& _actor)
        {
            cDataWriter writer;
            _actor.serialize(writer);
            return std::vector<uint8_t>(writer.getData(), writer.getData() + writer.getPosition());
        }

        // Reads _bytes into _actor; whether the reader failed.
        bool load(cGameActor& _actor, const std::vector<uint8_t>& _bytes)
        {
            cDataReader reader;
            reader.setData(_bytes.data(), tez::UInt(_bytes.size()));
            // The same serialize() name serves both directions; here the reader argument makes it
            // load.
            _actor.serialize(reader);
            return reader.hasFailed();
        }

        // Compares the two actors with each other, so a value missing on both sides passes; tests
        // add literal checks where that matters. Cells are compared as pointers, which works
        // because both actors stand on the same floor.
        static void expectSameState(const cGameActor& _saved, const cGameActor& _loaded)
        {
            EXPECT_EQ(_saved.getCellPos(), _loaded.getCellPos());
            EXPECT_EQ(_saved.getTargetCell(), _loaded.getTargetCell());
            EXPECT_EQ(_saved.getTask().mName, _loaded.getTask().mName);
            EXPECT_EQ(_saved.getTask().mProcess, _loaded.getTask().mProcess);
            // The owner must be the actor loaded into, not the one the task was saved from.
            EXPECT_EQ(&_loaded, _loaded.getTask().mOwner);
            EXPECT_EQ(_saved.isTaskActive(), _loaded.isTaskActive());
            EXPECT_FLOAT_EQ(_saved.getTaskTime(), _loaded.getTaskTime());
            EXPECT_FLOAT_EQ(_saved.getTaskTimer(), _loaded.getTaskTimer());
            EXPECT_EQ(_saved.getLoopCount(), _loaded.getLoopCount());
            EXPECT_TRUE(_saved.getPosition().positionEquals(_loaded.getPosition(), 1e-5f));
            EXPECT_EQ(_saved.getAnimationName(), _loaded.getAnimationName());
        }

        // x, y and z of the orientations, and w unless the profile kept the loaded actor's own.
        static void expectSameOrientation(const cGameActor& _saved, const cGameActor& _loaded, float _loadedW)
        {
            EXPECT_FLOAT_EQ(_saved.getOrientation().x, _loaded.getOrientation().x);
            EXPECT_FLOAT_EQ(_saved.getOrientation().y, _loaded.getOrientation().y);
            EXPECT_FLOAT_EQ(_saved.getOrientation().z, _loaded.getOrientation().z);
            // w is checked against the caller's value, since the profile does not store it while
            // the save section does.
            EXPECT_FLOAT_EQ(_loadedW, _loaded.getOrientation().w);
        }
    };
}

TEST_F(cActorSaveTest, XmlPlacesTheActorOnItsCellPlusItsOffset)
{
    struct sCase
    {
        const char* attributes;
        int column, row;   // -1: no cell
        float x, z;        // where the node stands
    };
    // A cell contributes its centre: column 3, row 2 gives 3.5 and 2.5, and the offset 0.25, 0
    // makes 3.75, 2.5. Without attributes the actor lands on cell (0, 0). Column 6 and row -1 lie
    // off the floor, so there is no cell and the node stands at its bare offset.
    for (const sCase& c : {sCase{"CellX='3' CellY='2'", 3, 2, 3.5f + 0.25f, 2.5f}, sCase{"", 0, 0, 0.75f, 0.5f},
                           sCase{"CellX='6' CellY='0'", -1, -1, 0.25f, 0}, sCase{"CellX='0' CellY='-1'", -1, -1, 0.25f, 0}})
    {
        cGameActor* actor = addActor(std::string("<node name='Cup' ") + c.attributes +
                                     "><position x='0.25' y='0.1' z='0'/></node>");
        const sPoleCell* expected = c.column < 0 ? nullptr : cell(c.column, c.row);
        EXPECT_EQ(expected, actor->getCellPos()) << c.attributes;
        EXPECT_EQ(expected, actor->getTargetCell()) << c.attributes << ": the target is the cell";
        EXPECT_TRUE(actor->getPosition().positionEquals(tez::Vector3(c.x, 0.1f, c.z), 1e-5f))
            << c.attributes << " " << actor->getPosition();
        EXPECT_TRUE(actor->getOffset().positionEquals(tez::Vector3(0.25f, 0.1f, 0), 1e-5f));
        EXPECT_TRUE(actor->isVisible() && actor->isEnabled());
        // Removed in each round, as the next one adds an actor with the same name.
        destroyNow(actor);
    }
    // The child has no Visible attribute of its own, so being hidden can only come from its
    // parent.
    cGameActor* hidden = addActor("<node name='Hidden' Visible='false' Enable='0'><node name='Child'/></node>");
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_FALSE(hidden->isEnabled());
    ASSERT_EQ(1u, hidden->getChildren().size());
    EXPECT_FALSE(hidden->getChildren().front()->isVisible()) << "visibility cascades to the children";
}

TEST_F(cActorSaveTest, TheSaveSectionComesBackWholeWithAndWithoutCells)
{
    cGameActor* saved = busyActor("Saved");
    cGameActor* loaded = addActor("<node name='Loaded'><entity meshFile='rigged.mesh'/></node>");
    EXPECT_FALSE(load(*loaded, save(*saved)));
    expectSameState(*saved, *loaded);
    expectSameOrientation(*saved, *loaded, saved->getOrientation().w);
    // A literal check, so that two empty names can't pass as equal.
    EXPECT_EQ("Idle", loaded->getAnimationName());

    // loaded still holds both cells from the first load, so this round shows that reading a
    // section without cells clears them instead of leaving them.
    saved->setCell(nullptr);
    saved->setTargetCell(nullptr);
    saved->setAnimation("Wave", true, false, -1);
    const std::vector<uint8_t> bytes = save(*saved);
    EXPECT_FALSE(load(*loaded, bytes));
    expectSameState(*saved, *loaded);
    EXPECT_EQ(nullptr, loaded->getCellPos());
}

TEST_F(cActorSaveTest, ReadingKeepsTheHandlersOfAnUnknownTaskAndDropsCellsOffTheFloor)
{
    cGameActor* saved = busyActor("Saved");
    // The edits below rely on fixed byte positions. Each ASSERT confirms the old value first, so a
    // changed layout stops the test instead of letting it patch some other field.
    std::vector<uint8_t> bytes = save(*saved);
    // The current cell (4, 2) becomes (9, 2), the target (1, 3) becomes (1, 40).
    ASSERT_EQ(4, bytes[4]);
    bytes[4] = 9;
    ASSERT_EQ(3, bytes[20]);
    bytes[20] = 40;
    // The task name "wait" becomes "wand", which the registry does not hold.
    ASSERT_EQ('i', bytes[30]);
    // "wait" starts at byte 28, so bytes 30 and 31 are its last two letters. The length stays four
    // and everything after the name keeps its place.
    bytes[30] = 'n';
    bytes[31] = 'd';

    cGameActor* loaded = addActor("<node name='Loaded' CellX='5' CellY='3'/>");
    mTasks.runTask("play_anim", loaded);
    // A copy taken before the load, as the load changes the actor's own task.
    const sActorTask before = loaded->getTask();
    // Cells off the floor and an unknown task name are not read errors: the load succeeds and
    // handles them one by one.
    EXPECT_FALSE(load(*loaded, bytes));
    EXPECT_EQ(nullptr, loaded->getCellPos());
    EXPECT_EQ(nullptr, loaded->getTargetCell());
    EXPECT_TRUE(log().contains("Warning: The saved cell 9, 2 lies outside the café floor"));
    EXPECT_EQ("wand", loaded->getTask().mName);
    EXPECT_EQ(before.mProcess, loaded->getTask().mProcess) << "an unknown name keeps the handlers";
    EXPECT_EQ(loaded, loaded->getTask().mOwner);
    // The rest of the section still arrives, here the saved timer.
    EXPECT_FLOAT_EQ(1.25f, loaded->getTaskTimer());
}

TEST_F(cActorSaveTest, AShortOrDamagedSectionFailsTheReadAndChangesNothing)
{
    const std::vector<uint8_t> whole = save(*busyActor("Saved"));
    std::vector<uint8_t> badFlag = whole;
    // The section starts with a flag, and 7 is not a value the reader accepts for it.
    badFlag[0] = 7;
    // Four damaged sections: the last byte missing, only the first 6 bytes, nothing at all, and
    // full length with the bad flag. The first shows that nothing is applied before the whole
    // section has been read.
    for (const std::vector<uint8_t>& bytes :
         {std::vector<uint8_t>(whole.begin(), whole.end() - 1), std::vector<uint8_t>(whole.begin(), whole.begin() + 6),
          std::vector<uint8_t>(), badFlag})
    {
        // A fresh actor for each case, on (5, 3) while the saved one stands on (4, 2), so a partly
        // applied section would show.
        cGameActor* loaded = addActor("<node name='Loaded' CellX='5' CellY='3'/>");
        EXPECT_TRUE(load(*loaded, bytes)) << bytes.size();
        EXPECT_EQ(cell(5, 3), loaded->getCellPos()) << bytes.size();
        EXPECT_EQ("", loaded->getTask().mName) << bytes.size();
        EXPECT_FALSE(loaded->isTaskActive()) << bytes.size();
        destroyNow(loaded);
    }
}

TEST_F(cActorSaveTest, TheProfileValuesUseTheirKeysAndComeBack)
{
    cGameActor* saved = busyActor("Saved");
    saved->saveToProfile("cup");
    tez::cProfile& profile = *mProfile;
    // The keys are spelled out because loading back alone would not notice a key renamed in both
    // directions. An Id of 1 says that a column and row follow.
    EXPECT_EQ(1u, profile.getUInt("cup.cellPosId"));
    EXPECT_EQ(4, profile.getInt("cup.cellPosX"));
    EXPECT_EQ(2, profile.getInt("cup.cellPosY"));
    EXPECT_EQ(1u, profile.getUInt("cup.toPosId"));
    EXPECT_EQ(1, profile.getInt("cup.toPosX"));
    EXPECT_EQ(3, profile.getInt("cup.toPosY"));
    EXPECT_EQ("wait", profile.getString("cup.actorTask"));
    EXPECT_TRUE(profile.getBool("cup.isTaskActive"));
    EXPECT_FLOAT_EQ(2.5f, profile.getFloat("cup.taskTime"));
    EXPECT_FLOAT_EQ(1.25f, profile.getFloat("cup.taskTimer"));
    // The loop count is an integer on the actor but a float in the profile.
    EXPECT_FLOAT_EQ(3.0f, profile.getFloat("cup.loopCount"));
    EXPECT_FLOAT_EQ(saved->getPosition().x, profile.getFloat("cup.posX"));
    EXPECT_FLOAT_EQ(saved->getPosition().z, profile.getFloat("cup.posZ"));
    EXPECT_FLOAT_EQ(saved->getOrientation().y, profile.getFloat("cup.orientY"));
    EXPECT_EQ("Idle", profile.getString("cup.currentAnimation"));

    cGameActor* loaded = addActor("<node name='Loaded'><entity meshFile='rigged.mesh'/></node>");
    // Turned as far as the saved actor, about another axis: the same w,
    // which the profile does not hold.
    loaded->setOrientation(Ogre::Quaternion(Ogre::Degree(40), Ogre::Vector3::UNIT_X));
    // Both rotations have w = cos 20°, about 0.94. Loading must replace x, y and z: x falls from
    // about 0.34 to 0 and y rises from 0 to about 0.34.
    loaded->loadFromProfile("cup");
    expectSameState(*saved, *loaded);
    expectSameOrientation(*saved, *loaded, saved->getOrientation().w);

    // Without a cell: Id 0 and no column or row written.
    profile.setInt("bare.cellPosX", 77);
    // Column -1 is off the floor, so this actor has no cell. The 77 set above must survive the
    // save, which proves that the column is not written.
    cGameActor* bare = addActor("<node name='Bare' CellX='-1'/>");
    bare->saveToProfile("bare");
    EXPECT_EQ(0u, profile.getUInt("bare.cellPosId"));
    EXPECT_EQ(77, profile.getInt("bare.cellPosX"));
    // loaded stands on (4, 2) with target (1, 3) from the "cup" values, so the Id of 0 has to
    // clear both.
    loaded->loadFromProfile("bare");
    EXPECT_EQ(nullptr, loaded->getCellPos());
    EXPECT_EQ(nullptr, loaded->getTargetCell());
}
