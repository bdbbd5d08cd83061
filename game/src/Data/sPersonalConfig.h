// A character the café can hire: a barista, a waiter, a courier or a
// musician, with its look, where it prefers to stand, what it costs to
// unlock, hire and pay, and its salary steps and level prices.
#pragma once

#include "Data/gameDbXml.h"
#include "Data/sSalaryLevel.h"

struct sPersonalConfig
{
    // The staff kinds ("Type").
    enum eKind
    {
        KIND_BARISTA = 0,
        KIND_WAITER = 1,
        KIND_COURIER = 2,
        KIND_MUSICIAN = 3,
        KIND_COUNT = 4
    };

    tez::String mId;
    tez::String mName;
    tez::String mGeometry;   // the staff member's description file
    tez::String mIcon;
    tez::String mIconShop;
    tez::String mIconInterface;
    tez::String mDescription;
    tez::Int mType = KIND_BARISTA;
    tez::Int mPreferCellX = 0;
    tez::Int mPreferCellY = 0;
    tez::Int mPreferWaitCellX = 0;
    tez::Int mPreferWaitCellY = 0;
    tez::Int mPreferEndCellX = 0;
    tez::Int mPreferEndCellY = 0;
    tez::Int mStartLevel = 0;
    tez::Int mUnlockLevel = 0;
    tez::Int mUnlockPrice = 0;
    tez::Int mDesiredSalary = 0;
    tez::Int mHirePrice = 0;
    tez::Bool mCreateOnStart = false;
    tez::Bool mCanCleanTable = false;
    tez::Int mBookmarkId = 0;
    tez::Float mFiredTime = 0.0f;
    tez::Float mSalaryTime = 0.0f;
    std::vector<sSalaryLevel> mSalaryLevels;
    std::vector<tez::UInt> mLevelPrices;
    tez::UTFString mFiredText;

    // A "Type" outside 0 to 3 is a data error naming _place.
    void loadXML(tez::iXml& _element, const gamedb::sRecordPlace& _place);
};
