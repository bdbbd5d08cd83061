/*
 * Keeps one text in two files and gets it back from whichever is readable. The three readers,
 * peek, peekText and read, share parse, which decides what is readable, and try the file before
 * its copy. Only read acts on damage: it mends the file from a readable copy, or renames what is
 * left when both fail. It also sets the flag behind foundDamage, which therefore speaks of the
 * last read and not of a peek.
 */
#include "tezProfileFilePair.h"

#include "utils/tezLog.h"
#include "utils/tezTextFile.h"
#include <OgreException.h>

namespace tez
{
    // Far beyond the largest café a player can build.
    const size_t cProfileFilePair::MAX_FILE_BYTES = 16 * 1024 * 1024;

    cProfileFilePair::cProfileFilePair(const String& _path, const String& _copyPath, ContentCheck _check)
        : mPath(_path), mCopyPath(_copyPath), mCheck(std::move(_check))
    {
    }

    std::unique_ptr<cXml> cProfileFilePair::peek() const
    {
        // parse needs somewhere to report damage; a peek drops the answer, since it must not act
        // on it.
        Bool damaged = false;
        std::unique_ptr<cXml> document = parse(mPath, damaged);
        return document ? std::move(document) : parse(mCopyPath, damaged);
    }

    String cProfileFilePair::peekText() const
    {
        Bool damaged = false;
        // parse hands back a document and not the bytes, so the readable file is opened a second
        // time for its text.
        for (const String& path : {mPath, mCopyPath})
            if (parse(path, damaged))
                return getFileManager().openFile(path)->getAsString();
        return String();
    }

    std::unique_ptr<cXml> cProfileFilePair::read()
    {
        mFoundDamage = false;
        Bool fileDamaged = false, copyDamaged = false;
        if (std::unique_ptr<cXml> document = parse(mPath, fileDamaged))
            return document;
        if (std::unique_ptr<cXml> document = parse(mCopyPath, copyDamaged))
        {
            // A file that is merely absent is not recreated here; it comes back with the next
            // write. A readable file returns earlier, so a damaged copy behind it goes unnoticed
            // until then.
            if (fileDamaged)
                restoreFromCopy();
            return document;
        }
        // Nothing readable is left: what remains of each file is kept aside.
        mFoundDamage = fileDamaged || copyDamaged;
        // The flags are separate because one of the two may simply be absent, which leaves nothing
        // to rename.
        if (fileDamaged)
            keepAside(mPath);
        if (copyDamaged)
            keepAside(mCopyPath);
        return nullptr;
    }

    Bool cProfileFilePair::foundDamage() const
    {
        return mFoundDamage;
    }

    Bool cProfileFilePair::exists() const
    {
        iFileManager& files = getFileManager();
        return files.isFileExist(mPath) || files.isFileExist(mCopyPath);
    }

    void cProfileFilePair::write(const String& _text) const
    {
        // The order matters: if the first write throws, the copy still holds the previous text.
        writeUtf8File(mPath, _text);
        writeUtf8File(mCopyPath, _text);
    }

    void cProfileFilePair::remove() const
    {
        iFileManager& files = getFileManager();
        files.removeFile(mPath);
        files.removeFile(mCopyPath);
    }

    String cProfileFilePair::attributeText(const String& _name, const String& _value)
    {
        // The closing blank lets calls be strung together: Name and Ann give Name="Ann" plus a
        // blank. Only the value is escaped, so _name must already be a valid XML name.
        return _name + "=\"" + cXml::escape(_value) + "\" ";
    }

    std::unique_ptr<cXml> cProfileFilePair::parse(const String& _path, Bool& _damaged) const
    {
        iFileManager& files = getFileManager();
        // An existing file counts as damaged until every test below has passed, so each early
        // return and the catch can leave the flag alone.
        _damaged = files.isFileExist(_path);
        if (!_damaged)
            return nullptr;
        try
        {
            Ogre::DataStreamPtr stream = files.openFile(_path);
            // Tested before parsing, so an oversized file is never loaded; one of exactly
            // MAX_FILE_BYTES is still accepted.
            if (stream->size() > MAX_FILE_BYTES)
            {
                log::error("Profile file '" + _path + "' is damaged: it holds " + std::to_string(stream->size()) +
                           " bytes, more than a profile file may hold (" + std::to_string(MAX_FILE_BYTES) + ")");
                return nullptr;
            }
            auto document = std::make_unique<cXml>();
            if (!document->parse(stream, TIXML_ENCODING_UTF8))
                return nullptr;
            const String fault = mCheck ? mCheck(*document) : String();
            if (!fault.empty())
            {
                log::error("Profile file '" + _path + "' is damaged: " + fault);
                return nullptr;
            }
            _damaged = false;
            return document;
        }
        catch (const Ogre::Exception& _error)
        {
            log::error("Can't read '" + _path + "': " + _error.getDescription());
        }
        return nullptr;
    }

    void cProfileFilePair::restoreFromCopy() const
    {
        try
        {
            // Copies the bytes as they are instead of writing the parsed document out again. A
            // failure is only a warning because read already holds the copy's document and returns
            // it anyway.
            writeUtf8File(mPath, getFileManager().openFile(mCopyPath)->getAsString());
        }
        catch (const Ogre::Exception& _error)
        {
            log::warning("Profile file '" + mPath + "' is damaged and can't be mended from its copy: " +
                         _error.getDescription());
        }
    }

    void cProfileFilePair::keepAside(const String& _path)
    {
        const String aside = getFileManager().moveAside(_path, ".damaged");
        if (aside.empty())
            log::error("Profile file '" + _path + "' is damaged and can't be kept aside");
        else
            log::error("Profile file '" + _path + "' is damaged; it is kept as '" + aside + "'");
    }
}
