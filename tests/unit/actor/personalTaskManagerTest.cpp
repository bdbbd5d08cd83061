// The staff's task registry: ids in order, groups counted whole, tasks
// restored under their saved ids.
#include "Game/cPersonalTaskManager.h"

#include <gtest/gtest.h>

namespace
{
    // Any face will do: the registry only keeps the pointer.
    cServable* face(int _n)
    {
        // The addresses are made up and differ by 0x10, so face(1) is 0x1010. They may be compared
        // but must not be dereferenced.
        return reinterpret_cast<cServable*>(static_cast<intptr_t>(0x1000 + 0x10 * _n));
    }
}

TEST(PersonalTaskManager, AGroupIsFullyTaskedOnceEachOfItsMembersHasATask)
{
    cPersonalTaskManager tasks;
    EXPECT_EQ(0, tasks.addTask(face(0), 0, 0)) << "the first id is 0";
    EXPECT_TRUE(tasks.isGroupFullyTasked(4)) << "no member, no task";
    // The last argument is the size of the group: group 4 is complete with three tasks.
    const tez::Int dad = tasks.addTask(face(1), 4, 3);
    tasks.addTask(face(2), 4, 3);
    EXPECT_FALSE(tasks.isGroupFullyTasked(4)) << "two of three";
    const tez::Int kid = tasks.addTask(face(3), 4, 3);
    EXPECT_TRUE(tasks.isGroupFullyTasked(4));
    EXPECT_EQ(3, kid);

    tasks.removeTask(dad);
    // Removing an id that is already gone changes nothing: of four tasks, three remain.
    tasks.removeTask(dad);
    EXPECT_FALSE(tasks.isGroupFullyTasked(4)) << "one got up";
    EXPECT_EQ(3u, tasks.getTasks().size());
    EXPECT_EQ(4, tasks.addTask(face(4), 0, 0)) << "ids are never given twice";
}

TEST(PersonalTaskManager, ARestoredTaskKeepsItsIdUnlessTheIdIsTaken)
{
    cPersonalTaskManager tasks;
    EXPECT_TRUE(tasks.restoreTask(7, face(1), 0, 0));
    EXPECT_EQ(8, tasks.getNextId()) << "new ids follow the restored ones";
    EXPECT_FALSE(tasks.restoreTask(7, face(2), 0, 0));
    // A negative id is refused as well, and the next check shows that the refused calls left the
    // first owner of 7 in place.
    EXPECT_FALSE(tasks.restoreTask(-1, face(2), 0, 0));
    EXPECT_EQ(face(1), tasks.getTasks().at(7).mServable);
}
