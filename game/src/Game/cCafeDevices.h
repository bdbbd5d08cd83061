// The running café's devices: the placed devices, the companion actors that
// stand with them (device shadows, expansion spots' fences), the device ids
// still free, the devices the shop sells (unlocked) and shows as new, and the
// style names of the café's furniture. It answers the lookups over the
// placed devices. The lists only point to the actors: the café scene owns
// them, and the builder (cCafeBuilder) makes, places and takes them out.
#pragma once

#include "Data/cDeviceIdList.h"
#include "utils/tezTypes.h"

#include <array>
#include <vector>

class cGameActor;
class cGameDb;
class cGameDevice;
class iArch;
struct sDeviceConfig;
struct sProductConfig;

class cCafeDevices
{
public:
    typedef std::vector<cGameDevice*> tDeviceList;
    typedef std::vector<const sDeviceConfig*> tDeviceConfigList;

    // The style groups of the café's furniture, each with the Id of the
    // style item last applied to it.
    enum eStyle
    {
        STYLE_TABLE2,
        STYLE_TABLE4,
        STYLE_BAR,
        STYLE_BAR_CHAIR,
        STYLE_SOFA,
        STYLE_COUNT
    };

    // ---- Placed devices ----------------------------------------------------
    const tDeviceList& getDevices() const { return mDevices; }
    // Appends a device to the placed ones.
    void add(cGameDevice* _device);
    // Takes the device out of the placed ones; an unknown one changes nothing.
    void remove(cGameDevice* _device);
    // Empties the placed devices, answering them in their order.
    tDeviceList takeAll();

    // The placed device with that id, or the first of that configuration,
    // or the first that outputs _product; null when none.
    cGameDevice* findById(tez::UInt _id) const;
    cGameDevice* findByConfigName(const tez::String& _configId) const;
    cGameDevice* findWithProduct(const sProductConfig* _product) const;
    // Placed devices whose configuration has the same "Tag" as _config.
    tez::UInt countWithTag(const sDeviceConfig& _config) const;
    // Placed devices of the configuration _config.
    tez::UInt countOfConfig(const sDeviceConfig& _config) const;
    // Placed devices of that configuration that are mounted.
    tez::UInt countMounted(const tez::String& _configId) const;
    // The configurations of the mounted devices, in device order.
    tDeviceConfigList getMountedConfigs() const;
    // The first placed device that is idle for loading or cooking and has a
    // configured output without ready portions; null when none.
    cGameDevice* findToRun() const;
    // True when a device of the upgrade chain above _config (its upgrade,
    // that one's upgrade ... as _db tells them) is placed; false without a
    // database.
    tez::Bool isUpgraded(const sDeviceConfig& _config, const cGameDb* _db) const;
    // Unmounts and mounts again every placed flowers, hinged or embedded device.
    void remountDecorations();

    // ---- Companion actors --------------------------------------------------
    const std::vector<cGameActor*>& getCompanionActors() const { return mCompanionActors; }
    void addCompanion(cGameActor* _actor);
    // Takes the actor out of the companions; an unknown one changes nothing.
    void removeCompanion(cGameActor* _actor);

    // ---- Device ids --------------------------------------------------------
    const cDeviceIdList& getFreeIds() const { return mFreeIds; }
    // That id (-1: the first free one), taken out of the free ones; the
    // errors of cDeviceIdList::take and takeAny.
    tez::UInt takeId(tez::Int _id);
    // The id is free again.
    void giveBackId(tez::UInt _id);
    // Every id free again.
    void resetIds();

    // ---- The shop's devices ------------------------------------------------
    const tDeviceConfigList& getUnlocked() const { return mUnlocked; }
    // A device unlocked once stays once; null changes nothing.
    void unlock(const sDeviceConfig* _config);
    tez::Bool isUnlocked(const sDeviceConfig* _config) const;
    // Every device record of _db, in Id order, that is open by default or at
    // level 0; none without a database.
    void initUnlocked(const cGameDb* _db);
    const tDeviceConfigList& getNew() const { return mNew; }
    // The devices the shop shows as new, each at most once; null changes nothing.
    void addNew(const sDeviceConfig* _config);
    void removeNew(const sDeviceConfig* _config);
    tez::Bool isNew(const sDeviceConfig* _config) const;
    void clearNew();
    // No device unlocked or new.
    void clearShop();

    // ---- Styles ------------------------------------------------------------
    const tez::String& getStyle(eStyle _group) const { return mStyles[_group]; }
    void setStyle(eStyle _group, const tez::String& _styleId) { mStyles[_group] = _styleId; }

    // ---- Save --------------------------------------------------------------
    // The unlocked devices' row of the café save: their Ids, read back as
    // the records of _db (cafeSaveRows::serializeRecords).
    void serializeUnlocked(iArch& _arch, const cGameDb* _db);
    // The styles' row of the café save: two-seat tables, bar, bar chairs,
    // four-seat tables, sofas.
    void serializeStyles(iArch& _arch);

private:
    tDeviceList mDevices;
    std::vector<cGameActor*> mCompanionActors;
    cDeviceIdList mFreeIds;
    tDeviceConfigList mUnlocked;
    tDeviceConfigList mNew;
    std::array<tez::String, STYLE_COUNT> mStyles;
};
