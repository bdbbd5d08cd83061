// Focuses a benchmark's window: an unfocused engine window sleeps between
// frames, so every side of a comparison focuses its window alike.
#pragma once

#include <OgreRenderWindow.h>
#include <cstdio>
#include <cstdlib>
#include <string>

inline void benchFocus(Ogre::RenderWindow* _window)
{
    unsigned long window = 0;
    _window->getCustomAttribute("WINDOW", &window);
    const std::string command = "xdotool windowfocus --sync " + std::to_string(window) + " >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        std::fprintf(stderr, "could not focus the benchmark's window; inactive frames may sleep\n");
}
