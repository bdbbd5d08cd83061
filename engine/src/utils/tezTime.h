// The frame clock: turns real time between frames into scaled game time.
// Every timer of the engine and the game counts the scaled frame time.
#pragma once

#include "tezSingleton.h"
#include "tezTypes.h"

namespace tez
{
    // The local calendar time, refreshed by iTime::getLocalTime.
    struct sLocalTime
    {
        Int second = 0;      // 0..59
        Int minute = 0;      // 0..59
        Int hour = 0;        // 0..23
        Int day = 1;         // day of the month, 1..31
        Int month = 0;       // 0..11, January is 0
        Int year = 0;        // full year, such as 2013
        Int weekDay = 0;     // 0..6, Sunday is 0
        Int yearDay = 0;     // 0..365
    };

    class iTime : public cSingleton<iTime>
    {
    public:
        virtual Float getTimeSpeed() = 0;
        // Throws "Time speed must be >= 0" for a negative speed; 0 freezes time.
        virtual void setTimeSpeed(Float _speed) = 0;
        // The last scaled frame time in seconds.
        virtual Float getFrameTime() = 0;
        // The sum of all scaled frame times since the clock was created.
        virtual Float getTotalTime() = 0;
        virtual const sLocalTime& getLocalTime() = 0;
    };

    class cTime : public iTime
    {
    public:
        // Called by the engine first in every frame with the real seconds since the last one.
        void update(Float _dt);

        Float getTimeSpeed() override;
        void setTimeSpeed(Float _speed) override;
        Float getFrameTime() override;
        Float getTotalTime() override;
        const sLocalTime& getLocalTime() override;

        // Fills a record from a C calendar time (the part of getLocalTime that can be tested).
        static sLocalTime toLocalTime(const struct tm& _tm);

    private:
        Float mSpeed = 1.0f;
        Float mFrameTime = 0;
        Float mTotalTime = 0;
        sLocalTime mLocalTime;
    };
}
