// The running café's face to its floor and actors: what they ask of the café
// they stand in. The café (cGameProfile) implements it and the visit hands
// it; without a café (a floor or an actor on its own) there is none, and
// they ask nothing. Whatever else the floor, the actors
// and their tasks come to need of the café joins this face, so that nothing
// below the café includes the café itself.
#pragma once

#include "utils/tezTypes.h"

#include <array>
#include <vector>

namespace tez
{
    class cScene;
}

class cCafeRegime;
class cGameActor;
class cGameDevice;
class cGamePersonage;
class cGamePersonal;
class cGameVisitor;
class iCafeHud;
class iCafeWindows;
struct sCellPoint;
struct sDeviceConfig;
struct sCafeLevelInfo;
struct sProductConfig;
struct sRecipeConfig;

class iCafe
{
public:
    // The recipe last wished for, per kind (sRecipeConfig::eKind); null: none yet.
    typedef std::array<const sRecipeConfig*, 3> tLastWishes;

    // ---- Devices -------------------------------------------------------
    // The device actor of that configuration on _cell with its own id (-1:
    // the first free one), in the scene but not yet placed; null when the
    // database has no such device.
    virtual cGameDevice* createBaseDevice(const tez::String& _configId, const sCellPoint& _cell, tez::Bool _mount,
                                          tez::Int _id) = 0;
    // Places a created device in the café.
    virtual cGameDevice* addDevice(const sCellPoint& _cell, cGameDevice* _device) = 0;
    // The placed devices, in the café's order.
    virtual const std::vector<cGameDevice*>& getDevices() const = 0;
    // The placed device with that id, or null.
    virtual cGameDevice* findDeviceWithId(tez::UInt _id) const = 0;
    // The first placed device of that configuration, or null.
    virtual cGameDevice* findDeviceByConfigName(const tez::String& _configId) const = 0;
    // The first placed device that outputs _product, or null.
    virtual cGameDevice* findDeviceWithProduct(const sProductConfig* _product) const = 0;
    // The first placed device that is idle for loading or cooking and has a
    // configured output without ready portions; null when none.
    virtual cGameDevice* findDeviceToRun() const = 0;

    // The actors that stand with the devices outside the device list (the
    // expansion spots' fences and leftovers); adding one puts it in the
    // scene's café, removing takes it out again.
    virtual const std::vector<cGameActor*>& getCompanionActors() const = 0;
    virtual cGameActor* addCompanionActor(cGameActor* _actor) = 0;
    virtual void removeCompanionActor(cGameActor* _actor) = 0;
    // Rebuilds the recipes the café's devices can make; with _notify tells
    // the player of new ones; answers whether new ones were told.
    virtual tez::Bool checkRecipes(tez::Bool _notify) = 0;
    // The recipes the café's devices can make, by ascending cost.
    virtual const std::vector<const sRecipeConfig*>& getCafeRecipes() const = 0;
    // A recipe given to the café: appended (a second time too) and the list
    // sorted by cost.
    virtual void addCafeRecipe(const sRecipeConfig* _recipe) = 0;
    // The device can be bought in the shop.
    virtual void unlockDevice(const sDeviceConfig* _config) = 0;
    // The shop shows the device as new, at most once.
    virtual void addDeviceAsNew(const sDeviceConfig* _config) = 0;
    // Whether the café is open, devices are being moved, placed or sold...
    virtual const cCafeRegime& getRegime() const = 0;
    virtual cCafeRegime& getRegime() = 0;
    // The current level record becomes the one of the player's level.
    virtual void updateLevelConfig() = 0;
    // Stores the café in the player's profile and writes the profile.
    virtual void save() = 0;
    // The scene the café's actors stand in; null before it has one.
    virtual tez::cScene* getScene() const = 0;

    // The café's expansion: an index into the game database's expansion
    // list.
    virtual tez::Int getExpansion() const = 0;
    // The expansion record at the expansion level, or null past the list.
    virtual const sCafeLevelInfo* getCurrentCafeLevelInfo() const = 0;
    // Changes the expansion level (the same level again only with _force).
    virtual void setExpansion(tez::Int _level, tez::Bool _force) = 0;
    // The player's level.
    virtual tez::UInt getPlayerLevel() const = 0;
    // The game mode the café plays in (2: expert).
    virtual tez::Int getGameMode() const = 0;
    // The HUD around the café; null while it has none.
    virtual iCafeHud* getHud() const = 0;
    // The windows the café may open (none until its visit hands it its own).
    virtual iCafeWindows& windows() const = 0;

    // ---- Staff ---------------------------------------------------------
    // Every staff member of the café, at work or not.
    virtual const std::vector<cGamePersonal*>& getPersonal() const = 0;
    // The staff members at work on the scene.
    virtual const std::vector<cGamePersonal*>& getPersonalOnScene() const = 0;
    // The member of that record, at work or not; null for none.
    virtual cGamePersonal* findPersonalByConfig(const tez::String& _configId) const = 0;
    // Whether the member of that record is at work on the scene.
    virtual tez::Bool hasPersonal(const tez::String& _configId) const = 0;
    // Puts the member of that record to work, once.
    virtual void addPersonalToScene(const tez::String& _configId) = 0;
    // Takes the member of that record off the scene: its job dropped, its
    // removal hook run, hidden and disabled.
    virtual void removePersonalFromScene(const tez::String& _configId) = 0;
    // Whether _member must stay where it is, another member on the scene
    // standing within 1.0 that is not kept apart itself; _member's
    // kept-apart flag becomes the answer.
    virtual tez::Bool keepPersonalApart(cGamePersonal* _member) = 0;
    // The staff's day as the café opens or closes: closed for arranging,
    // every visible member walks out; opened while the staff are away,
    // every member starts its day.
    virtual void processPersonal() = 0;
    // Set while the café is closed for arranging, until every barista and
    // waiter is back at its place after it reopened.
    virtual const tez::Bool& isPersonalAway() const = 0;

    // ---- Visitors ------------------------------------------------------
    // The visitors in the café, in the order they came in.
    virtual const std::vector<cGameVisitor*>& getVisitors() const = 0;
    // Takes _character out of the café (cGameProfile::removeVisitor) when
    // it is one of the café's visitors; false, changing nothing, when not.
    virtual tez::Bool removeVisitorActor(cGamePersonage* _character) = 0;
    // The recipe chosen last for each kind, by customers and phone orders
    // alike; empty when the café is made, and not saved.
    virtual tLastWishes& getLastWishes() = 0;
    // The number of times a seated visitor got up, saved with the café.
    virtual tez::Int& seatsLeft() = 0;
    // The number of times the player's hand pointed at a full finger, saved
    // with the café.
    virtual tez::Int& handHints() = 0;
    // Lets the next visitor come in (a visitor that has walked far enough
    // from the entrance), or holds it back.
    virtual void allowNextVisitor(const tez::Bool& _allowed) = 0;
    // Slows _visitor while it walks close behind another one, and lets it
    // walk at its normal speed again when not; answers whether one is ahead.
    virtual tez::Bool isVisitorAhead(cGameVisitor* _visitor) = 0;
    // A name no other actor has, for an order a visitor shows on its table.
    virtual tez::String generateOrderName() = 0;

protected:
    // Nobody ends the café through its face.
    virtual ~iCafe() = default;
};
