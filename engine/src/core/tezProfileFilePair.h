// A file of the player profiles and its backup copy. Both are written with the
// same text; reading takes the first of the two that is readable: a regular
// file of at most MAX_FILE_BYTES that parses as XML and passes the pair's
// content check. A file that exists and is not readable is damaged. Files go
// through the engine's file manager, which must exist.
#pragma once

#include "utils/tezFileManager.h"
#include "utils/tezXml.h"
#include <functional>
#include <memory>

namespace tez
{
    class cProfileFilePair
    {
    public:
        // Why a parsed file does not hold what a file of its kind must; empty
        // text when it does.
        typedef std::function<String(const cXml&)> ContentCheck;

        // The largest file that is read; a larger one is damaged.
        static const size_t MAX_FILE_BYTES;

        // Without _check every file that parses is readable.
        cProfileFilePair(const String& _path, const String& _copyPath, ContentCheck _check = ContentCheck());

        // The parsed file, else the parsed copy; null when neither is
        // readable. Changes nothing on disk.
        std::unique_ptr<cXml> peek() const;
        // The bytes of the file peek would parse; empty when neither is readable.
        String peekText() const;
        // As peek, and a damaged file is mended: from the copy when the copy
        // is readable, with an "Error: " line telling the damage (a "Warning: "
        // line when the file cannot be written); the file's name is replaced,
        // a link there is never written through. When neither is readable,
        // each damaged one is renamed to a free name beside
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
        // The parsed file when it is readable; null otherwise, and then
        // _damaged tells whether it exists. The damage is logged.
        std::unique_ptr<cXml> parse(const String& _path, Bool& _damaged) const;
        // The file gets the copy's bytes, when it can be written.
        void restoreFromCopy() const;
        static void keepAside(const String& _path);

        String mPath;
        String mCopyPath;
        ContentCheck mCheck;
        Bool mFoundDamage = false;
    };
}
