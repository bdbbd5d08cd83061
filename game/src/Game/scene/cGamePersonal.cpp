#include "Game/scene/cGamePersonal.h"

#include "Data/iArch.h"
#include "Data/sPersonalConfig.h"
#include "Game/cafeActors.h"
#include "Game/scene/cGamePole.h"
#include "Game/scene/iCafe.h"
#include "Game/scene/servingStaff.h"
#include "utils/tezCallStack.h"

cGamePersonal::cGamePersonal(const tez::String& _name) : cGamePersonage(_name)
{
}

cGamePersonal::~cGamePersonal() = default;

void cGamePersonal::onRemovedFromScene()
{
}

void cGamePersonal::goHome()
{
    cancelJob();
    setVisible(false, true);
    setEnabled(false, true);
}

void cGamePersonal::comeBack()
{
    try
    {
        const cGamePole* pole = cGamePole::getInstance();
        if (!isVisible())
        {
            if (pole)
                setCellPos(pole->getEnterPoint().mX, pole->getEnterPoint().mY);
            setVisible(true, true);
            setEnabled(true, true);
        }
        selectTarget(false);
        const sPoleCell* place = pole ? pole->getCell(mWorkCell.mX, mWorkCell.mY) : nullptr;
        if (!place)
            return;
        if (getCellPos() == place)
        {
            // Arrived: the walk gives way to an idle.
            tez::String idle;
            if (!isTaskActive() && isPlayingMoveAnimation() && getRandomIdleAnimation(idle))
                playAnimation(idle, true, -1.0f);
            return;
        }
        if (isTaskActive() && cGameActor::getTargetCell() == place)
            return;
        setTargetCell(place);
        cafeActors::runTask("move_to", this);
    }
    catch (...)
    {
        tez::rethrowTraced("cGamePersonal::comeBack");
    }
}

void cGamePersonal::selectTarget(tez::Bool _waitCell)
{
    if (!mConfig)
        return;
    mWorkCell.mX = _waitCell ? mConfig->mPreferWaitCellX : mConfig->mPreferCellX;
    mWorkCell.mY = _waitCell ? mConfig->mPreferWaitCellY : mConfig->mPreferCellY;
}

void cGamePersonal::cancelJob()
{
    mHasJob = false;
}

void cGamePersonal::serialize(iArch& _arch)
{
    try
    {
        iCafe* cafe = iCafe::getInstance();
        bool unlocked = mUnlocked;
        bool onScene = cafe && mConfig && cafe->hasPersonal(mConfig->mId);
        cGamePersonage::serialize(_arch);
        _arch << unlocked << onScene;
        if (!_arch.isReading() || _arch.hasFailed())
            return;
        mUnlocked = unlocked;
        if (onScene && cafe && mConfig)
            cafe->addPersonalToScene(mConfig->mId);
    }
    catch (...)
    {
        tez::rethrowTraced("cGamePersonal::serialize");
    }
}

void cancelStaffJob(cGamePersonal& _staff)
{
    _staff.cancelJob();
}
