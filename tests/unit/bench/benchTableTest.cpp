// The benchmark table marks a row whose two sides drew different things, and
// fails the run then, so that its timings are not read as comparing the same
// work.
#include "tezTestLog.h"
#include "tezTestPaths.h"
#include "tezTestProcess.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>

namespace
{
    using namespace std::chrono_literals;

    // What one run of the table script left: its exit status and all the text read from it. The
    // initial -1 matches neither status the tests expect.
    struct sTable
    {
        int status = -1;
        std::string text;
    };

    // The table of _results (lines as run-all.sh records them) on _cores cores.
    sTable table(const std::string& _results, const char* _cores = "2")
    {
        // Declared before the process, so it is destroyed after it and the results file's folder
        // outlasts the run.
        tez::test::cTempDir folder;
        const std::string path = folder.path() + "/results";
        // The temporary stream closes at the end of this statement, so the lines are on disk
        // before the script starts.
        std::ofstream(path) << _results;
        tez::test::cProcess python(
            {"/usr/bin/env", "python3", std::string(tez::test::kSourceDir) + "/bench/benchTable.py", path, _cores}, {},
            true);
        EXPECT_TRUE(python.started());
        sTable out;
        char buffer[4096];
        for (ssize_t got; (got = ::read(python.output(), buffer, sizeof(buffer))) > 0;)
            out.text.append(buffer, size_t(got));
        // Waiting comes after reading to the end: a child with more output than the pipe holds
        // would otherwise block while this side waits for it.
        out.status = python.wait(60s);
        return out;
    }

    // The line of the table that starts with _row.
    std::string rowLine(const std::string& _table, const std::string& _row)
    {
        // Only a match at the very start of a line counts and the first such line wins. An empty
        // string means there is no such row.
        std::istringstream lines(_table);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind(_row, 0) == 0)
                return line;
        return "";
    }
}

TEST(BenchTable, MarksOnlyRowsWhoseSidesDrewDifferently)
{
    struct sCase
    {
        const char* what;
        const char* results;
        bool mismatch;
    };
    // In each line the third field is the side, the fourth the round, the fifth the timing and the
    // last the counts, with "-" for none. Counts are compared within a round: one 4/15 against
    // 4/14 in round 2 marks the whole row, while sides that share no round are not compared.
    const sCase cases[] = {
        {"the same counts in every round",
         "Frame|1|ours|1|10|1.0|4/14/13282/6\nFrame|1|peer|1|9|1.0|4/14/13282/6\n"
         "Frame|1|ours|2|11|1.0|4/14/13282/6\nFrame|1|peer|2|10|1.0|4/14/13282/6\n",
         false},
        {"one batch more on one side in the second round",
         "Frame|1|ours|1|10|1.0|4/14/13282/6\nFrame|1|peer|1|9|1.0|4/14/13282/6\n"
         "Frame|1|ours|2|11|1.0|4/15/13282/6\nFrame|1|peer|2|10|1.0|4/14/13282/6\n",
         true},
        {"a texture fewer on the bare side",
         "Frame|1|ours|1|10|1.0|4/14/13282/6\nFrame|1|peer|1|9|1.0|4/14/13282/5\n", true},
        {"two peer strategies that drew alike",
         "Frame|1|ours|1|10|1.0|0/1/2000/1\nFrame|1|peer|1|9|1.0|0/1/2000/1\nFrame|1|peer|1|8|1.0|0/1/2000/1\n",
         false},
        {"a side that tells no counts",
         "Frame|1|ours|1|10|1.0|4/14/13282/6\nFrame|1|peer|1|9|1.0|-\n", false},
        {"the sides drew in different rounds only",
         "Frame|1|ours|1|10|1.0|4/14/13282/6\nFrame|1|peer|2|9|1.0|4/14/13282/5\n", false},
    };
    for (const sCase& each : cases)
    {
        const sTable out = table(each.results);
        const std::string line = rowLine(out.text, "Frame");
        // Stops here without a row, since searching an empty line would look like a row without
        // the mark.
        ASSERT_FALSE(line.empty()) << each.what << "\n" << out.text;
        EXPECT_EQ(each.mismatch, line.find("MISMATCH") != std::string::npos) << each.what << "\n" << out.text;
        EXPECT_EQ(each.mismatch ? 1 : 0, out.status) << each.what << "\n" << out.text;
    }
}

TEST(BenchTable, ShowsTheCoresAndEachSidesCounts)
{
    // The Logic row has only one side and no counts, which must not fail the run.
    const sTable out = table("Frame|1|ours|1|10|1.0|4/14/13282/6\nFrame|1|peer|1|5|1.0|4/14/13282/6\n"
                             "Logic|100|ours|1|0.5|1.0|-\n",
                             "8");
    ASSERT_EQ(0, out.status) << out.text;
    EXPECT_NE(std::string::npos, out.text.find("cores: 8")) << out.text;
    // The blanks around each number below make it match a whole column, so " 5.000 " is not found
    // inside 15.000.
    const std::string frame = rowLine(out.text, "Frame");
    // ours, peer, the ratio 2, then both sides' counts.
    for (const char* field : {" 10.000 ", " 5.000 ", " 2.000 "})
        EXPECT_NE(std::string::npos, frame.find(field)) << field << "\n" << out.text;
    // The first and the last match differ only if the counts stand in the row twice.
    const size_t first = frame.find("4/14/13282/6");
    ASSERT_NE(std::string::npos, first) << out.text;
    EXPECT_NE(first, frame.rfind("4/14/13282/6")) << "the counts of both sides\n" << out.text;
    EXPECT_NE(std::string::npos, rowLine(out.text, "Logic").find(" - ")) << out.text;
}
