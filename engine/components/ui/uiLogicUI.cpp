/*
 * Runs the UI's frame: process advances the views and fades, frees views queued for deletion, and
 * hands sprite records to the batcher. Collecting is skipped while isStill finds the settings
 * count and draw-set version unchanged since the last collection and no screen change. initialize
 * also creates the input manager and registers for engine events; a screen change only raises a
 * static flag, which the next process call uses and clears.
 */
#include "uiLogicUI.h"

#include "core/tezEngine.h"
#include "input/uiInputManager.h"
#include "uiScavenger.h"
#include "uiSpriteManager.h"
#include "uiUI.h"

namespace tez
{
    Bool cLogicUI::msScreenChanged = false;
    cLogicUI::fFrameReset cLogicUI::msFrameReset = nullptr;

    namespace
    {
        // A control this transparent hands over nothing.
        const Float MIN_DRAWN_ALPHA = 0.01f;
    }

    cLogicUI::cLogicUI() = default;

    cLogicUI::~cLogicUI() = default;

    void cLogicUI::process(Float)
    {
        // A pause stops views and fades, but freeing and collecting go on.
        if (!mPaused)
        {
            // While any view is in the fading set, the views are not processed; only the fades
            // advance.
            if (cUI::getTransparenty().empty())
            {
                cUI::absoluteProcessViews();
                cUI::processViews();
            }
            stepFades();
        }
        cScavenger::freeAll();
        // Records are handed over only when they can have changed: the
        // batcher draws the last ones until then.
        if (!isStill())
            collectSprites();
        // Cleared only after collecting, since isStill and addControlSprites both read it.
        msScreenChanged = false;
        if (msFrameReset)
            msFrameReset();
    }

    Bool cLogicUI::isStill() const
    {
        return mCollected && !msScreenChanged && mCollectedSettings == cChangedFlag::getSettings() &&
               mCollectedDrawSet == cUI::getDrawSet().getVersion();
    }

    void cLogicUI::collectSprites()
    {
        // Settings made while collecting (a rebuild that changes its control
        // again) make the next frame collect again.
        mCollectedSettings = cChangedFlag::getSettings();
        if (cSpriteManager* batcher = cSpriteManager::getInstance())
            batcher->clearSprites();
        cUI::forEachVisibleControl(&cLogicUI::addControlSprites);
        // Read after the walk, unlike the settings count: draw-set changes made while collecting
        // do not cause another collection.
        mCollectedDrawSet = cUI::getDrawSet().getVersion();
        mCollectedMoves = cControl::getSpriteMoves();
        mCollected = true;
    }

    Bool cLogicUI::haveSpritesMoved() const
    {
        // isStill does not look at this count, so a caller can learn here of moves that brought no
        // new collection.
        return cControl::getSpriteMoves() != mCollectedMoves;
    }

    void cLogicUI::stepFades()
    {
        static tViewSet finished;
        try
        {
            // Finished views are noted and erased after the walk, so this step does not shrink the
            // set while it is being walked.
            cUI::getTransparenty().forEach([](cView* _view) {
                _view->changeTransparency();
                if (_view->getTransparencyState() == TS_NONE)
                    finished.insert(_view);
            });
        }
        catch (...)
        {
            // The set is static, so views left in it would be erased during a later frame, even if
            // fading again.
            finished.clear();
            rethrowTraced("for (tViewSet::iterator it = cUI::getTransparenty().begin(); "
                          "it != cUI::getTransparenty().end(); ++it)");
        }
        try
        {
            for (tViewSet::const_iterator it = finished.begin(); it != finished.end(); ++it)
                cUI::getTransparenty().eraseKey(it.key());
            finished.clear();
        }
        catch (...)
        {
            rethrowTraced("for (tViewSet::iterator it = views.begin(); it != views.end(); ++it)");
        }
    }

    void cLogicUI::addControlSprites(cControl* _control)
    {
        if (_control->getColor().a < MIN_DRAWN_ALPHA)
            return;
        // Must precede getSprites and getSprite, which could otherwise return sprites built for
        // the old screen.
        if (msScreenChanged)
            _control->markChanged();
        // The sprites are rebuilt here even without a batcher to take them.
        cSpriteManager* batcher = cSpriteManager::getInstance();
        if (_control->isMultiSprite())
        {
            const tSpriteElementVector& sprites = _control->getSprites();
            for (size_t i = 0; batcher && i < sprites.size(); ++i)
                batcher->addSprite(&sprites[i]);
            return;
        }
        const sSpriteElement& sprite = _control->getSprite();
        if (!batcher)
            return;
        batcher->addSprite(&sprite);
        if (_control->getDoubleAnimRender())
            batcher->addSprite(&_control->getSecondSprite());
    }

    Bool cLogicUI::isPaused()
    {
        return mPaused;
    }

    String cLogicUI::getName()
    {
        static const String name = "UI component sub-logic";
        return name;
    }

    Bool cLogicUI::initialize()
    {
        mInputManager = std::make_unique<cInputManagerUI>();
        mInputManager->initialise();
        cEngine::getInstance()->registerListener(this);
        return true;
    }

    void cLogicUI::shutdown()
    {
        // Reverses initialize: the listener goes before the input manager.
        cEngine::getInstance()->unregisterListener(this);
        mInputManager->shutdown();
        mInputManager.reset();
    }

    void cLogicUI::onFullScreenChanged(Bool)
    {
        // Only noted here; the next process call marks the drawn controls changed and collects
        // them again.
        msScreenChanged = true;
    }

    void cLogicUI::setFrameReset(fFrameReset _reset)
    {
        msFrameReset = _reset;
    }
}
