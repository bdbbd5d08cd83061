#include "Game/cRandomCafeGenerator.h"

#include <algorithm>

cRandomCafeGenerator::cRandomCafeGenerator() = default;

cRandomCafeGenerator::~cRandomCafeGenerator() = default;

tez::UInt cRandomCafeGenerator::visitorLevel(tez::UInt _playerLevel)
{
    const cRandomCafeGenerator* generator = getInstance();
    if (!generator || !generator->isActive())
        return _playerLevel;
    return tez::UInt(std::max<int32_t>(generator->mLevel, 0));
}
