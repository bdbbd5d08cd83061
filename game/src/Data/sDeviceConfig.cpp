/*
 * Loads a device's record and finds a free floor cell among its mount points. The load draws on
 * two XML sources: the record's own element gives prices, flags, outputs and colours, and the
 * geometry file it names gives the mount points. hasMountPoint works on those points, so it is of
 * use only after a load. The finder must know the products beforehand, because output names are
 * resolved during the read.
 */
#include "Data/sDeviceConfig.h"

#include "Data/iRecordFinder.h"
#include "utils/tezCallStack.h"
#include "Data/iFloorCells.h"
#include "Data/sPoleCell.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

namespace
{
    // The position here is the slot in mOutputs. The first name carries no number, so the names
    // cannot be built from the index.
    const char* const kOutputNames[sDeviceConfig::kMaxOutputs] = {"Output", "Output1", "Output2"};

    // One point per child, from its "x" and "y", in child order.
    sDeviceConfig::tPointList loadPointList(tez::iXml& _area)
    {
        sDeviceConfig::tPointList points;
        gamedb::forEachChild(_area, [&](tez::iXml& _point, tez::UInt) {
            sCellPoint point;
            gamedb::read(_point, "x", point.mX);
            gamedb::read(_point, "y", point.mY);
            points.push_back(point);
        });
        return points;
    }
}

void sDeviceConfig::loadXML(tez::iXml& _element, const iRecordFinder& _db, const gamedb::sRecordPlace& _place)
{
    try
    {
        using gamedb::read;
        gamedb::readText(_element, "Id", mId);
        read(_element, "Tag", mTag);
        read(_element, "Upgrade", mUpgrade);
        read(_element, "Price", mPrice);
        read(_element, "SellPrice", mSellPrice);
        read(_element, "CrystalPrice", mCrystalPrice);
        read(_element, "UnblockPrice", mUnblockPrice);
        read(_element, "AccessLevel", mAccessLevel);
        read(_element, "DefaultAccess", mDefaultAccess);
        read(_element, "WorkSpeed", mWorkSpeed);
        read(_element, "MaxCount", mMaxCount);
        read(_element, "ShowThanMax", mShowThanMax);
        read(_element, "ReadyOnStart", mReadyOnStart);
        gamedb::readText(_element, "Geometry", mGeometry);
        read(_element, "OutputCount", mOutputCount);
        read(_element, "LoadSpeed", mLoadSpeed);
        read(_element, "Bonus", mBonus);
        gamedb::readText(_element, "Parent", mParentName);
        read(_element, "IsSofa", mIsSofa);
        read(_element, "IsTable2x", mIsTable2x);
        read(_element, "IsTable4x", mIsTable4x);
        read(_element, "IsBarSeat", mIsBarSeat);
        read(_element, "IsFlowers", mIsFlowers);
        read(_element, "IsHinged", mIsHinged);
        read(_element, "IsEmbed", mIsEmbed);
        read(_element, "CanBeMoved", mCanBeMoved);
        read(_element, "MountZone", mMountZone);
        read(_element, "BuyAmount", mBuyAmount);
        gamedb::readText(_element, "Shadow", mShadow);
        gamedb::readText(_element, "Desc", mDesc);
        gamedb::readText(_element, "Name", mName);
        gamedb::readText(_element, "Style", mStyle);
        read(_element, "StyleType", mStyleType);
        read(_element, "MarketGroup", mMarketGroup);

        for (tez::UInt i = 0; i < kMaxOutputs; ++i)
        {
            tez::String product;
            gamedb::readText(_element, kOutputNames[i], product);
            // Slots are not closed up: a device with only "Output" and "Output2" fills slots 0 and
            // 2.
            if (!product.empty())
                mOutputs[i] = _db.findProduct(product);
        }

        gamedb::readState(_element, "Icon", mIcon);
        if (tez::iXml* colors = gamedb::child(_element, "Colors"))
        {
            // Sized before the loop because each colour is loaded into the slot of its child
            // index.
            mColors.assign(colors->getChildCount(), sColorVariant());
            gamedb::forEachChild(*colors, [&](tez::iXml& _color, tez::UInt _index) {
                mColors[_index].loadXML(_color);
            });
        }

        if (mGeometry.empty())
        {
            // A copy, since _place is constant and the error should name this device.
            gamedb::sRecordPlace place = _place;
            place.id = mId;
            gamedb::dataError(place, "the device names no \"Geometry\" file");
        }
        // The pointer must stay in scope as long as root, which refers into the resource, is used.
        tez::XmlResourcePtr geometry = tez::cXmlManager::getXmlResource(mGeometry);
        tez::iXml& root = *geometry->getXml();
        mMountArea.clear();
        // The numbered areas are appended below, so a second load would otherwise add to those of
        // the first.
        mMountAreas.clear();
        if (tez::iXml* area = gamedb::child(root, "MountArea"))
            mMountArea = loadPointList(*area);
        for (tez::UInt n = 0;; ++n)
        {
            tez::iXml* area = gamedb::child(root, "MountArea" + std::to_string(n));
            // The first gap ends the list: with "MountArea0", "MountArea1" and "MountArea3", only
            // the first two are read.
            if (!area)
                break;
            mMountAreas.push_back(loadPointList(*area));
        }
    }
    catch (...)
    {
        tez::rethrowTraced("sDeviceConfig::loadXML");
    }
}

// Answers the first free cell in the order of mMountArea, or null when none is free or the list is
// empty. The points are used as floor coordinates without any offset, and the numbered mMountAreas
// are not consulted.
const sPoleCell* sDeviceConfig::hasMountPoint(const iFloorCells& _pole) const
{
    try
    {
        for (const sCellPoint& point : mMountArea)
        {
            const sPoleCell* cell = _pole.getCell(point.mX, point.mY);
            // A point for which the floor has no cell is passed over like an occupied one.
            if (cell && cell->mState == sPoleCell::STATE_FREE)
                return cell;
        }
        return nullptr;
    }
    catch (...)
    {
        tez::rethrowTraced("sDeviceConfig::hasMountPoint");
    }
}
