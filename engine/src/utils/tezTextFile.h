// Stores text as a UTF-8 file without BOM.
#pragma once

#include "tezTypes.h"

namespace tez
{
    // Creates the file's folder when missing and replaces an existing file,
    // both through the file manager (iFileManager::replaceFile), which must
    // exist.
    void writeTextFile(const String& _filename, const UTFString& _text);
    // The same with the bytes of a UTF-8 text, written as they are.
    void writeUtf8File(const String& _filename, const String& _bytes);
}
