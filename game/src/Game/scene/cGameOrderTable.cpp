/*
 * Keeps the orders standing on a serving table, one to a place, from the moment they are taken
 * until they are carried or cleared away. A new order passes through createOrder and showOrder,
 * which loads its model and stands it on its place, and only then joins mOrders, so a failed load
 * leaves the list as it was. Callers name an order by its place, which the order carries as its
 * slot; indices into mOrders stay internal because removals shuffle them. Places exist only after
 * loadXML has read their offsets. Reserved places are a bare count that lowers the free room
 * without marking a particular place.
 */
#include "Game/scene/cGameOrderTable.h"

#include "Base/tLazyAccess.h"
#include "Data/iArch.h"
#include "Data/sDeviceConfig.h"
#include "Data/sProductConfig.h"
#include "Data/sRecipeConfig.h"
#include "Game/cCafeRegime.h"
#include "Game/cCafeVisit.h"
#include "Game/cTutorial.h"
#include "Game/playDbSound.h"
#include "Game/sTut.h"
#include "Game/scene/cGameOrder.h"
#include "Game/scene/cOrderModels.h"
#include "Game/scene/iCafe.h"
#include "Game/scene/iServingTableList.h"
#include "Game/scene/iTableHandOver.h"
#include "Game/ui/iCafeWindows.h"
#include "scene/sceneActorManager.h"
#include "scene/sceneScene.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezGlobals.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

#include <algorithm>
#include <cmath>

using tez::Bool;
using tez::Float;
using tez::Int;
using tez::String;
using tez::UInt;
using tez::Vector3;

const char* const cGameOrderTable::kPutSound = "take_put_unit";
const char* const cGameOrderTable::kPutQuestEvent = "put_item_officiant_table";
const char* const cGameOrderTable::kTutorialTip = "bad_drinks";

namespace
{
    // The least bytes of an order's saved record: five names, the component
    // count, two flags, the waiter, two flags, two times and the slot.
    const UInt kOrderRecordBytes = 5 * 4 + 4 + 1 + 1 + 4 + 1 + 1 + 4 + 4 + 4;

    // _actors queue _order for destruction unless it has gone or is queued
    // already.
    void destroy(tez::cActorManager& _actors, cGameOrder* _order)
    {
        // The live check must come first: the scene may have deleted the order already, and
        // isPendingDestroy would then be called on a dangling pointer.
        if (cGameActor::isLive(_order) && !_order->isPendingDestroy())
            _actors.destroyActor(_order);
    }

    // While devices are moved, placed, sold or stored, the table is handled
    // as any device.
    Bool isArranged(Int _regime)
    {
        // The test leans on the numeric order of the cCafeRegime constants: a regime inserted
        // between REGIME_MOVING and REGIME_WAREHOUSE would count as arranging too.
        return _regime >= cCafeRegime::REGIME_MOVING && _regime <= cCafeRegime::REGIME_WAREHOUSE;
    }

    // The "ProductMap" key of an order's model: its main product's (the
    // recipe's, else the loose product's) when cooked, else the uncooked key.
    String modelKey(Bool _ready, const sRecipeConfig* _recipe, const sProductConfig* _product)
    {
        // The recipe wins over the product. A cooked recipe without a main product falls through
        // to the loose product, and with neither the order gets the uncooked model even though it
        // is ready.
        if (_ready && _recipe && _recipe->mMainProduct)
            return _recipe->mMainProduct->mId;
        if (_ready && _product)
            return _product->mId;
        return cOrderModels::kUncookedKey;
    }
}

cGameOrderTable::cGameOrderTable(const String& _name, cCafeVisit& _visit) : cGameDevice(_name, _visit), cInstanceHolder<cGameOrderTable>(this)
{
}

cGameOrderTable::~cGameOrderTable()
{
    // The list stands beside the table a player last clicked or that was
    // loaded last; it must not point at a table that is gone.
    iServingTableList& list = visit().get<iServingTableList>();
    list.anchorAt(nullptr);
    tez::cActorManager& actors = visit().get<tez::cActorManager>();
    // The orders are actors of the scene, so the table hands them to the actor manager instead of
    // deleting them; each order's own destructor then queues its companions.
    for (cGameOrder* order : mOrders)
        destroy(actors, order);
    mOrders.clear();
    mPlaceOffsets.clear();
}

cGameOrderTable* cGameOrderTable::getCurrent()
{
    typedef cInstanceHolder<cGameOrderTable> tHolder;
    const tHolder::tInstanceList& tables = tHolder::getInstances();
    // The search runs from the end of the instance list, so of several mounted tables the last one
    // in the list wins. When none is mounted, the result is whatever getLatest gives, so a caller
    // cannot take it for a mounted table.
    const auto mounted = std::find_if(tables.rbegin(), tables.rend(),
                                      [](const cGameOrderTable* _table) { return _table->isMounted(); });
    return mounted != tables.rend() ? *mounted : tHolder::getLatest();
}

UInt cGameOrderTable::getType() const
{
    return TYPE_ORDER_TABLE;
}

// Orders are not stepped here: each one ages in its own process as an actor of the scene.
void cGameOrderTable::process(Float _seconds)
{
    try
    {
        cGameDevice::process(_seconds);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameOrderTable::process");
    }
}

void cGameOrderTable::loadXML(tez::iXml* _xml)
{
    try
    {
        cGameDevice::loadXML(_xml);
        // Clearing first lets a second load replace the places instead of appending to them.
        mPlaceOffsets.clear();
        tez::iXml* list = nullptr;
        if (_xml->getChild("OffsetList", list))
        {
            tez::iXml* place = nullptr;
            for (UInt index = 0; list->getChild(index, place); ++index)
            {
                // Each child adds a place, so place numbers match the children's positions in
                // "OffsetList". Starting from ZERO gives the offset a defined value even if
                // fromString leaves it untouched.
                Vector3 offset(Vector3::ZERO);
                tez::fromString(offset, place->getAttribute("offset"));
                mPlaceOffsets.push_back(offset);
            }
        }
        const UInt outputs = getConfig() ? getConfig()->mOutputCount : 0;
        if (mPlaceOffsets.size() < outputs)
            tez::log::warning("the serving table '" + _xml->getDocumentName() + "' has " +
                              std::to_string(mPlaceOffsets.size()) + " places in its \"OffsetList\" for \"OutputCount\" " +
                              std::to_string(outputs) + ": it holds no more orders than it has places");
        visit().get<iServingTableList>().anchorAt(this);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameOrderTable::loadXML");
    }
}

void cGameOrderTable::setPosition(const Vector3& _position)
{
    // The table moves first because getPlacePosition reads the table's own position; in the other
    // order the orders would be set out around the old spot. Each order then brings its plate,
    // bar, smell and leftovers along.
    cGameDevice::setPosition(_position);
    for (cGameOrder* order : mOrders)
        standOnPlace(*order, order->getSlot());
}

void cGameOrderTable::mousePressed(const OIS::MouseEvent& _event, OIS::MouseButtonID _button, tez::sPickInfo& _info)
{
    try
    {
        const Int regime = cafeRegime();
        if (isArranged(regime))
        {
            cGameDevice::mousePressed(_event, _button, _info);
            return;
        }
        // Outside arranging, the click goes straight to cGameActor and skips the handling of
        // cGameDevice. What follows is a chain of early returns, and the list of orders opens only
        // if none of them applies.
        cGameActor::mousePressed(_event, _button, _info);
        if (regime == cCafeRegime::REGIME_CLOSED)
            return;
        cTutorial* tutorial = visit().askAfter<cTutorial>();
        const sTut badDrinks(tutorial, kTutorialTip);
        const sTutorialTip* current = tutorial ? tutorial->getCurrentTip() : nullptr;
        // While the tutorial shows some other tip, the table ignores the click. With no current
        // tip, or with the kTutorialTip one, the click goes on and that step is reported as
        // finished.
        if (current && current != badDrinks.mTip)
            return;
        if (tutorial)
            tutorial->finishStep(badDrinks.mTip);
        iServingTableList& list = visit().get<iServingTableList>();
        const iCafeWindows* windows = cafeWindows();
        if (list.isShown() || (windows && windows->isOpen(iCafeWindows::eWindow::DeviceShop)))
            return;
        // The hand-over has first claim on the click, and the list stays closed if it takes it. It
        // is asked before the check for an empty table, so a table without orders can still take
        // part in one.
        if (visit().get<iTableHandOver>().handOver(*this))
            return;
        // The list is made on its first opening, by its owner; without one
        // (a test) the visit's list opens.
        if (mOrders.empty())
            return;
        iServingTableList* opened = tLazyAccess<iServingTableList>::obtain();
        if (!opened)
            opened = &visit().get<iServingTableList>();
        // The list is anchored before it opens, since it may still stand beside another table that
        // was clicked or loaded later.
        opened->anchorAt(this);
        opened->open();
    }
    catch (...)
    {
        tez::rethrowTraced("cGameOrderTable::mousePressed");
    }
}

void cGameOrderTable::mouseReleased(const OIS::MouseEvent& _event, OIS::MouseButtonID _button, tez::sPickInfo& _info)
{
    // The regime is asked for anew at the release, so a press and its release go to different
    // handlers if the regime changed in between.
    if (isArranged(cafeRegime()))
        cGameDevice::mouseReleased(_event, _button, _info);
    else
        cGameActor::mouseReleased(_event, _button, _info);
}

void cGameOrderTable::serialize(iArch& _arch)
{
    cGameDevice::serialize(_arch);
    uint32_t reserved = mReservedPlaces;
    uint32_t count = uint32_t(mOrders.size());
    // The same line writes and reads. Both values go through 32-bit locals, and mReservedPlaces
    // takes the read one only at the very end, so a failed archive leaves the table's reservation
    // unchanged.
    _arch << reserved << count;
    if (!_arch.isReading())
    {
        for (cGameOrder* order : mOrders)
            order->serialize(_arch);
        return;
    }
    if (_arch.hasFailed())
        return;
    // The sum is made in 64 bits because a damaged count could wrap: 4294967295 orders plus 1
    // reserved place would give 0 in 32 bits and pass. Capacity is known only once the
    // configuration and the place offsets are loaded, so that must happen before reading.
    if (uint64_t(count) + reserved > getCapacity())
        return _arch.fail("the serving table holds " + std::to_string(count) + " orders and " + std::to_string(reserved) +
                          " reserved places, room for " + std::to_string(getCapacity()));
    // An order's record takes at least 44 bytes: 20 for the names, 4 for the component count, 4
    // for the waiter, 4 for the four flags and 12 for the two times and the slot.
    if (!_arch.checkCount(count, kOrderRecordBytes))
        return;
    // Orders gather in a separate list and join mOrders only when the whole archive has been read,
    // so a failure halfway through destroys just the new ones.
    tOrderList read;
    tez::cActorManager& actors = visit().get<tez::cActorManager>();
    const auto destroyOne = [&actors](cGameOrder* _order) { destroy(actors, _order); };
    for (uint32_t i = 0; i < count && !_arch.hasFailed(); ++i)
    {
        cGameOrder* order = createOrder("cGameOrderTable::serialize add ");
        // The order enters the list before it is read, so the clean-up after an exception or a
        // failed archive covers the half-loaded one as well.
        read.push_back(order);
        try
        {
            // The model's node names the order; it keeps its own name.
            const String name = order->getName();
            order->serialize(_arch);
            order->setActorName(name);
        }
        catch (...)
        {
            std::for_each(read.begin(), read.end(), destroyOne);
            throw;
        }
        const String fault = _arch.hasFailed() ? String() : checkSavedSlot(order->getSlot(), read);
        if (!fault.empty())
            _arch.fail(fault);
    }
    if (_arch.hasFailed())
    {
        std::for_each(read.begin(), read.end(), destroyOne);
        return;
    }
    // An order whose recipe and product the database no longer has is
    // nothing anyone could serve: it is left out.
    const auto unknown = [](const cGameOrder* _order) { return !_order->getRecipe() && !_order->getProduct(); };
    for (cGameOrder* order : read)
    {
        if (!unknown(order))
            continue;
        tez::log::warning("the saved order '" + order->getName() + "' on place " + std::to_string(order->getSlot()) +
                          " of the serving table is of nothing the game knows: it is left out");
        destroyOne(order);
    }
    // The predicate still reads the orders just given to destroyOne. That works because
    // destruction is only queued there; deleting them at once would make this line read freed
    // memory.
    read.erase(std::remove_if(read.begin(), read.end(), unknown), read.end());
    for (cGameOrder* order : read)
    {
        standOnPlace(*order, order->getSlot());
        mOrders.push_back(order);
    }
    mReservedPlaces = reserved;
}

String cGameOrderTable::checkSavedSlot(UInt _slot, const tOrderList& _read) const
{
    if (_slot >= getCapacity())
        return "a saved order stands on place " + std::to_string(_slot) + " of a serving table with " +
               std::to_string(getCapacity()) + " places";
    const auto onSlot = [_slot](const cGameOrder* _order) { return _order->getSlot() == _slot; };
    // _read already contains the order being checked, so one match is the order itself and only a
    // second one is a clash. Orders already on the table are covered by indexOf.
    if (indexOf(Int(_slot)) >= 0 || std::count_if(_read.begin(), _read.end(), onSlot) > 1)
        return "two saved orders stand on place " + std::to_string(_slot) + " of the serving table";
    return String();
}

Bool cGameOrderTable::hasFreePlace() const
{
    // Reserved places count as taken: with a capacity of 3, two orders and one reserved place, 2 +
    // 1 < 3 is false and nothing more fits.
    return mOrders.size() + mReservedPlaces < getCapacity();
}

UInt cGameOrderTable::getCapacity() const
{
    const UInt outputs = getConfig() ? getConfig()->mOutputCount : 0;
    // The smaller number rules, so an "OutputCount" of 4 with 3 offsets gives room for 3, and a
    // table without a configuration holds nothing.
    return std::min(outputs, UInt(mPlaceOffsets.size()));
}

Int cGameOrderTable::findFreePlace() const
{
    // Takes the lowest place without an order and ignores both capacity and reservations, so
    // callers ask hasFreePlace first. After that check the result also lies within capacity: with
    // n orders, one of the places 0 to n must be free, and n is below the capacity.
    for (UInt place = 0; place < mPlaceOffsets.size(); ++place)
        if (indexOf(Int(place)) < 0)
            return Int(place);
    return -1;
}

Vector3 cGameOrderTable::getPlacePosition(UInt _place) const
{
    // A place beyond the list yields the table's own position rather than an error.
    const Vector3 offset = _place < mPlaceOffsets.size() ? mPlaceOffsets[_place] : Vector3::ZERO;
    return getPosition() + offset;
}

// Returns the place taken, or -1 when there is no recipe, no room or no model for the order.
Int cGameOrderTable::addOrder(cGamePersonal* _dealer, const sRecipeConfig* _recipe, Bool _ready)
{
    try
    {
        const Int place = hasFreePlace() ? findFreePlace() : -1;
        if (!_recipe || place < 0)
        {
            tez::log::warning("the serving table '" + getName() + "' takes no order of '" +
                              (_recipe ? _recipe->mId : String("no recipe")) + "': " +
                              (_recipe ? "it is full" : "no recipe given"));
            return -1;
        }
        cGameOrder* order = createOrder("cGameOrderTable::addOrder( cGamePersonal* _dealer ) add ");
        order->setProduct(nullptr);
        order->setComponentCount(0);
        order->setWaiter(_dealer);
        order->setElapsedTime(0.0f);
        // The visitor who wished the recipe is the dealer's client once staff
        // look for their clients; until then the order is nobody's.
        order->setVisitor(nullptr);
        // The recipe must be set before showOrder, because loading the model picks the plate's
        // icon by it.
        order->setRecipe(_recipe);
        // On failure showOrder has already queued the order for destruction, so there is nothing
        // to clean up, and the order never entered mOrders.
        if (!showOrder(*order, modelKey(_ready, _recipe, nullptr), UInt(place)))
            return -1;
        order->setReady(_ready);
        // Only a cooked order is made active, so an uncooked one does not age while it waits for
        // the cook.
        order->setActive(_ready);
        mOrders.push_back(order);
        playDbSound(visit().askAfter<tez::iSoundManager>(), visit().askAfter<cGameDb>(), kPutSound);
        return place;
    }
    catch (...)
    {
        // The methods that return a value have no return after this call, so they rely on
        // rethrowTraced leaving by an exception.
        tez::rethrowTraced("cGameOrderTable::addOrder( cGamePersonal* _dealer )");
    }
}

Int cGameOrderTable::addOrder(const sProductConfig* _mainProduct, const sProductConfig* const* _components,
                              UInt _componentCount)
{
    try
    {
        const Int place = hasFreePlace() ? findFreePlace() : -1;
        if (!_mainProduct || place < 0)
        {
            tez::log::warning("the serving table '" + getName() + "' takes no product " +
                              (_mainProduct ? "'" + _mainProduct->mId + "': it is full" : String("of none")));
            return -1;
        }
        cGameOrder* order = createOrder("cGameOrderTable::addOrder( const sProductConfig* _main_product ) add ");
        order->setRecipe(nullptr);
        order->setProduct(_mainProduct);
        // At most kComponentCount components are kept: of 5 passed in, the first 3 stay and the
        // count becomes 3. Slots past the count are set to null.
        const UInt count = std::min(_componentCount, cGameOrder::kComponentCount);
        for (UInt i = 0; i < cGameOrder::kComponentCount; ++i)
            order->setComponent(i, i < count && _components ? _components[i] : nullptr);
        order->setComponentCount(count);
        if (!showOrder(*order, modelKey(true, nullptr, _mainProduct), UInt(place)))
            return -1;
        order->setReady(true);
        order->setActive(true);
        const Float age = _mainProduct->mElapsedTime;
        // The product brings the age it already has, so it does not become fresh again by being
        // put on the table. An age of 12.5 is kept, while a negative, infinite or NaN one starts
        // at 0.
        order->setElapsedTime(std::isfinite(age) && age > 0.0f ? age : 0.0f);
        order->setWaiter(nullptr);
        order->setVisitor(nullptr);
        mOrders.push_back(order);
        playDbSound(visit().askAfter<tez::iSoundManager>(), visit().askAfter<cGameDb>(), kPutSound);
        return place;
    }
    catch (...)
    {
        tez::rethrowTraced("cGameOrderTable::addOrder( const sProductConfig* _main_product )");
    }
}

void cGameOrderTable::setOrderReady(Int _place)
{
    try
    {
        const Int index = indexOf(_place);
        if (index < 0)
            return;
        cGameOrder* old = mOrders[size_t(index)];
        // The cooked order is a new actor, because its model differs from the uncooked one. The
        // old order stays in the list until the new one has its model, so a missing model leaves
        // the table as it was.
        cGameOrder* order = createOrder("cGameOrderTable::setOrderReady add ");
        order->setRecipe(old->getRecipe());
        order->setProduct(old->getProduct());
        for (UInt i = 0; i < cGameOrder::kComponentCount; ++i)
            order->setComponent(i, old->getComponent(i));
        order->setComponentCount(old->getComponentCount());
        order->setStaffFlag(old->getStaffFlag());
        if (!showOrder(*order, modelKey(true, old->getRecipe(), old->getProduct()), old->getSlot()))
            return;
        old->setLockedForCooking(false);
        // The old order leaves the list before the new one enters, so the place never has two. The
        // cooked order ends up last: from A, B, C, cooking A gives C, B and then C, B, new A.
        eraseAt(size_t(index));
        old->remove();
        order->setReady(true);
        // The old order can still be read here because remove only queues its destruction. Its
        // elapsed time is not copied, so the cooked order starts ageing from 0.
        order->setWaiter(old->getWaiter());
        order->setVisitor(old->getVisitor());
        order->setActive(true);
        playDbSound(visit().askAfter<tez::iSoundManager>(), visit().askAfter<cGameDb>(), kPutSound);
        mOrders.push_back(order);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameOrderTable::setOrderReady");
    }
}

void cGameOrderTable::setOrderLockCook(Int _place)
{
    try
    {
        if (cGameOrder* order = findOrder(_place))
            order->setLockedForCooking(true);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameOrderTable::setOrderLockCook");
    }
}

Int cGameOrderTable::findAnyUncookedOrder() const
{
    try
    {
        const auto found = std::find_if(mOrders.begin(), mOrders.end(), [](const cGameOrder* _order) {
            return !_order->isReady() && !_order->isLockedForCooking();
        });
        // The result is the order's place, not its index. "First" means first in mOrders, which
        // after removals follows neither the places nor the order of arrival.
        return found == mOrders.end() ? -1 : Int((*found)->getSlot());
    }
    catch (...)
    {
        tez::rethrowTraced("cGameOrderTable::findAnyUncookedOrder");
    }
}

Int cGameOrderTable::findSpoiledOrder() const
{
    const auto found = std::find_if(mOrders.begin(), mOrders.end(), [](const cGameOrder* _order) {
        // A claimed order is passed over, so that two cleaners are not sent to the same leftovers.
        return _order->isDead() && !_order->isClaimedForCleaning();
    });
    return found == mOrders.end() ? -1 : Int((*found)->getSlot());
}

cGameOrder* cGameOrderTable::findOrder(Int _place) const
{
    const Int index = indexOf(_place);
    return index < 0 ? nullptr : mOrders[size_t(index)];
}

void cGameOrderTable::removeOrder(Int _place)
{
    const Int index = indexOf(_place);
    if (index < 0)
        return;
    cGameOrder* order = mOrders[size_t(index)];
    // The order leaves the list before it is queued for destruction, so the table keeps no pointer
    // to an actor about to go.
    eraseAt(size_t(index));
    order->remove();
}

cGameOrder* cGameOrderTable::findOrderOfWaiter(const cGamePersonal* _waiter) const
{
    // Without this check a null waiter would match the first ready order that has no waiter.
    if (!_waiter)
        return nullptr;
    const auto found = std::find_if(mOrders.begin(), mOrders.end(), [_waiter](const cGameOrder* _order) {
        return _order->isReady() && _order->getWaiter() == _waiter;
    });
    return found == mOrders.end() ? nullptr : *found;
}

cGameOrder* cGameOrderTable::reserveOrder(const sRecipeConfig* _recipe, cGamePersonal* _waiter, cGameVisitor* _visitor)
{
    // An order fits if it is unclaimed or already claimed by the same waiter and visitor, so a
    // repeated call can find its own reservation again. Uncooked orders qualify as well; dead ones
    // do not.
    const auto found = std::find_if(mOrders.begin(), mOrders.end(), [=](const cGameOrder* _order) {
        return _order->getRecipe() == _recipe && !_order->isDead() &&
               (!_order->getVisitor() || _order->getVisitor() == _visitor) &&
               (!_order->getWaiter() || _order->getWaiter() == _waiter);
    });
    // A null recipe is refused because it would equal the empty recipe of an order made from a
    // loose product.
    if (!_recipe || found == mOrders.end())
        return nullptr;
    (*found)->setWaiter(_waiter);
    (*found)->setVisitor(_visitor);
    return *found;
}

void cGameOrderTable::releaseOrdersOf(const cGamePersonal* _waiter)
{
    for (cGameOrder* order : mOrders)
    {
        if (_waiter && order->getWaiter() == _waiter)
        {
            // The visitor goes along with the waiter: an order still bound to a visitor would be
            // refused by reserveOrder for everyone else.
            order->setWaiter(nullptr);
            order->setVisitor(nullptr);
        }
    }
}

void cGameOrderTable::placeOrders(cGameOrderTable& _other)
{
    // Moving a table's orders onto itself would only renumber their places.
    if (&_other == this)
        return;
    tOrderList orders;
    orders.swap(mOrders);
    for (cGameOrder* order : orders)
    {
        // Room is asked for anew for each order, as each one moved uses up a place. With one free
        // place and three orders, the first moves and the other two are removed.
        const Int place = _other.hasFreePlace() ? _other.findFreePlace() : -1;
        if (place < 0)
        {
            tez::log::warning("the serving table '" + _other.getName() + "' has no room for the order '" +
                              order->getName() + "' of '" + getName() + "': it is cleared away");
            order->remove();
            continue;
        }
        // The slot must be set and the order listed before the next round, since findFreePlace
        // tells taken places by the slots of the listed orders.
        _other.standOnPlace(*order, UInt(place));
        _other.mOrders.push_back(order);
    }
}

cGameOrder* cGameOrderTable::createOrder(const char* _signature)
{
    cGameOrder* order = new cGameOrder(tez::nameGenerator(tez::NG_TABLE_ORDER).generate(), visit());
    tez::log::info(String(_signature) + order->getName());
    const iCafe& cafe = visit().get<iCafe>();
    // The café's scene is preferred and the table's own is the fallback. The order joins it before
    // its model is loaded, and from then on it is disposed of through the actor manager.
    tez::cScene* scene = cafe.getScene() ? cafe.getScene() : getScene();
    OgreAssert(scene, "a serving table's orders need the café's scene");
    scene->addActor(order);
    return order;
}

// Loads the model for _key and puts the order on _place. Both ways of failing, a false result for
// a missing model and an exception from loading, queue the order for destruction, so the caller
// must drop its pointer.
Bool cGameOrderTable::showOrder(cGameOrder& _order, const String& _key, UInt _place)
{
    const cOrderModels* models = visit().askAfter<cOrderModels>();
    const String model = models ? models->getModel(_key) : String();
    tez::cActorManager& actors = visit().get<tez::cActorManager>();
    if (model.empty())
    {
        tez::log::error("the serving table '" + getName() + "' has no order model for '" + _key + "'");
        destroy(actors, &_order);
        return false;
    }
    try
    {
        // Loading the model renames the actor after the model's node, so the generated unique name
        // is kept aside and given back.
        const String name = _order.getName();
        tez::XmlResourcePtr file = tez::cXmlManager::getXmlResource(model);
        _order.loadXML(file->getXml());
        _order.setActorName(name);
    }
    catch (...)
    {
        destroy(actors, &_order);
        throw;
    }
    // Placing has to follow loadXML, which creates the companions that setPosition moves.
    standOnPlace(_order, _place);
    _order.setVisible(true, true);
    _order.setEnabled(true, true);
    return true;
}

void cGameOrderTable::standOnPlace(cGameOrder& _order, UInt _place) const
{
    // Slot and position change together here, so the place an order is looked up by matches the
    // spot where it stands.
    _order.setSlot(_place);
    _order.setPosition(getPlacePosition(_place) + _order.getOffset());
}

Int cGameOrderTable::indexOf(Int _place) const
{
    // Negative places are turned away before the conversion to UInt, which would make 4294967295
    // out of -1. This also lets callers pass on the -1 of a search that found nothing.
    if (_place < 0)
        return -1;
    const auto found = std::find_if(mOrders.begin(), mOrders.end(),
                                    [_place](const cGameOrder* _order) { return _order->getSlot() == UInt(_place); });
    return found == mOrders.end() ? -1 : Int(found - mOrders.begin());
}

void cGameOrderTable::eraseAt(size_t _index)
{
    // The last order fills the gap, so nothing else shifts, but the list's sequence changes:
    // removing index 0 of A, B, C leaves C, B. The index must be valid; for the last order this is
    // a harmless self-assignment.
    mOrders[_index] = mOrders.back();
    mOrders.pop_back();
}
