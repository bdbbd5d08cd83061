// The serving table: a device with a row of places on which orders stand.
// Staff register the recipes they took from visitors here as orders still to
// be cooked; a cooked product replaces its registered order on the same
// place; cooked orders wait for a waiter or the player's hand; spoilt ones
// wait to be cleared away. The player puts products from the hand onto the
// table, and a click on the table opens the serving-table list.
//
// The table owns its orders: it creates them in the café scene, hands them
// to another table (placeOrders) and queues them for destruction when they
// leave it (removeOrder, setOrderReady) or when it goes itself.
//
// Places: the table's XML lists one offset from the table's position per
// place ("OffsetList", children "offset"); the table holds at most
// "OutputCount" orders (its device configuration), and never more than it
// has offsets. An order's slot is its place; no two orders share a place.
//
// Every live table is listed (cInstanceHolder); the current serving table,
// which staff, the list window and the hand use, is the most recently made
// mounted one, or the most recently made one while none is mounted.
#pragma once

#include "Game/scene/cGameDevice.h"
#include "Game/scene/cInstanceHolder.h"

#include <vector>

class cGameOrder;
class cGamePersonal;
class cGameVisitor;
struct sProductConfig;
struct sRecipeConfig;

class cGameOrderTable : public cGameDevice, public cInstanceHolder<cGameOrderTable>
{
public:
    static constexpr tez::UInt TYPE_ORDER_TABLE = 39;
    // The database sound played when an order is put on the table.
    static const char* const kPutSound;
    // The quest event of a product the player puts on the table.
    static const char* const kPutQuestEvent;
    // The tutorial tip a click on the table finishes.
    static const char* const kTutorialTip;

    typedef std::vector<cGameOrder*> tOrderList;

    explicit cGameOrderTable(const tez::String& _name, cCafeVisit& _visit);

    // The current serving table (see above), or null when there is none.
    static cGameOrderTable* getCurrent();

    tez::UInt getType() const override;
    // The device's step.
    void process(tez::Float _seconds) override;
    // The device's XML, then "OffsetList": one place per child, its
    // "offset" (Vector3). Fewer offsets than "OutputCount" are warned about
    // and limit the capacity. Last the serving-table list
    // (iServingTableList) stands beside this table.
    void loadXML(tez::iXml* _xml) override;
    // Moves the table; its orders go with it, each onto its place.
    void setPosition(const tez::Vector3& _position) override;

    // The player's click. While devices are moved, placed, sold or stored
    // (regimes 1 to 4) the table is pressed and released as any device; in
    // the café closed for arranging a click does nothing. Otherwise the
    // device's own click handling is not used: a
    // click while the tutorial shows a tip other than kTutorialTip does
    // nothing; otherwise that tip's step is finished. Then, unless the
    // serving-table list or the device shop (iCafeWindows) shows, the
    // player's hand (iTableHandOver) puts what
    // it carries on the table; when it puts nothing and the table holds
    // orders, the list (iServingTableList) opens beside the table.
    void mousePressed(const OIS::MouseEvent& _event, OIS::MouseButtonID _button, tez::sPickInfo& _info) override;
    // The device's release while devices are arranged (regimes 1 to 4),
    // else the engine actor's handling only.
    void mouseReleased(const OIS::MouseEvent& _event, OIS::MouseButtonID _button, tez::sPickInfo& _info) override;

    // The device's section, then reserved places (UInt32), the order count
    // (UInt32) and each order's record in list order (cGameOrder). Reading
    // makes the orders in the café scene on their saved places; a count
    // above the capacity, a slot outside the places or outside
    // "OutputCount", or two orders on one place fail the archive and leave
    // no order read. An order of neither a known recipe nor a known product
    // is left out with a warning.
    void serialize(iArch& _arch) override;

    // ---- Places ------------------------------------------------------------
    // Orders plus reserved places stay below the capacity.
    tez::Bool hasFreePlace() const;
    // The most orders the table holds: "OutputCount" (0 without a
    // configuration), at most the number of place offsets.
    tez::UInt getCapacity() const;
    // The lowest place no order stands on, or -1 when every place is taken.
    tez::Int findFreePlace() const;
    // The table's position plus the offset of _place (0 to offsets - 1).
    tez::Vector3 getPlacePosition(tez::UInt _place) const;
    const std::vector<tez::Vector3>& getPlaceOffsets() const { return mPlaceOffsets; }
    // Places counted as taken without an order; only a save sets them.
    tez::UInt getReservedPlaces() const { return mReservedPlaces; }

    // ---- Orders --------------------------------------------------------
    // The orders standing on the table; a new one is appended, a removed one
    // is replaced in the list by the last.
    const tOrderList& getOrders() const { return mOrders; }

    // Registers an order for _recipe on the free place: cooked (_ready: the
    // model of the recipe's main product, ageing at once) or still to be
    // cooked (the model "order"); the dealer (a staff member, or null for
    // the player) becomes its waiter. Plays kPutSound. Answers the place, or
    // -1, creating nothing, when the table has no free place or no recipe
    // is given.
    tez::Int addOrder(cGamePersonal* _dealer, const sRecipeConfig* _recipe, tez::Bool _ready);
    // Puts a cooked product that has no recipe: _mainProduct with the first
    // _componentCount (at most 3) of _components, ready and ageing from the
    // elapsed time kept in the product's record (0 for a time that is
    // negative or not a number), with neither waiter nor
    // visitor. Plays kPutSound. Answers the place, or -1, creating nothing,
    // when the table has no free place or no product is given.
    tez::Int addOrder(const sProductConfig* _mainProduct, const sProductConfig* const* _components,
                      tez::UInt _componentCount);
    // Replaces the order on _place by its cooked version: a new order on the
    // same place with the same recipe, product, components, staff flag,
    // waiter and visitor, ready and ageing from 0. Plays kPutSound. Nothing
    // when no order stands on _place.
    void setOrderReady(tez::Int _place);
    // The order on _place is locked for cooking; nothing when there is none.
    void setOrderLockCook(tez::Int _place);
    // The place of the first order neither ready nor locked for cooking, or -1.
    tez::Int findAnyUncookedOrder() const;
    // The place of the first dead order not claimed for cleaning, or -1.
    tez::Int findSpoiledOrder() const;
    // The order on _place, or null.
    cGameOrder* findOrder(tez::Int _place) const;
    // The order on _place leaves the list and is queued for destruction with
    // its companions; nothing when no order stands there.
    void removeOrder(tez::Int _place);
    // The first ready order whose waiter is _waiter, or null.
    cGameOrder* findOrderOfWaiter(const cGamePersonal* _waiter) const;
    // The first order for _recipe, not spoilt, whose visitor is _visitor or
    // none and whose waiter is _waiter or none; it gets _waiter and
    // _visitor. Null when there is none.
    cGameOrder* reserveOrder(const sRecipeConfig* _recipe, cGamePersonal* _waiter, cGameVisitor* _visitor);
    // Every order of _waiter loses its waiter and its visitor.
    void releaseOrdersOf(const cGamePersonal* _waiter);
    // Hands every order, in list order, to _other (a table replacing this
    // one): each takes a free place of _other within its capacity and stands
    // there at the offset its model gave it; the orders _other has no room
    // for are queued for destruction. This table holds none afterwards.
    void placeOrders(cGameOrderTable& _other);

protected:
    // Queues the orders still on the table for destruction, and the
    // serving-table list stands beside no table; then the device's
    // destructor.
    ~cGameOrderTable() override;

private:
    // A new order named by the "table_order" name generator, logged after
    // _signature, in the café's scene (the table's own without a café).
    cGameOrder* createOrder(const char* _signature);
    // Loads the model of the "ProductMap" key _key into _order (cOrderModels;
    // an unlisted key falls back to the uncooked model), names it again and
    // stands it on _place, shown and enabled. Without any model the order is
    // queued for destruction and the answer is false.
    tez::Bool showOrder(cGameOrder& _order, const tez::String& _key, tez::UInt _place);
    // _order takes _place and stands there: the table's position, the
    // place's offset and the node position its model gave it.
    void standOnPlace(cGameOrder& _order, tez::UInt _place) const;
    // The index in the list of the order on _place, or -1.
    tez::Int indexOf(tez::Int _place) const;
    // Takes the list's entry _index out: the last order takes its position.
    void eraseAt(size_t _index);
    // Why a saved order cannot stand on _slot (outside the capacity, or
    // taken by a standing order or by another of the orders _read so far);
    // empty when it can.
    tez::String checkSavedSlot(tez::UInt _slot, const tOrderList& _read) const;

    tez::UInt mReservedPlaces = 0;
    std::vector<tez::Vector3> mPlaceOffsets;
    tOrderList mOrders;
};
