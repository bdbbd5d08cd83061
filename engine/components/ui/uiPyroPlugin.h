// What the particle-effect layer lends the UI toolkit. Particle effects live
// above the toolkit (they use it), so the toolkit reaches them only through
// this interface: whoever installs the UI component gives it a plugin (the
// engine's is tez::cPyroPlugin), and the component starts and stops the
// particle root with itself and lets background panels build their
// "BackPyro" effects through it. Without a plugin the toolkit has no particle
// effects.
#pragma once

#include "utils/tezTypes.h"

namespace tez
{
    class cView;
    class iXml;

    class iPyroPlugin
    {
    public:
        virtual ~iPyroPlugin() = default;

        // During the UI component's initialisation, after the UI logic and
        // before the sprite batcher.
        virtual void startRoot() = 0;
        // During the UI component's shut-down, after the sprite batcher.
        virtual void stopRoot() = 0;
        // A particle-effect control under _parent, loaded from _xml and
        // started at once (no auto-kill, the layout's live time); with
        // "UseOffset" its position becomes its offset.
        virtual cView* makeBackEffect(cView* _parent, iXml* _xml) = 0;
    };
}
