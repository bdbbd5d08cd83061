// Where the build put the things tests run against. The values are written
// into a generated source at configure time, so that only that one small file
// carries the build folder's absolute path (every other test source compiles
// to the same text in any clone, and the compiler cache serves it).
#pragma once

namespace tez::test
{
    // The folder of the cafe executable and its Data packs.
    extern const char* const kRuntimeDir;
    // The source tree, for the authored data under data/.
    extern const char* const kSourceDir;
    // The folder of the test binaries and test tools.
    extern const char* const kTestsDir;
    // The files of the data set the build generated, one folder per pack.
    extern const char* const kStagingDir;
}
