// The conditions of the quest task types: whether a task row of the quest
// dialog offers its help button at the moment it is built, as the café and
// records in sight stand. Levels compare as unsigned numbers.
#pragma once

#include "utils/tezTypes.h"

struct sQuestSight;

// False.
tez::Bool conditionNever(const sQuestSight& _sight);
// True.
tez::Bool conditionAlways(const sQuestSight& _sight);
// True while the café is closed for arranging (regime 8).
tez::Bool conditionCafeClosed(const sQuestSight& _sight);
// True while the café is closed for arranging, or while the player's level
// is below the database's ExterierUnlockLevel.
tez::Bool conditionExteriorHint(const sQuestSight& _sight);
// True while the café is closed for arranging, or while the player's level
// is below the lowest UnlockLevel of all staff records.
tez::Bool conditionStaffHint(const sQuestSight& _sight);
// True unless the café is closed for arranging.
tez::Bool conditionCafeOpen(const sQuestSight& _sight);
