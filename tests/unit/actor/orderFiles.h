// The shared files every order on a plate reads (tezTestOrderFiles.h),
// written into a test's game data folder.
#pragma once

#include "actorWorld.h"

namespace actor_test
{
    void writeOrderFiles(const cGameDataFolder& _folder);
}
