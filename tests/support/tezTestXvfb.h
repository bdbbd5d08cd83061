// A private X server for one test process: Xvfb on a display number the
// server picks itself among the free ones (so that test processes started side
// by side never meet on one display), with Mesa's software GL. The server
// ends with the object, and also when the test process dies without running
// its destructors (a crash, a timeout's kill): it is bound to its parent.
#pragma once

#include <string>
#include <sys/types.h>

namespace tez::test
{
    class cXvfb
    {
    public:
        // Starts the server with a screen of _size ("WIDTHxHEIGHT") and waits
        // until it accepts clients; on failure display() is empty and error()
        // tells why.
        explicit cXvfb(const std::string& _size = kLargeScreen);

        // A screen larger than any window a test opens.
        static constexpr const char* kLargeScreen = "2560x1600";
        // Stops the server and reaps it.
        ~cXvfb();

        // ":<number>" while the server runs; empty when it did not start.
        const std::string& display() const { return mDisplay; }
        const std::string& error() const { return mError; }

        cXvfb(const cXvfb&) = delete;
        cXvfb& operator=(const cXvfb&) = delete;

    private:
        // Reads the display number the server writes to _fd once it is ready;
        // empty when the server ends or stays silent first.
        std::string readDisplay(int _fd, const std::string& _errors);

        pid_t mPid = -1;
        std::string mDisplay;
        std::string mError;
    };
}
