// What the quest tasks' rules look at: the running café and the game's
// records. Whoever runs the rules hands it; with no café running it is an
// empty one (cEmptyQuestWorld), with no database one that finds nothing
// (cNoQuestRecords).
#pragma once

class iQuestRecords;
class iQuestWorld;

struct sQuestSight
{
    const iQuestWorld& mWorld;
    const iQuestRecords& mRecords;
};
