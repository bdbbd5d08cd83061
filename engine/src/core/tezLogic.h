// The sub-logic registry: runs every registered unit of per-frame work in
// registration order with the scaled frame time, and keeps the last absolute
// mouse position for code that needs it outside an input event.
#pragma once

#include "utils/tezSingleton.h"
#include "utils/tezVector2.h"
#include <OISMouse.h>
#include <vector>

namespace tez
{
    // A unit of per-frame work (the UI frame, the scene frame, the quest manager).
    class iSubLogic
    {
    public:
        virtual void process(Float _dt) = 0;
        // A paused sub-logic is skipped.
        virtual Bool isPaused() = 0;
        virtual String getName() = 0;
        // Called on registration; addSubLogic returns its result.
        virtual Bool initialize() = 0;
        // Called on removal.
        virtual void shutdown() = 0;

    protected:
        ~iSubLogic() = default;
    };

    class iLogic : public cSingleton<iLogic>
    {
    public:
        virtual void process(Float _dt) = 0;
        virtual void setPaused(Bool _paused) = 0;
        virtual Bool isPaused() = 0;
        // Throws "Sub-logic '<name>' already exist" for a registered one.
        virtual Bool addSubLogic(iSubLogic* _subLogic) = 0;
        // Throws "Can't find sub-logic '<name>'" for one that is not registered.
        virtual void removeSubLogic(iSubLogic* _subLogic) = 0;
        virtual Bool hasSubLogic(iSubLogic* _subLogic) = 0;
        // The last absolute pointer position in window pixels; (0, 0) before any event.
        virtual const cVector2& getMousePosition() = 0;
    };

    class cLogic : public iLogic, public OIS::MouseListener
    {
    public:
        // Starts and stops listening to the mouse of the input service.
        void initialize();
        void shutdown();

        void process(Float _dt) override;
        void setPaused(Bool _paused) override;
        Bool isPaused() override;
        Bool addSubLogic(iSubLogic* _subLogic) override;
        void removeSubLogic(iSubLogic* _subLogic) override;
        Bool hasSubLogic(iSubLogic* _subLogic) override;
        const cVector2& getMousePosition() override;

        bool mouseMoved(const OIS::MouseEvent& _event) override;
        bool mousePressed(const OIS::MouseEvent& _event, OIS::MouseButtonID _id) override;
        bool mouseReleased(const OIS::MouseEvent& _event, OIS::MouseButtonID _id) override;

    private:
        bool storeMousePosition(const OIS::MouseEvent& _event);

        std::vector<iSubLogic*> mSubLogics;
        Bool mPaused = false;
        cVector2 mMousePosition;
    };
}
