// What every fuzz target stands on: a silent log, a rendering root without a
// render system, a private temporary folder, and the input cut into parts.
#pragma once

#include "utils/tezTypes.h"
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tez::fuzz
{
    // Makes the log manager (its lines go nowhere) and the root once per
    // process; later calls do nothing.
    void startOgre();

    // A folder of this process below /dev/shm (else /tmp), made on first use
    // and removed at exit; no trailing "/".
    const String& scratchFolder();

    // Writes _bytes to _path, creating its folders.
    void writeFile(const String& _path, const String& _bytes);
    // Removes everything inside _folder, keeping the folder.
    void emptyFolder(const String& _folder);
    // The names (not paths) of the files in _folder.
    std::vector<String> fileNames(const String& _folder);

    // The input cut at every "\n=====\n" into at least _count parts (missing
    // parts are empty); the seed corpora use the same separator.
    std::vector<String> splitInput(const uint8_t* _data, size_t _size, size_t _count);

    // Stops the run with a message when _condition is false: a finding.
    void require(bool _condition, const char* _what);
}
