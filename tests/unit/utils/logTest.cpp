/*
 * Sends one message through log::write at each level, first without an Ogre log manager and then
 * with a captured log, and compares the exact text on stderr and in the log.
 */
#include "utils/tezLog.h"

#include "tezTestLog.h"
#include <gtest/gtest.h>

namespace
{
    using namespace tez;

    struct sLogCase
    {
        log::eLevel level;
        const char* written;  // the line as the log or stderr shows it
        bool onStderr;        // without a log manager
    };

    const sLogCase LOG_CASES[] = {
        {log::eLevel::Error, "Error: disk full", true},
        {log::eLevel::Warning, "Warning: disk full", true},
        {log::eLevel::Info, "disk full", false},
        {log::eLevel::Verbose, "disk full", false},
    };

    class LogFrontEnd : public testing::TestWithParam<sLogCase>
    {
    };

    TEST_P(LogFrontEnd, WritesErrorsAndWarningsToStderrBeforeALogExists)
    {
        // A log manager left over from another test would take the message and leave stderr empty,
        // so the test stops here in that case.
        ASSERT_EQ(Ogre::LogManager::getSingletonPtr(), nullptr);
        testing::internal::CaptureStderr();
        log::write(GetParam().level, "disk full");
        const std::string printed = testing::internal::GetCapturedStderr();
        EXPECT_EQ(printed, GetParam().onStderr ? GetParam().written + std::string("\n") : "");
    }

    TEST_P(LogFrontEnd, WritesEveryLevelToTheLogOnlyOnceItExists)
    {
        test::cCapturedLog captured;
        // At the default detail the log would drop the least important messages, and the Verbose
        // case would find no line.
        Ogre::LogManager::getSingleton().setLogDetail(Ogre::LL_BOREME);
        testing::internal::CaptureStderr();
        log::write(GetParam().level, "disk full");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        // Comparing the whole list also catches a line written twice.
        EXPECT_EQ(captured.lines(), std::vector<std::string>{GetParam().written});
    }

    INSTANTIATE_TEST_SUITE_P(Levels, LogFrontEnd, testing::ValuesIn(LOG_CASES));
}
