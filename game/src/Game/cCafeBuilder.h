// The making of the running café: the actors of its devices, staff and
// visitors as the game database describes them, the new café a player
// starts with, and the clearing of a café that could not be loaded whole.
// It is a part of the café that owns it and fills that café's lists.
#pragma once

#include "Data/sCellPoint.h"
#include "utils/tezTypes.h"

class cGameDevice;
class cGamePersonal;
class cGameProfile;
class cGameVisitor;
struct sCustomerGroupConfig;

class cCafeBuilder
{
public:
    explicit cCafeBuilder(cGameProfile& _cafe);

    // The device actor of that configuration on _cell with its own id (-1:
    // the first free one), in its render group, mounted when asked, in the
    // scene but in none of the café's lists; null when the database has no
    // such device. No free id raises "No id for devices", a requested id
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

    // Every device record, in Id order, that is open by default or at level 0.
    void initUnlockedDevices();
    // The new café: style names, recipes, visitor generation, level, start
    // money and crystals, unlocked devices, every staff member (the starting
    // ones at work), counters, expansion 0, the HUD's buttons, staff slots,
    // exteriors, free money.
    void initDefault();
    // initDefault, and the café clock runs at the first level's day length.
    void startNewCafe();
    // Takes every actor out and empties every list and value a load fills;
    // the player's level goes back to 0 and the discounter forgets its items.
    void clear();

private:
    cGameProfile& mCafe;
};
