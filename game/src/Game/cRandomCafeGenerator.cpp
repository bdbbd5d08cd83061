/*
 * Chooses the level visitors come for: the active generator's, or else the player's.
 */
#include "Game/cRandomCafeGenerator.h"

#include <algorithm>

cRandomCafeGenerator::cRandomCafeGenerator() = default;

cRandomCafeGenerator::~cRandomCafeGenerator() = default;

tez::UInt cRandomCafeGenerator::visitorLevel(const cRandomCafeGenerator* _generator, tez::UInt _playerLevel)
{
    if (!_generator || !_generator->isActive())
        return _playerLevel;
    // A stored level of -3 gives 0; cast without the clamp it would wrap to a huge unsigned
    // number.
    return tez::UInt(std::max<int32_t>(_generator->mLevel, 0));
}
