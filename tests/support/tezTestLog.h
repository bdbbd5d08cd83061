// Test helpers: an Ogre log manager whose lines the test can read back, and a
// temporary folder removed at the end of the test.
#pragma once

#include <OgreLog.h>
#include <OgreLogManager.h>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tez::test
{
    // Creates a log manager when none exists (a default log that writes no
    // file) and records every line logged while it lives.
    class cCapturedLog : public Ogre::LogListener
    {
    public:
        cCapturedLog();
        ~cCapturedLog() override;

        // A copy: OGRE's worker threads may log at any moment.
        std::vector<std::string> lines() const;
        bool contains(const std::string& _text) const;
        void clear();

        void messageLogged(const Ogre::String& _message, Ogre::LogMessageLevel, bool,
                           const Ogre::String&, bool&) override;

    private:
        std::unique_ptr<Ogre::LogManager> mOwnManager;
        Ogre::Log* mLog = nullptr;
        mutable std::mutex mMutex;
        std::vector<std::string> mLines;
    };

    class cTempDir
    {
    public:
        cTempDir();
        ~cTempDir();
        // The folder's path, without a trailing "/".
        const std::string& path() const { return mPath; }

    private:
        std::string mPath;
    };
}
