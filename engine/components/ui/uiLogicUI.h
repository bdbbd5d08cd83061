// The UI frame, run once per engine frame as the sub-logic "UI component
// sub-logic": the absolute walk and the process walk (both skipped while any
// root view fades), the fade steps, the freeing of discarded views, and the
// collection of every shown control's sprites, in draw order, for the sprite
// batcher, which reads them in place. A frame in which no control's changed
// flag was set, the draw set did not change and the screen mode stayed
// collects nothing: the batcher draws the last frame's vertices again. It is
// the batcher's sprite source and owns the UI input router.
#pragma once

#include "core/tezEngineListener.h"
#include "core/tezLogic.h"
#include "uiSpriteSource.h"
#include "utils/tezSingleton.h"
#include <cstdint>
#include <memory>

namespace tez
{
    class cControl;
    class cInputManagerUI;

    class cLogicUI : public iSubLogic, public cSingleton<cLogicUI>, public iEngineListener, public iSpriteSource
    {
    public:
        // A reset of per-frame state run at the end of every UI frame.
        typedef void (*fFrameReset)();

        cLogicUI();
        ~cLogicUI() override;

        // The UI frame; the frame time is not used (fades read the frame clock).
        void process(Float _dt) override;
        Bool isPaused() override;
        // "UI component sub-logic".
        String getName() override;
        // Creates the input router (which registers itself with the engine
        // input service) and listens to the engine's screen-mode changes.
        Bool initialize() override;
        // Stops listening, shuts the router down (it throws when bindings
        // remain) and deletes it.
        void shutdown() override;
        // Makes every drawn control rebuild its sprites in the next UI frame.
        void onFullScreenChanged(Bool _fullScreen) override;

        // A control was destroyed or rebuilt its sprite list elsewhere since
        // the last collection.
        Bool haveSpritesMoved() const override;
        // Hands the records of every shown control, in draw order, to the
        // batcher (rebuilding those whose changed flag is set).
        void collectSprites() override;

        cInputManagerUI* getInputManager() const { return mInputManager.get(); }

        // The button family's per-frame reset (who pressed first in this
        // frame); null for none.
        static void setFrameReset(fFrameReset _reset);

    private:
        void stepFades();
        // Whether the records collected last can have changed since.
        Bool isStill() const;
        // Hands the control's records to the batcher (nothing when its alpha
        // is below 0.01).
        static void addControlSprites(cControl* _control);

        Bool mPaused = false;
        std::unique_ptr<cInputManagerUI> mInputManager;
        // What the last collection saw: the changed-flag settings before it,
        // the draw set's version and the records' moves after it.
        Bool mCollected = false;
        uint64_t mCollectedSettings = 0;
        uint64_t mCollectedDrawSet = 0;
        uint64_t mCollectedMoves = 0;

        static Bool msScreenChanged;
        static fFrameReset msFrameReset;
    };
}
