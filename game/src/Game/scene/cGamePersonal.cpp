#include "Game/scene/cGamePersonal.h"

#include "Data/iArch.h"
#include "Data/sPersonalConfig.h"
#include "Game/scene/cellArchive.h"
#include "Game/scene/iCafe.h"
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

void cGamePersonal::serialize(iArch& _arch)
{
    try
    {
        iCafe* cafe = iCafe::getInstance();
        bool unlocked = mUnlocked;
        bool onScene = cafe && mConfig && cafe->hasPersonal(mConfig->mId);
        sCellPoint cell = cellPointOf(getCellPos());
        _arch << unlocked << onScene;
        serializeCell(_arch, cell);
        if (!_arch.isReading() || _arch.hasFailed())
            return;
        mUnlocked = unlocked;
        setCellPos(cell.mX, cell.mY);
        if (onScene && cafe && mConfig)
            cafe->addPersonalToScene(mConfig->mId);
    }
    catch (...)
    {
        tez::rethrowTraced("cGamePersonal::serialize");
    }
}
