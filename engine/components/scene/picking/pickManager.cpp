/*
 * Keeps one strategy pointer, mStrategy, for both kinds of strategy, and owns only the built-in
 * one through mBuiltIn. Every change of strategy first releases the built-in one, so the two never
 * run side by side. Updates and queries go through mStrategy and do nothing, or give null, while
 * it is empty.
 */
#include "pickManager.h"

#include "pickStrategy.h"
#include "pickStrategyAABB.h"
#include "selectionBuffer/pickStrategySelectionBuffer.h"
#include "scene/scenePickFlags.h"
#include "utils/tezConstants.h"

#include <OgreMovableObject.h>

namespace tez
{
    namespace
    {
        template <typename tStrategy>
        std::unique_ptr<cPickStrategy> make()
        {
            return std::make_unique<tStrategy>();
        }
    }

    cPickManager::cPickManager() : cPickManager({&make<cPickStrategySelectionBuffer>, &make<cPickStrategyAABB>})
    {
    }

    cPickManager::cPickManager(std::vector<tStrategyMaker> _builtIns) : mBuiltIns(std::move(_builtIns))
    {
    }

    cPickManager::~cPickManager()
    {
        releaseBuiltInStrategy();
    }

    void cPickManager::initialize()
    {
        // Only actors are pickable: they set their objects' query flags
        // themselves, everything else made from now on stays out of the ray.
        Ogre::MovableObject::setDefaultQueryFlags(NOT_PICKABLE_QUERY_FLAGS);
        // Reset first, so the flag is false when there is no constants object to read from.
        mCustom = false;
        if (iConstants* constants = iConstants::getInstance())
            constants->getPropertyT(CONSTANT_SECTION, CONSTANT_USE_CUSTOM, mCustom);
        if (!mCustom)
            restoreDefaultStrategy();
    }

    void cPickManager::restoreDefaultStrategy()
    {
        releaseBuiltInStrategy();
        mCustom = false;
        mStrategy = nullptr;
        // The makers run in order of preference and the search stops at the first supported
        // candidate. A rejected one is deleted at the end of its turn without ever having been
        // activated.
        for (const tStrategyMaker& maker : mBuiltIns)
        {
            std::unique_ptr<cPickStrategy> candidate = maker();
            if (candidate && candidate->isSupported())
            {
                mBuiltIn = std::move(candidate);
                break;
            }
        }
        if (!mBuiltIn)
            return;
        mStrategy = mBuiltIn.get();
        mBuiltIn->activate();
    }

    void cPickManager::setCustomStrategy(cPickStrategy* _strategy)
    {
        // This comes before the assignment so that the old built-in strategy is deactivated before
        // the new pointer takes its place. A null _strategy is accepted and leaves picking without
        // a result.
        releaseBuiltInStrategy();
        mStrategy = _strategy;
        mCustom = true;
    }

    void cPickManager::releaseBuiltInStrategy()
    {
        if (!mBuiltIn)
            return;
        // Cleared only when it points at the built-in strategy, so that no dangling pointer
        // remains and a program's strategy stays in use.
        if (mStrategy == mBuiltIn.get())
            mStrategy = nullptr;
        // Moving it to a local empties the member before deactivate runs; the strategy is deleted
        // when this method returns.
        std::unique_ptr<cPickStrategy> strategy = std::move(mBuiltIn);
        strategy->deactivate();
    }

    void cPickManager::update(Float _seconds)
    {
        if (mStrategy)
            mStrategy->update(_seconds);
    }

    sPickInfo* cPickManager::getPickInfo()
    {
        return mStrategy ? mStrategy->getPickInfo() : nullptr;
    }

    sPickInfo* cPickManager::pickNow()
    {
        update(0);
        return getPickInfo();
    }
}
