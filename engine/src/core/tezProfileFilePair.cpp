#include "tezProfileFilePair.h"

#include "utils/tezTextFile.h"
#include <OgreException.h>
#include <OgreLogManager.h>
#include <filesystem>

namespace tez
{
    namespace
    {
        void logError(const String& _text)
        {
            if (Ogre::LogManager* log = Ogre::LogManager::getSingletonPtr())
                log->logMessage("Error: " + _text);
        }

        // The first of _path + ".damaged", ".damaged.1", ... that names no file.
        String freeAsideName(iFileManager& _files, const String& _path)
        {
            const String base = _path + ".damaged";
            String name = base;
            for (UInt number = 1; _files.isFileExist(name); ++number)
                name = base + "." + std::to_string(number);
            return name;
        }
    }

    cProfileFilePair::cProfileFilePair(const String& _path, const String& _copyPath)
        : mPath(_path), mCopyPath(_copyPath)
    {
    }

    std::unique_ptr<cXml> cProfileFilePair::peek() const
    {
        Bool damaged = false;
        std::unique_ptr<cXml> document = parse(mPath, damaged);
        return document ? std::move(document) : parse(mCopyPath, damaged);
    }

    std::unique_ptr<cXml> cProfileFilePair::read()
    {
        mFoundDamage = false;
        std::unique_ptr<cXml> documents[2];
        const String* paths[2] = {&mPath, &mCopyPath};
        for (int i = 0; i < 2; ++i)
        {
            Bool damaged = false;
            documents[i] = parse(*paths[i], damaged);
            if (damaged)
            {
                mFoundDamage = true;
                keepAside(*paths[i]);
            }
        }
        return documents[0] ? std::move(documents[0]) : std::move(documents[1]);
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
        const UTFString text = cXml::decodeUtf8(_text);
        writeTextFile(mPath, text);
        writeTextFile(mCopyPath, text);
    }

    void cProfileFilePair::remove() const
    {
        iFileManager& files = getFileManager();
        files.removeFile(mPath);
        files.removeFile(mCopyPath);
    }

    String cProfileFilePair::attributeText(const String& _name, const String& _value)
    {
        String value;
        for (char c : cXml::escape(_value))
        {
            switch (c)
            {
            case '\t': value += "&#9;"; break;
            case '\n': value += "&#10;"; break;
            case '\r': value += "&#13;"; break;
            default: value += c;
            }
        }
        return _name + "=\"" + value + "\" ";
    }

    iFileManager& cProfileFilePair::getFileManager()
    {
        iFileManager* files = iFileManager::getInstance();
        if (!files)
            OGRE_EXCEPT(Ogre::Exception::ERR_INVALID_STATE, "The file manager does not exist",
                        "cProfileFilePair::getFileManager");
        return *files;
    }

    std::unique_ptr<cXml> cProfileFilePair::parse(const String& _path, Bool& _damaged)
    {
        iFileManager& files = getFileManager();
        _damaged = files.isFileExist(_path);
        if (!_damaged)
            return nullptr;
        try
        {
            auto document = std::make_unique<cXml>();
            if (document->parse(files.openFile(_path), TIXML_ENCODING_UTF8))
            {
                _damaged = false;
                return document;
            }
        }
        catch (const Ogre::Exception& _error)
        {
            logError("Can't read '" + _path + "': " + _error.getDescription());
        }
        return nullptr;
    }

    void cProfileFilePair::keepAside(const String& _path)
    {
        const String aside = freeAsideName(getFileManager(), _path);
        std::error_code error;
        std::filesystem::rename(_path, aside, error);
        if (error)
            logError("Profile file '" + _path + "' is damaged and can't be kept aside: " + error.message());
        else
            logError("Profile file '" + _path + "' is damaged; it is kept as '" + aside + "'");
    }
}
