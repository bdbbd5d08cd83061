// Stores text as a UTF-8 file without BOM.
#pragma once

#include "tezTypes.h"

namespace tez
{
    // Creates the file's folder when missing and replaces an existing file.
    // The text is written to a temporary name in the same folder and renamed
    // into place, so a crash leaves the old file or the new one, never half.
    // Failures raise the file manager's exceptions.
    void writeTextFile(const String& _filename, const UTFString& _text);
}
