// The scene component without a window: one rendering-library root without a
// render system, buffers in plain memory, a scene manager with the camera
// "Default", and two meshes made in code: "box.mesh", a unit cube around the
// origin, and "rigged.mesh", the same cube on a skeleton whose root bone
// carries the bones "Hand_L" and "Hand_R", with the animations "Idle" (2 s)
// and "Wave" (1 s) of the root. A fixture publishes a scene host
// over them, with a mouse and a viewport size the test sets, starts the scene
// logic (and so the actor manager) and a scene "Test" that is visible, and
// takes it all down again after the test.
#pragma once

#include "scene/sceneActor.h"
#include "scene/sceneHost.h"
#include "scene/sceneScene.h"
#include "scene/sceneSceneLogic.h"
#include "tezFakeInputService.h"
#include "tezTestLog.h"
#include "tezTestUi.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Ogre
{
    class DefaultHardwareBufferManager;
    class Root;
}

namespace tez::test
{
    const float kIdleLength = 2.0f;
    const float kWaveLength = 1.0f;

    class cHeadlessSceneHost : public iSceneHost
    {
    public:
        cHeadlessSceneHost(Ogre::SceneManager* _manager, Ogre::Camera* _camera)
            : mManager(_manager), mCamera(_camera) {}

        Ogre::SceneManager* getSceneManager() const override { return mManager; }
        Ogre::Camera* getCamera() const override { return mCamera; }
        Ogre::Viewport* getViewport() const override { return nullptr; }
        cVector2 getViewportSize() const override { return mViewportSize; }
        cVector2 getMousePosition() const override { return mMouse; }
        void registerListener(iEngineListener* _listener) override { mListeners.push_back(_listener); }
        void unregisterListener(iEngineListener* _listener) override;

        cVector2 mViewportSize{1024, 768};
        cVector2 mMouse;
        std::vector<iEngineListener*> mListeners;

    private:
        Ogre::SceneManager* mManager;
        Ogre::Camera* mCamera;
    };

    // An actor that records what happens to it, as "process", "hovered",
    // "unhovered", "pressed", "released", "moved" and "state", and counts its
    // deletions in msDeleted.
    class cProbeActor : public cActor
    {
    public:
        using cActor::cActor;

        void process(Float _seconds) override;
        void sceneStateChanged() override;
        void hovered(const OIS::MouseEvent& _event, sPickInfo& _info) override;
        void unhovered(const OIS::MouseEvent& _event, sPickInfo& _info) override;
        void mousePressed(const OIS::MouseEvent& _event, OIS::MouseButtonID _button, sPickInfo& _info) override;
        void mouseReleased(const OIS::MouseEvent& _event, OIS::MouseButtonID _button, sPickInfo& _info) override;
        void mouseMoved(const OIS::MouseEvent& _event, sPickInfo& _info) override;

        int count(const std::string& _event) const;
        // Events as "<event> <full name of the record's actor>".
        std::vector<std::string> mEvents;
        static int msDeleted;

    protected:
        ~cProbeActor() override { ++msDeleted; }
    };

    class cSceneTest : public ::testing::Test
    {
    protected:
        static void SetUpTestSuite();
        static void TearDownTestSuite();

        cSceneTest();
        ~cSceneTest() override;

        // Loads "<scene><nodes>" + _nodes + "</nodes></scene>" into the scene.
        void load(const std::string& _nodes);
        // The scene's actor of that full name (the test fails when it is missing).
        cActor& actor(const std::string& _fullName) const;
        // A probe actor added to the scene at the top, enabled and visible.
        cProbeActor* addProbe(const std::string& _name);
        // One frame of the scene logic.
        void frame(Float _seconds = 0.1f);
        // Deletes an actor the way the engine does: queued, then the queue run.
        static void destroyNow(cActor* _actor);

        static Ogre::SceneManager* sceneManager();
        static Ogre::Camera* camera();

        cCapturedLog& log() { return *msLog; }

        cHeadlessSceneHost mHost;
        cFakeInputService mInput;
        cSceneLogic mLogic;
        std::unique_ptr<cScene> mScene;

    private:
        static cCapturedLog* msLog;
        static Ogre::Root* msRoot;
        static Ogre::DefaultHardwareBufferManager* msBuffers;
        static Ogre::SceneManager* msSceneManager;
    };

    // A mouse event at the given window position.
    const OIS::MouseEvent& mouseAt(int _x, int _y);
}
