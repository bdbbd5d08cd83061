/*
 * Keeps OGRE log lines in memory for tests, and makes temporary folders. The capture listens to
 * the default log, whether it found a log manager or had to make one, and detaches before a
 * manager of its own is destroyed. A mutex guards the lines, because messages may arrive from
 * other threads.
 */
#include "tezTestLog.h"

#include <filesystem>
#include <stdexcept>
#include <stdlib.h>

namespace tez::test
{
    cCapturedLog::cCapturedLog()
    {
        if (!Ogre::LogManager::getSingletonPtr())
        {
            mOwnManager = std::make_unique<Ogre::LogManager>();
            mOwnManager->createLog("test.log", true, false, true);
        }
        mLog = Ogre::LogManager::getSingleton().getDefaultLog();
        mLog->addListener(this);
    }

    cCapturedLog::~cCapturedLog()
    {
        mLog->removeListener(this);
    }

    std::vector<std::string> cCapturedLog::lines() const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        // The copy is complete before the lock is released.
        return mLines;
    }

    void cCapturedLog::clear()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mLines.clear();
    }

    bool cCapturedLog::contains(const std::string& _text) const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        for (const std::string& line : mLines)
            if (line.find(_text) != std::string::npos)
                return true;
        return false;
    }

    void cCapturedLog::messageLogged(const Ogre::String& _message, Ogre::LogMessageLevel, bool,
                                     const Ogre::String&, bool&)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mLines.push_back(_message);
    }

    cTempDir::cTempDir()
    {
        // mkdtemp writes the real name over the X's, so it needs a writable string, which then
        // holds the folder's path.
        std::string pattern = (std::filesystem::temp_directory_path() / "tez-test-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        mPath = pattern;
    }

    cTempDir::~cTempDir()
    {
        // The overload with an error code does not throw for a file system error, which must not
        // escape a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(mPath, ignored);
    }
}
