// What a visitor has received stands on its table as orders on plates until
// it gets up: it lifts each to eat (an ice cream stays on the table), and
// its plates go when it leaves or gives up its visit.
#include "Data/cGameDb.h"
#include "Data/sProductConfig.h"
#include "Game/cCafeVisit.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGameOrder.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/cOrderModels.h"
#include "Game/scene/iCafe.h"
#include "Game/scene/sActionPoint.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"
#include "scene/sceneActorManager.h"
#include "scene/sceneScene.h"

#include <OgreException.h>

using tez::Bool;
using tez::String;
using tez::UInt;

// With _isNew the recipe is added to those received and gets a plate in the next free place.
// Without it only the plate in _slot is set again, and the received recipes and their count stay
// as they are.
void cGameVisitor::addGotRecipe(UInt _slot, const sRecipeConfig& _recipe, Bool _isNew)
{
    try
    {
        if (mIsSatisfied)
            return;
        if (_isNew && mReceivedCount >= kMaxWishes)
        {
            tez::log::warning("Visitor " + getName() + " cannot take a fourth recipe '" + _recipe.mId + "'");
            return;
        }
        // The count before it is raised is the new recipe's slot: with two received, the third
        // goes to slot 2. The plate comes first, so if placing it throws, the recipe is not
        // recorded.
        placeTableOrder(_isNew ? mReceivedCount : _slot, _recipe);
        if (!_isNew)
            return;
        mReceived[mReceivedCount] = _recipe;
        mEaten[mReceivedCount] = false;
        ++mReceivedCount;
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::addGotRecipe");
    }
}

void cGameVisitor::placeTableOrder(UInt _slot, const sRecipeConfig& _recipe)
{
    const sActionPoint* seat = getActionPoint();
    iCafe& cafe = visit().get<iCafe>();
    const cOrderModels* models = visit().askAfter<cOrderModels>();
    tez::cScene* scene = cafe.getScene();
    // A visitor without a proper seat, at the board, or with a recipe lacking a main product gets
    // no plate, and this is no error. Callers record the recipe regardless.
    if (_slot >= kMaxWishes || !seat || !seat->device || isAtBoard() || !models || !scene || !_recipe.mMainProduct)
        return;
    const String file = models->getModel(_recipe.mMainProduct->mId);
    if (file.empty())
        return;
    tez::XmlResourcePtr description;
    try
    {
        // The model is fetched before the old plate is touched, so a missing file leaves the table
        // as it was.
        description = tez::cXmlManager::getXmlResource(file);
    }
    catch (const Ogre::FileNotFoundException&)
    {
        tez::log::error("The order model '" + file + "' is missing: visitor " + getName() + " gets no plate of '" +
                        _recipe.mId + "'");
        return;
    }
    if (mTableOrders[_slot])
        mTableOrders[_slot]->remove();
    cGameOrder* order = new cGameOrder(cafe.generateOrderName(), visit());
    try
    {
        // The database's record, not the visitor's copy of it.
        const cGameDb* db = visit().askAfter<cGameDb>();
        order->setRecipe(db ? db->findRecipe(_recipe.mId) : nullptr);
        order->loadXML(description->getXml());
    }
    catch (...)
    {
        // The order is not in the scene yet, so if setting it up fails nothing else would remove
        // it; it is destroyed here before the exception goes on.
        visit().get<tez::cActorManager>().destroyActor(order);
        throw;
    }
    // The serving table's plate with the recipe's picture has no place here.
    order->dropPlate();
    // Multiplies the scale the order already has, so it must come after loadXML.
    order->setScale(order->getScale() * kTableOrderScale);
    const tez::Vector3* offsets[] = {&seat->cofeOffset, &seat->tortOffset, &seat->iceOffset};
    // The recipe's type picks the spot on the table: 1 gives tortOffset, and types from 3 up fall
    // back to cofeOffset.
    const tez::Vector3& offset = _recipe.mType < 3 ? *offsets[_recipe.mType] : seat->cofeOffset;
    order->setPosition(seat->device->getPosition() + offset);
    order->setProduct(_recipe.mMainProduct);
    order->setVisible(true, true);
    order->setEnabled(true, true);
    scene->addActor(order);
    mTableOrders[_slot] = order;
}

void cGameVisitor::showTableOrder(UInt _slot, Bool _show)
{
    // A slot may have no plate even though its recipe was received, so an empty or out-of-range
    // slot is ignored.
    if (_slot < kMaxWishes && mTableOrders[_slot])
        mTableOrders[_slot]->setVisible(_show, true);
}

void cGameVisitor::removeTableOrders()
{
    // The loop takes references to the pointers so that setting them to null clears the array
    // itself. Otherwise showTableOrder could still reach an order that has been removed. Calling
    // this again does nothing.
    for (cGameOrder*& order : mTableOrders)
    {
        if (order)
            order->remove();
        order = nullptr;
    }
}
