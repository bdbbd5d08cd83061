/*
 * Turns one customer element into a record, making fractions of percentages and pointers of wish
 * names. The finder must know the levels and wishes beforehand, as both are asked for during the
 * read. The group is stored by name only; mGroup is not set here.
 */
#include "Data/sCustomerConfig.h"

#include "Data/gameDbXml.h"
#include "Data/iRecordFinder.h"

void sCustomerConfig::loadXML(tez::iXml& _element, const iRecordFinder& _db)
{
    using gamedb::read;
    gamedb::readText(_element, "Id", mId);
    tez::Int difficulty = 1;
    read(_element, "Dificulty", difficulty);
    // The data counts from 1, so 3 is stored as 2.
    mDifficulty = difficulty - 1;
    read(_element, "Exp", mExp);
    read(_element, "StageWaitTime", mStageWaitTime);
    read(_element, "Speed", mSpeed);
    read(_element, "RotSpeed", mRotSpeed);
    read(_element, "IsCelebrity", mIsCelebrity);
    read(_element, "TipAmount", mTipAmount);
    mTipAmount *= 0.01f;
    gamedb::readText(_element, "Geometry", mGeometry);
    read(_element, "MoodBonus", mMoodBonus);

    mLevelWeights.assign(_db.getLevelCount(), 0.0f);
    for (size_t level = 0; level < mLevelWeights.size(); ++level)
    {
        tez::Float percent = 0.0f;
        read(_element, "lvl" + std::to_string(level), percent);
        // "lvl0" fills slot 0; 25 percent becomes 0.25.
        mLevelWeights[level] = percent * 0.01f;
    }

    if (tez::iXml* wishes = gamedb::child(_element, "WishList"))
    {
        // Sized first so that each wish keeps its child's position, even beside an unknown name.
        mWishes.assign(wishes->getChildCount(), nullptr);
        gamedb::forEachChild(*wishes, [&](tez::iXml& _entry, tez::UInt _index) {
            tez::String name;
            gamedb::readText(_entry, "name", name);
            mWishes[_index] = _db.findWish(name);
        });
    }

    if (tez::iXml* ratings = gamedb::child(_element, "MoodRatingList"))
        gamedb::forEachChild(*ratings, [&](tez::iXml& _entry, tez::UInt) {
            tez::String mood;
            gamedb::readText(_entry, "Id", mood);
            tez::Int score = 0;
            read(_entry, "score", score);
            // A mood listed twice keeps its last score.
            mMoodRatings[mood] = score;
        });

    gamedb::readText(_element, "GroupName", mGroupName);
}
