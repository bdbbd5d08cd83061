/*
 * Loads the game's tables from one Xml document, and the sound paths from a second, when the
 * database is constructed; afterwards it answers lookups. Named records live in maps, numbered
 * ones in vectors indexed by their number. Records refer to each other by pointers into the maps,
 * which hold because std::map does not move its entries. Names that may refer to a record further
 * on are resolved in separate passes once the lists involved are complete. The find methods return
 * null for an unknown name, and their pointers are valid as long as the database lives.
 */
#include "Data/cGameDb.h"

#include "Data/questTaskHandlers.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

#include <OgreException.h>

const char* const cGameDb::kSoundsFile = "Game/Sounds.xml";

namespace
{
    using gamedb::sRecordPlace;

    // The kind lists of "DeviceList" in reading order, with their market groups.
    const std::pair<const char*, tez::UInt> kDeviceKinds[] = {
        {"Automat", sDeviceConfig::MG_DEVICE},
        {"Device", sDeviceConfig::MG_DEVICE},
        {"Furniture", sDeviceConfig::MG_FURNITURE},
        {"Dress", sDeviceConfig::MG_DRESS},
        {"Environment", sDeviceConfig::MG_ENVIRONMENT}};

    // The staff level lists, by staff kind.
    const char* const kPersonalLevelLists[sPersonalConfig::KIND_COUNT] = {
        "BaristaLevelList", "OficiantLevelList", "CourierLevelList", "MusicianLevelList"};

    // The money market's lists in reading order, with their kinds.
    const std::pair<const char*, tez::Int> kMarketLists[] = {
        {"MoneyForReal", sMoneyMarketOffer::KIND_MONEY_FOR_REAL},
        {"MoneyForCrystal", sMoneyMarketOffer::KIND_MONEY_FOR_CRYSTAL},
        {"CrystalForReal", sMoneyMarketOffer::KIND_CRYSTAL_FOR_REAL},
        {"FreeMoney", sMoneyMarketOffer::KIND_FREE_MONEY}};

    // Visits every child of the list element _list of _parent (when there
    // is one), with the place that names it in data errors.
    void forEachRecord(tez::iXml& _parent, const tez::String& _list,
                       const std::function<void(tez::iXml&, const sRecordPlace&)>& _visit)
    {
        // An absent list is skipped without an error, so a table the game cannot do without needs
        // its own check afterwards, as in loadLevels.
        if (tez::iXml* list = gamedb::child(_parent, _list))
            gamedb::forEachChild(*list, [&](tez::iXml& _element, tez::UInt _index) {
                _visit(_element, sRecordPlace{gamedb::kGameDbFile, _list, tez::Int(_index), {}});
            });
    }

    // Stores _record under its Id; a record of that Id already there is
    // overwritten in place, so pointers to it stay valid.
    template <typename T>
    T& storeById(std::map<tez::String, T>& _map, T _record)
    {
        // The Id is used as the key before the record is moved from. A repeated Id replaces the
        // earlier record as a whole; their fields are not merged.
        T& slot = _map[_record.mId];
        slot = std::move(_record);
        return slot;
    }

    // An Xml resource that leaves the Xml manager with its handle, however
    // the reading ends.
    class cLoadedXml
    {
    public:
        // Holds the resource for the object's lifetime; use root() only while the object exists.
        explicit cLoadedXml(const tez::String& _name) : mResource(tez::cXmlManager::getXmlResource(_name)) {}
        // The manager that made the resource takes it back.
        ~cLoadedXml() { mResource->getCreator()->remove(mResource); }
        tez::iXml& root() { return *mResource->getXml(); }

    private:
        tez::XmlResourcePtr mResource;
    };

    // A lookup that never inserts: operator[] would add an empty record for an unknown name.
    template <typename T>
    const T* findIn(const std::map<tez::String, T>& _map, const tez::String& _name)
    {
        const auto it = _map.find(_name);
        return it == _map.end() ? nullptr : &it->second;
    }
}

cGameDb::cGameDb()
{
    registerQuestTaskHandlers();
    // The document leaves the Xml manager when the constructor ends, also by an exception, so
    // records must copy what they need from its elements.
    cLoadedXml document(gamedb::kGameDbFile);
    loadXML(document.root());
}

cGameDb::~cGameDb() = default;

// The order of the steps matters. A reader that is handed the database can find only what was read
// before it, the weights are normalised over the finished level and customer tables, and each
// linking pass follows the lists it links. An error in any step ends the whole load.
void cGameDb::loadXML(tez::iXml& _root)
{
    try
    {
        loadRootValues(_root);
        loadLevels(_root);
        loadDepotProducts(_root);
        loadProducts(_root);
        loadRecipes(_root);
        loadWishes(_root);
        loadCustomers(_root);
        loadCustomerGroups(_root);
        linkCustomerGroups();
        normaliseCustomerWeights();
        loadDevices(_root);
        resolveDeviceParents();
        loadExteriers(_root);
        loadRewards(_root);
        loadTasks(_root);
        loadCustomerMoods(_root);
        // loadPersonals only lowers this value, so it has to be set first; without staff records
        // it stays as set here.
        mMinPersonalUnlockLevel = kNoStaffUnlockLevel;
        loadPersonals(_root);
        loadPersonalTypesAndSlots(_root);
        loadPersonalLevels(_root);
        loadQuestItems(_root);
        loadTutorialItems(_root);
        resolveRequiredTips();
        loadExpansions(_root);
        loadCafeRating(_root);
        loadDailyPresents(_root);
        loadMoneyMarket(_root);
        loadSounds();
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDb::loadXML");
    }
}

void cGameDb::loadRootValues(const tez::iXml& _root)
{
    using gamedb::read;
    read(_root, "StartMoney", mStartMoney);
    read(_root, "StartCrystal", mStartCrystal);
    read(_root, "HandBonus2x", mHandBonus2x);
    read(_root, "HandBonus3x", mHandBonus3x);
    read(_root, "GarbageProbability", mGarbageProbability);
    read(_root, "FirstGarbage", mFirstGarbage);
    read(_root, "FirstCaramelEspresso", mFirstCaramelEspresso);
    read(_root, "SameProductRewardCoef", mSameProductRewardCoef);
    read(_root, "ExterierUnlockLevel", mExterierUnlockLevel);
    read(_root, "ExpertModeMoodReductionFactor", mExpertModeMoodReductionFactor);
}

void cGameDb::loadLevels(tez::iXml& _root)
{
    forEachRecord(_root, "LevelList", [&](tez::iXml& _element, const sRecordPlace& _place) {
        sLevelConfig level;
        // The Id is the level's number and decides its place in the table, whatever the order of
        // the elements.
        level.mId = gamedb::readIndexId(_element, "Id", _place);
        level.loadXML(_element);
        gamedb::storeAt(mLevels, level.mId, level);
    });
    // With an empty table getMaxLevel would return -1 and getLevelConfig null.
    if (mLevels.empty())
        gamedb::dataError(sRecordPlace{gamedb::kGameDbFile, "LevelList", -1, {}},
                          "the level table is empty; the game needs at least one level");
    // Checked over the finished table rather than per record, so an entry that no record filled is
    // tested too. The negated comparison also refuses a NaN period, which "<= 0" would let
    // through.
    for (size_t i = 0; i < mLevels.size(); ++i)
        if (!(mLevels[i].mPeriod > 0.0f))
            gamedb::dataError(sRecordPlace{gamedb::kGameDbFile, "LevelList", -1, {}},
                              "level " + std::to_string(i) + " has a \"Period\" of " +
                                  std::to_string(mLevels[i].mPeriod) + "; a day must last more than 0 s");
}

void cGameDb::loadDepotProducts(tez::iXml& _root)
{
    forEachRecord(_root, "DepotProductList", [&](tez::iXml& _element, const sRecordPlace& _place) {
        sDepotProductConfig product;
        product.loadXML(_element, _place);
        // The map sorts by Id, so the document's order is kept separately, as pointers to the
        // stored records.
        mDepotOrder.push_back(&storeById(mDepotProducts, std::move(product)));
    });
}

void cGameDb::loadProducts(tez::iXml& _root)
{
    forEachRecord(_root, "ProductList", [&](tez::iXml& _element, const sRecordPlace&) {
        sProductConfig product;
        product.loadXML(_element, *this);
        storeById(mProducts, std::move(product));
    });
}

void cGameDb::loadRecipes(tez::iXml& _root)
{
    forEachRecord(_root, "RecipeList", [&](tez::iXml& _element, const sRecordPlace& _place) {
        sRecipeConfig recipe;
        recipe.loadXML(_element, *this, _place);
        storeById(mRecipes, std::move(recipe));
    });
}

void cGameDb::loadWishes(tez::iXml& _root)
{
    forEachRecord(_root, "WishList", [&](tez::iXml& _element, const sRecordPlace&) {
        sWishConfig wish;
        wish.loadXML(_element, *this);
        storeById(mWishes, std::move(wish));
    });
}

void cGameDb::loadCustomers(tez::iXml& _root)
{
    forEachRecord(_root, "CustomerList", [&](tez::iXml& _element, const sRecordPlace&) {
        sCustomerConfig customer;
        customer.loadXML(_element, *this);
        storeById(mCustomers, std::move(customer));
    });
}

void cGameDb::loadCustomerGroups(tez::iXml& _root)
{
    forEachRecord(_root, "CustomerGroupList", [&](tez::iXml& _element, const sRecordPlace& _place) {
        sCustomerGroupConfig group;
        group.loadXML(_element, *this, _place);
        storeById(mCustomerGroups, std::move(group));
    });
}

void cGameDb::linkCustomerGroups()
{
    // Runs as its own pass because the customers are read before the groups. A group name that
    // matches nothing gives a null mGroup, and loading goes on.
    for (auto& [name, customer] : mCustomers)
        customer.mGroup = findCustomerGroup(customer.mGroupName);
}

void cGameDb::normaliseCustomerWeights()
{
    // Scales the weights of each level so that they add up to 1 over all customers. Weights of 1
    // and 3 give a sum of 4 and a factor of 0.25, and become 0.25 and 0.75. Each customer's
    // mLevelWeights must have an entry for every level, as the index is not checked.
    for (size_t level = 0; level < mLevels.size(); ++level)
    {
        tez::Float sum = 0.0f;
        for (const auto& [name, customer] : mCustomers)
            sum += customer.mLevelWeights[level];
        // A level where no customer has any weight keeps its zeros; dividing by the sum would give
        // infinity.
        if (sum == 0.0f)
            continue;
        const tez::Float factor = 1.0f / sum;
        for (auto& [name, customer] : mCustomers)
            customer.mLevelWeights[level] *= factor;
    }
}

void cGameDb::loadDevices(tez::iXml& _root)
{
    tez::iXml* devices = gamedb::child(_root, "DeviceList");
    if (!devices)
        return;
    // The device order follows the table of kinds first and the document within a kind. The group
    // is captured by an initialiser because C++17 lambdas cannot capture a structured binding
    // directly.
    for (const auto& [list, group] : kDeviceKinds)
        forEachRecord(*devices, list, [&, group = group](tez::iXml& _element, const sRecordPlace& _place) {
            sDeviceConfig device;
            device.loadXML(_element, *this, _place);
            // Set after loadXML, so the list a device stands in decides its group.
            device.mMarketGroup = group;
            mDeviceOrder.push_back(&storeById(mDevices, std::move(device)));
        });
}

void cGameDb::resolveDeviceParents()
{
    // Waits until all kinds are read, so a parent may stand after its child or in another list.
    for (auto& [name, device] : mDevices)
    {
        if (device.mParentName.empty())
            continue;
        device.mParent = findDevice(device.mParentName.asUTF8());
        if (!device.mParent)
        {
            // Logged before the throw because the exception's text names neither the device nor
            // the parent.
            tez::log::error(sRecordPlace{gamedb::kGameDbFile, "DeviceList", -1, name}.describe() +
                            ": its \"Parent\" \"" + device.mParentName.asUTF8() + "\" names no device");
            OGRE_EXCEPT(Ogre::Exception::ERR_RT_ASSERTION_FAILED, "Parent device unknown", "");
        }
    }
    // An upgrade chain must end: a walk up from any device meets a device
    // without a parent within as many steps as there are devices.
    for (const auto& [name, device] : mDevices)
    {
        // With 3 devices the longest proper chain is checked at walked 0, 1 and 2 and then ends at
        // null; a cycle goes on until walked is 4 and is reported.
        const sDeviceConfig* step = &device;
        for (size_t walked = 0; step; ++walked)
        {
            if (walked > mDevices.size())
                gamedb::dataError(sRecordPlace{gamedb::kGameDbFile, "DeviceList", -1, name},
                                  "its upgrade parents form a cycle");
            step = step->mParent;
        }
    }
}

void cGameDb::loadExteriers(tez::iXml& _root)
{
    // Kept in document order in a vector; unlike the tables in maps, a repeated Id does not
    // replace an earlier element.
    forEachRecord(_root, "ExterierList", [&](tez::iXml& _element, const sRecordPlace&) {
        sExterierConfig exterier;
        exterier.loadXML(_element);
        mExteriers.push_back(std::move(exterier));
    });
}

void cGameDb::loadRewards(tez::iXml& _root)
{
    forEachRecord(_root, "RewardList", [&](tez::iXml& _element, const sRecordPlace&) {
        sRewardConfig reward;
        reward.loadXML(_element);
        storeById(mRewards, std::move(reward));
    });
}

void cGameDb::loadTasks(tez::iXml& _root)
{
    forEachRecord(_root, "TaskList", [&](tez::iXml& _element, const sRecordPlace&) {
        sTaskConfig task;
        task.loadXML(_element);
        storeById(mTasks, std::move(task));
    });
}

void cGameDb::loadCustomerMoods(tez::iXml& _root)
{
    // The list element is fetched by hand because it carries an attribute of its own besides its
    // children.
    tez::iXml* moods = gamedb::child(_root, "CustomerMoodList");
    if (!moods)
        return;
    gamedb::read(*moods, "UpsetCoef", mUpsetCoef);
    gamedb::forEachChild(*moods, [&](tez::iXml& _element, tez::UInt) {
        sCustomerMoodConfig mood;
        mood.loadXML(_element);
        storeById(mCustomerMoods, std::move(mood));
    });
}

void cGameDb::loadPersonals(tez::iXml& _root)
{
    // The minimum is updated before the record is moved into the map. For example, unlock levels
    // 5, 3 and -1 leave 3, since -1 converts to the largest unsigned value.
    forEachRecord(_root, "PersonalList", [&](tez::iXml& _element, const sRecordPlace& _place) {
        sPersonalConfig personal;
        personal.loadXML(_element, _place);
        // Compared unsigned: a negative unlock level never lowers the minimum.
        if (tez::UInt(personal.mUnlockLevel) < tez::UInt(mMinPersonalUnlockLevel))
            mMinPersonalUnlockLevel = personal.mUnlockLevel;
        storeById(mPersonals, std::move(personal));
    });
}

void cGameDb::loadPersonalTypesAndSlots(tez::iXml& _root)
{
    // Each child adds one entry to its vector, so an entry's index is its position in the
    // document.
    forEachRecord(_root, "PersonalTypesList", [&](tez::iXml& _element, const sRecordPlace&) {
        tez::String name;
        gamedb::readText(_element, "name", name);
        mPersonalTypes.push_back(name);
    });
    forEachRecord(_root, "PersonalSlotList", [&](tez::iXml& _element, const sRecordPlace&) {
        sPersonalSlotConfig slot;
        slot.loadXML(_element);
        mPersonalSlots.push_back(slot);
    });
}

void cGameDb::loadPersonalLevels(tez::iXml& _root)
{
    // The kind indexes both the list names and the level tables, and getPersonalLevelConfig uses
    // it the same way, so kPersonalLevelLists must stay in the order of the staff kinds.
    for (size_t kind = 0; kind < mPersonalLevels.size(); ++kind)
        forEachRecord(_root, kPersonalLevelLists[kind], [&](tez::iXml& _element, const sRecordPlace& _place) {
            sPersonalLevelConfig level;
            level.mId = gamedb::readIndexId(_element, "Id", _place);
            level.loadXML(_element, *this);
            gamedb::storeAt(mPersonalLevels[kind], level.mId, std::move(level));
        });
}

void cGameDb::loadQuestItems(tez::iXml& _root)
{
    forEachRecord(_root, "QuestItems", [&](tez::iXml& _element, const sRecordPlace&) {
        sQuestItemConfig item;
        item.loadXML(_element);
        storeById(mQuestItems, std::move(item));
    });
}

void cGameDb::loadTutorialItems(tez::iXml& _root)
{
    forEachRecord(_root, "TutorialItems", [&](tez::iXml& _element, const sRecordPlace&) {
        sTutorialTip tip;
        tip.loadXML(_element);
        storeById(mTutorialItems, std::move(tip));
    });
}

void cGameDb::resolveRequiredTips()
{
    for (auto& [name, tip] : mTutorialItems)
    {
        // Sized up front so that mRequiredTips[j] always belongs to mRequiredTipNames[j]. This is
        // a second pass because a tip may require one that stands further down the list.
        tip.mRequiredTips.assign(tip.mRequiredTipNames.size(), nullptr);
        for (size_t j = 0; j < tip.mRequiredTipNames.size(); ++j)
        {
            const tez::String& required = tip.mRequiredTipNames[j];
            tip.mRequiredTips[j] = findTutorialItem(required);
            // An unknown tip stops the load, so after loading no entry of mRequiredTips is null.
            if (!tip.mRequiredTips[j])
            {
                tez::log::error(sRecordPlace{gamedb::kGameDbFile, "TutorialItems", -1, name}.describe() +
                                ": it requires the tip \"" + required + "\", which does not exist");
                OGRE_EXCEPT(Ogre::Exception::ERR_RT_ASSERTION_FAILED, required, "tip not found");
            }
        }
    }
}

void cGameDb::loadExpansions(tez::iXml& _root)
{
    tez::iXml* expansions = gamedb::child(_root, "Expansions");
    if (!expansions)
        return;
    // Sized before reading so that each child can fill the entry at its own position; that
    // position, not an Id, is the index getCafeLevelInfo takes.
    mExpansions.assign(expansions->getChildCount(), sCafeLevelInfo());
    gamedb::forEachChild(*expansions, [&](tez::iXml& _element, tez::UInt _index) {
        mExpansions[_index].loadXML(_element);
    });
}

void cGameDb::loadCafeRating(tez::iXml& _root)
{
    // A child without "score" repeats the score before it.
    tez::UInt score = 0;
    // Scores of 100, none and 300 are stored as 100, 100 and 300; the variable must therefore live
    // outside the visitor.
    forEachRecord(_root, "CafeRating", [&](tez::iXml& _element, const sRecordPlace&) {
        gamedb::read(_element, "score", score);
        mCafeRating.push_back(tez::Int(score));
    });
}

void cGameDb::loadDailyPresents(tez::iXml& _root)
{
    tez::iXml* presents = gamedb::child(_root, "DailyPresents");
    if (!presents)
        return;
    gamedb::read(*presents, "days", mPresentDays);
    // One slot per child, filled by "id" below, so the presents may stand in any order. A slot
    // that no id names stays an empty present.
    mDailyPresents.assign(presents->getChildCount(), tPresent());
    gamedb::forEachChild(*presents, [&](tez::iXml& _element, tez::UInt _index) {
        const sRecordPlace place{gamedb::kGameDbFile, "DailyPresents", tez::Int(_index), {}};
        const tez::UInt id = gamedb::readIndexId(_element, "id", place);
        // With 7 presents the ids 0 to 6 pass; 7 would write past the end of the vector.
        if (id >= mDailyPresents.size())
            gamedb::dataError(place, "the present \"id\" " + std::to_string(id) +
                                         " is not below the number of presents, " +
                                         std::to_string(mDailyPresents.size()));
        tPresent present;
        // Days are fetched by number, so their order in the document does not matter, but the
        // numbers must run from 1 without a gap: the child count bounds the search, and with only
        // "day1" and "day3" k stops at 2.
        for (tez::UInt k = 1; k <= _element.getChildCount(); ++k)
            if (tez::iXml* day = gamedb::child(_element, "day" + std::to_string(k)))
            {
                tPresentDay rewards;
                gamedb::forEachChild(*day, [&](tez::iXml& _reward, tez::UInt) {
                    sRewardInfo reward;
                    reward.loadXML(_reward);
                    rewards.push_back(reward);
                });
                present.push_back(std::move(rewards));
            }
        mDailyPresents[id] = std::move(present);
    });
}

void cGameDb::loadMoneyMarket(tez::iXml& _root)
{
    tez::iXml* market = gamedb::child(_root, "MoneyMarketConfig");
    if (!market)
        return;
    // The list an offer stands in decides its kind, set after loadXML. The kind is also the index
    // into mMoneyMarket, so each kind in kMarketLists must be below KIND_COUNT.
    for (const auto& [list, kind] : kMarketLists)
        forEachRecord(*market, list, [&, kind = kind](tez::iXml& _element, const sRecordPlace&) {
            sMoneyMarketOffer offer;
            offer.loadXML(_element);
            offer.mKind = kind;
            mMoneyMarket[size_t(kind)].push_back(offer);
        });
}

void cGameDb::loadSounds()
{
    // The sounds have a document of their own, which is released when this method returns. For a
    // repeated name the last path wins.
    cLoadedXml sounds(kSoundsFile);
    gamedb::forEachChild(sounds.root(), [&](tez::iXml& _sound, tez::UInt) {
        tez::String key;
        tez::String path;
        gamedb::readText(_sound, "name", key);
        gamedb::readText(_sound, "path", path);
        mSounds[key] = path;
    });
}

const sDepotProductConfig* cGameDb::findDepotProduct(const tez::String& _name) const
{
    return findIn(mDepotProducts, _name);
}

const sProductConfig* cGameDb::findProduct(const tez::String& _name) const
{
    return findIn(mProducts, _name);
}

const sDeviceConfig* cGameDb::findDevice(const tez::String& _name) const
{
    return findIn(mDevices, _name);
}

void cGameDb::setMountArea(const tez::String& _name, const std::vector<sCellPoint>& _area)
{
    // Changes a stored record in place after loading, so everyone who holds a pointer to the
    // device sees the new area. An unknown name is ignored.
    const tDeviceMap::iterator device = mDevices.find(_name);
    if (device != mDevices.end())
        device->second.mMountArea = _area;
}

const sCustomerConfig* cGameDb::findCustomer(const tez::String& _name) const
{
    return findIn(mCustomers, _name);
}

const sCustomerGroupConfig* cGameDb::findCustomerGroup(const tez::String& _name) const
{
    return findIn(mCustomerGroups, _name);
}

const sRecipeConfig* cGameDb::findRecipe(const tez::String& _name) const
{
    return findIn(mRecipes, _name);
}

const sRewardConfig* cGameDb::findReward(const tez::String& _name) const
{
    return findIn(mRewards, _name);
}

const sCustomerMoodConfig* cGameDb::findCustomerMood(const tez::String& _name) const
{
    return findIn(mCustomerMoods, _name);
}

const sPersonalConfig* cGameDb::findPersonal(const tez::String& _name) const
{
    return findIn(mPersonals, _name);
}

const sTaskConfig* cGameDb::findTask(const tez::String& _id) const
{
    return findIn(mTasks, _id);
}

const sTutorialTip* cGameDb::findTutorialItem(const tez::String& _name) const
{
    return findIn(mTutorialItems, _name);
}

const sWishConfig* cGameDb::findWish(const tez::String& _name) const
{
    return findIn(mWishes, _name);
}

tez::String cGameDb::getSoundPath(tez::String _key) const
{
    const auto it = mSounds.find(_key);
    // An unknown key gives an empty path, which callers cannot tell from a sound stored with an
    // empty path.
    return it == mSounds.end() ? tez::String() : it->second;
}

tez::Int cGameDb::getMaxLevel() const
{
    // Levels count from 0, so 10 entries give 9. The size is made signed before the subtraction so
    // that it cannot wrap.
    return tez::Int(mLevels.size()) - 1;
}

const sLevelConfig* cGameDb::getLevelConfig(tez::UInt _level) const
{
    // Needed because back() on an empty vector is undefined. Otherwise a level past the table uses
    // the last entry: with 10 levels, level 12 gets entry 9.
    if (mLevels.empty())
        return nullptr;
    return _level < mLevels.size() ? &mLevels[_level] : &mLevels.back();
}

const sCafeLevelInfo* cGameDb::getCafeLevelInfo(tez::UInt _index) const
{
    // Unlike getLevelConfig this does not fall back to the last entry; null tells the caller that
    // there is no such expansion.
    return _index < mExpansions.size() ? &mExpansions[_index] : nullptr;
}

const sPersonalLevelConfig* cGameDb::getPersonalLevelConfig(tez::UInt _level, tez::Int _kind) const
{
    // Tested while still signed: cast to size_t, a kind of -1 would become a huge index.
    if (_kind < 0 || _kind >= sPersonalConfig::KIND_COUNT)
    {
        tez::log::error("Unknown personal type");
        return nullptr;
    }
    const std::vector<sPersonalLevelConfig>& levels = mPersonalLevels[size_t(_kind)];
    return _level < levels.size() ? &levels[_level] : nullptr;
}

const sDeviceConfig* cGameDb::findChild(const sDeviceConfig* _device) const
{
    try
    {
        // Without this test a null argument would match the first device that has no parent.
        if (!_device)
            return nullptr;
        // Compares addresses, so _device must be a pointer obtained from this database; a copy of
        // the record finds nothing. When several devices share the parent, the first by Id is
        // returned.
        for (const auto& [name, device] : mDevices)
            if (device.mParent == _device)
                return &device;
        return nullptr;
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDb::findChild");
    }
}

const std::vector<sPersonalLevelConfig>& cGameDb::getPersonalLevels(tez::Int _kind) const
{
    // Static, so that the reference returned for an unknown kind stays valid after the call.
    static const std::vector<sPersonalLevelConfig> none;
    return _kind >= 0 && _kind < sPersonalConfig::KIND_COUNT ? mPersonalLevels[size_t(_kind)] : none;
}

const cGameDb::tOfferList& cGameDb::getMoneyMarket(tez::Int _kind) const
{
    // An unknown kind yields this shared empty list, so callers can loop over the result without a
    // check.
    static const tOfferList none;
    return _kind >= 0 && _kind < sMoneyMarketOffer::KIND_COUNT ? mMoneyMarket[size_t(_kind)] : none;
}
