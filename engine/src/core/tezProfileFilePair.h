// A file of the player profiles and its backup copy. Both are written with the
// same text; reading takes the first of the two that parses as XML. Files go
// through the engine's file manager, which must exist.
#pragma once

#include "utils/tezFileManager.h"
#include "utils/tezXml.h"
#include <memory>

namespace tez
{
    class cProfileFilePair
    {
    public:
        cProfileFilePair(const String& _path, const String& _copyPath);

        // The parsed file, else the parsed copy; null when neither parses.
        // Changes nothing on disk.
        std::unique_ptr<cXml> peek() const;
        // The bytes of the file peek would parse; empty when neither parses.
        String peekText() const;
        // As peek, and a damaged file (one that exists and does not parse)
        // is mended: from the copy when the copy parses, silently, or with a
        // "Warning: " line when the file cannot be written. When
        // neither parses, each damaged one is renamed to a free name beside
        // it (its name + ".damaged", else + ".damaged.1", ...) with an
        // "Error: " line in the log, so that no later write replaces what is
        // left of it.
        std::unique_ptr<cXml> read();
        // True when the last read found neither file readable and at least
        // one of them damaged.
        Bool foundDamage() const;
        // True when the file or the copy exists.
        Bool exists() const;

        // Writes _text (UTF-8) to the file, then to the copy. Each file is
        // replaced at once, so a crash leaves either its old or its new text.
        void write(const String& _text) const;
        // Removes the file and the copy.
        void remove() const;

        // One attribute as the profile files write it: the name, "=", the
        // value in double quotes and a blank; the value escaped by
        // cXml::escape, so that it reads back unchanged.
        static String attributeText(const String& _name, const String& _value);

    private:
        // The parsed file; null when it is missing or does not parse, and
        // then _damaged tells which.
        static std::unique_ptr<cXml> parse(const String& _path, Bool& _damaged);
        // The file gets the copy's bytes, when it can be written.
        void restoreFromCopy() const;
        static void keepAside(const String& _path);

        String mPath;
        String mCopyPath;
        Bool mFoundDamage = false;
    };
}
