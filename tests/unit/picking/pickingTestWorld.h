// The headless scene world with what the picking tests share: a camera under
// which one world unit is one window pixel, box actors, and a strategy whose
// answers and calls the test controls.
#pragma once

#include "scene/picking/pickStrategy.h"
#include "scene/sceneEntityActor.h"
#include "tezTestSceneWorld.h"

#include <string>
#include <vector>

namespace tez::test
{
    // A camera node at (0, 0, 100) looking down -z, orthographic, showing
    // the 1024 x 768 window's pixels one per world unit: a point (x, y, z)
    // appears at window pixel (512 + x, 384 - y).
    extern const char* const kPixelCamera;

    // A strategy that records its calls as "<name>:<call>" in a shared
    // journal ("activate", "deactivate", "update", "deleted") and answers
    // isSupported and getPickInfo as told.
    class cFakeStrategy : public cPickStrategy
    {
    public:
        cFakeStrategy(std::string _name, std::vector<std::string>& _journal, Bool _supported = true);
        ~cFakeStrategy() override;

        Bool isSupported() override { return mSupported; }
        void activate() override;
        void update(Float _seconds) override;
        void deactivate() override;
        sPickInfo* getPickInfo() override { return mAnswer; }

        sPickInfo* mAnswer = nullptr;

    private:
        std::string mName;
        std::vector<std::string>& mJournal;
        Bool mSupported;
    };

    class cPickingTest : public cSceneTest
    {
    protected:
        // Puts the camera back as the world made it: perspective, at the origin.
        ~cPickingTest() override;

        // A pickable, enabled and visible entity actor showing "box.mesh"
        // (a unit cube) scaled by _size around _position.
        cEntityActor* addBox(const std::string& _name, const Vector3& _position, const Vector3& _size);
    };
}
