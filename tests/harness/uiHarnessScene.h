// The scene the UI harness shows with --scene: a scene file loaded through
// the real scene component into a scene "Harness" that is visible and
// processing, every actor made pickable. After loading it prints
//   "scene <actor count> actors"
// and a line "actor <full name>" per actor, in name order. It listens to the
// mouse after the scene logic and prints what the scene did with each event,
// one stdout line each:
//   "hovered <actor>", "unhovered <actor>", "pressed <actor>",
//   "released <actor>", "moved <actor>"
// (the actor's full name). The scene component's own picking decides what is
// under the mouse. After every frame it prints what became of the selection
// pass, when it changed:
//   "selection <texture width> <texture height>", "selection debug on|off"
#pragma once

#include "utils/tezTypes.h"

#include <OISMouse.h>
#include <memory>

namespace tez
{
    class cScene;
    struct sPickInfo;
}

namespace tez::harness
{
    class cHarnessScene : public OIS::MouseListener
    {
    public:
        // _scene: a file on disk (its folder joins the game data, so meshes
        // beside it are found) or a scene name in the game data.
        explicit cHarnessScene(const String& _scene);
        // Stops listening and destroys the scene.
        ~cHarnessScene() override;

        cHarnessScene(const cHarnessScene&) = delete;
        cHarnessScene& operator=(const cHarnessScene&) = delete;

        bool mouseMoved(const OIS::MouseEvent& _event) override;
        bool mousePressed(const OIS::MouseEvent& _event, OIS::MouseButtonID _button) override;
        bool mouseReleased(const OIS::MouseEvent& _event, OIS::MouseButtonID _button) override;

        // After every frame: reports the selection pass's texture size and
        // debug view when they changed.
        void update();

    private:
        // Prints the changes since the last event.
        void report(const char* _event);

        std::unique_ptr<cScene> mScene;
        sPickInfo* mHovered = nullptr;
        sPickInfo* mPressed = nullptr;
        String mHoveredName;
        String mPressedName;
        String mSelection;
        String mSelectionDebug;
    };
}
