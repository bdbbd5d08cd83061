/*
 * Ages an order until it spoils, shows its state through companion actors, and saves and restores
 * it. Loading a model builds a garbage pile, a smell, a progress display and, for some models, a
 * plate. Each frame then moves the clock on until the death time, when the garbage replaces the
 * model. The companions are actors of their own in the café's scene, so they must be moved along
 * with the order and released through the actor manager. After a save is read, the model is
 * rebuilt from the restored fields, and the waiter is joined in a later step.
 */
#include "Game/scene/cGameOrder.h"

#include "Data/cGameDb.h"
#include "Data/iArch.h"
#include "Data/sProductConfig.h"
#include "Data/sPersonalConfig.h"
#include "Data/sRecipeConfig.h"
#include "Game/cCafeRegime.h"
#include "Game/cCafeVisit.h"
#include "Game/sTut.h"
#include "Game/scene/cBillboardActor.h"
#include "Game/scene/cBillboardAnimation.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGamePersonal.h"
#include "Game/scene/cGarbage.h"
#include "Game/scene/cOrderModels.h"
#include "Game/scene/cOrderPlate.h"
#include "Game/scene/cOrderProgress.h"
#include "Game/scene/deviceKinds.h"
#include "Game/scene/iCafe.h"
#include "scene/sceneActorManager.h"
#include "scene/sceneScene.h"
#include "sound/tezSoundManager.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezGlobals.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

#include <OgreEntity.h>
#include <cmath>

using tez::Bool;
using tez::Float;
using tez::Int;
using tez::String;
using tez::UInt;
using tez::Vector3;

const char* const cGameOrder::kGarbageFile = "game/devices/ordergarbage.xml";
const char* const cGameOrder::kSmellFile = "game/devices/orderSmell.xml";
const char* const cGameOrder::kProgressFile = "game/devices/orderProgress.xml";
const char* const cGameOrder::kPlateFile = "game/devices/orderPlate.xml";
const char* const cGameOrder::kDyingTipFile = "game/tips/ProducDyingTip.xml";
const char* const cGameOrder::kSmellMaterial = "Garbage2";
const char* const cGameOrder::kPlateMaterial = "plate";
const Vector3 cGameOrder::kGarbageOffset(0.0f, -0.1f, 0.0f);
const Vector3 cGameOrder::kSmellOffset(0.0f, 0.16f, 0.0f);

namespace
{
    // The companions draw just under the order's billboards.
    const Int kCompanionQueueOffset = -1;

    // The root belongs to the resource, so the caller keeps _holder alive for as long as it reads
    // the XML.
    tez::iXml* rootOf(const char* _file, tez::XmlResourcePtr& _holder)
    {
        _holder = tez::cXmlManager::getXmlResource(_file);
        return _holder->getXml();
    }

    // The café's scene, or _order's own while there is no café.
    tez::cScene* cafeScene(const cGameOrder& _order)
    {
        const iCafe& cafe = _order.visit().get<iCafe>();
        tez::cScene* scene = cafe.getScene();
        scene = scene ? scene : _order.getScene();
        OgreAssert(scene, "an order needs the café's scene for its companions");
        return scene;
    }

    // Seconds before an order spoils from which the tutorial warns of it.
    const Float kSpoilWarningSeconds = 10;

    // An order about to spoil while the café of _visit (none: nothing) is
    // open (or finishing its day) points the tutorial's "bad_drinks" tip at
    // the serving table.
    void warnOfSpoilingOrder(const cCafeVisit& _visit, Float _secondsLeft)
    {
        const iCafe& cafe = _visit.get<iCafe>();
        // At exactly 10 seconds left there is no warning yet; at 9.9 there is. This test comes
        // first because an ageing order gets here each frame, mostly with more time left.
        if (_secondsLeft >= kSpoilWarningSeconds)
            return;
        const Int regime = cafe.getRegime().get();
        if (regime != cCafeRegime::REGIME_OPEN && regime != cCafeRegime::REGIME_DAY_END)
            return;
        const sTut badDrinks(_visit.askAfter<cTutorial>(), "bad_drinks");
        if (!badDrinks.canShow())
            return;
        // Only the first order table found gets the tip; without one nothing is shown.
        for (cGameDevice* device : cafe.getDevices())
            if (deviceClassOf(device->getConfigId()) == DC_ORDER_TABLE)
            {
                badDrinks.showOnActor(device);
                return;
            }
    }

    // _actors queue _actor for destruction unless it has gone or is queued.
    void release(tez::cActorManager& _actors, cGameActor* _actor)
    {
        // The tests run in this order so that isPendingDestroy is not called on an actor that has
        // gone. Releasing the same actor twice queues it once.
        if (_actor && cGameActor::isLive(_actor) && !_actor->isPendingDestroy())
            _actors.destroyActor(_actor);
    }

    // A record's name, or empty for none.
    template <typename tRecord>
    String nameOf(const tRecord* _record)
    {
        return _record ? _record->mId : String();
    }

    // The database's record of the saved name _name (none for an empty name);
    // an unknown name loads as none with a warning.
    template <typename tRecord, typename tFind>
    const tRecord* lookUp(const String& _name, const char* _what, tFind _find)
    {
        // nameOf saves a missing record as an empty name, so this is a normal case and gives no
        // warning.
        if (_name.empty())
            return nullptr;
        const tRecord* record = _find(_name);
        if (!record)
            tez::log::warning("the saved order names the unknown " + String(_what) + " '" + _name + "'");
        return record;
    }
}

cGameOrder::cGameOrder(const String& _name, cCafeVisit& _visit) : cGameActor(_name, _visit)
{
}

// Releases the companions that are still there; those already queued by remove or dropPlate are
// passed over by release.
cGameOrder::~cGameOrder()
{
    mDieAnimation.reset();
    tez::cActorManager& actors = visit().get<tez::cActorManager>();
    release(actors, mGarbage);
    release(actors, mSmell);
    // The plate's recipe icon is an actor of its own and can be reached only through the plate, so
    // it is fetched while the plate is live and released before it.
    if (mPlate && isLive(mPlate))
        release(actors, mPlate->getRecipe());
    release(actors, mPlate);
    release(actors, mProgress);
}

UInt cGameOrder::getType() const
{
    return TYPE_ORDER;
}

void cGameOrder::loadXML(tez::iXml* _xml)
{
    try
    {
        cGameActor::loadXML(_xml);
        // Without the attribute mDeathTime keeps the value it had, such as one just read from a
        // save. A given attribute replaces it.
        const String& deathTime = _xml->getAttribute("DeathTime");
        if (!deathTime.empty())
            tez::fromString(mDeathTime, deathTime);
        // Written as a negation so that a NaN is caught as well as zero and negative values.
        // process divides by this time.
        if (!(mDeathTime > 0.0f))
        {
            tez::log::warning("the order model '" + _xml->getDocumentName() + "' gives no positive \"DeathTime\": " +
                              std::to_string(int(kFallbackDeathTime)) + " seconds");
            mDeathTime = kFallbackDeathTime;
        }
        mDeathSound = _xml->getAttribute("DeathSound");
        tez::iXml* die = nullptr;
        if (_xml->getChild("DieAnimation", die))
        {
            mDieAnimation = std::make_unique<cBillboardAnimation>(this, 0, kDieQueue);
            mDieAnimation->loadXML(die);
        }
        createGarbage();
        readFreshness();
        createSmell();
        createProgress();
        // The element only tells that the model has a plate; what the plate shows comes from the
        // recipe and the plate's own file.
        tez::iXml* picture = nullptr;
        if (_xml->getChild("OrderPic", picture))
            createPlate();
    }
    catch (...)
    {
        tez::rethrowTraced("cGameOrder::loadXML");
    }
}

void cGameOrder::createGarbage()
{
    tez::XmlResourcePtr file;
    tez::iXml* xml = rootOf(kGarbageFile, file);
    const String name = tez::nameGenerator(tez::NG_GENERIC).generate();
    mGarbage = new cGarbage(name, visit());
    mGarbage->loadXML(xml, 0);
    // The generated name is set again after loading, so that the description's name cannot replace
    // it.
    mGarbage->setActorName(name);
    cafeScene(*this)->addActor(mGarbage);
    mGarbage->setVisible(false, false);
}

void cGameOrder::readFreshness()
{
    tez::XmlResourcePtr file;
    tez::iXml* xml = rootOf(kDyingTipFile, file);
    // The order here fixes the places in mColours: 0 green, 1 yellow, 2 red.
    const char* const colours[kColourCount] = {"Green", "Yellow", "Red"};
    for (UInt i = 0; i < kColourCount; ++i)
        tez::fromString(mColours[i], tez::UTFString(xml->getAttribute(colours[i])));
    tez::fromString(mGreenValue, xml->getAttribute("GreenValue"));
    tez::fromString(mYellowValue, xml->getAttribute("YellowValue"));
    tez::fromString(mRedValue, xml->getAttribute("RedValue"));
}

void cGameOrder::createSmell()
{
    tez::XmlResourcePtr file;
    tez::iXml* xml = rootOf(kSmellFile, file);
    mSmell = new cBillboardActor(tez::nameGenerator(tez::NG_SMELL).generate(), visit());
    // In the scene first, so that it turns to the scene's camera.
    cafeScene(*this)->addActor(mSmell);
    mSmell->loadXML(xml, kSmellMaterial, kCompanionQueueOffset);
    mSmell->setVisible(false, false);
}

void cGameOrder::createProgress()
{
    tez::XmlResourcePtr file;
    tez::iXml* xml = rootOf(kProgressFile, file);
    mProgress = new cOrderProgress(tez::nameGenerator(tez::NG_PROGRESS).generate(), visit());
    cafeScene(*this)->addActor(mProgress);
    mProgress->loadXML(xml, kCompanionQueueOffset);
    mProgress->setVisible(false, false);
}

// Needs mRecipe to be set before the model is loaded. Without a recipe, or without a plate
// material for it, the order simply has no plate, which is why mPlate is checked wherever it is
// used.
void cGameOrder::createPlate()
{
    const cOrderModels* models = visit().askAfter<cOrderModels>();
    OgreAssert(models, "the order models are not loaded");
    if (!mRecipe)
    {
        tez::log::warning("the order '" + getName() + "' has a plate but no recipe: no plate shown");
        return;
    }
    const String recipeMaterial = models->getPlateMaterial(mRecipe->mId);
    if (recipeMaterial.empty())
        return;
    tez::XmlResourcePtr file;
    tez::iXml* xml = rootOf(kPlateFile, file);
    mPlate = new cOrderPlate(tez::nameGenerator(tez::NG_PLATE).generate(), visit());
    // The plate puts its recipe icon into its own scene.
    cafeScene(*this)->addActor(mPlate);
    mPlate->loadXML(xml, kPlateMaterial, recipeMaterial, kCompanionQueueOffset);
    mPlate->setVisible(true, false);
}

// Expects loadXML to have run, as the progress display and the smell are used without a check.
void cGameOrder::process(Float _seconds)
{
    try
    {
        cGameActor::process(_seconds);
        if (!mActive)
            return;
        mProgress->setVisible(true, false);
        // The share of the lifetime used up: after 45 of 60 seconds the bar is 0.75 and the
        // freshness 0.25, so the smell appears if mGreenValue is above 0.25. This frame's seconds
        // are added only afterwards.
        const Float bar = mElapsed / mDeathTime;
        mFreshness = 1.0f - bar;
        mProgress->setProgress(bar);
        if (mFreshness < mGreenValue)
            showSmell();
        mElapsed += _seconds;
        // The warning is reached only with time left, so it is given more than zero seconds.
        if (mElapsed >= mDeathTime)
            die();
        else
            warnOfSpoilingOrder(visit(), mDeathTime - mElapsed);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameOrder::process");
    }
}

void cGameOrder::die()
{
    // Clearing the flag stops process from ageing the order, so dying happens once. Active and
    // dead must not both be set: serialize refuses such a save.
    mActive = false;
    mDead = true;
    if (mDieAnimation)
        mDieAnimation->setVisible(true);
    mSmell->setVisible(false, false);
    showGarbage();
    tez::iSoundManager* sound = visit().askAfter<tez::iSoundManager>();
    if (sound && !mDeathSound.empty())
        sound->playSound(mDeathSound);
}

// Moves the companions along. They are checked one by one, since the order can be placed before
// its model is loaded, and the plate may be missing altogether.
void cGameOrder::setPosition(const Vector3& _position)
{
    cGameActor::setPosition(_position);
    if (mPlate)
        mPlate->setPosition(_position);
    if (mGarbage)
    {
        // The pile gets its offset separately and the order's plain position, while the smell's
        // offset is added to the position directly.
        mGarbage->setOwnerOffset(kGarbageOffset);
        mGarbage->setPosition(_position);
    }
    if (mSmell)
        mSmell->setPosition(_position + kSmellOffset);
    if (mProgress)
        mProgress->setPosition(_position);
}

void cGameOrder::showGarbage()
{
    try
    {
        // Only the model's entity is hidden, not the order as a whole, since the order is still
        // there as garbage.
        if (Ogre::Entity* entity = getEntity())
            entity->setVisible(false);
        mGarbage->setVisible(true, false);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameOrder::showGarbage");
    }
}

void cGameOrder::showSmell()
{
    try
    {
        // process calls this each frame once freshness is low, so a smell already showing is left
        // alone.
        if (!mSmell->isVisible())
            mSmell->setVisible(true, false);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameOrder::showSmell");
    }
}

void cGameOrder::dropPlate()
{
    tez::cActorManager& actors = visit().get<tez::cActorManager>();
    if (mPlate)
        release(actors, mPlate->getRecipe());
    release(actors, mPlate);
    // The order lives on after this, so the pointer is cleared to keep setPosition from moving a
    // plate that has gone.
    mPlate = nullptr;
}

// Queues the order and its companions for destruction. The garbage pile is not released here but
// in the destructor.
void cGameOrder::remove()
{
    tez::cActorManager& actors = visit().get<tez::cActorManager>();
    if (mPlate)
        release(actors, mPlate->getRecipe());
    release(actors, mPlate);
    release(actors, mSmell);
    release(actors, mProgress);
    release(actors, this);
}

// Serves both writing and reading: the locals are filled from the order first, and the archive
// either stores or overwrites them. The sequence of fields is the save format, so changing it
// makes existing saves unreadable.
void cGameOrder::serialize(iArch& _arch)
{
    String recipe = nameOf(mRecipe);
    String product = nameOf(mProduct);
    String components[kComponentCount];
    for (UInt i = 0; i < kComponentCount; ++i)
        components[i] = nameOf(mComponents[i]);
    String waiter = mWaiter && mWaiter->getConfig() ? mWaiter->getConfig()->mId : String();
    _arch << recipe << product;
    // All component slots are stored, unused ones as empty names, so the record has the same
    // number of fields whatever mComponentCount says.
    for (String& component : components)
        _arch << component;
    _arch << mComponentCount << mReady << mStaffFlag << waiter << mActive << mDead << mDeathTime << mElapsed << mSlot;
    if (!_arch.isReading() || _arch.hasFailed())
        return;
    if (mComponentCount > kComponentCount)
        return _arch.fail("an order holds " + std::to_string(mComponentCount) + " components, at most 3");
    // Finiteness is tested separately because a NaN compares false with everything and would slip
    // past the checks for negative values.
    if (!std::isfinite(mDeathTime) || !std::isfinite(mElapsed) || mDeathTime < 0.0f || mElapsed < 0.0f)
        return _arch.fail("an order's clock is damaged");
    if (mActive && mDead)
        return _arch.fail("an order is both ageing and dead");
    const cGameDb* db = visit().askAfter<cGameDb>();
    OgreAssert(db, "an order is read without the game database");
    const auto findRecipe = [db](const String& _id) { return db->findRecipe(_id); };
    const auto findProduct = [db](const String& _id) { return db->findProduct(_id); };
    mRecipe = lookUp<sRecipeConfig>(recipe, "recipe", findRecipe);
    mProduct = lookUp<sProductConfig>(product, "product", findProduct);
    for (UInt i = 0; i < kComponentCount; ++i)
        mComponents[i] = lookUp<sProductConfig>(components[i], "product", findProduct);
    // The staff are restored after the devices: the waiter is found then.
    mWaiter = nullptr;
    mSavedWaiter = waiter;
    // Comes last, because the choice of model needs the ready flag, recipe and product, and the
    // plate needs the recipe.
    loadModel();
}

// Second half of reading a save: joins the waiter whose name serialize kept. A null waiter leaves
// the order without one. The name is cleared at the end, so a further call does nothing.
void cGameOrder::restoreWaiter(cGamePersonal* _waiter)
{
    if (mSavedWaiter.empty())
        return;
    mWaiter = _waiter;
    if (!mWaiter)
        tez::log::warning("the saved order's waiter '" + mSavedWaiter + "' is not in the café");
    mSavedWaiter.clear();
}

void cGameOrder::loadModel()
{
    const cOrderModels* models = visit().askAfter<cOrderModels>();
    OgreAssert(models, "the order models are not loaded");
    // The uncooked model stands unless the order is ready. A ready order shows its recipe's main
    // product, or mProduct if the recipe gives none; with neither it stays uncooked.
    String key = cOrderModels::kUncookedKey;
    if (mReady && mRecipe && mRecipe->mMainProduct)
        key = mRecipe->mMainProduct->mId;
    else if (mReady && mProduct)
        key = mProduct->mId;
    const String model = models->getModel(key);
    OgreAssert(!model.empty(), "no order model to show");
    tez::XmlResourcePtr file;
    loadXML(rootOf(model.c_str(), file));
    setVisible(true, true);
    setEnabled(true, true);
    // Must follow the calls above: loading hides the new garbage pile and setVisible shows the
    // model, so a dead order would look fresh again.
    if (mDead)
        showGarbage();
}
