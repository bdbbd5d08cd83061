// The conditions of the quest task types: whether a task row of the quest
// dialog offers its help button at the moment it is built. They read the
// running café through iQuestWorld; without a café they see one open at
// level 0. Levels compare as unsigned numbers.
#pragma once

#include "utils/tezTypes.h"

// False.
tez::Bool conditionNever();
// True.
tez::Bool conditionAlways();
// True while the café is closed for arranging (regime 8).
tez::Bool conditionCafeClosed();
// True while the café is closed for arranging, or while the player's level
// is below the database's ExterierUnlockLevel.
tez::Bool conditionExteriorHint();
// True while the café is closed for arranging, or while the player's level
// is below the lowest UnlockLevel of all staff records.
tez::Bool conditionStaffHint();
// True unless the café is closed for arranging.
tez::Bool conditionCafeOpen();
