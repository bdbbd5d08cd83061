// The making of the running café: the actors of its devices, staff and
// visitors as the game database describes them, their places in the café
// (devices placed and taken out with their shadows and ids, the staff on
// and off the scene, visitors in and out), the café expansion, the new café
// a player starts with, and the clearing of a café that could not be loaded
// whole. It is a part of the café: it fills the café's other parts (devices,
// staff, visitors, recipes, progress) through their operations, and adds the
// actors it makes to the café's scene.
#pragma once

#include <memory>

#include "Data/sCellPoint.h"
#include "utils/tezTypes.h"

namespace tez
{
    class cScene;
}

class cCafeDevices;
class cCafeHudHandle;
class cCafeProgress;
class cCafeRecipes;
class cCafeStaff;
class cCafeVisitors;
class cGameActor;
class cUpgradeButtons;
class cGameDevice;
class cGamePersonal;
class cCafeVisit;
class cGameVisitor;
struct sCustomerGroupConfig;

class cCafeBuilder
{
public:
    // Over the café's parts, which outlive it, making the café's actors in
    // _visit; with the buttons of the café's next expansion, none made yet,
    // and no scene.
    cCafeBuilder(cCafeVisit& _visit, cCafeDevices& _devices, cCafeStaff& _staff, cCafeVisitors& _visitors, cCafeRecipes& _recipes,
                 cCafeProgress& _progress, const cCafeHudHandle& _hud);
    ~cCafeBuilder();

    // The scene the café's actors are added to, not owned; null: none.
    void setScene(tez::cScene* _scene) { mScene = _scene; }
    tez::cScene* getScene() const { return mScene; }

    // The device actor of that configuration on _cell with its own id (-1:
    // the first free one), in its render group, mounted when asked, in the
    // scene but in none of the café's lists; null when the database has no
    // such device, or when it is a second clock, sign or street light (a
    // café has one of each; a warning says so). No free id raises "No id for devices", a requested id
    // that is not free "Id for device not found". A device that cannot be
    // made keeps neither its id nor its actor.
    cGameDevice* createDevice(const tez::String& _configId, const sCellPoint& _cell, tez::Bool _mount, tez::Int _id);
    // A placed device's shadow of that configuration on _cell: unmounted, in
    // the shadow render group; null when the database has no such device.
    cGameDevice* createShadow(const tez::String& _configId, const sCellPoint& _cell);
    // The staff member of that record, hidden on its preferred cell at
    // _level and idle, in the scene but in none of the café's lists; null
    // when the database has no such record or kind.
    cGamePersonal* createPersonal(const tez::String& _configId, tez::UInt _level);
    // A visitor of that kind made from its description, shown or hidden and
    // enabled, on _cell with that group, in the scene but in none of the
    // café's lists; null when the database has no such kind.
    cGameVisitor* createVisitor(const tez::String& _customerId, const tez::String& _name, tez::Bool _visible,
                                const sCellPoint& _cell, tez::UInt _groupNumber, const sCustomerGroupConfig* _group);

    // ---- Places in the café ----------------------------------------------
    // Places a created device: the device list, the recipes, and the
    // shadow its configuration names.
    cGameDevice* addDevice(const sCellPoint& _cell, cGameDevice* _device);
    // Takes a placed device and its shadow out; their ids are free again.
    void removeDevice(cGameDevice* _device);
    cGameActor* addCompanionActor(cGameActor* _actor);
    void removeCompanionActor(cGameActor* _actor);
    // createPersonal, and the member joins the café's staff.
    cGamePersonal* addPersonal(const tez::String& _configId, tez::UInt _level);
    // createVisitor, and the visitor joins the café's visitors.
    cGameVisitor* addVisitor(const tez::String& _customerId, const tez::String& _name, tez::Bool _visible,
                             const sCellPoint& _cell, tez::UInt _groupNumber, const sCustomerGroupConfig* _group);
    // Frees its queue place and seat and takes it out of the café.
    void removeVisitor(cGameVisitor* _visitor);
    // Changes the expansion level (the same level again only with _force);
    // the floor then makes the buttons of the expansion after it.
    void setExpansion(tez::Int _level, tez::Bool _force);

    // ---- The whole café ----------------------------------------------------
    // The new café: style names, recipes, level, start money and crystals,
    // unlocked devices, every staff member (the starting ones at work),
    // counters, expansion 0, the HUD's buttons, staff slots, exteriors, free
    // money. Its visitor generation restarts apart
    // (cVisitorGenerator::restart).
    void initDefault();
    // initDefault, and the café clock runs at the first level's day length.
    void startNewCafe();
    // Takes every actor out (the expansion buttons first) and empties every
    // list and value a load fills; the player's level goes back to 0 and the
    // discounter forgets its items.
    // The visitor generation is cleared apart (cVisitorGenerator::clear).
    void clear();

private:
    // Gives a device's id back to the free ids; other actors hold none.
    void releaseDeviceId(cGameActor* _actor);

    cCafeVisit& mVisit;
    cCafeDevices& mDevices;
    cCafeStaff& mStaff;
    cCafeVisitors& mVisitors;
    cCafeRecipes& mRecipes;
    cCafeProgress& mProgress;
    const cCafeHudHandle& mHud;
    tez::cScene* mScene = nullptr;
    std::unique_ptr<cUpgradeButtons> mUpgradeButtons;
};
