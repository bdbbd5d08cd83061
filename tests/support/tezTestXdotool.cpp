/*
 * Turns each call into one xdotool command line, run through the shell and waited for; a nonzero
 * exit status is recorded as a test failure. Only the window id is kept. Focus, pointer moves and
 * resizing name that window, while buttons and keys name none and go where pointer and focus are,
 * so moveTo() and focus() come first.
 */
#include "tezTestXdotool.h"

#include <OgreRenderWindow.h>
#include <cstdlib>
#include <gtest/gtest.h>

namespace tez::test
{
    namespace
    {
        unsigned long windowOf(Ogre::RenderWindow* _window)
        {
            // OGRE writes the id through an untyped pointer, so this must be as wide as an X
            // window id.
            unsigned long window = 0;
            _window->getCustomAttribute("WINDOW", &window);
            return window;
        }

        // Keys and text go out one at a time with a pause xdotool itself
        // keeps, so the X server sees separate presses.
        const char* const kKeyDelay = " --delay 30 ";
    }

    cXdotool::cXdotool(unsigned long _window) : mWindow(_window) {}

    cXdotool::cXdotool(const std::string& _window) : mWindow(std::strtoul(_window.c_str(), nullptr, 10)) {}

    cXdotool::cXdotool(Ogre::RenderWindow* _window) : mWindow(windowOf(_window)) {}

    void cXdotool::run(const std::string& _arguments)
    {
        const std::string command = "xdotool " + _arguments;
        // EXPECT, not ASSERT: the test goes on after a failed command, and the message shows the
        // whole command line.
        EXPECT_EQ(0, std::system(command.c_str())) << command;
    }

    void cXdotool::focus() const
    {
        run("windowfocus --sync " + std::to_string(mWindow));
    }

    void cXdotool::moveTo(int _x, int _y) const
    {
        run("mousemove --window " + std::to_string(mWindow) + " " + std::to_string(_x) + " " + std::to_string(_y));
    }

    void cXdotool::press(int _button) const
    {
        run("mousedown " + std::to_string(_button));
    }

    void cXdotool::release(int _button) const
    {
        run("mouseup " + std::to_string(_button));
    }

    void cXdotool::click(int _button) const
    {
        run("click " + std::to_string(_button));
    }

    void cXdotool::key(const std::string& _keys, int _repeat) const
    {
        // For ("F2", 3) this gives "key --delay 30 --repeat 3 F2"; kKeyDelay brings the spaces on
        // both its sides.
        run("key" + std::string(kKeyDelay) + "--repeat " + std::to_string(_repeat) + " " + _keys);
    }

    void cXdotool::resize(int _width, int _height) const
    {
        run("windowsize " + std::to_string(mWindow) + " " + std::to_string(_width) + " " +
            std::to_string(_height));
    }

    void cXdotool::keyDown(const std::string& _key) const
    {
        run("keydown " + _key);
    }

    void cXdotool::keyUp(const std::string& _key) const
    {
        run("keyup " + _key);
    }

    void cXdotool::type(const std::string& _text) const
    {
        run("type" + std::string(kKeyDelay) + "'" + _text + "'");
    }
}
