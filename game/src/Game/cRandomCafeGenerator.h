// The random café's settings: whether a café of chance is being played, the
// level its visitors come for, a variant number, and the devices and staff
// it would start with. The game module makes it with the café and seats it
// in the café's visit; a café of chance is not offered yet, so nothing
// fills it and the café's visitors come for the player's own level.
#pragma once

#include "utils/tezSingleton.h"
#include "utils/tezTypes.h"

#include <cstdint>
#include <vector>

struct sDeviceConfig;
struct sPersonalConfig;

class cRandomCafeGenerator : public tez::cSingleton<cRandomCafeGenerator>
{
public:
    // Not active, level and variant 0, no devices, no staff.
    cRandomCafeGenerator();
    ~cRandomCafeGenerator() override;

    // A café of chance is played: its level stands for the player's.
    tez::Bool isActive() const { return mActive != 0; }
    int32_t getLevel() const { return mLevel; }
    uint16_t getVariant() const { return mVariant; }
    const std::vector<const sDeviceConfig*>& getDevices() const { return mDevices; }
    const std::vector<const sPersonalConfig*>& getPersonal() const { return mPersonal; }

    // The level visitors come for: the café of chance's while _generator
    // plays one, else (or without a generator, null) _playerLevel.
    static tez::UInt visitorLevel(const cRandomCafeGenerator* _generator, tez::UInt _playerLevel);

private:
    int32_t mLevel = 0;
    uint16_t mVariant = 0;
    uint8_t mActive = 0;
    std::vector<const sDeviceConfig*> mDevices;
    std::vector<const sPersonalConfig*> mPersonal;
};
