/*
 * Owns the Ogre root, its GL window and a second X connection, all held in one function-local
 * static. The first SetUp that finds it empty builds it, later tests reuse it, and
 * TearDownTestSuite destroys it. Tests act on the window and read its properties through the
 * second connection, so the server treats them as another client. The accessors dereference the
 * shared pointer unchecked and are usable only between SetUp and the suite's teardown. Window
 * state carries over from test to test; only the log is cleared.
 */
#include "shellWindowFixture.h"

#include "tezTestDisplay.h"
#include "tezTestWait.h"

#include <OgreRenderSystem.h>
#include <OgreWorkQueue.h>
#include <unistd.h>
#include <X11/Xatom.h>

namespace tez::test
{
    namespace
    {
        struct sWindowWorld
        {
            std::unique_ptr<cCapturedLog> log;
            std::unique_ptr<Ogre::Root> root;
            Ogre::RenderWindow* window = nullptr;
            Window xWindow = 0;
            Display* outside = nullptr;

            sWindowWorld()
            {
                log = std::make_unique<cCapturedLog>();
                root = std::make_unique<Ogre::Root>("", "", "");
                // Loading the render system plugin registers the renderer that front() picks
                // below, so it has to come first.
                root->loadPlugin(TEZ_OGRE_PLUGIN_DIR "/RenderSystem_GL");
                root->loadPlugin(TEZ_OGRE_PLUGIN_DIR "/Codec_STBI");
                root->setRenderSystem(root->getAvailableRenderers().front());
                // No work-queue threads: nothing here uses them, and they log
                // from their own threads into the captured log.
                if (auto* queue = dynamic_cast<Ogre::DefaultWorkQueueBase*>(root->getWorkQueue()))
                    queue->setWorkerThreadCount(0);
                // False keeps Ogre from opening a window of its own; the next call makes it with a
                // known title and size.
                root->initialise(false);
                window = root->createRenderWindow(windowTitle(), 320, 240, false);
                window->getCustomAttribute("WINDOW", &xWindow);
                outside = XOpenDisplay(nullptr);
            }

            ~sWindowWorld()
            {
                // The root goes before the log, so whatever Ogre writes while shutting down still
                // has a log to go to.
                XCloseDisplay(outside);
                root.reset();
                log.reset();
            }
        };

        std::unique_ptr<sWindowWorld>& world()
        {
            static std::unique_ptr<sWindowWorld> instance;
            return instance;
        }
    }

    std::string windowTitle()
    {
        return "pump test [" + std::to_string(getpid()) + "]";
    }

    void cShellWindowTest::TearDownTestSuite()
    {
        world().reset();
    }

    void cShellWindowTest::SetUp()
    {
        TEZ_REQUIRE_DISPLAY();
        if (!world())
            world() = std::make_unique<sWindowWorld>();
        log().clear();
    }

    Ogre::RenderWindow* cShellWindowTest::window() { return world()->window; }
    Window cShellWindowTest::xWindow() { return world()->xWindow; }
    Display* cShellWindowTest::outside() { return world()->outside; }
    cCapturedLog& cShellWindowTest::log() { return *world()->log; }

    bool waitFor(const std::function<void()>& _step, const std::function<bool()>& _done)
    {
        return waitUntil(_done, kWaitLimit, _step);
    }

    bool cShellWindowTest::waitViewable(bool _viewable)
    {
        // The step is empty because the server is asked directly, without the window's event
        // queue. A failed query counts as not done, also when waiting for the unmapped state.
        return waitFor([] {}, [&] {
            XWindowAttributes attributes;
            return XGetWindowAttributes(outside(), xWindow(), &attributes) &&
                   (attributes.map_state == IsViewable) == _viewable;
        });
    }

    std::vector<unsigned long> cShellWindowTest::readProperty32(Window _window, const char* _name)
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char* data = nullptr;
        std::vector<unsigned long> items;
        // The length counts 32-bit units, so up to 4 MiB are read. A missing property also returns
        // Success, but with format 0, and gives an empty vector.
        if (XGetWindowProperty(outside(), _window, XInternAtom(outside(), _name, False), 0,
                               1 << 20, False, AnyPropertyType, &type, &format, &count,
                               &remaining, &data) == Success &&
            data && format == 32)
        {
            // 32-bit items arrive as C longs, sign-extended.
            const long* values = reinterpret_cast<const long*>(data);
            // With 64-bit longs the item 0xFFFF0000 arrives as 0xFFFFFFFFFFFF0000; the mask
            // restores it.
            for (unsigned long i = 0; i < count; ++i)
                items.push_back(static_cast<unsigned long>(values[i]) & 0xFFFFFFFFul);
        }
        if (data)
            XFree(data);
        return items;
    }

    std::string cShellWindowTest::readText(Window _window, const char* _name, const char* _type)
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char* data = nullptr;
        std::string text;
        // A property stored with another type yields no items, so the text stays empty and a
        // comparison checks the type as well.
        if (XGetWindowProperty(outside(), _window, XInternAtom(outside(), _name, False), 0, 4096,
                               False, XInternAtom(outside(), _type, False), &type, &format,
                               &count, &remaining, &data) == Success &&
            data && format == 8)
            text.assign(reinterpret_cast<const char*>(data), count);
        if (data)
            XFree(data);
        return text;
    }

    void cShellWindowTest::sendCloseRequest()
    {
        XEvent event = {};
        event.xclient.type = ClientMessage;
        event.xclient.window = xWindow();
        event.xclient.message_type = XInternAtom(outside(), "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(XInternAtom(outside(), "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        // With NoEventMask the server delivers the event to the client that created the window,
        // whatever events it selected.
        XSendEvent(outside(), xWindow(), False, NoEventMask, &event);
        XSync(outside(), False);
    }
}
