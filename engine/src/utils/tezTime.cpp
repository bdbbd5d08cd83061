/*
 * Scales real frame time by the current speed and sums it up, and reads the calendar from the C
 * library. A new speed counts from the next update on; the time already summed stays as it is.
 */
#include "tezTime.h"

#include <OgreException.h>
#include <ctime>

namespace tez
{
    void cTime::update(Float _dt)
    {
        mFrameTime = mSpeed * _dt;
        mTotalTime += mFrameTime;
    }

    Float cTime::getTimeSpeed()
    {
        return mSpeed;
    }

    void cTime::setTimeSpeed(Float _speed)
    {
        if (_speed < 0)
            OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "Time speed must be >= 0",
                        "void cTime::setTimeSpeed(Float speed)");
        mSpeed = _speed;
    }

    Float cTime::getFrameTime()
    {
        return mFrameTime;
    }

    Float cTime::getTotalTime()
    {
        return mTotalTime;
    }

    // Each call overwrites the one stored record, so an earlier returned reference shows the new
    // time too.
    const sLocalTime& cTime::getLocalTime()
    {
        time_t now = time(nullptr);
        struct tm local;
        localtime_r(&now, &local);
        mLocalTime = toLocalTime(local);
        return mLocalTime;
    }

    sLocalTime cTime::toLocalTime(const struct tm& _tm)
    {
        sLocalTime res;
        res.second = _tm.tm_sec;
        res.minute = _tm.tm_min;
        res.hour = _tm.tm_hour;
        res.day = _tm.tm_mday;
        res.month = _tm.tm_mon;
        // C counts years from 1900: 113 becomes 2013.
        res.year = _tm.tm_year + 1900;
        res.weekDay = _tm.tm_wday;
        res.yearDay = _tm.tm_yday;
        return res;
    }
}
