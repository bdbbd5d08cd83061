#include "Data/cDeviceIdList.h"

#include <OgreException.h>

#include <algorithm>

cDeviceIdList::cDeviceIdList()
{
    reset();
}

void cDeviceIdList::reset()
{
    mFree.clear();
    for (tez::UInt id = 0; id < kIdCount; ++id)
        mFree.push_back(id);
}

tez::UInt cDeviceIdList::takeAny()
{
    if (mFree.empty())
        OGRE_EXCEPT(Ogre::Exception::ERR_DUPLICATE_ITEM, "No id for devices", "cGameProfile::createBaseDevice()");
    const tez::UInt id = mFree.front();
    mFree.pop_front();
    return id;
}

tez::UInt cDeviceIdList::take(tez::UInt _id)
{
    std::deque<tez::UInt>::iterator it = std::find(mFree.begin(), mFree.end(), _id);
    if (it == mFree.end())
        OGRE_EXCEPT(Ogre::Exception::ERR_DUPLICATE_ITEM, "Id for device not found",
                    "cGameProfile::createBaseDevice()");
    mFree.erase(it);
    return _id;
}

void cDeviceIdList::giveBack(tez::UInt _id)
{
    // An id that is free already or was never handed out stays as it is: the
    // list never holds an id twice.
    if (_id < kIdCount && !isFree(_id))
        mFree.push_back(_id);
}

bool cDeviceIdList::isFree(tez::UInt _id) const
{
    return std::find(mFree.begin(), mFree.end(), _id) != mFree.end();
}
