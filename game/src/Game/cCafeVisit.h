// What one café visit hands the café, its actors and the widgets it makes:
// the parts of the visit and of the engine they work with. Whoever the visit
// makes is handed the visit and asks it for a part (get), never a global; an
// actor keeps the visit it was made in, and a copy the visit of its original.
//
// The visit seats each part once it has made it (seat) and takes it back
// before the part goes (unseat), so that a part is never asked for after it
// has gone. Collaborators are never optional: asking for a part that is not
// seated is a wiring fault, raised as Ogre's item-not-found error naming the
// part. A face of the café that is there only part of the time (made late,
// or only in some modes) gets a stand-in (standIn): a do-nothing part (the
// cQuiet classes) the visit answers with while no real one is seated. The few
// concrete parts that are absent part of the time by design are asked
// after (askAfter) where they may be missing.
#pragma once

#include <tuple>
#include <type_traits>
#include <typeinfo>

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
class cWidgetKit;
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

    // The seated part of type tPart (one of tParts below); without one, its
    // stand-in. Neither seated: raises the wiring fault.
    template <typename tPart>
    tPart& get() const
    {
        if (tPart* seated = std::get<tPart*>(mParts))
            return *seated;
        if (tPart* standIn = std::get<tPart*>(mStandIns))
            return *standIn;
        raiseUnseated(typeid(tPart*));
    }

    // _part is the visit's part of type tPart from now on.
    template <typename tPart>
    void seat(tPart& _part)
    {
        std::get<tPart*>(mParts) = &_part;
    }

    // _part goes: the visit answers with the stand-in of its type again (or
    // has none), unless another part has been seated since.
    template <typename tPart>
    void unseat(const tPart& _part)
    {
        tPart*& seated = std::get<tPart*>(mParts);
        if (seated == &_part)
            seated = nullptr;
    }

    // The part of type tPart, or null while none is seated: only for the
    // concrete parts that are absent part of the time by design and have no
    // stand-in (isAskedAfter). The floor goes before the last devices made
    // on it; the placement grid is made after the café it draws over; the
    // wall clock is a device the café may lack; the random café's generator
    // runs only in that mode; the tutorial and the modal shadow belong to
    // the screens and the resource service to the window, and a café may run
    // without them (a tool, a test). The database, the quest catalogue, the
    // staff's tasks, the order models, the discounter, the sound service,
    // the string table, the player's profile and the panel host are still
    // asked after where the café's tests run without them; each moves to
    // get once the tests' worlds make it. Every other part is asked for with
    // get.
    template <typename tPart>
    tPart* askAfter() const
    {
        static_assert(isAskedAfter<tPart>(), "this part is never optional: ask for it with get");
        return std::get<tPart*>(mParts);
    }

    // _quiet answers for tPart whenever no part of that type is seated,
    // for as long as the visit lives (its owner keeps _quiet that long).
    template <typename tPart>
    void standIn(tPart& _quiet)
    {
        std::get<tPart*>(mStandIns) = &_quiet;
    }

private:
    // Whether askAfter answers for tPart.
    template <typename tPart>
    static constexpr bool isAskedAfter()
    {
        return std::is_same_v<tPart, cGamePole> || std::is_same_v<tPart, cGrid> || std::is_same_v<tPart, cTutorial> ||
               std::is_same_v<tPart, cGlobalShadow> || std::is_same_v<tPart, tez::iResourceManager> ||
               std::is_same_v<tPart, cClock> || std::is_same_v<tPart, cGameDb> || std::is_same_v<tPart, cQuestManager> ||
               std::is_same_v<tPart, cPersonalTaskManager> || std::is_same_v<tPart, cOrderModels> ||
               std::is_same_v<tPart, cPriceDiscounter> || std::is_same_v<tPart, tez::iSoundManager> ||
               std::is_same_v<tPart, tez::cProfile> || std::is_same_v<tPart, iPanelHost> ||
               std::is_same_v<tPart, cRandomCafeGenerator> || std::is_same_v<tPart, tez::iStringManager>;
    }

    // The wiring fault: the part _part points to was asked for unseated.
    [[noreturn]] static void raiseUnseated(const std::type_info& _part);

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
        // The HUD, its counters, the views over the café and the kit its
        // widgets are made with.
        iCafeViews*, iPanelHost*, iHudButtonHost*, iFlexibleUiRegistry*, iMoneyCounter*, iLevelCounter*,
        iAwardCounter*, cGlobalShadow*, cWidgetKit*,
        // The player's hand, the serving list and the layout grid.
        cGameHand*, iPlayerHand*, iServingTableList*, iTableHandOver*, iPhoneDialog*, cGrid*>
        tParts;

    tParts mParts{};
    tParts mStandIns{};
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
