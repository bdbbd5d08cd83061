// The visit's stand-ins: one do-nothing part for every face of the café that
// is there only part of the time (made late, as the café itself or the
// serving-table list on its first opening; only in some modes, as the
// visitor hooks; or not at all in a menu or a test). Its owner keeps it as
// long as the visit and seats it with seatIn, once: then the visit answers
// each face with the quiet part whenever no real one is seated.
#pragma once

#include "Game/cCafeVisit.h"
#include "Game/cQuietActorTasks.h"
#include "Game/cQuietAwardCounter.h"
#include "Game/cQuietCafe.h"
#include "Game/cQuietCafeViews.h"
#include "Game/cQuietComicsPlayer.h"
#include "Game/cQuietPhoneDialog.h"
#include "Game/cQuietPlayerHand.h"
#include "Game/cQuietQuestEvents.h"
#include "Game/cQuietSavedMusicVolume.h"
#include "Game/cQuietServingTableList.h"
#include "Game/cQuietTableHandOver.h"
#include "Game/cQuietTutorialGate.h"
#include "Game/cQuietTutorialHud.h"
#include "Game/cQuietVisitorHooks.h"

class cQuietCafeParts
{
public:
    // Every quiet part stands in for its face in _visit.
    void seatIn(cCafeVisit& _visit)
    {
        _visit.standIn<iActorTasks>(mActorTasks);
        _visit.standIn<iAwardCounter>(mAwards);
        _visit.standIn<iCafe>(mCafe);
        _visit.standIn<iCafeViews>(mViews);
        _visit.standIn<iComicsPlayer>(mComics);
        _visit.standIn<iPhoneDialog>(mPhoneDialog);
        _visit.standIn<iPlayerHand>(mHand);
        _visit.standIn<iQuestEvents>(mQuests);
        _visit.standIn<iSavedMusicVolume>(mMusicVolume);
        _visit.standIn<iServingTableList>(mTableList);
        _visit.standIn<iTableHandOver>(mHandOver);
        _visit.standIn<iTutorialGate>(mTutorialGate);
        _visit.standIn<iTutorialHud>(mTutorialHud);
        _visit.standIn<iVisitorHooks>(mHooks);
    }

private:
    cQuietActorTasks mActorTasks;
    cQuietAwardCounter mAwards;
    cQuietCafe mCafe;
    cQuietCafeViews mViews;
    cQuietComicsPlayer mComics;
    cQuietPhoneDialog mPhoneDialog;
    cQuietPlayerHand mHand;
    cQuietQuestEvents mQuests;
    cQuietSavedMusicVolume mMusicVolume;
    cQuietServingTableList mTableList;
    cQuietTableHandOver mHandOver;
    cQuietTutorialGate mTutorialGate;
    cQuietTutorialHud mTutorialHud;
    cQuietVisitorHooks mHooks;
};
