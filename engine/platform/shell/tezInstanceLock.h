// Advisory file locks that mark a running copy of the program. A lock taken
// here is kept (its file stays open, close-on-exec) until the process ends.
#pragma once

#include "utils/tezTypes.h"

namespace tez
{
    enum class eInstanceLock
    {
        Taken,        // this call took the lock
        AlreadyOurs,  // this process took it before
        HeldByOther,  // another process holds it
        Unavailable   // the file could not be opened or locked
    };

    // Takes a non-blocking exclusive lock on the file _path, created with mode
    // 0600 when missing. A child forked from the holder does not hold the lock.
    // A link, a folder or any other entry that is not a regular file in the
    // file's place is moved aside (+ ".odd"), never opened or written through,
    // with a "Warning: " line naming both places.
    eInstanceLock takeInstanceLock(const String& _path);

    // The text of the lock file at _path ("" when it cannot be read).
    String readInstanceLock(const String& _path);

    // Replaces the text of every lock file this process holds with _text;
    // false when a write failed.
    Bool writeHeldInstanceLocks(const String& _text);
}
