// Everything the player can buy and place: drink machines and other working
// devices, furniture, decorations and the environment. A record keeps its
// prices and limits, its outputs, its colour variants, the cells of its
// geometry file where decorations are mounted, and its upgrade parent.
#pragma once

#include "Data/cStoredState.h"
#include "Data/gameDbXml.h"
#include "Data/sCellPoint.h"
#include "Data/sColorVariant.h"

#include <array>

class iRecordFinder;
class iFloorCells;
struct sPoleCell;
struct sProductConfig;

struct sDeviceConfig
{
    static constexpr tez::UInt kMaxOutputs = 3;

    // The kind lists of "DeviceList", which set the market group.
    enum eMarketGroup
    {
        MG_DEVICE = 0,        // "Automat" and "Device"
        MG_FURNITURE = 1,     // "Furniture"
        MG_DRESS = 2,         // "Dress"
        MG_ENVIRONMENT = 3    // "Environment"
    };

    typedef std::vector<sCellPoint> tPointList;

    tez::String mId;
    tez::UInt mUpgrade = 0;
    tez::UInt mTag = 0;
    tez::Int mPrice = 0;
    tez::Int mCrystalPrice = 0;
    tez::Int mUnblockPrice = 0;
    tez::UInt mAccessLevel = 0;
    tez::Bool mDefaultAccess = false;
    tez::Float mWorkSpeed = 0.0f;     // seconds to cook a whole batch
    tez::UInt mMaxCount = 1;
    tez::Bool mShowThanMax = false;
    tez::UInt mBonus = 0;
    tez::Bool mReadyOnStart = false;
    tez::UInt mOutputCount = 0;
    tez::Float mLoadSpeed = 0.0f;     // seconds to reload a whole batch
    tez::UInt mMarketGroup = MG_DEVICE;
    tez::UTFString mDesc;
    tez::UTFString mName;
    tez::String mStyle;
    tez::UInt mStyleType = 0;
    tez::Bool mCanBeMoved = false;
    tez::Int mSellPrice = 0;
    tez::UTFString mParentName;
    const sDeviceConfig* mParent = nullptr;
    std::array<const sProductConfig*, kMaxOutputs> mOutputs{};   // null for none
    tez::String mGeometry;            // the device's geometry file
    tPointList mMountArea;
    std::vector<tPointList> mMountAreas;   // "MountArea0", "MountArea1" ... up to the first gap
    cStoredState mIcon;
    std::vector<sColorVariant> mColors;
    tez::Bool mIsSofa = false;
    tez::Bool mIsTable2x = false;
    tez::Bool mIsTable4x = false;
    tez::Bool mIsBarSeat = false;
    tez::Bool mIsFlowers = false;
    tez::Bool mIsHinged = false;
    tez::Bool mIsEmbed = false;
    tez::UInt mBuyAmount = 1;
    tez::UInt mMountZone = 0;
    tez::String mShadow;

    // Reads one child of a kind list, its outputs (looked up in _db) and its
    // geometry file's mount areas. A record without a geometry file is a
    // data error naming _place; a geometry file that cannot be found raises
    // the resource system's file-not-found error.
    void loadXML(tez::iXml& _element, const iRecordFinder& _db, const gamedb::sRecordPlace& _place);

    // The first cell of the mount area that is free on _pole, or null.
    const sPoleCell* hasMountPoint(const iFloorCells& _pole) const;
};
