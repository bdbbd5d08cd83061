// A placed device: a drink machine, a showcase, a table, a bar seat, the
// café's clock or sign. It keeps its configuration and the id the café gave
// it, its shadow companion, its loading and cooking timers and the ready
// portions of its three outputs. Mounted on the floor, it blocks the cells
// its footprint blocks and offers its action points to the café.
#pragma once

#include "Base/tOwnedView.h"
#include "Game/scene/cGameDecor.h"
#include "Game/scene/iOutputAnchor.h"
#include "Game/scene/iPointDevice.h"

#include <array>
#include <memory>

class cDeviceTip;
class iDeviceDisplays;
class iArch;
struct sDeviceConfig;

class cGameDevice : public cGameDecor, public iPointDevice, public iOutputAnchor
{
public:
    static constexpr tez::UInt TYPE_DEVICE = 34;
    static constexpr tez::UInt kOutputCount = 3;

    explicit cGameDevice(const tez::String& _name);
    // Every field member by member; the copy is not mounted and has no tip
    // (a tip belongs to the device it points at).
    cGameDevice(const cGameDevice& _other);

    tez::UInt getType() const override;
    // The decoration's XML, then the outputs' click masks: output 0 starts
    // as the device's own mask with id 1, outputs 1 and 2 as a new mask with
    // ids 2 and 3; the mask attributes of the elements "ItemsAnimation",
    // "ItemsAnimation1" and "ItemsAnimation2" are read over them. Then the
    // child "Tip": while the café's views run, the device's tip laid out
    // from it, enabled, anchored on the device and placed.
    void loadXML(tez::iXml* _xml) override;

    // The click mask of output _output (0 to 2); the device's own mask for
    // any other index.
    const sClickMask& getOutputMask(tez::Int _output) const;
    tez::Bool getOutputScreenPos(tez::Int _output, tez::cVector2& _at) const override;
    // The tip that shows an output's product, or null (no "Tip" element, or
    // loaded without the café's views).
    cDeviceTip* getTip() const { return mTip.get(); }

    const sDeviceConfig* getConfig() const { return mConfig; }
    // Stores the configuration; one with a "LoadSpeed" also gives the device
    // its marker over an empty output and its reload bar, while the UI runs,
    // the marker shown at once over an empty output.
    void setConfig(const sDeviceConfig* _config);
    tez::UInt getId() const override { return mId; }
    void setId(tez::UInt _id) { mId = _id; }
    // The shadow device that accompanies this one, or null.
    cGameDevice* getCompanion() const { return mCompanion; }
    void setCompanion(cGameDevice* _companion) { mCompanion = _companion; }

    // With true: blocks the footprint's path cells on the floor and adds the
    // footprint's action points to the café, counting the free service
    // points (roles 1 to 16) from 0; with false takes both back. Mounting
    // twice (or unmounting twice) changes nothing. A role cell without an
    // "index" takes its number in the footprint.
    virtual void mount(tez::Bool _mount, tez::Bool _second);
    tez::Bool isMounted() const { return mMounted; }

    // The device's free service points: the seat finders take one each.
    tez::UInt getFreeAP() const override { return mFreeAP; }
    void setFreeAP(tez::UInt _count) override { mFreeAP = _count; }
    tez::Int getFreeSeatPoints() const override;
    const tez::String& getConfigId() const override;

    // True when no garbage lies on the device.
    tez::Bool isClean() const override { return mGarbageCount == 0; }
    tez::UInt getGarbageCount() const { return mGarbageCount; }
    void setGarbageCount(tez::UInt _count) { mGarbageCount = _count; }

    // Seconds left of the running reload and of the running cooking; 0 when idle.
    tez::Float getLoadingTimer() const { return mLoadingTimer; }
    tez::Float getCookingTimer() const { return mCookingTimer; }
    // True for a device that cooks its products in batches (its
    // configuration has a work time) rather than handing out loaded ones.
    tez::Bool hasReadyProduct() const;
    // Ready portions of an output (0 to 2); 0 for any other index.
    tez::UInt getReadyCount(tez::Int _output) const;
    // Stores an output's ready portions; another index changes nothing. An
    // empty output shows the device's marker over it, a filled one takes it
    // away. _startLoading asks the device's loading cycle to refill an empty
    // output.
    void setReadyCount(tez::Int _output, tez::UInt _count, tez::Bool _startLoading);
    // Reloads an output with _items portions over the configuration's
    // "LoadSpeed" seconds, with the reload bar filling over the device; at
    // the end the output holds the portions. Nothing while a reload runs,
    // for another index or without a load speed.
    virtual void startLoading(tez::UInt _items, tez::Int _output);
    // The marker and reload bar; null for a device that does not reload or
    // while the UI does not run.
    iDeviceDisplays* getDisplays() const { return mDisplays.get(); }
    // Each of the configuration's outputs ("OutputCount", at most three)
    // shows or takes away its marker as setReadyCount does.
    void refreshDisplays();

    // The actor's processing, then a reload started by startLoading.
    void process(tez::Float _seconds) override;

    // The device's own section of the café save (the café writes its id,
    // configuration and cell before it): the garbage count (UInt32), the
    // loading and cooking timers (Float) and the ready portions of the three
    // outputs (UInt32 each), which the displays then show. A timer that is
    // negative or not a number fails the archive.
    void serialize(iArch& _arch) override;

protected:
    ~cGameDevice() override;

private:
    const sDeviceConfig* mConfig = nullptr;
    tez::UInt mId = 0;
    cGameDevice* mCompanion = nullptr;
    tez::Bool mMounted = false;
    tez::UInt mFreeAP = 0;
    tez::UInt mGarbageCount = 0;
    tez::Float mLoadingTimer = 0.0f;
    tez::Float mCookingTimer = 0.0f;
    std::array<tez::UInt, kOutputCount> mReadyCounts{};
    // The reload startLoading runs: its output (-1: none) and portions.
    tez::Int mReloadOutput = -1;
    tez::UInt mReloadItems = 0;
    std::unique_ptr<iDeviceDisplays> mDisplays;
    std::array<sClickMask, kOutputCount> mOutputMasks;
    tOwnedView<cDeviceTip> mTip;
};
