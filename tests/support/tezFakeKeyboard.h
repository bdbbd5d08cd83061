// A keyboard whose held keys the test chooses, for key events that carry
// their device, and for keys xdotool cannot tell apart (left and right Alt).
#pragma once

#include <OISKeyboard.h>
#include <set>
#include <string>

namespace tez::test
{
    class cFakeKeyboard : public OIS::Keyboard
    {
    public:
        cFakeKeyboard() : OIS::Keyboard("test", false, 0, nullptr) {}

        bool isKeyDown(OIS::KeyCode _key) const override { return mDown.count(_key) > 0; }
        const std::string& getAsString(OIS::KeyCode) override { return mName; }
        void copyKeyStates(char[256]) const override {}
        void setBuffered(bool) override {}
        void capture() override {}
        OIS::Interface* queryInterface(OIS::Interface::IType) override { return nullptr; }
        void _initialize() override {}

        // The keys held down.
        std::set<OIS::KeyCode> mDown;

    private:
        std::string mName;
    };
}
