// A staff member of the café: a barista, waiter, courier or musician. The
// café creates one for every staff record and puts the hired ones on the
// scene; each keeps its record, its level, whether it is unlocked, and where
// it works.
#pragma once

#include "Data/sCellPoint.h"
#include "Game/scene/cGamePersonage.h"

class iArch;
struct sPersonalConfig;
struct sPersonalLevelConfig;

class cGamePersonal : public cGamePersonage
{
public:
    explicit cGamePersonal(const tez::String& _name);

    const sPersonalConfig* getConfig() const { return mConfig; }
    void setConfig(const sPersonalConfig* _config) { mConfig = _config; }
    // The member's level (saved with the café by its Id), and the level it
    // had when it was hired.
    const sPersonalLevelConfig* getLevelConfig() const { return mLevelConfig; }
    void setLevelConfig(const sPersonalLevelConfig* _level) { mLevelConfig = _level; }
    const sPersonalLevelConfig* getHiredLevelConfig() const { return mHiredLevelConfig; }
    void setHiredLevelConfig(const sPersonalLevelConfig* _level) { mHiredLevelConfig = _level; }

    tez::Bool isUnlocked() const { return mUnlocked; }
    void setUnlocked(tez::Bool _unlocked) { mUnlocked = _unlocked; }

    // Run when the member is taken off the scene; nothing here.
    virtual void onRemovedFromScene();
    // The member leaves the café: its job is dropped and it is hidden.
    virtual void goHome();
    // The member is back: one that was away comes in through the entrance,
    // shown and enabled, and walks to its working place ("move_to"), where
    // it idles. Called every frame until the member stands at its place.
    virtual void comeBack();
    // Whether the member steps aside for another one standing close by.
    virtual tez::Bool isGiveWay() const { return mGiveWay; }
    virtual void setGiveWay(tez::Bool _giveWay) { mGiveWay = _giveWay; }
    // Chooses where to work: the preferred cell, or with _waitCell the cell
    // where the member waits for work.
    virtual void selectTarget(tez::Bool _waitCell);
    const sCellPoint& getWorkCell() const { return mWorkCell; }

    // Drops the current job.
    void cancelJob();
    tez::Bool hasJob() const { return mHasJob; }

    // The member's section of the café save (the café writes its record and
    // level before it): the walking character's section (cell, task, walk),
    // then unlocked and on the scene (Bool each). Reading puts a member that
    // was on the scene back there.
    void serialize(iArch& _arch) override;

protected:
    ~cGamePersonal() override;

    void setHasJob(tez::Bool _hasJob) { mHasJob = _hasJob; }

private:
    const sPersonalConfig* mConfig = nullptr;
    const sPersonalLevelConfig* mLevelConfig = nullptr;
    const sPersonalLevelConfig* mHiredLevelConfig = nullptr;
    tez::Bool mUnlocked = false;
    tez::Bool mGiveWay = false;
    tez::Bool mHasJob = false;
    sCellPoint mWorkCell;
};
