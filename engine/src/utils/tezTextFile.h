// Stores text as a UTF-8 file without BOM.
#pragma once

#include "tezTypes.h"

namespace tez
{
    // Creates the file's folder when missing and replaces an existing file.
    // The text is written to a new file of a unique name in the same folder
    // and renamed into place, so a crash leaves the old file or the new one,
    // never half, and nothing already in the folder is written through.
    // Temporaries of the same file that a killed writer left are removed.
    // A file that cannot be created raises Ogre's invalid-parameters
    // exception, one that cannot be written its cannot-write exception, each
    // with the system's reason.
    void writeTextFile(const String& _filename, const UTFString& _text);
    // The same with the bytes of a UTF-8 text, written as they are.
    void writeUtf8File(const String& _filename, const String& _bytes);
}
