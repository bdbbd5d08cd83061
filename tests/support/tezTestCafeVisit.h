// A café visit for tests that make the café's parts by hand: seatStanding
// seats whatever part of the engine and of the café stands now (each one's
// access point) and unseats the kinds none stands of. A fixture calls it once
// it has made its parts and again whenever it has made or taken down one,
// before anything that was made in the visit asks for it. The actors waiting
// for the actor manager's deferred destruction go before the visit does.
#pragma once

#include "Base/cGlobalShadow.h"
#include "Base/iFlexibleUiRegistry.h"
#include "Base/iHudButtonHost.h"
#include "Base/iLevelCounter.h"
#include "Base/iMoneyCounter.h"
#include "Base/iPanelHost.h"
#include "Base/iTutorialGate.h"
#include "Data/cGameDb.h"
#include "Data/cPriceDiscounter.h"
#include "Game/cCafeVisit.h"
#include "Game/cPersonalTaskManager.h"
#include "Game/cQuestManager.h"
#include "Game/cRandomCafeGenerator.h"
#include "Game/cTutorial.h"
#include "Game/iAwardCounter.h"
#include "Game/iComicsPlayer.h"
#include "Game/iQuestEvents.h"
#include "Game/iSavedMusicVolume.h"
#include "Game/iTutorialHud.h"
#include "Game/scene/cActionPointMap.h"
#include "Game/scene/cCourierManager.h"
#include "Game/scene/cGamePole.h"
#include "Game/scene/cOrderModels.h"
#include "Game/scene/cVisitorQueue.h"
#include "Game/scene/iCafe.h"
#include "Game/scene/iCafeViews.h"
#include "Game/scene/iDevicePoints.h"
#include "Game/scene/iPhoneDialog.h"
#include "Game/scene/iPlayerHand.h"
#include "Game/scene/iServingTableList.h"
#include "Game/scene/iTableHandOver.h"
#include "Game/scene/iVisitorHooks.h"
#include "Game/scene/logic/iActorTasks.h"
#include "Game/ui/cGameHand.h"
#include "Game/ui/cGrid.h"
#include "resources/tezResourceManager.h"
#include "scene/sceneActorManager.h"
#include "scene/sceneHost.h"
#include "sound/tezSoundManager.h"
#include "ui/input/uiInputManager.h"
#include "utils/tezStringManager.h"
#include "utils/tezTime.h"
#include "core/tezProfile.h"

namespace tez::test
{
    class cTestCafeVisit : public cCafeVisit
    {
    public:
        cTestCafeVisit() { seatStanding(); }
        ~cTestCafeVisit()
        {
            if (tez::cActorManager* actors = tez::cActorManager::getInstance())
                actors->processDestroyQueue();
        }

        void seatStanding()
        {
            follow<tez::iTime>();
            follow<tez::iSoundManager>();
            follow<tez::cActorManager>();
            follow<tez::cProfile>();
            follow<tez::iResourceManager>();
            follow<tez::iSceneHost>();
            follow<tez::cInputManagerUI>();
            follow<tez::iStringManager>();
            follow<cGameDb>();
            follow<cQuestManager>();
            follow<cPriceDiscounter>();
            follow<iCafe>();
            follow<cGamePole>();
            follow<cActionPointMap>();
            follow<iDevicePoints>();
            follow<cVisitorQueue>();
            follow<cOrderModels>();
            follow<cCourierManager>();
            follow<iActorTasks>();
            follow<cPersonalTaskManager>();
            follow<iVisitorHooks>();
            follow<iQuestEvents>();
            follow<iSavedMusicVolume>();
            follow<iComicsPlayer>();
            follow<cRandomCafeGenerator>();
            follow<cTutorial>();
            follow<iTutorialHud>();
            follow<iTutorialGate>();
            follow<iCafeViews>();
            follow<iPanelHost>();
            follow<iHudButtonHost>();
            follow<iFlexibleUiRegistry>();
            follow<iMoneyCounter>();
            follow<iLevelCounter>();
            follow<iAwardCounter>();
            follow<cGlobalShadow>();
            follow<cGameHand>();
            follow<iPlayerHand>();
            follow<iServingTableList>();
            follow<iTableHandOver>();
            follow<iPhoneDialog>();
            follow<cGrid>();
        }

    private:
        template <typename tPart>
        void follow()
        {
            if (tPart* standing = tez::cSingleton<tPart>::getInstance())
                seat(*standing);
            else if (tPart* seated = get<tPart>())
                unseat(*seated);
        }
    };
}
