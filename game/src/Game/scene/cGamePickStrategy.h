// The café's own picking: among the live café actors in front of the camera,
// the one whose click mask lies under the pointer, preferring the highest
// click priority and, among equal priorities, the actor whose node is
// nearest the camera. Works on demand, when the pick record is asked for;
// there is nothing to prepare or update.
//
// It picks in the café scene only, which its owner names through the scene
// source (the café module, while a café is loaded): without a café scene,
// or while that scene is not processing (a modal window stopped it), nothing
// is under the pointer. The engine's scene host it is made with gives the
// camera and the mouse; it outlives the strategy.
#pragma once

#include "scene/picking/pickStrategy.h"
#include "utils/tezVector2.h"
#include <functional>

namespace tez
{
    class cScene;
    class iSceneHost;
}

class cGamePickStrategy : public tez::cPickStrategy
{
public:
    // The café scene, or null while no café is loaded.
    typedef std::function<tez::cScene*()> tSceneSource;

    // No scene source: nothing is picked until one is set.
    explicit cGamePickStrategy(tez::iSceneHost& _host);

    // True.
    tez::Bool isSupported() override;
    // Nothing to do: the strategy works when asked.
    void activate() override;
    void update(tez::Float _seconds) override;
    void deactivate() override;
    // The pick record of the chosen actor, its sub-index set to the part the
    // actor's click test reported; null when no actor qualifies. Actors that
    // are not hoverable, not visible, not enabled, level with or behind the
    // camera, or below the best click priority so far are passed over before
    // their click test runs; a higher priority wins, then a smaller squared
    // distance from the camera, and an exact tie keeps the actor listed first.
    tez::sPickInfo* getPickInfo() override;
    // The same choice for the UI point _pointer in place of the mouse.
    tez::sPickInfo* pickAt(const tez::cVector2& _pointer);

    void setSceneSource(tSceneSource _source) { mSceneSource = std::move(_source); }

private:
    tez::iSceneHost& mHost;
    tSceneSource mSceneSource;
};
