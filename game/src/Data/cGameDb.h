// The static game database: read once from "game/gamedb.xml" when it is
// built, with the sound table of "Game/Sounds.xml", and read-only after
// that. Records live in node-stable maps or in lists that no longer change,
// so their users keep plain pointers to them. Finders return null for a name
// no record has.
//
// Data errors (a missing or absurd Id, an empty level table, a day of no
// length, a staff kind out of range, an oversized group, an unknown or
// cyclic upgrade parent, a task type without handlers, an unknown required
// tip) throw the rendering library's runtime-assertion exception; the
// texts name the file, the list and the record. There is no partial
// database.
#pragma once

#include "Data/iQuestRecords.h"
#include "Data/iRecordFinder.h"
#include "Data/sCafeLevelInfo.h"
#include "Data/sCustomerConfig.h"
#include "Data/sCustomerGroupConfig.h"
#include "Data/sCustomerMoodConfig.h"
#include "Data/sDepotProductConfig.h"
#include "Data/sDeviceConfig.h"
#include "Data/sExterierConfig.h"
#include "Data/sLevelConfig.h"
#include "Data/sMoneyMarketOffer.h"
#include "Data/sPersonalConfig.h"
#include "Data/sPersonalLevelConfig.h"
#include "Data/sPersonalSlotConfig.h"
#include "Data/sProductConfig.h"
#include "Data/sQuestItemConfig.h"
#include "Data/sRecipeConfig.h"
#include "Data/sRewardConfig.h"
#include "Data/sRewardInfo.h"
#include "Data/sTaskConfig.h"
#include "Data/sTutorialTip.h"
#include "Data/sWishConfig.h"
#include "utils/tezSingleton.h"

#include <array>
#include <map>
#include <vector>

class cGameDb : public tez::cSingleton<cGameDb>, public iRecordFinder, public iQuestRecords
{
public:
    using tez::cSingleton<cGameDb>::getInstance;

    // The sound table's file.
    static const char* const kSoundsFile;
    // The lowest staff unlock level when no staff record is lower.
    static constexpr tez::Int kNoStaffUnlockLevel = 100;

    typedef std::vector<sRewardInfo> tPresentDay;
    typedef std::vector<tPresentDay> tPresent;
    typedef std::map<tez::String, sDeviceConfig> tDeviceMap;
    typedef std::map<tez::String, sTaskConfig> tTaskMap;
    typedef std::map<tez::String, sWishConfig> tWishMap;
    typedef std::map<tez::String, sQuestItemConfig> tQuestItemMap;
    typedef std::vector<sMoneyMarketOffer> tOfferList;

    // Registers the instance, calls registerQuestTaskHandlers and reads
    // "game/gamedb.xml" and "Game/Sounds.xml" from "GameData".
    cGameDb();
    virtual ~cGameDb();

    // Reads every list of the document's root, in the fixed order in which
    // later lists look up records of earlier ones, then the sound table.
    virtual void loadXML(tez::iXml& _root);

    const sDepotProductConfig* findDepotProduct(const tez::String& _name) const override;
    const sProductConfig* findProduct(const tez::String& _name) const override;
    const sDeviceConfig* findDevice(const tez::String& _name) const override;
    // The layout editor's new mount area of the device configuration _name
    // (nothing for an unknown one).
    void setMountArea(const tez::String& _name, const std::vector<sCellPoint>& _area);
    const sTaskConfig* findTask(const tez::String& _id) const override;
    const sCustomerConfig* findCustomer(const tez::String& _name) const override;
    const sCustomerGroupConfig* findCustomerGroup(const tez::String& _name) const;
    const sRecipeConfig* findRecipe(const tez::String& _name) const override;
    const sRewardConfig* findReward(const tez::String& _name) const;
    const sCustomerMoodConfig* findCustomerMood(const tez::String& _name) const;
    const sPersonalConfig* findPersonal(const tez::String& _name) const;
    const sTutorialTip* findTutorialItem(const tez::String& _name) const;
    const sWishConfig* findWish(const tez::String& _name) const override;

    // The file path of a sound key of "Game/Sounds.xml"; empty for a key the
    // file does not hold.
    tez::String getSoundPath(tez::String _key) const;

    // Levels: the last index, and the level at an index (the last level for
    // any index past the end).
    tez::Int getMaxLevel() const;
    const sLevelConfig* getLevelConfig(tez::UInt _level) const;
    tez::UInt getLevelCount() const override { return tez::UInt(mLevels.size()); }
    // The expansion at an index, or null past the end.
    const sCafeLevelInfo* getCafeLevelInfo(tez::UInt _index) const;
    // The level of a staff kind (0 to 3) at an index, or null past the end;
    // another kind logs "Error: Unknown personal type" and gives null.
    const sPersonalLevelConfig* getPersonalLevelConfig(tez::UInt _level, tez::Int _kind) const;
    // The first device, in name order, whose upgrade parent is _device.
    const sDeviceConfig* findChild(const sDeviceConfig* _device) const;

    // Root values.
    tez::Int getExpertModeMoodReductionFactor() const { return mExpertModeMoodReductionFactor; }
    tez::Int getStartMoney() const { return mStartMoney; }
    tez::Int getStartCrystal() const { return mStartCrystal; }
    tez::Float getHandBonus2x() const { return mHandBonus2x; }
    tez::Float getHandBonus3x() const { return mHandBonus3x; }
    tez::Float getGarbageProbability() const { return mGarbageProbability; }
    tez::Int getFirstGarbage() const { return mFirstGarbage; }
    tez::Int getFirstCaramelEspresso() const { return mFirstCaramelEspresso; }
    tez::Float getSameProductRewardCoef() const { return mSameProductRewardCoef; }
    tez::UInt getExterierUnlockLevel() const override { return mExterierUnlockLevel; }

    // Whole lists, for the shops, windows and checks that walk them.
    const tDeviceMap& getDevices() const { return mDevices; }
    const std::vector<const sDeviceConfig*>& getDeviceOrder() const { return mDeviceOrder; }
    const std::map<tez::String, sProductConfig>& getProducts() const { return mProducts; }
    const std::map<tez::String, sCustomerConfig>& getCustomers() const { return mCustomers; }
    const std::map<tez::String, sCustomerGroupConfig>& getCustomerGroups() const { return mCustomerGroups; }
    const std::vector<sExterierConfig>& getExteriers() const { return mExteriers; }
    const std::map<tez::String, sRecipeConfig>& getRecipes() const { return mRecipes; }
    const std::map<tez::String, sRewardConfig>& getRewards() const { return mRewards; }
    const tTaskMap& getTasks() const { return mTasks; }
    const tWishMap& getWishes() const { return mWishes; }
    const std::map<tez::String, sDepotProductConfig>& getDepotProducts() const { return mDepotProducts; }
    const std::vector<const sDepotProductConfig*>& getDepotOrder() const { return mDepotOrder; }
    const std::map<tez::String, sCustomerMoodConfig>& getCustomerMoods() const { return mCustomerMoods; }
    const std::vector<tez::String>& getPersonalTypes() const { return mPersonalTypes; }
    const std::vector<sPersonalSlotConfig>& getPersonalSlots() const { return mPersonalSlots; }
    const std::map<tez::String, sPersonalConfig>& getPersonals() const { return mPersonals; }
    const std::vector<sPersonalLevelConfig>& getPersonalLevels(tez::Int _kind) const;
    const tQuestItemMap& getQuestItems() const { return mQuestItems; }
    const std::map<tez::String, sTutorialTip>& getTutorialItems() const { return mTutorialItems; }
    const std::vector<sLevelConfig>& getLevels() const { return mLevels; }
    const std::vector<sCafeLevelInfo>& getExpansions() const { return mExpansions; }
    const std::vector<tez::Int>& getCafeRating() const { return mCafeRating; }
    tez::Int getPresentDays() const { return mPresentDays; }
    const std::vector<tPresent>& getDailyPresents() const { return mDailyPresents; }
    const tOfferList& getMoneyMarket(tez::Int _kind) const;
    tez::Int getMinPersonalUnlockLevel() const override { return mMinPersonalUnlockLevel; }
    tez::Float getUpsetCoef() const { return mUpsetCoef; }
    const std::map<tez::String, tez::String>& getSounds() const { return mSounds; }

private:
    void loadRootValues(const tez::iXml& _root);
    void loadLevels(tez::iXml& _root);
    void loadDepotProducts(tez::iXml& _root);
    void loadProducts(tez::iXml& _root);
    void loadRecipes(tez::iXml& _root);
    void loadWishes(tez::iXml& _root);
    void loadCustomers(tez::iXml& _root);
    void loadCustomerGroups(tez::iXml& _root);
    void linkCustomerGroups();
    void normaliseCustomerWeights();
    void loadDevices(tez::iXml& _root);
    void resolveDeviceParents();
    void loadExteriers(tez::iXml& _root);
    void loadRewards(tez::iXml& _root);
    void loadTasks(tez::iXml& _root);
    void loadCustomerMoods(tez::iXml& _root);
    void loadPersonals(tez::iXml& _root);
    void loadPersonalTypesAndSlots(tez::iXml& _root);
    void loadPersonalLevels(tez::iXml& _root);
    void loadQuestItems(tez::iXml& _root);
    void loadTutorialItems(tez::iXml& _root);
    void resolveRequiredTips();
    void loadExpansions(tez::iXml& _root);
    void loadCafeRating(tez::iXml& _root);
    void loadDailyPresents(tez::iXml& _root);
    void loadMoneyMarket(tez::iXml& _root);
    void loadSounds();

    tez::Int mExpertModeMoodReductionFactor = 0;
    tez::Int mStartMoney = 0;
    tez::Int mStartCrystal = 0;
    tez::Float mHandBonus2x = 0.0f;
    tez::Float mHandBonus3x = 0.0f;
    tez::Float mGarbageProbability = 0.0f;
    tez::Int mFirstGarbage = 0;
    tez::Int mFirstCaramelEspresso = 0;
    tez::Float mSameProductRewardCoef = 1.0f;
    tez::UInt mExterierUnlockLevel = 0;
    std::vector<sLevelConfig> mLevels;
    tDeviceMap mDevices;
    std::vector<const sDeviceConfig*> mDeviceOrder;
    std::map<tez::String, sProductConfig> mProducts;
    std::map<tez::String, sCustomerConfig> mCustomers;
    std::map<tez::String, sCustomerGroupConfig> mCustomerGroups;
    std::vector<sExterierConfig> mExteriers;
    std::map<tez::String, sRecipeConfig> mRecipes;
    std::map<tez::String, sRewardConfig> mRewards;
    tTaskMap mTasks;
    tWishMap mWishes;
    std::map<tez::String, sDepotProductConfig> mDepotProducts;
    std::vector<const sDepotProductConfig*> mDepotOrder;
    std::map<tez::String, sCustomerMoodConfig> mCustomerMoods;
    std::vector<tez::String> mPersonalTypes;
    std::vector<sPersonalSlotConfig> mPersonalSlots;
    std::map<tez::String, sPersonalConfig> mPersonals;
    std::array<std::vector<sPersonalLevelConfig>, sPersonalConfig::KIND_COUNT> mPersonalLevels;
    tQuestItemMap mQuestItems;
    std::map<tez::String, sTutorialTip> mTutorialItems;
    std::vector<sCafeLevelInfo> mExpansions;
    std::vector<tez::Int> mCafeRating;
    tez::Int mPresentDays = 0;
    std::vector<tPresent> mDailyPresents;
    std::array<tOfferList, sMoneyMarketOffer::KIND_COUNT> mMoneyMarket;
    tez::Int mMinPersonalUnlockLevel = kNoStaffUnlockLevel;
    tez::Float mUpsetCoef = 0.0f;
    std::map<tez::String, tez::String> mSounds;
};
