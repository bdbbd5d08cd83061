// The staff member in the café save and in the player's profile.
#include "Game/scene/cGamePersonal.h"

#include "Data/iArch.h"
#include "Data/sPersonalConfig.h"
#include "Data/sPersonalLevelConfig.h"
#include "Game/cCafeVisit.h"
#include "Game/scene/iCafe.h"
#include "core/tezProfile.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"

namespace
{
    // The id saved for a level; 0 while the member has none.
    uint32_t idOf(const sPersonalLevelConfig* _level)
    {
        // Level 0 has the same id, so the save does not tell it from no level: on loading, 0 is
        // looked up as level 0.
        return _level ? _level->mId : 0;
    }
}

// One method both writes and reads. The members are copied into locals, the archive writes or
// overwrites these, and only a successful read copies them back. The order of the fields is the
// save format, so moving, adding or removing one makes existing saves read wrongly.
void cGamePersonal::serialize(iArch& _arch)
{
    try
    {
        cGamePersonage::serialize(_arch);
        iCafe& cafe = visit().get<iCafe>();
        uint32_t progress = mLevelUpProgress;
        bool ready = mLevelUpReady;
        bool unlocked = mUnlocked;
        uint32_t level = idOf(mLevel);
        uint32_t oldLevel = idOf(mOldLevel);
        int32_t shopLevel = mShopLevel;
        // An order index of -1 is stored as 4294967295 and becomes -1 again when it is cast back
        // after reading.
        uint32_t orderIndex = uint32_t(mOrderIndex);
        int32_t salary = mSalary;
        bool visible = isVisible();
        bool onScene = mConfig && cafe.hasPersonal(mConfig->mId);
        _arch << progress << ready << unlocked << level << oldLevel << shopLevel << orderIndex << salary << visible
              << onScene;
        // After a failed read the locals cannot be relied on, so the member's own fields keep
        // their former values.
        if (!_arch.isReading() || _arch.hasFailed())
            return;
        mLevelUpProgress = progress;
        mLevelUpReady = ready;
        mUnlocked = unlocked;
        mShopLevel = shopLevel;
        mOrderIndex = tez::Int(orderIndex);
        mSalary = salary;
        // Runs after the shop level and the salary are both in place, as it corrects the two of
        // them.
        checkPay();
        // The saved visibility is applied only to a member that was on the scene; for others it is
        // read and ignored.
        if (onScene && mConfig)
        {
            cafe.addPersonalToScene(mConfig->mId);
            setVisible(visible, true);
        }
        // Goes through the database by id, so a level that no longer exists becomes level 0
        // instead of a null record.
        setLevelConfig(level);
        setOldLevelConfig(oldLevel);
    }
    catch (...)
    {
        tez::rethrowTraced("cGamePersonal::serialize");
    }
}

// Writes the fields under keys that begin with _prefix, so each member needs a prefix of its own.
// Without a profile only the base class part runs.
void cGamePersonal::saveToProfile(const tez::String& _prefix)
{
    try
    {
        cGamePersonage::saveToProfile(_prefix);
        tez::cProfile* profile = visit().askAfter<tez::cProfile>();
        if (!profile)
            return;
        // A member without a configuration is saved with an empty id.
        profile->setString(_prefix + ".configId", mConfig ? mConfig->mId : tez::String());
        profile->setUInt(_prefix + ".level", idOf(mLevel));
        profile->setUInt(_prefix + ".levelUpProgress", mLevelUpProgress);
        profile->setBool(_prefix + ".levelUpReady", mLevelUpReady);
        profile->setBool(_prefix + ".unlocked", mUnlocked);
        profile->setUInt(_prefix + ".oldLevel", idOf(mOldLevel));
        profile->setInt(_prefix + ".shopLevel", mShopLevel);
        profile->setUInt(_prefix + ".orderIndex", tez::UInt(mOrderIndex));
        profile->setInt(_prefix + ".salary", mSalary);
        profile->setBool(_prefix + ".isVisible", isVisible());
    }
    catch (...)
    {
        tez::rethrowTraced("cGamePersonal::saveToProfile");
    }
}

// Reads the keys under the same prefix that saveToProfile wrote. mConfig must be set beforehand,
// because the old level, the salary check and the return to the scene all depend on it.
void cGamePersonal::loadFromProfile(const tez::String& _prefix)
{
    try
    {
        cGamePersonage::loadFromProfile(_prefix);
        tez::cProfile* profile = visit().askAfter<tez::cProfile>();
        if (!profile)
            return;
        mLevelUpProgress = profile->getUInt(_prefix + ".levelUpProgress");
        mLevelUpReady = profile->getBool(_prefix + ".levelUpReady");
        mUnlocked = profile->getBool(_prefix + ".unlocked");
        setOldLevelConfig(profile->getUInt(_prefix + ".oldLevel"));
        mShopLevel = profile->getInt(_prefix + ".shopLevel");
        // Undoes the unsigned cast made when saving, so that -1 comes back as -1.
        mOrderIndex = tez::Int(profile->getUInt(_prefix + ".orderIndex"));
        mSalary = profile->getInt(_prefix + ".salary");
        checkPay();
        // Visibility alone decides here whether the member returns to the scene; the profile has
        // no separate flag for that, as serialize has.
        if (profile->getBool(_prefix + ".isVisible"))
            if (mConfig)
                visit().get<iCafe>().addPersonalToScene(mConfig->mId);
    }
    catch (...)
    {
        tez::rethrowTraced("cGamePersonal::loadFromProfile");
    }
}
