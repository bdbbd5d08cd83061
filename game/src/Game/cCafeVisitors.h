// The running café's visitors: those in the café in the order they came
// in, filed by where they stand (cVisitorIndex), the recipe chosen last for
// each kind, and two counters saved with the café: the times a seated
// visitor got up, and the arrivals while the caramel syrup stands. The list
// only points to the actors: the café scene owns them, and the builder
// (cCafeBuilder) makes them and takes them out.
#pragma once

#include "Game/cVisitorIndex.h"
#include "utils/tezTypes.h"

#include <array>
#include <vector>

class cGamePole;
class cGameVisitor;
struct sRecipeConfig;

class cCafeVisitors
{
public:
    typedef std::vector<cGameVisitor*> tVisitorList;
    // The recipe last wished for, per kind (sRecipeConfig::eKind); null: none yet.
    typedef std::array<const sRecipeConfig*, 3> tLastWishes;

    // Visitors walking the same way keep at least this distance.
    static constexpr tez::Float kSpacing = 0.5f;

    const tVisitorList& getVisitors() const { return mVisitors; }
    tez::Bool isEmpty() const { return mVisitors.empty(); }
    // The visitor joins the café's visitors.
    void add(cGameVisitor* _visitor);
    // The visitor leaves them; an unknown one changes nothing.
    void remove(cGameVisitor* _visitor);
    // Slows _visitor down while another walks just ahead of it the same way
    // within kSpacing, and lets it walk at its normal speed again when not;
    // answers whether one is ahead. The visitors are filed by _pole's floor
    // cells (null: cells of kSpacing).
    tez::Bool isVisitorAhead(cGameVisitor* _visitor, const cGamePole* _pole);

    // The recipe chosen last for each kind (the wish generator's); not saved.
    tLastWishes& lastWishes() { return mLastWishes; }
    // The counters, which their users change in place.
    tez::Int& seatsLeft() { return mSeatsLeft; }
    tez::Int& caramelArrivals() { return mCaramelArrivals; }

private:
    // Files every visitor in the index, in cells of _pole's floor grid.
    void fileVisitors(const cGamePole* _pole);

    tVisitorList mVisitors;
    // Where the visitors stand; invalidated whenever they come or go.
    cVisitorIndex mIndex;
    tLastWishes mLastWishes{};
    tez::Int mSeatsLeft = 0;
    tez::Int mCaramelArrivals = 0;
};
