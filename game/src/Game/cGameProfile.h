// The running café: everything of the café being played that is not static
// game data. It knows every placed device, every staff member, every
// visitor and every companion actor (device shadows, expansion buttons) in
// the café scene, hands out device ids, keeps the lists of unlocked and new
// devices, makeable and new recipes, the staff slots, the exteriors and the
// free-money offers, the style names, the expansion level, a few counters,
// the play time and the state of visitor generation.
//
// It owns the café's regime, which the HUD follows, and talks to the HUD
// only through iCafeHud, which the screens layer hands it. What it holds is
// kept by its parts, each with its own data: the devices (cCafeDevices), the
// staff (cCafeStaff), the visitors (cCafeVisitors), the recipes
// (cCafeRecipes) and the player's progress (cCafeProgress). Other parts work
// through theirs: the builder makes and places actors and the new café
// (cCafeBuilder), the generator brings visitors in (cVisitorGenerator), the
// save has each part write and read its rows (cCafeSave), and the quest
// tasks' rules read them (cCafeQuestWorld); the café's faces below forward
// to them. Its floor and actors reach it only through its face to them
// (iCafe).
//
// It is a root view, so the UI logic processes it every frame while it is
// enabled; its processing runs only while the HUD is enabled too. The lists
// only point to the actors: the café scene owns them, and removing one goes
// through the actor manager's deferred destruction.
#pragma once

#include "Base/tOwnedView.h"
#include "Data/cDataWriter.h"
#include "Data/cDeviceIdList.h"
#include "Data/sCellPoint.h"
#include "Data/sPersonalSlotConfig.h"
#include "Game/cCafeDevices.h"
#include "Game/cCafeHudHandle.h"
#include "Game/cCafeProgress.h"
#include "Game/cCafeRecipes.h"
#include "Game/cCafeRegime.h"
#include "Game/cCafeSave.h"
#include "Game/cCafeStaff.h"
#include "Game/cCafeVisitors.h"
#include "Game/scene/iCafe.h"
#include "Game/ui/cNoCafeWindows.h"
#include "ui/views/uiView.h"
#include "utils/tezSingleton.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace tez
{
    class cScene;
}

class cCafeBuilder;
class cCafeVisit;
class cCafeQuestWorld;
class iQuestWorld;
class cDataReader;
class cGameActor;
class cGameDevice;
class cGamePersonal;
class cGameVisitor;
class cServable;
class iArch;
class iCafeHud;
struct sActionPoint;
struct sCustomerConfig;
struct sCustomerGroupConfig;
struct sDeviceConfig;
struct sCafeLevelInfo;
struct sLevelConfig;
struct sProductConfig;
struct sRecipeConfig;
class cVisitorGenerator;

class cGameProfile : public tez::cView, public tez::cSingleton<cGameProfile>, public iCafe
{
public:
    typedef cCafeDevices::tDeviceList tDeviceList;
    typedef cCafeVisitors::tVisitorList tVisitorList;
    typedef cCafeStaff::tPersonalList tPersonalList;
    typedef cCafeRecipes::tRecipeList tRecipeList;
    typedef cCafeDevices::tDeviceConfigList tDeviceConfigList;
    typedef cCafeProgress::tExteriorList tExteriorList;

    // Visitors walking the same way keep at least this distance.
    static constexpr tez::Float kVisitorSpacing = cCafeVisitors::kSpacing;
    // Staff members closer than this keep one of them apart.
    static constexpr tez::Float kPersonalSpacing = cCafeStaff::kSpacing;
    // The floor cell whose depth marks the café's door: visitors and a busy
    // courier at or beyond it are outside.
    static constexpr tez::Int kDoorCellX = 18;
    static constexpr tez::Int kDoorCellY = 1;

    // An empty café of _visit in the initial regime: a root view with its
    // parts (the visitor generator reads cVisitorGenerator::kSettingsFile). A
    // second café raises "Object already exist.".
    explicit cGameProfile(cCafeVisit& _visit);

    // The visit the café was made in, for what the screens tell its parts
    // (the quests, the awards).
    cCafeVisit& visit() const { return mVisit; }

    // While the HUD is enabled: the last level's tip, the play time (at most
    // one second carried per frame) and visitor generation.
    void process() override;
    // The staff's day, when the café is opened or closed: closed for
    // arranging, every visible member walks out; open again while the
    // staff are away, every member starts its day.
    void processPersonal() override;

    // The HUD the café talks to, not owned; null: none.
    void setHud(iCafeHud* _hud) { mHud.set(_hud); }
    iCafeHud* getHud() const override { return mHud.get(); }
    // The visit's windows, not owned; the café has none until it is handed them.
    void setWindows(iCafeWindows& _windows) { mWindows = &_windows; }
    iCafeWindows& windows() const override { return *mWindows; }
    // The café's regime, which the HUD follows.
    cCafeRegime& getRegime() override { return mRegime; }
    const cCafeRegime& getRegime() const override { return mRegime; }
    // The player's level, 0 without a HUD.
    tez::UInt getPlayerLevel() const override;

    // The scene the café's actors are added to.
    void setScene(tez::cScene* _scene);
    tez::cScene* getScene() const override;

    // Flags read and written by visitors and staff.
    virtual const tez::Bool& isNextVisitorAllowed() const;
    void allowNextVisitor(const tez::Bool& _allowed) override;
    const tez::Bool& isPersonalAway() const override;
    virtual void setPersonalAway(const tez::Bool& _away);

    // ---- Devices -------------------------------------------------------
    cGameDevice* findDeviceWithId(tez::UInt _id) const override;
    cGameDevice* findDeviceByConfigName(const tez::String& _configId) const override;
    cGameDevice* findDeviceWithProduct(const sProductConfig* _product) const override;
    // Placed devices whose configuration has the same "Tag" as _config.
    tez::UInt countDevicesWithTag(const sDeviceConfig& _config) const;
    // Placed devices of the configuration _config.
    tez::UInt countDevicesOfConfig(const sDeviceConfig& _config) const;
    cGameDevice* findDeviceToRun() const override;
    // True when a device of the upgrade chain above _config (its upgrade,
    // that one's upgrade ...) is placed.
    tez::Bool isDeviceUpgraded(const sDeviceConfig& _config) const;
    void unlockDevice(const sDeviceConfig* _config) override;
    tez::Bool isDeviceUnlocked(const sDeviceConfig* _config) const;
    // The devices the shop shows as new, each at most once.
    void addDeviceAsNew(const sDeviceConfig* _config) override;
    void removeNewDevice(const sDeviceConfig* _config);
    tez::Bool hasNewDevices() const;
    tez::Bool isNewDevice(const sDeviceConfig* _config) const;

    // ---- Recipes -------------------------------------------------------
    // Without _showNew: the café recipes become every recipe of the
    // database, in Id order, that the mounted devices can make, sorted by
    // cost; false. With _showNew the new-recipes panel (iCafeWindows)
    // adds the recipes that have become makeable and, when there were any,
    // the list is sorted by cost and the panel opens: true. Without the
    // panel the list is rebuilt as without _showNew.
    tez::Bool checkRecipes(tez::Bool _showNew) override;
    // Orders the café recipes by cost, ascending; equal costs keep their order.
    void sortDevicesByOrder();
    void addCafeRecipe(const sRecipeConfig* _recipe) override;
    tez::Bool isRecipeOwned(const sRecipeConfig* _recipe) const;
    // Every product of the recipe is an output of a mounted device.
    tez::Bool isRecipeAvailable(const sRecipeConfig& _recipe) const;
    // A recipe Id the database does not hold adds nothing.
    void addNewRecipe(const tez::String& _id);
    void removeNewRecipe(const tez::String& _id);
    tez::Bool isNewRecipe(const tez::String& _id) const;

    // ---- Exteriors -----------------------------------------------------
    // The bought flag of the first exterior with that Id; false without one.
    tez::Bool getDecorationSlot(const tez::String& _id) const;
    // Sets the bought flag of every exterior with that Id.
    void setDecorationBought(const tez::String& _id);

    // ---- Level ---------------------------------------------------------
    // The current level record becomes the one of the player's level.
    void updateLevelConfig() override;
    const sLevelConfig* getLevelConfig() const { return mProgress.getLevelConfig(); }
    // The expansion record at the expansion level, or null past the list.
    const sCafeLevelInfo* getCurrentCafeLevelInfo() const override;

    // ---- Construction --------------------------------------------------
    // The device actor of that configuration on _cell with its own id (-1:
    // the first free one), in the scene but not yet in the device list; null
    // when the database has no such device. No free id raises "No id for
    // devices", a requested id that is not free "Id for device not found".
    cGameDevice* createBaseDevice(const tez::String& _configId, const sCellPoint& _cell, tez::Bool _mount,
                                  tez::Int _id) override;
    // Places a created device: the device list, the recipes, and the
    // shadow its configuration names.
    cGameDevice* addDevice(const sCellPoint& _cell, cGameDevice* _device) override;
    // Takes a placed device and its shadow out; their ids are free again.
    void removeDevice(cGameDevice* _device);
    cGameActor* addCompanionActor(cGameActor* _actor) override;
    void removeCompanionActor(cGameActor* _actor) override;
    // Unmounts and mounts again every placed flowers, hinged or embedded device.
    void remountDecorations();
    // Every device record, in Id order, that is open by default or at level 0.
    void initUnlockedDevices();
    // The staff member of that record, hidden on its preferred cell at
    // _level and idle, added to the scene and to _cafe's staff; null when
    // the database has no such record.
    cGamePersonal* createPersonal(const tez::String& _configId, cGameProfile* _cafe, tez::UInt _level);
    cGamePersonal* findPersonalByConfig(const tez::String& _configId) const override;
    // Puts the member to work: shown and enabled; a member on the scene
    // already stays there once.
    void addPersonalToScene(const tez::String& _configId) override;
    // Takes the member off the scene: its job is dropped, it is hidden.
    void removePersonalFromScene(const tez::String& _configId) override;
    tez::Bool hasPersonal(const tez::String& _configId) const override;
    // Whether _member must stay apart from another member on scene
    // standing within kPersonalSpacing that is not kept apart itself; sets
    // _member's kept-apart flag to the answer. A member at rest (idling,
    // without a job) holds nobody back: it is going nowhere, so waiting for
    // it would be waiting for good.
    tez::Bool keepPersonalApart(cGamePersonal* _member) override;
    // Changes the expansion level (the same level again only with _force);
    // the floor then makes the buttons of the expansion after it.
    void setExpansion(tez::Int _level, tez::Bool _force) override;
    tez::Int getExpansion() const override { return mProgress.getExpansion(); }
    // The new café: style names, recipes, visitor state, level, start money
    // and crystals, unlocked devices, every staff member (the starting ones
    // at work), counters, expansion 0, staff slots, exteriors, free money.
    void initDefault();

    // ---- Visitors ------------------------------------------------------
    // One frame of visitor generation and of the café day.
    void processVisitors();
    // Sends the next member of the pending group; false when nothing was sent.
    tez::Bool spawnGroupMember();
    // A visitor of that kind named after the personage counter.
    cGameVisitor* spawnVisitor(const sCustomerConfig* _customer, tez::UInt _groupNumber,
                               const sCustomerGroupConfig* _group, tez::Bool _sentOut);
    // Creates the visitor on the entrance cell and sends it to its seat (or,
    // sent out, straight out again); null for a kind the database does not hold.
    cGameVisitor* pushVisitor(const tez::String& _customerId, const tez::String& _name, tez::UInt _groupNumber,
                              const sCustomerGroupConfig* _group, tez::Bool _sentOut);
    // Frees its queue place and seat and takes it out of the café.
    void removeVisitor(cGameVisitor* _visitor);
    tez::Bool removeVisitorActor(cGamePersonage* _character) override;
    void enableVisitors(tez::Bool _enable);
    void setVisitorsVisible(const tez::Bool& _visible);
    // True when every visitor is leaving and out of the door, and the courier
    // is idle, away delivering or, busy, out of the door too.
    tez::Bool isCafeEmpty() const;
    // Slows _visitor down while another walks just ahead of it the same way.
    tez::Bool isVisitorAhead(cGameVisitor* _visitor) override;
    tez::String generateOrderName() override;
    // Clears the staff-away flag once every barista and waiter stands still
    // at its place, each found there back at its normal speeds.
    void checkPersonalReturned();

    // ---- State ---------------------------------------------------------
    const tDeviceList& getDevices() const override { return mDevices.getDevices(); }
    const std::vector<cGameActor*>& getCompanionActors() const override { return mDevices.getCompanionActors(); }
    const tVisitorList& getVisitors() const override { return mVisitors.getVisitors(); }
    const tPersonalList& getPersonal() const override { return mStaff.getPersonal(); }
    const tPersonalList& getPersonalOnScene() const override { return mStaff.getOnScene(); }
    const tPersonalList& getPersonalOffScene() const { return mStaff.getOffScene(); }
    const tDeviceConfigList& getUnlockedDevices() const { return mDevices.getUnlocked(); }
    const tDeviceConfigList& getNewDevices() const { return mDevices.getNew(); }
    const tRecipeList& getCafeRecipes() const override { return mRecipes.getCafeRecipes(); }
    tLastWishes& getLastWishes() override { return mVisitors.lastWishes(); }
    const tRecipeList& getNewRecipes() const { return mRecipes.getNewRecipes(); }
    const std::vector<sPersonalSlotConfig>& getPersonalSlots() const { return mStaff.getSlots(); }
    const tExteriorList& getExteriors() const { return mProgress.getExteriors(); }
    const std::map<tez::String, tez::Bool>& getFreeMoneyOffers() const { return mProgress.getFreeMoneyOffers(); }
    const cDeviceIdList& getFreeDeviceIds() const { return mDevices.getFreeIds(); }

    tez::UInt getComicsEpisode() const { return mProgress.getComicsEpisode(); }
    void setComicsEpisode(tez::UInt _episode) { mProgress.setComicsEpisode(_episode); }
    // The comics after the last level-up: the episode after the last one
    // played, at most 2, through the comics player (iComicsPlayer). The
    // caller has hidden the HUD and disabled the tutorial.
    void showLevelComics();
    tez::UInt getPlayTime() const { return mProgress.getPlayTime(); }
    tez::Float getPlayTimeFraction() const { return mProgress.getPlayTimeFraction(); }
    // The visitor generation's state (cVisitorGenerator).
    tez::Float getNextVisitorCountdown() const;
    tez::Float getDayTime() const;
    const sCustomerGroupConfig* getPendingGroup() const;
    tez::UInt getMemberIndex() const;
    tez::UInt getCompositionIndex() const;
    tez::UInt getGroupNumber() const;
    void setGroupNumber(tez::UInt _number);
    const sCustomerConfig* getLastSingleCustomer() const;
    const sActionPoint* getPeekedActionPoint() const;
    const sCustomerGroupConfig* getTurnedAwayGroup() const;
    tez::Int getGameMode() const override { return mProgress.getGameMode(); }
    void setGameMode(tez::Int _mode) { mProgress.setGameMode(_mode); }

    // Style names the device shop compares devices with.
    const tez::String& getTableStyle() const { return mDevices.getStyle(cCafeDevices::STYLE_TABLE2); }
    const tez::String& getTable4Style() const { return mDevices.getStyle(cCafeDevices::STYLE_TABLE4); }
    const tez::String& getBarStyle() const { return mDevices.getStyle(cCafeDevices::STYLE_BAR); }
    const tez::String& getBarChairStyle() const { return mDevices.getStyle(cCafeDevices::STYLE_BAR_CHAIR); }
    const tez::String& getSofaStyle() const { return mDevices.getStyle(cCafeDevices::STYLE_SOFA); }
    // The style groups of the café's furniture, each with the Id of the
    // style item last applied to it.
    enum eStyleGroup
    {
        STYLE_TABLE2 = cCafeDevices::STYLE_TABLE2,
        STYLE_TABLE4 = cCafeDevices::STYLE_TABLE4,
        STYLE_BAR = cCafeDevices::STYLE_BAR,
        STYLE_BAR_CHAIR = cCafeDevices::STYLE_BAR_CHAIR,
        STYLE_SOFA = cCafeDevices::STYLE_SOFA
    };
    // The group's current style becomes _styleId.
    void setStyle(eStyleGroup _group, const tez::String& _styleId);

    // Counters: seats freed, arrivals while the caramel syrup stands, hand hints.
    tez::Int& seatsLeft() override { return mVisitors.seatsLeft(); }
    tez::Int& caramelArrivals() { return mVisitors.caramelArrivals(); }
    tez::Int& handHints() override { return mProgress.handHints(); }

    // ---- Save game -----------------------------------------------------
    // The player profile's values and the most objects a saved café may
    // hold (cCafeSave).
    static constexpr const char* kSavedKey = cCafeSave::kSavedKey;
    static constexpr const char* kSaveDataKey = cCafeSave::kSaveDataKey;
    static constexpr const char* kBadSaveDataKey = cCafeSave::kBadSaveDataKey;
    static constexpr const char* kGameModeKey = cCafeSave::kGameModeKey;
    static constexpr tez::UInt kMaxSavedObjects = cCafeSave::kMaxSavedObjects;

    // Restores the café of the player profile, or builds a new café when the
    // profile holds none. A saved café that cannot be read whole is not
    // built in part: it is logged, kept under kBadSaveDataKey, and a new
    // café starts instead.
    void load();
    // Stores the café in the player profile and writes the profile to disk.
    // Does nothing but log before load has finished, so that an unloaded
    // café never replaces a saved one.
    void save() override;
    tez::Bool isLoaded() const;
    // The café written into the save's writer, which it answers.
    cDataWriter& prepareToWrite();
    // Reads a café written by prepareToWrite into this café, freshly made.
    // Raises an error naming the cause when the bytes do not hold one whole
    // café; what was read by then is left for the caller to discard.
    void applyProfileData(cDataReader& _reader);
    // A visitor of that kind for the save game to restore: hidden, enabled,
    // on cell (0, 0) without group, in the scene and in _cafe's visitors;
    // null when the database has no such kind.
    cGameVisitor* createVisitor(const tez::String& _customerId, cGameProfile* _cafe, const tez::String& _name);
    // The café as the quest tasks' rules see it.
    const iQuestWorld& getQuestWorld() const;

protected:
    // Releases the parts and the lists (not the actors they point to).
    ~cGameProfile() override;

private:
    // The visit the café stands in; its actors are made in it.
    cCafeVisit& mVisit;
    // The parts that hold the café's data; each reads the ones above it.
    cCafeHudHandle mHud;
    cNoCafeWindows mNoWindows;
    iCafeWindows* mWindows = &mNoWindows;
    cCafeRegime mRegime;
    cCafeDevices mDevices;
    cCafeStaff mStaff;
    cCafeVisitors mVisitors;
    cCafeRecipes mRecipes{mDevices};
    cCafeProgress mProgress{mHud};
    std::unique_ptr<cCafeBuilder> mBuilder;
    std::unique_ptr<cVisitorGenerator> mGenerator;
    std::unique_ptr<cCafeSave> mSave;
    std::unique_ptr<cCafeQuestWorld> mQuestWorld;
};
