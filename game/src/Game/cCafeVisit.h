// What one café visit hands the café, its actors and the widgets it makes:
// the parts of the visit and of the engine they work with. Whoever the visit
// makes is handed the visit and asks it for a part (get), never a global; an
// actor keeps the visit it was made in, and a copy the visit of its original.
//
// The visit seats each part once it has made it (seat) and takes it back
// before the part goes (unseat), so that a part is never asked for after it
// has gone. A part that is not seated (not made yet, or left out by a test)
// is null.
#pragma once

#include <tuple>

namespace tez
{
    class cActorManager;
    class cInputManagerUI;
    class cProfile;
    class iResourceManager;
    class iSceneHost;
    class iSoundManager;
    class iStringManager;
    class iTime;
}

class cActionPointMap;
class cClock;
class cCourierManager;
class cGameDb;
class cGameHand;
class cGamePole;
class cGlobalShadow;
class cGrid;
class cOrderModels;
class cPersonalTaskManager;
class cPriceDiscounter;
class cQuestManager;
class cRandomCafeGenerator;
class cTutorial;
class cVisitorQueue;
class iActorTasks;
class iAwardCounter;
class iCafe;
class iCafeViews;
class iComicsPlayer;
class iDevicePoints;
class iFlexibleUiRegistry;
class iHudButtonHost;
class iLevelCounter;
class iMoneyCounter;
class iPanelHost;
class iPhoneDialog;
class iPlayerHand;
class iQuestEvents;
class iSavedMusicVolume;
class iServingTableList;
class iTableHandOver;
class iTutorialGate;
class iTutorialHud;
class iVisitorHooks;

class cCafeVisit
{
public:
    cCafeVisit() = default;
    cCafeVisit(const cCafeVisit&) = delete;
    cCafeVisit& operator=(const cCafeVisit&) = delete;

    // The seated part of type tPart (one of tParts below), or null.
    template <typename tPart>
    tPart* get() const
    {
        return std::get<tPart*>(mParts);
    }

    // _part is the visit's part of type tPart from now on.
    template <typename tPart>
    void seat(tPart& _part)
    {
        std::get<tPart*>(mParts) = &_part;
    }

    // _part goes: the visit has no part of its type any more, unless another
    // one has been seated since.
    template <typename tPart>
    void unseat(const tPart& _part)
    {
        tPart*& seated = std::get<tPart*>(mParts);
        if (seated == &_part)
            seated = nullptr;
    }

private:
    // Every kind of part a visit may seat.
    typedef std::tuple<
        // The engine's.
        tez::iTime*, tez::iSoundManager*, tez::cActorManager*, tez::cProfile*, tez::iResourceManager*,
        tez::iSceneHost*, tez::cInputManagerUI*, tez::iStringManager*,
        // The game's, beside the visit: the database and the quest catalogue.
        cGameDb*, cQuestManager*, cPriceDiscounter*,
        // The café and its floor.
        iCafe*, cGamePole*, cActionPointMap*, iDevicePoints*, cVisitorQueue*, cOrderModels*, cCourierManager*,
        cClock*, iActorTasks*, cPersonalTaskManager*, iVisitorHooks*, iQuestEvents*, iSavedMusicVolume*, iComicsPlayer*,
        cRandomCafeGenerator*,
        // The tutorial.
        cTutorial*, iTutorialHud*, iTutorialGate*,
        // The HUD, its counters and the views over the café.
        iCafeViews*, iPanelHost*, iHudButtonHost*, iFlexibleUiRegistry*, iMoneyCounter*, iLevelCounter*,
        iAwardCounter*, cGlobalShadow*,
        // The player's hand, the serving list and the layout grid.
        cGameHand*, iPlayerHand*, iServingTableList*, iTableHandOver*, iPhoneDialog*, cGrid*>
        tParts;

    tParts mParts{};
};

// Keeps one part seated in a visit for as long as the holder lives: declared
// after the part's owner, it unseats the part just before the part goes.
template <typename tPart>
class tCafeVisitSeat
{
public:
    tCafeVisitSeat() = default;
    // Seats _part in _visit at once (take).
    tCafeVisitSeat(cCafeVisit& _visit, tPart& _part) { take(_visit, _part); }
    tCafeVisitSeat(const tCafeVisitSeat&) = delete;
    tCafeVisitSeat& operator=(const tCafeVisitSeat&) = delete;
    ~tCafeVisitSeat() { release(); }

    // Seats _part in _visit, after unseating the part held before.
    void take(cCafeVisit& _visit, tPart& _part)
    {
        release();
        _visit.seat(_part);
        mVisit = &_visit;
        mPart = &_part;
    }

    void release()
    {
        if (mVisit)
            mVisit->unseat(*mPart);
        mVisit = nullptr;
        mPart = nullptr;
    }

private:
    cCafeVisit* mVisit = nullptr;
    tPart* mPart = nullptr;
};
