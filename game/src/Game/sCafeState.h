// What the running café holds, as one record: the devices, staff, visitors
// and companion actors (device shadows, expansion buttons) in its scene, the
// device ids it hands out, its lists of unlocked and new devices, makeable
// and new recipes, the staff slots, the exteriors and the free-money offers,
// the style names, the expansion level, a few counters, the play time, the
// game mode, its regime, the HUD it talks to and the scene its actors go
// into. It also answers the few lookups over its lists that the café's
// parts share, and keeps the café recipes in step with the mounted devices.
//
// The café (cGameProfile) owns it and hands it to each of its parts, which
// work on it: the builder (cCafeBuilder), the visitor generator
// (cVisitorGenerator) and the save (cCafeSave). The lists only point to the
// actors: the café scene owns them.
#pragma once

#include "Data/cDeviceIdList.h"
#include "Data/sPersonalSlotConfig.h"
#include "Game/cCafeRegime.h"
#include "utils/tezTypes.h"

#include <array>
#include <map>
#include <utility>
#include <vector>

namespace tez
{
    class cScene;
}

class cGameActor;
class cGameDevice;
class cGamePersonal;
class cGameVisitor;
class iCafeHud;
struct sDeviceConfig;
struct sLevelConfig;
struct sRecipeConfig;

struct sCafeState
{
    typedef std::vector<cGameDevice*> tDeviceList;
    typedef std::vector<cGameVisitor*> tVisitorList;
    typedef std::vector<cGamePersonal*> tPersonalList;
    typedef std::vector<const sRecipeConfig*> tRecipeList;
    typedef std::vector<const sDeviceConfig*> tDeviceConfigList;
    typedef std::vector<std::pair<tez::String, tez::Bool>> tExteriorList;

    // The first placed device, or staff member, of that record; null when none.
    cGameDevice* findDeviceByConfigName(const tez::String& _configId) const;
    cGamePersonal* findPersonalByConfig(const tez::String& _configId) const;
    // True when a device of the upgrade chain above _config (its upgrade,
    // that one's upgrade ...) is placed.
    tez::Bool isDeviceUpgraded(const sDeviceConfig& _config) const;
    // The bought flag of the first exterior with that Id; false without one.
    tez::Bool getDecorationSlot(const tez::String& _id) const;

    // The player's level, 0 without a HUD.
    tez::UInt getPlayerLevel() const;
    // The current level record becomes the one of the player's level.
    void updateLevelConfig();

    // Without _showNew: the café recipes become every recipe of the
    // database, in Id order, that the mounted devices can make, sorted by
    // cost; false. With _showNew the new-recipes panel adds the recipes
    // that have become makeable and, when there were any, the list is
    // sorted by cost and the panel opens: true. Without the panel the list
    // is rebuilt as without _showNew.
    tez::Bool checkRecipes(tez::Bool _showNew);
    // Every product of the recipe is an output of a mounted device.
    tez::Bool isRecipeAvailable(const sRecipeConfig& _recipe) const;
    // Orders the café recipes by cost, ascending; equal costs keep their order.
    void sortDevicesByOrder();
    tez::Bool isRecipeOwned(const sRecipeConfig* _recipe) const;
    // A recipe Id the database does not hold adds nothing.
    void addNewRecipe(const tez::String& _id);

    tez::UInt mComicsEpisode = 0;
    tVisitorList mVisitors;
    tDeviceList mDevices;
    std::vector<cGameActor*> mCompanionActors;
    tDeviceConfigList mUnlockedDevices;
    tDeviceConfigList mNewDevices;
    // Every staff member, and those at work on the scene and off it.
    tPersonalList mPersonal;
    tPersonalList mPersonalOnScene;
    tPersonalList mPersonalOffScene;
    tRecipeList mCafeRecipes;
    tRecipeList mNewRecipes;
    // The recipe chosen last for each kind (the wish generator's); not saved.
    std::array<const sRecipeConfig*, 3> mLastWishes{};
    std::vector<sPersonalSlotConfig> mPersonalSlots;
    cDeviceIdList mFreeDeviceIds;
    tez::Int mExpansion = 0;
    // Style names the device shop compares devices with.
    tez::String mTableStyle;
    tez::String mTable4Style;
    tez::String mBarStyle;
    tez::String mBarChairStyle;
    tez::String mSofaStyle;
    // Whole seconds played, and the part of a second carried to the next frame.
    tez::UInt mPlayTime = 0;
    tez::Float mPlayTimeFraction = 0.0f;
    // Seats freed, arrivals while the caramel syrup stands, hand hints.
    tez::Int mSeatsLeft = 0;
    tez::Int mCaramelArrivals = 0;
    tez::Int mHandHints = 0;
    tExteriorList mExteriors;
    const sLevelConfig* mLevelConfig = nullptr;
    tez::Int mGameMode = 0;
    // True while the staff is away: from the café's closing until every
    // member is back at its place after it reopens.
    tez::Bool mPersonalAway = false;
    std::map<tez::String, tez::Bool> mFreeMoneyOffers;

    cCafeRegime mRegime;
    // Not owned; null: none.
    iCafeHud* mHud = nullptr;
    tez::cScene* mScene = nullptr;
};
