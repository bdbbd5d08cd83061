// A test aid, never a game feature: it exists only when a test hires staff
// (TEZ_TEST_HIRE) or watches the café's day (TEZ_TEST_WATCH_DAY), both read
// by the program's entry point. A root view that
// every frame tells the log where the café's staff on the scene stand, each
// time one comes to stand on another cell or starts to idle:
// "Test aid: staff '<record Id>' on <column> <row> at <x> <y>" (" idle"
// added while it idles), the point in pixels of the game window where it
// can be pressed. The first time it tells, it also names a free cell three
// rows in front of the member's home cell where a test may put it down, and
// where it would be pressed standing there:
// "Test aid: staff '<record Id>' drop cell <column> <row> at <x> <y>".
// With the places shown (TEZ_TEST_SHOW_PLACES), each such line is followed
// by where the member is seen (cDrawnPlaces), for a test's click:
// "Test aid: staff '<record Id>' stands at <x> <y>" or "... stands out of
// sight".
// Each payday it tells the money left after it and how many salaries fly
// off the player's hand: "Test aid: staff '<record Id>' payday, money <m>,
// salaries flying <n>".
#pragma once

#include "ui/views/uiView.h"

#include <map>

class cGamePersonal;
struct sPoleCell;

class cStaffWatchAid : public tez::cView
{
public:
    // With _showsPlaces, where a member is seen follows each place told.
    explicit cStaffWatchAid(tez::Bool _showsPlaces);

    void process() override;

protected:
    ~cStaffWatchAid() override = default;

private:
    struct sSeen
    {
        const sPoleCell* mCell = nullptr;
        tez::Bool mIdle = false;
        tez::Float mSalaryTimer = 0.0f;
    };
    void logDropCell(cGamePersonal& _member) const;
    void logPayday(const cGamePersonal& _member) const;

    tez::Bool mShowsPlaces;
    std::map<const cGamePersonal*, sSeen> mSeen;
};
