/*
 * Runs a pile of leftovers through its removal and back to a reusable state. A click or a direct
 * call to startRemoving only sets a flag; the work is then done frame by frame from process, which
 * lowers the fade, raises the growth and applies both to the entity. Fading needs a material of
 * the pile's own, cloned at the first step and kept until destruction. The XML has to be loaded
 * first, because the scale found then is the base for every later change.
 */
#include "Game/scene/cGarbage.h"

#include "Data/cGameDb.h"
#include "Effects/cArrowEffect.h"
#include "Game/cCafeVisit.h"
#include "Game/cTutorial.h"
#include "Game/iAwardCounter.h"
#include "Game/iQuestEvents.h"
#include "Game/sTut.h"
#include "Game/scene/iCafeViews.h"
#include "Game/scene/materialTint.h"
#include "sound/tezSoundManager.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezGlobals.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"

#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgreSubEntity.h>

using tez::Float;
using tez::Int;
using tez::UInt;

const char* const cGarbage::kCleanEvent = "clean";
const char* const cGarbage::kCleanSound = "clean";
const char* const cGarbage::kTutorialTip = "click_garbage";
const char* const cGarbage::kArrowFile = "game/effects/GarbageArrow.xml";

cGarbage::cGarbage(const tez::String& _name, cCafeVisit& _visit) : cGameActor(_name, _visit)
{
}

cGarbage::~cGarbage()
{
    // The material manager holds its own reference to the clone, so dropping the pointer alone
    // would leave the clone registered there.
    if (mFadeMaterial)
        Ogre::MaterialManager::getSingleton().remove(mFadeMaterial);
    mFadeMaterial.reset();
}

UInt cGarbage::getType() const
{
    return TYPE_GARBAGE;
}

void cGarbage::loadXML(tez::iXml* _xml)
{
    loadXML(_xml, 0);
}

void cGarbage::loadXML(tez::iXml* _xml, Int)
{
    try
    {
        cGameActor::loadXML(_xml);
        tez::fromString(mArrowTime, _xml->getAttribute("ArrowTime"));
        // The first arrow comes after a full interval, not at once.
        mArrowTimer = mArrowTime;
        tez::fromString(mCleanScaleCoef, _xml->getAttribute("clean_scale_coef"));
        tez::fromString(mCleanFadeCoef, _xml->getAttribute("clean_fade_coef"));
        // Taken after the base class has read its XML. A scale set on the actor later is
        // overwritten by the next removal, which works from this value.
        mBaseScale = getScale();
        if (Ogre::Entity* entity = getEntity())
            entity->setRenderQueueGroup(Ogre::uint8(kRenderQueue));
    }
    catch (...)
    {
        tez::rethrowTraced("cGarbage::loadXML");
    }
}

void cGarbage::process(Float _seconds)
{
    cGameActor::process(_seconds);
    if (isVisible())
    {
        sTut(visit().askAfter<cTutorial>(), kTutorialTip).showOnActor(this);
        processArrows(_seconds);
    }
    // Stands outside the visibility test, so a removal under way also advances while the pile is
    // hidden.
    if (mIsRemoving)
        processRemoval(_seconds);
}

void cGarbage::processArrows(Float _seconds)
{
    if (mArrowTime == 0.0f || mIsRemoving)
        return;
    mArrowTimer -= _seconds;
    if (mArrowTimer > 0.0f)
        return;
    // The interval restarts in full and the overshoot is dropped: with 5 s and a timer at -0.2,
    // the next arrow is due 5 s from now.
    mArrowTimer = mArrowTime;
    showTutorialArrow();
}

// Fade and growth advance by time, not by frame. With a fade coefficient of 0.5 the pile is gone
// after about 2 s, and a scale coefficient of 1 has then added about 2 to each axis. The end is
// reached only with a positive fade coefficient.
void cGarbage::processRemoval(Float _seconds)
{
    mFade -= _seconds * mCleanFadeCoef;
    mScaleAdd += _seconds * mCleanScaleCoef;
    if (mFade > 0.0f)
    {
        applyMaterialChanges();
        return;
    }
    mFade = 1.0f;
    mIsRemoving = false;
    mScaleAdd = 0.0f;
    visit().get<iAwardCounter>().incCounter(iAwardCounter::AWARD_GARBAGE_COLLECTED);
    // Applied after the reset, so the entity itself gets its base scale and full alpha back before
    // it is hidden.
    applyMaterialChanges();
    setVisible(false, false);
    setEnabled(false, true);
}

void cGarbage::applyMaterialChanges()
{
    try
    {
        // The growth is added to the base, not to the current scale, so steps do not pile up: base
        // 1 with growth 0.3 gives 1.3.
        setScale(mBaseScale + tez::Vector3(mScaleAdd));
        fadeTexture(fadeMaterial(), mFade);
    }
    catch (...)
    {
        tez::rethrowTraced("cGarbage::applyMaterialChanges");
    }
}

const Ogre::MaterialPtr& cGarbage::fadeMaterial()
{
    Ogre::Entity* entity = getEntity();
    // An existing clone is reused; without an entity or sub-entities the pointer returned is still
    // empty.
    if (mFadeMaterial || !entity || entity->getNumSubEntities() == 0)
        return mFadeMaterial;
    const tez::String& name = entity->getSubEntity(0)->getMaterialName();
    Ogre::MaterialPtr source = Ogre::MaterialManager::getSingleton().getByName(name, Ogre::RGN_AUTODETECT);
    OgreAssert(source, ("material " + name + " not found").c_str());
    // Cloning keeps other entities that share the source material from fading too. The generated
    // suffix keeps the names apart, as the manager needs unique names.
    mFadeMaterial = source->clone("thrash_cloned" + tez::nameGenerator(tez::NG_GENERIC).generate());
    entity->setMaterialName(mFadeMaterial->getName(), mFadeMaterial->getGroup());
    return mFadeMaterial;
}

void cGarbage::startRemoving()
{
    try
    {
        visit().get<iQuestEvents>().incrementTask(kCleanEvent, nullptr, 0);
        tez::iSoundManager* sound = visit().askAfter<tez::iSoundManager>();
        const cGameDb* db = visit().askAfter<cGameDb>();
        const tez::String path = db ? db->getSoundPath(kCleanSound) : tez::String();
        if (sound && !path.empty())
            sound->playSound(path);
        // The fade and growth are not reset here, so a second call during a removal does not
        // restart it, though it reports the event and plays the sound again.
        mIsRemoving = true;
        const cArrowEffect* arrow = getTutorialArrow();
        if (arrow && arrow->isVisible())
        {
            mArrowTimer = mArrowTime;
            hideTutorialArrow();
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cGarbage::startRemoving()");
    }
}

void cGarbage::mousePressed(const OIS::MouseEvent& _event, OIS::MouseButtonID _button, tez::sPickInfo& _info)
{
    cGameActor::mousePressed(_event, _button, _info);
    if (!mIsRemoving)
    {
        startRemoving();
        tez::log::info("Garbage pile '" + getName() + "' is cleared away at the player's click");
    }
    cArrowEffect::removeAllArrows();
    if (cTutorial* tutorial = visit().askAfter<cTutorial>())
        tutorial->finishStep(sTut(tutorial, kTutorialTip).mTip);
}

void cGarbage::showTutorialArrow()
{
    try
    {
        hideTutorialArrow();
        iCafeViews& views = visit().get<iCafeViews>();
        views.showActorArrow(*this, kArrowFile);
    }
    catch (...)
    {
        tez::rethrowTraced("cGarbage::showTutorialArrow");
    }
}
