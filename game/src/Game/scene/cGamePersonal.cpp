#include "Game/scene/cGamePersonal.h"

#include "Game/sPersonalConfig.h"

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
    setVisible(true, true);
    setEnabled(true, true);
    selectTarget(false);
}

void cGamePersonal::selectTarget(tez::Bool _waitCell)
{
    if (!mConfig)
        return;
    mTargetCell.mX = _waitCell ? mConfig->mPreferWaitCellX : mConfig->mPreferCellX;
    mTargetCell.mY = _waitCell ? mConfig->mPreferWaitCellY : mConfig->mPreferCellY;
}

void cGamePersonal::cancelJob()
{
    mHasJob = false;
}
