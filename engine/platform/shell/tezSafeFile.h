// Files in the per-user folder written so that what lies in the folder cannot
// redirect them: a symbolic link, a folder or another user's file in the place
// of one of our files is moved aside, never followed or overwritten.
#pragma once

#include "utils/tezTypes.h"

namespace tez
{
    // True when _path names a regular file (not a link) owned by this user.
    Bool isOwnRegularFile(const String& _path);

    // Renames whatever _path names (a link itself, not its target) to the
    // first free name of _path + _suffix, _path + _suffix + ".1", ... and
    // returns that name; empty when nothing is there or the rename failed.
    String moveAside(const String& _path, const String& _suffix);

    // Makes _path fit for a file of this user's own (the rendering library's
    // log, which it opens following links; the instance lock): anything there that is not a regular file of this user
    // is moved aside (+ ".odd"). Returns the line to log about it, empty when
    // nothing was in the way; _usable turns false when it could not be moved.
    String makeWayForOwnFile(const String& _path, Bool& _usable);

    // Creates a new file with a unique name beginning with _prefix (mode
    // 0600, never an existing file or link) and returns its descriptor, or
    // -1; _path receives the name.
    int createUniqueFile(const String& _prefix, String& _path);
    // Removes the files of this user that createUniqueFile made with _prefix
    // and that are still there (a process killed while writing leaves its
    // new file behind). Links and other users' files stay.
    void removeUniqueFiles(const String& _prefix);
}
