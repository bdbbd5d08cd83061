/*
 * Reads one staff level's coefficients, prices and bonuses, then resolves its prize recipes by
 * name through the record finder. The recipes are held as bare pointers, so the finder's records
 * must outlive this one and the recipes must be loaded first.
 */
#include "Data/sPersonalLevelConfig.h"

#include "Data/gameDbXml.h"
#include "Data/iRecordFinder.h"

void sPersonalLevelConfig::loadXML(tez::iXml& _element, const iRecordFinder& _db)
{
    using gamedb::read;
    read(_element, "SpeedCoef", mSpeedCoef);
    read(_element, "RotSpeedCoef", mRotSpeedCoef);
    read(_element, "CleanCoef", mCleanCoef);
    read(_element, "UnlockPrice", mUnlockPrice);
    read(_element, "TeachExp", mTeachExp);
    read(_element, "TeachPrice", mTeachPrice);
    read(_element, "HirePrice", mHirePrice);
    read(_element, "QuestCreate", mQuestCreate);
    read(_element, "QuestDeliver", mQuestDeliver);
    read(_element, "QuestEarn", mQuestEarn);
    read(_element, "MoodBonus", mMoodBonus);
    read(_element, "Pay", mPay);
    if (tez::iXml* prizes = gamedb::child(_element, "RecipePrize"))
    {
        // Sized before the loop because the lambda writes by index. Three prizes whose second name
        // is unknown give recipe, null, recipe: positions match the data, and readers must test
        // for null.
        mRecipePrizes.assign(prizes->getChildCount(), nullptr);
        gamedb::forEachChild(*prizes, [&](tez::iXml& _prize, tez::UInt _index) {
            tez::String name;
            gamedb::readText(_prize, "recipe", name);
            mRecipePrizes[_index] = _db.findRecipe(name);
        });
    }
}
