// A café for the quest task rules whose every answer the test sets, handed
// to the rules in their sight.
#pragma once

#include "Data/iQuestWorld.h"
#include "Data/sDeviceConfig.h"

#include <map>
#include <set>

namespace gamedb::test
{
    // Each answer is read from a public member at the moment of the call, so a test can change the
    // café between two rule calls. A new café has nothing mounted, no staff, and 0 for regime and
    // levels.
    class cHandMadeCafe : public iQuestWorld
    {
    public:
        tez::UInt getGameRegime() const override { return mRegime; }
        tez::UInt getPlayerLevel() const override { return mLevel; }
        tez::UInt countMountedDevices(const tez::String& _configId) const override
        {
            const auto it = mMounted.find(_configId);
            // An id that was not set counts as 0 devices, the same as an explicit 0.
            return it == mMounted.end() ? 0u : it->second;
        }
        tez::Bool isDeviceUpgraded(const sDeviceConfig& _device) const override
        {
            // Looks up the id alone, so a device can be upgraded here without being mounted.
            return mUpgraded.count(_device.mId) > 0;
        }
        tez::String getCurrentStyle(tez::UInt _styleType) const override
        {
            const auto it = mStyles.find(_styleType);
            return it == mStyles.end() ? tez::String() : it->second;
        }
        tez::Bool isExteriorBought(const tez::String& _id) const override { return mExteriors.count(_id) > 0; }
        tez::Bool findStaff(const tez::String& _configId, sStaff& _staff) const override
        {
            const auto it = mStaff.find(_configId);
            // For an unknown id _staff is left as it was, so the caller has to check the result
            // before reading it.
            if (it == mStaff.end())
                return false;
            _staff = it->second;
            return true;
        }
        tez::UInt getExpansionLevel() const override { return mExpansionLevel; }

        tez::UInt mRegime = 0;
        tez::UInt mLevel = 0;
        std::map<tez::String, tez::UInt> mMounted;
        std::set<tez::String> mUpgraded;
        // Maps a style type to the id of the style in place.
        std::map<tez::UInt, tez::String> mStyles;
        std::set<tez::String> mExteriors;
        std::map<tez::String, sStaff> mStaff;
        tez::UInt mExpansionLevel = 0;
    };
}
