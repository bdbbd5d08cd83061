/*
 * Provides the program's desktop services on X11: window title, icon and placement, screen and
 * frame sizes, the per-user folder and the check for a second running copy. Calls that take a
 * render window use OGRE's display connection, the others a connection kept here.
 * isAnotherInstanceRunning has to come before publishInstanceWindow, which writes the window id
 * into the locks this process already holds. A second copy reads that id from the lock file and
 * raises the first copy's window. The published id also lets the size calculations ask for the
 * real window frame.
 */
#include "shell/tezShell.h"

#include "shell/tezInstanceLock.h"
#include "shell/tezXErrorTrap.h"
#include "utils/tezLog.h"

#include <OgreImage.h>
#include <OgrePixelFormat.h>
#include <OgreRenderWindow.h>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#undef Bool

namespace tez
{
    namespace
    {
        // The frame of a captioned window when the window manager does not
        // tell the real one: 3-pixel borders round it and a 23-pixel caption.
        // The game's window has no menu bar, so none is counted: that would
        // refuse a 1024 x 768 window on a 1280 x 800 screen it fits.
        const Float kFrameAllowanceWidth = 6;
        // Top border, caption and bottom border: 3 + 23 + 3.
        const Float kFrameAllowanceHeight = 29;

        // The window the program published; its frame extents size new windows.
        unsigned long sProgramWindow = 0;

        // Filled by getWindowHandles. The display is OGRE's connection, borrowed for the call, so
        // nothing here closes it.
        struct sWindowHandles
        {
            Display* display = nullptr;
            unsigned long window = 0;
        };

        // The shell's own connection to $DISPLAY, opened on first use and kept.
        // A forked child opens its own: a connection cannot be shared between
        // processes.
        Display* sharedDisplay()
        {
            static Display* display = nullptr;
            static pid_t owner = 0;
            // True on the first call, as no process here has id 0, and again in a forked child.
            // The child drops the inherited pointer without closing it, since closing would talk
            // to the server over the parent's socket. A failed open is remembered as null and not
            // retried in the same process.
            if (owner != getpid())
            {
                owner = getpid();
                display = XOpenDisplay(nullptr);
            }
            return display;
        }

        Atom atom(Display* _display, const char* _name)
        {
            // False means the atom is created when the server does not know the name yet, so a
            // name nobody has used still gets a valid id.
            return XInternAtom(_display, _name, False);
        }

        // The items of a 32-bit window property; empty when it is missing or
        // the window is gone.
        std::vector<unsigned long> readProperty32(Display* _display, unsigned long _window,
                                                  const char* _name)
        {
            // The window may belong to another program and vanish at any time. Xlib's default
            // handler ends the process on such an error.
            cXErrorTrap trap(_display);
            Atom type = None;
            int format = 0;
            unsigned long count = 0;
            unsigned long remaining = 0;
            unsigned char* data = nullptr;
            std::vector<unsigned long> items;
            // Any property type is accepted, so the format test is what rejects unsuitable data; a
            // missing property comes back as Success with format 0. At most 1024 items are read.
            if (XGetWindowProperty(_display, _window, atom(_display, _name), 0, 1024, False,
                                   AnyPropertyType, &type, &format, &count, &remaining,
                                   &data) == Success &&
                format == 32 && data)
            {
                // 32-bit items arrive as C longs, sign-extended.
                const long* values = reinterpret_cast<const long*>(data);
                // Where a long has 64 bits, the item 0x80000001 arrives as 0xFFFFFFFF80000001; the
                // mask restores it, so that ids and atoms compare equal.
                for (unsigned long i = 0; i < count; ++i)
                    items.push_back(static_cast<unsigned long>(values[i]) & 0xFFFFFFFFul);
            }
            // Xlib can hand over a buffer even when the format is not 32 or the count is 0, so it
            // is freed whatever the outcome above.
            if (data)
                XFree(data);
            return items;
        }

        // Whether a live EWMH window manager runs that maintains _NET_FRAME_EXTENTS.
        bool windowManagerPublishesFrames(Display* _display)
        {
            const Window root = DefaultRootWindow(_display);
            const std::vector<unsigned long> check =
                readProperty32(_display, root, "_NET_SUPPORTING_WM_CHECK");
            if (check.empty())
                return false;
            // The root property can outlive the window manager that set it. A live one also keeps
            // the property on the window it names, pointing to that window itself, so a stale or
            // reused id fails this comparison.
            const std::vector<unsigned long> confirmation =
                readProperty32(_display, check[0], "_NET_SUPPORTING_WM_CHECK");
            if (confirmation.empty() || confirmation[0] != check[0])
                return false;
            const std::vector<unsigned long> supported =
                readProperty32(_display, root, "_NET_SUPPORTED");
            return std::find(supported.begin(), supported.end(),
                             atom(_display, "_NET_FRAME_EXTENTS")) != supported.end();
        }

        // Frame width and height around the client area.
        cVector2 frameSize()
        {
            Display* display = sharedDisplay();
            // Without a display, before publishInstanceWindow has run, or when the property has
            // fewer than four items, the fixed allowance is used. Extents of 1, 1, 24, 1 give a
            // frame of 2 x 25.
            if (display && sProgramWindow && windowManagerPublishesFrames(display))
            {
                // left, right, top, bottom
                const std::vector<unsigned long> extents =
                    readProperty32(display, sProgramWindow, "_NET_FRAME_EXTENTS");
                if (extents.size() >= 4)
                    return cVector2(static_cast<Float>(extents[0] + extents[1]),
                                    static_cast<Float>(extents[2] + extents[3]));
            }
            return cVector2(kFrameAllowanceWidth, kFrameAllowanceHeight);
        }

        String toForwardSlashes(String _path)
        {
            std::replace(_path.begin(), _path.end(), '\\', '/');
            return _path;
        }

        String withoutTrailingSlashes(String _path)
        {
            // A path of "/" becomes empty, so a home folder of "/" still leads to "/.local/share"
            // and not to "//.local/share".
            while (!_path.empty() && _path.back() == '/')
                _path.pop_back();
            return _path;
        }

        String homeFolder()
        {
            // An empty HOME counts as unset; the user database is asked next, and the result is
            // empty when that has no entry either.
            const char* home = std::getenv("HOME");
            if (home && *home)
                return home;
            const passwd* entry = getpwuid(getuid());
            return entry && entry->pw_dir ? String(entry->pw_dir) : String();
        }

        String commonAppDataFolder()
        {
            const char* dataHome = std::getenv("XDG_DATA_HOME");
            // A relative or empty XDG_DATA_HOME is ignored, because it would make the folder
            // depend on the current directory.
            const String folder = dataHome && dataHome[0] == '/'
                                      ? String(dataHome)
                                      : withoutTrailingSlashes(homeFolder()) + "/.local/share";
            return withoutTrailingSlashes(toForwardSlashes(folder));
        }

        // Creates every missing level of _folder with mode 0700; true when the
        // folder exists afterwards.
        bool createPrivateFolder(const String& _folder)
        {
            // The search starts at 1 to skip the root slash: "/home/a/x/" makes "/home", "/home/a"
            // and "/home/a/x" in turn. Failures of mkdir are ignored, since existing levels fail
            // too and keep their mode; the stat at the end decides.
            for (size_t slash = _folder.find('/', 1); slash != String::npos;
                 slash = _folder.find('/', slash + 1))
                mkdir(_folder.substr(0, slash).c_str(), 0700);
            mkdir(_folder.c_str(), 0700);
            struct stat status;
            return stat(_folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
        }

        String lockFileName(const String& _sharedDir)
        {
            // Separators become underscores so that the name stays a single file in the folder:
            // "Studio/Game" gives "Talvory_Studio_Game.lock".
            String name = "Talvory_" + _sharedDir + ".lock";
            std::replace(name.begin(), name.end(), '/', '_');
            std::replace(name.begin(), name.end(), '\\', '_');
            return name;
        }

        String windowIdText(unsigned long _window)
        {
            // The newline marks the text as complete; parseWindowId rejects a text without it, so
            // the two must change together.
            return std::to_string(_window) + "\n";
        }

        // The window id in a lock file: decimal digits and a newline (a text
        // without the newline is still being written); 0 when there is none.
        unsigned long parseWindowId(const String& _text)
        {
            if (_text.size() < 2 || _text.back() != '\n')
                return 0;
            // Points at the newline, so the digits are what lies before it.
            const char* last = _text.data() + _text.size() - 1;
            unsigned long window = 0;
            const std::from_chars_result result = std::from_chars(_text.data(), last, window, 10);
            // The whole text must be one number that fits: "4194307\n" gives 4194307, while
            // "12x\n", "-5\n" and an overflowing number give 0.
            return result.ec == std::errc() && result.ptr == last ? window : 0;
        }

        // Asks the window manager to activate _window (restoring it when
        // minimised) and maps it raised, which also works without one.
        void raiseWindow(Display* _display, unsigned long _window)
        {
            // The id comes from a file and its window may be gone by now, which the server reports
            // as an error.
            cXErrorTrap trap(_display);
            XEvent event = {};
            event.xclient.type = ClientMessage;
            event.xclient.window = _window;
            event.xclient.message_type = atom(_display, "_NET_ACTIVE_WINDOW");
            event.xclient.format = 32;
            event.xclient.data.l[0] = 2; // source: a pager, which window managers obey
            event.xclient.data.l[1] = CurrentTime;
            // The event goes to the root window with these masks because that is where a window
            // manager listens for such requests.
            XSendEvent(_display, DefaultRootWindow(_display), False,
                       SubstructureRedirectMask | SubstructureNotifyMask, &event);
            XMapRaised(_display, _window);
        }

        bool getWindowHandles(Ogre::RenderWindow* _window, sWindowHandles& _handles)
        {
            if (!_window)
                return false;
            try
            {
                // Each value is written through an untyped pointer, so the field types must match
                // what the render system stores. An attribute it does not know raises an
                // exception, which becomes false here.
                _window->getCustomAttribute("XDISPLAY", &_handles.display);
                _window->getCustomAttribute("WINDOW", &_handles.window);
            }
            catch (const Ogre::Exception&)
            {
                return false;
            }
            return _handles.display && _handles.window;
        }

        // _NET_WM_ICON data: width, height, then one ARGB pixel per item, rows top down.
        std::vector<unsigned long> iconData(const Ogre::Image& _image)
        {
            const Ogre::uint32 width = _image.getWidth();
            const Ogre::uint32 height = _image.getHeight();
            // Widened before multiplying, so the product is not computed in 32 bits.
            std::vector<Ogre::uint32> pixels(static_cast<size_t>(width) * height);
            Ogre::PixelBox argb(width, height, 1, Ogre::PF_A8R8G8B8, pixels.data());
            Ogre::PixelUtil::bulkPixelConversion(_image.getPixelBox(), argb);

            std::vector<unsigned long> data{width, height};
            // Each 32-bit pixel is widened to an unsigned long, the item type Xlib expects for
            // format 32. A 32 x 32 icon gives 2 + 1024 = 1026 items.
            data.insert(data.end(), pixels.begin(), pixels.end());
            return data;
        }

        String toLatin1(const UTFString& _text)
        {
            String latin1;
            // Latin-1 codes equal the first 256 Unicode code points, so U+00E9 becomes the byte
            // 0xE9 and anything above 0xFF a question mark. Going through UTF-32 yields one mark
            // per character, even for one stored as a surrogate pair.
            for (UTFString::unicode_char c : _text.asUTF32())
                latin1 += c <= 0xFF ? static_cast<char>(c) : '?';
            return latin1;
        }
    }

    void sleep(ULong _milliseconds)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(_milliseconds));
    }

    cVector2 getDesktopSize()
    {
        Display* display = sharedDisplay();
        // Without a display the size is 0 x 0, which no window passes in windowFitsScreen.
        if (!display)
            return cVector2(0, 0);
        const int screen = DefaultScreen(display);
        return cVector2(static_cast<Float>(DisplayWidth(display, screen)),
                        static_cast<Float>(DisplayHeight(display, screen)));
    }

    cVector2 getWindowOuterSize(const cVector2& _clientSize)
    {
        const cVector2 frame = frameSize();
        // The cast through Int cuts fractions, so the result is in whole pixels.
        return cVector2(static_cast<Float>(static_cast<Int>(_clientSize.x + frame.x)),
                        static_cast<Float>(static_cast<Int>(_clientSize.y + frame.y)));
    }

    Bool windowFitsScreen(const cVector2& _clientSize, const cVector2& _screenSize)
    {
        // With the fixed allowance, 1024 x 768 becomes 1030 x 797 and fits 1280 x 800. An exact
        // fit counts as fitting.
        const cVector2 outer = getWindowOuterSize(_clientSize);
        return outer.x <= _screenSize.x && outer.y <= _screenSize.y;
    }

    UTFString getCommonAppDataPath()
    {
        return UTFString(commonAppDataFolder());
    }

    String getUserFolder(const String& _sharedDir)
    {
        // The result ends in a slash, so callers can append a file name directly. With
        // XDG_DATA_HOME unset and HOME "/home/a", "Game" gives "/home/a/.local/share/Game/".
        return toForwardSlashes(commonAppDataFolder() + "/" + _sharedDir + "/");
    }

    Bool isAnotherInstanceRunning(const String& _sharedDir)
    {
        const String folder = getUserFolder(_sharedDir);
        // The folder has to exist first, as taking the lock creates only the file. When the folder
        // or lock fails, the answer is false, so the program still starts.
        if (!createPrivateFolder(folder))
        {
            log::warning("can't create the folder \"" + folder + "\" for the instance lock");
            return false;
        }
        const String path = folder + lockFileName(_sharedDir);
        const eInstanceLock lock = takeInstanceLock(path);
        if (lock == eInstanceLock::Unavailable)
            log::warning("can't lock \"" + path + "\"; not checking for another instance");
        // This also covers AlreadyOurs, so a repeated call in the same process does not report
        // itself as another copy.
        if (lock != eInstanceLock::HeldByOther)
            return false;

        // The holder may not have published its window yet. The id is then 0 and nothing is
        // raised, but the answer is still true.
        const unsigned long window = parseWindowId(readInstanceLock(path));
        Display* display = sharedDisplay();
        if (window && display)
            raiseWindow(display, window);
        return true;
    }

    void publishInstanceWindow(unsigned long _xWindow)
    {
        // Stored before the write, so frame sizes can use the window even when the lock file can't
        // be written. With no lock held there is nothing to write and no warning.
        sProgramWindow = _xWindow;
        if (!writeHeldInstanceLocks(windowIdText(_xWindow)))
            log::warning("can't write the window id into the instance lock");
    }

    void setWindowIcon(Ogre::RenderWindow* _window, Int _iconId)
    {
        const String name = "icon" + std::to_string(_iconId) + ".png";
        sWindowHandles handles;
        if (!getWindowHandles(_window, handles))
        {
            log::warning("no X window to set the icon \"" + name + "\" on");
            return;
        }
        Ogre::Image image;
        try
        {
            // The image is looked up in OGRE's resource group "Internal", so that group must be
            // able to find it by the time this is called.
            image.load(name, "Internal");
        }
        catch (const std::exception& _error)
        {
            log::warning("can't load the window icon \"" + name + "\": " + _error.what());
            return;
        }

        std::vector<unsigned long> data = iconData(image);
        // Declared only after the image is ready, so it covers just the property change below.
        cXErrorTrap trap(handles.display);
        XChangeProperty(handles.display, handles.window, atom(handles.display, "_NET_WM_ICON"),
                        XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(data.data()), static_cast<int>(data.size()));
        if (trap.hasFailed())
            log::warning("the X server refused the window icon \"" + name + "\"");
    }

    void setWindowTitle(Ogre::RenderWindow* _window, const UTFString& _title)
    {
        sWindowHandles handles;
        if (!getWindowHandles(_window, handles))
        {
            log::warning("no X window to set the title \"" + _title.asUTF8() + "\" on");
            return;
        }
        const std::string& utf8 = _title.asUTF8();
        // The title is set twice: _NET_WM_NAME carries the full UTF-8 text, and XStoreName below
        // sets the older WM_NAME for window managers that read only that.
        XChangeProperty(handles.display, handles.window, atom(handles.display, "_NET_WM_NAME"),
                        atom(handles.display, "UTF8_STRING"), 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(utf8.data()),
                        static_cast<int>(utf8.size()));
        XStoreName(handles.display, handles.window, toLatin1(_title).c_str());
        // Xlib queues requests; without the flush the new title could wait until something else
        // sends the queue.
        XFlush(handles.display);
    }

    void minimiseWindow(Ogre::RenderWindow* _window)
    {
        sWindowHandles handles;
        if (!getWindowHandles(_window, handles))
        {
            log::warning("no X window to minimise");
            return;
        }
        // This is a request to the window manager, so it has no effect when none is running.
        XIconifyWindow(handles.display, handles.window, DefaultScreen(handles.display));
        XFlush(handles.display);
    }

    void placeWindow(Ogre::RenderWindow* _window, Int _left, Int _top, UInt _width, UInt _height)
    {
        sWindowHandles handles;
        if (!getWindowHandles(_window, handles))
        {
            log::warning("no X window to place");
            return;
        }
        // X refuses a width or height of 0, so callers must pass at least 1 for both.
        XMoveResizeWindow(handles.display, handles.window, _left, _top, _width, _height);
        XFlush(handles.display);
    }

    Bool getWindowPosition(Ogre::RenderWindow* _window, Int& _left, Int& _top)
    {
        sWindowHandles handles;
        if (!getWindowHandles(_window, handles))
            return false;
        int left = 0, top = 0;
        Window child = 0;
        // A window manager usually puts the window inside a frame, which makes the window's own
        // coordinates relative to that frame. Translating its corner (0, 0) to the root gives the
        // client area's place on the screen. The outputs are left untouched on failure.
        if (!XTranslateCoordinates(handles.display, handles.window, DefaultRootWindow(handles.display), 0, 0, &left,
                                   &top, &child))
            return false;
        _left = left;
        _top = top;
        return true;
    }

    Int getScreenOrientation()
    {
        return 0;
    }

    String getExecutablePath()
    {
        std::error_code error;
        // On Linux this link names the running program's file, whatever the current directory or
        // the command line says. An unreadable link gives an empty string.
        const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
        return error ? String() : path.string();
    }
}
