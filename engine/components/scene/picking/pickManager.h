// Which actor's pick record lies under the mouse: the pick manager holds the
// one pick strategy in use, updates it once per frame after the scenes and at
// every mouse move and press, and hands its result to the scenes' mouse
// handling. The scene logic creates,
// initialises and shuts it down.
//
// The engine brings its own strategies (the built-in ones: the selection
// buffer where the render system renders to textures, else bounding boxes);
// a program may put a strategy of its own in their place, which stays its
// owner's. The read-only constant "utils"/"use_custom_pick_strategy" (Bool,
// default false) says that a program strategy is coming: the manager then
// starts with none.
#pragma once

#include "utils/tezSingleton.h"
#include "utils/tezTypes.h"
#include <functional>
#include <memory>
#include <vector>

namespace tez
{
    class cPickStrategy;
    struct sPickInfo;

    class cPickManager : public cSingleton<cPickManager>
    {
    public:
        typedef std::function<std::unique_ptr<cPickStrategy>()> tStrategyMaker;

        static constexpr const char* CONSTANT_SECTION = "utils";
        static constexpr const char* CONSTANT_USE_CUSTOM = "use_custom_pick_strategy";

        // The engine's built-in strategies: selection buffer, then bounding boxes.
        cPickManager();
        // Built-in strategies of the caller's choice, best first.
        explicit cPickManager(std::vector<tStrategyMaker> _builtIns);
        // Deactivates and deletes a built-in strategy still in place.
        ~cPickManager() override;

        // Movable objects made from now on are not pickable unless an actor
        // makes them so. Reads the constant into the custom flag; without it
        // the built-in strategy is put in place (restoreDefaultStrategy).
        void initialize();
        // Clears the custom flag and puts the first supported built-in
        // strategy in place, activated; none when no built-in one is
        // supported. A built-in strategy in place before is deactivated and
        // deleted first; a program strategy is left to its owner untouched.
        void restoreDefaultStrategy();
        // _strategy becomes the strategy in use, as it is (it is not
        // activated), and the custom flag is set. A built-in strategy in
        // place is deactivated and deleted; a program strategy is simply
        // replaced.
        void setCustomStrategy(cPickStrategy* _strategy);
        // A built-in strategy in place is deactivated and deleted; a program
        // strategy stays.
        void releaseBuiltInStrategy();

        // The strategy's per-frame update, when there is one.
        void update(Float _seconds);
        // The strategy's pick record, or null without a strategy.
        sPickInfo* getPickInfo();
        // The strategy's pick record under the scene host's mouse as it is
        // now: the strategy updates first (a frame's update may have looked
        // at an older mouse). Null without a strategy.
        sPickInfo* pickNow();

        cPickStrategy* getStrategy() const { return mStrategy; }
        Bool isCustomStrategy() const { return mCustom; }

    private:
        std::vector<tStrategyMaker> mBuiltIns;
        cPickStrategy* mStrategy = nullptr;
        Bool mCustom = false;
        // The built-in strategy in place, if any; mStrategy then points to it.
        std::unique_ptr<cPickStrategy> mBuiltIn;
    };
}
