// The one way tests drive the test display's pointer and keyboard: xdotool
// run as a program, aimed at one window. Each call returns once xdotool has
// handed the events to the X server; whoever waits for their effect does so
// with a deadline (see tezTestWait.h).
#pragma once

#include <string>

namespace Ogre
{
    class RenderWindow;
}

namespace tez::test
{
    class cXdotool
    {
    public:
        // _window: the X window id the pointer moves are relative to.
        explicit cXdotool(unsigned long _window);
        // The window's id as an X client sees it (decimal text, as ui_harness prints it).
        explicit cXdotool(const std::string& _window);
        explicit cXdotool(Ogre::RenderWindow* _window);

        // Gives the window the keyboard focus and waits until the server has.
        void focus() const;
        // Moves the pointer to window pixel (x, y).
        void moveTo(int _x, int _y) const;
        // The button down, up, or both (1 left, 2 middle, 3 right).
        void press(int _button = 1) const;
        void release(int _button = 1) const;
        void click(int _button = 1) const;
        // Keys by their X names, "F2", "alt+period", "Return"; _repeat times.
        void key(const std::string& _keys, int _repeat = 1) const;
        void keyDown(const std::string& _key) const;
        void keyUp(const std::string& _key) const;
        // Types the text key by key.
        void type(const std::string& _text) const;
        // Resizes the window to _width x _height pixels.
        void resize(int _width, int _height) const;

        unsigned long window() const { return mWindow; }

    private:
        // Runs "xdotool <_arguments>"; a failure fails the test.
        static void run(const std::string& _arguments);

        unsigned long mWindow;
    };
}
