// A café visit for tests that make the café's parts by hand: seatStanding
// seats whatever part of the engine and of the café stands now (each one's
// access point; a face of the café through the class of the café's layers
// that implements it, such as iCafe through cGameProfile; the HUD's panel
// host, buttons, counters and flexible-layout registry as the standing
// widget kit answers for them) and unseats what
// it seated once that has gone. A fixture calls it once it has made its
// parts and again whenever it has made or taken down one, before anything
// that was made in the visit asks for it. A part no access point reaches
// (a fake, the screens' views, phone dialog and tutorial HUD, the table
// hand-over, the comics player, the visitor hooks, the saved music volume,
// the award counter) is seated by the test that makes it (seat, or a
// tCafeVisitSeat beside it), and seatStanding leaves it seated. Every face
// nothing real answers for is answered by the café's quiet stand-in
// (cQuietCafeParts); a concrete part the test has not made stays unseated,
// and asking for it with get raises the visit's wiring fault. The actors waiting for
// the actor manager's deferred destruction go before the visit does.
#pragma once

#include "Base/cGlobalShadow.h"
#include "Base/cWidgetKit.h"
#include "Base/iPanelHost.h"
#include "Data/cGameDb.h"
#include "Data/cPriceDiscounter.h"
#include "Game/cCafeVisit.h"
#include "Game/cGameProfile.h"
#include "Game/cPersonalTaskManager.h"
#include "Game/cQuestManager.h"
#include "Game/cRandomCafeGenerator.h"
#include "Game/cTutorial.h"
#include "Game/cQuietCafeParts.h"
#include "Game/scene/cActionPointMap.h"
#include "Game/scene/cCourierManager.h"
#include "Game/scene/cGamePole.h"
#include "Game/scene/cOrderModels.h"
#include "Game/scene/cVisitorQueue.h"
#include "Game/scene/logic/cActorTaskManager.h"
#include "Game/ui/cGameHand.h"
#include "Game/ui/cGrid.h"
#include "Game/ui/cOficiantTableList.h"
#include "resources/tezResourceManager.h"
#include "scene/sceneActorManager.h"
#include "scene/sceneHost.h"
#include "sound/tezSoundManager.h"
#include "ui/input/uiInputManager.h"
#include "utils/tezStringManager.h"
#include "utils/tezTime.h"
#include "core/tezProfile.h"

#include <map>
#include <typeindex>
#include <typeinfo>

namespace tez::test
{
    class cTestCafeVisit : public cCafeVisit
    {
    public:
        cTestCafeVisit()
        {
            mQuietParts.seatIn(*this);
            seatStanding();
        }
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
            follow<iCafe, cGameProfile>();
            follow<cGamePole>();
            follow<cActionPointMap>();
            follow<iDevicePoints, cActionPointMap>();
            follow<cVisitorQueue>();
            follow<cOrderModels>();
            follow<cCourierManager>();
            follow<iActorTasks, cActorTaskManager>();
            follow<cPersonalTaskManager>();
            follow<iQuestEvents, cQuestManager>();
            follow<cRandomCafeGenerator>();
            follow<cTutorial>();
            follow<iTutorialGate, cTutorial>();
            followKit<iPanelHost>();
            followKit<iHudButtonHost>();
            followKit<iFlexibleUiRegistry>();
            followKit<iMoneyCounter>();
            followKit<iLevelCounter>();
            follow<cGlobalShadow>();
            follow<cWidgetKit>();
            follow<cGameHand>();
            follow<iPlayerHand, cGameHand>();
            follow<iServingTableList, cOficiantTableList>();
            follow<cGrid>();
        }

    private:
        // The visit's part of kind tPart is the tStanding that stands now;
        // none standing, the one this seated last is unseated.
        template <typename tPart, typename tStanding = tPart>
        void follow()
        {
            const void*& followed = mFollowed[typeid(tPart)];
            if (tStanding* standing = tez::cSingleton<tStanding>::getInstance())
            {
                tPart& part = *standing;
                seat(part);
                followed = &part;
            }
            else if (followed)
            {
                unseat(*static_cast<const tPart*>(followed));
                followed = nullptr;
            }
        }

        // The visit's face of kind tFace is the one the widget kit standing
        // now answers with; no kit standing, the one this seated last is
        // unseated.
        template <typename tFace>
        void followKit()
        {
            const void*& followed = mFollowed[typeid(tFace)];
            if (const cWidgetKit* kit = cWidgetKit::getInstance())
            {
                tFace& face = kit->get<tFace>();
                seat(face);
                followed = &face;
            }
            else if (followed)
            {
                unseat(*static_cast<const tFace*>(followed));
                followed = nullptr;
            }
        }

        cQuietCafeParts mQuietParts;
        // What follow seated last, by kind of part.
        std::map<std::type_index, const void*> mFollowed;
    };
}
