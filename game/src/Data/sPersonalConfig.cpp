/*
 * Loads one staff record in three steps: the plain fields, a range check on the kind, then the two
 * child lists. The order matters, because the later steps use mId in their messages and mType to
 * decide what a salary level needs. Both lists are appended to, so a record should be loaded once,
 * into a fresh object.
 */
#include "Data/sPersonalConfig.h"

#include "utils/tezCallStack.h"
#include "utils/tezLog.h"

void sPersonalConfig::loadXML(tez::iXml& _element, const gamedb::sRecordPlace& _place)
{
    try
    {
        using gamedb::read;
        using gamedb::readText;
        readText(_element, "Id", mId);
        readText(_element, "Name", mName);
        // Replaces the default, which is a valid kind (barista). If the read leaves the field
        // alone, -1 fails the range check below instead of passing as a barista.
        mType = -1;
        read(_element, "Type", mType);
        readText(_element, "Geometry", mGeometry);
        readText(_element, "Icon", mIcon);
        readText(_element, "IconShop", mIconShop);
        readText(_element, "IconInterface", mIconInterface);
        readText(_element, "description", mDescription);
        read(_element, "PreferCellX", mPreferCellX);
        read(_element, "PreferCellY", mPreferCellY);
        read(_element, "PreferWaitCellX", mPreferWaitCellX);
        read(_element, "PreferWaitCellY", mPreferWaitCellY);
        read(_element, "PreferEndCellX", mPreferEndCellX);
        read(_element, "PreferEndCellY", mPreferEndCellY);
        read(_element, "StartLevel", mStartLevel);
        read(_element, "UnlockLevel", mUnlockLevel);
        read(_element, "UnlockPrice", mUnlockPrice);
        read(_element, "CreateOnStart", mCreateOnStart);
        read(_element, "CanCleanTable", mCanCleanTable);
        read(_element, "desired_salary", mDesiredSalary);
        read(_element, "hire_price", mHirePrice);
        read(_element, "bookmark_id", mBookmarkId);
        read(_element, "salary_time", mSalaryTime);
        read(_element, "FiredTime", mFiredTime);
        readText(_element, "FiredText", mFiredText);

        if (mType < KIND_BARISTA || mType >= KIND_COUNT)
        {
            // The caller's place is const, so a copy takes the id, which is known only now that
            // the record has been read.
            gamedb::sRecordPlace place = _place;
            place.id = mId;
            // The message quotes the attribute's text and not mType, so it shows what the data
            // really holds.
            gamedb::dataError(place, "\"Type\" " + _element.getAttribute("Type") +
                                         " is no staff kind (0 barista, 1 waiter, 2 courier, 3 musician)");
        }

        if (tez::iXml* salaries = gamedb::child(_element, "SalaryLevels"))
            gamedb::forEachChild(*salaries, [&](tez::iXml& _level, tez::UInt _index) {
                sSalaryLevel level;
                // The level's index is its position among the children, not something read from
                // the data.
                level.mIndex = _index;
                level.loadXML(_level);
                // Only couriers are checked for order_time. A 0 is logged and the level is still
                // kept, so the indexes of the later levels do not shift.
                if (mType == KIND_COURIER && level.mOrderTime == 0)
                    tez::log::warning("Staff record \"" + mId + "\" has a salary level " + std::to_string(_index) +
                                      " with no order_time: the phone pauses for a default time between orders");
                mSalaryLevels.push_back(level);
            });

        if (tez::iXml* prices = gamedb::child(_element, "LevelPrices"))
            gamedb::forEachChild(*prices, [&](tez::iXml& _price, tez::UInt) {
                // Declared inside the lambda so that each entry starts from 0 and cannot inherit
                // the price before it.
                tez::UInt price = 0;
                read(_price, "price", price);
                mLevelPrices.push_back(price);
            });
    }
    catch (...)
    {
        // Exceptions from the lambdas also pass through here, which puts this method's name on the
        // trace.
        tez::rethrowTraced("sPersonalConfig::loadXML");
    }
}
