#include "tezXmlNesting.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

namespace tez
{
    namespace
    {
        // Follows the steps of TinyXML's recursive reader with a stack of open
        // element names in place of recursion. Where this reading and
        // TinyXML's could differ, it errs towards reading on and counting
        // deeper, never shallower.
        class cNestingScanner
        {
        public:
            cNestingScanner(const String& _text, size_t _limit) : mPos(_text.c_str()), mLimit(_limit) {}

            size_t measure()
            {
                // The document level: nodes one after another until one fails.
                skipWhiteSpace();
                while (*mPos == '<' && readNode())
                    skipWhiteSpace();
                return mDeepest;
            }

        private:
            static bool isWhiteSpace(char _c)
            {
                return std::isspace(static_cast<unsigned char>(_c)) != 0;
            }

            // TinyXML reads every byte from 127 up as a letter.
            static bool isAlpha(unsigned char _c)
            {
                return _c >= 127 || std::isalpha(_c);
            }

            static bool isAlphaNum(unsigned char _c)
            {
                return _c >= 127 || std::isalnum(_c);
            }

            static char toLower(char _c)
            {
                const unsigned char c = static_cast<unsigned char>(_c);
                return c < 128 ? static_cast<char>(std::tolower(c)) : _c;
            }

            bool startsWith(const char* _tag, bool _ignoreCase = false) const
            {
                const char* p = mPos;
                for (; *p && *_tag; ++p, ++_tag)
                    if (_ignoreCase ? toLower(*p) != toLower(*_tag) : *p != *_tag)
                        return false;
                return *_tag == 0;
            }

            bool atEnd() const { return *mPos == 0; }

            // Blanks and the three byte marks TinyXML skips with them.
            void skipWhiteSpace()
            {
                while (*mPos)
                {
                    const unsigned char* u = reinterpret_cast<const unsigned char*>(mPos);
                    if (u[0] == 0xEF && ((u[1] == 0xBB && u[2] == 0xBF) || (u[1] == 0xBF && (u[2] == 0xBE || u[2] == 0xBF))))
                        mPos += 3;
                    else if (isWhiteSpace(*mPos))
                        ++mPos;
                    else
                        break;
                }
            }

            // A character reference as TinyXML reads it: from "&#" to the
            // first ";", whatever lies between, when the characters before the
            // ";" back to the last "x" (or "#") are digits. False where
            // TinyXML fails.
            bool stepCharacterReference()
            {
                const bool hexadecimal = mPos[2] == 'x';
                if (hexadecimal && !mPos[3])
                    return false;
                const char* end = std::strchr(mPos + (hexadecimal ? 3 : 2), ';');
                if (!end)
                    return false;
                for (const char* q = end - 1; *q != (hexadecimal ? 'x' : '#'); --q)
                    if (!(hexadecimal ? std::isxdigit(static_cast<unsigned char>(*q)) : std::isdigit(static_cast<unsigned char>(*q))))
                        return false;
                mPos = end + 1;
                return true;
            }

            // One character as TinyXML steps over it: a reference whole, a
            // lead byte with its whole sequence, even across the end of the text.
            bool stepCharacter()
            {
                if (mPos[0] == '&' && mPos[1] == '#' && mPos[2])
                    return stepCharacterReference();
                const size_t length = xmlCharacterLength(static_cast<unsigned char>(*mPos));
                for (size_t i = 0; i < length; ++i)
                    if (!*mPos++)
                        return false;
                return true;
            }

            // Up to and past _end, character by character; false at the end of the text.
            bool readTextUntil(const char* _end)
            {
                while (*mPos && !startsWith(_end))
                    if (!stepCharacter())
                        return false;
                if (atEnd())
                    return false;
                mPos += std::strlen(_end);
                return !atEnd();
            }

            // Byte by byte up to and past _end (comments and CDATA).
            void skipBytesUntil(const char* _end)
            {
                while (*mPos && !startsWith(_end))
                    ++mPos;
                if (*mPos)
                    mPos += std::strlen(_end);
            }

            void skipToTagEnd()
            {
                while (*mPos && *mPos != '>')
                    ++mPos;
                if (*mPos)
                    ++mPos;
            }

            bool readName()
            {
                if (!isAlpha(static_cast<unsigned char>(*mPos)) && *mPos != '_')
                    return false;
                while (*mPos && (isAlphaNum(static_cast<unsigned char>(*mPos)) || std::strchr("_-.:", *mPos)))
                    ++mPos;
                return true;
            }

            bool readAttribute()
            {
                skipWhiteSpace();
                if (atEnd() || !readName() || atEnd())
                    return false;
                skipWhiteSpace();
                if (*mPos != '=')
                    return false;
                ++mPos;
                skipWhiteSpace();
                if (*mPos == '\'' || *mPos == '"')
                {
                    const char quote[2] = {*mPos++, 0};
                    return readTextUntil(quote);
                }
                while (*mPos && !isWhiteSpace(*mPos) && *mPos != '/' && *mPos != '>')
                    if (*mPos == '\'' || *mPos++ == '"')
                        return false;
                return !atEnd();
            }

            bool readDeclaration()
            {
                mPos += 5;
                while (*mPos)
                {
                    if (*mPos == '>')
                    {
                        ++mPos;
                        return true;
                    }
                    skipWhiteSpace();
                    if (startsWith("version", true) || startsWith("encoding", true) || startsWith("standalone", true))
                    {
                        if (!readAttribute())
                            return false;
                    }
                    else
                        while (*mPos && *mPos != '>' && !isWhiteSpace(*mPos))
                            ++mPos;
                }
                return false;
            }

            // A node at "<" that is not an end tag; an element is read with
            // everything it holds. False where TinyXML fails.
            bool readNode()
            {
                if (startsWith("<?xml", true))
                    return readDeclaration();
                if (startsWith("<!--"))
                {
                    mPos += 4;
                    skipBytesUntil("-->");
                    return true;
                }
                if (startsWith("<![CDATA["))
                {
                    mPos += 9;
                    skipBytesUntil("]]>");
                    return !atEnd();
                }
                const unsigned char next = static_cast<unsigned char>(mPos[1]);
                if (mPos[1] != '!' && (isAlpha(next) || next == '_'))
                    return readElement();
                skipToTagEnd();
                return true;
            }

            // The start tag of an element; an element with content is entered
            // and read until its own end tag closes it.
            bool readElement()
            {
                const size_t outer = mOpen.size();
                if (!readStartTag())
                    return false;
                while (mOpen.size() > outer)
                    if (mDeepest > mLimit || !readContentStep())
                        return false;
                return true;
            }

            // An element is a level of its own from its "<" on, whether its
            // start tag reads or not.
            bool readStartTag()
            {
                mDeepest = std::max(mDeepest, mOpen.size() + 1);
                ++mPos;
                skipWhiteSpace();
                const char* name = mPos;
                if (!readName() || atEnd())
                    return false;
                const String endTag = "</" + String(name, mPos);
                while (*mPos)
                {
                    skipWhiteSpace();
                    if (*mPos == '/')
                    {
                        ++mPos;
                        if (*mPos != '>')
                            return false;
                        ++mPos;
                        return true;
                    }
                    if (*mPos == '>')
                    {
                        ++mPos;
                        mOpen.push_back(endTag);
                        skipWhiteSpace();
                        return true;
                    }
                    if (!readAttribute())
                        return false;
                }
                return false;
            }

            // One step inside the innermost open element: text, a node, a
            // child's start tag or this element's end tag.
            bool readContentStep()
            {
                if (atEnd())
                    return false;
                if (*mPos != '<')
                {
                    // Text up to the next "<", which a lead byte may swallow.
                    while (*mPos && *mPos != '<')
                    {
                        if (isWhiteSpace(*mPos))
                            ++mPos;
                        else if (!stepCharacter())
                            return false;
                    }
                    return !atEnd();
                }
                if (startsWith("</"))
                {
                    if (!startsWith(mOpen.back().c_str()))
                        return false;
                    mPos += mOpen.back().size();
                    skipWhiteSpace();
                    if (*mPos != '>')
                        return false;
                    ++mPos;
                    mOpen.pop_back();
                    if (!mOpen.empty())
                        skipWhiteSpace();
                    return true;
                }
                const unsigned char next = static_cast<unsigned char>(mPos[1]);
                const bool element = !startsWith("<?xml", true) && mPos[1] != '!' && (isAlpha(next) || next == '_');
                if (element)
                    return readStartTag() && (skipWhiteSpace(), true);
                if (!readNode())
                    return false;
                skipWhiteSpace();
                return true;
            }

            const char* mPos;
            size_t mLimit;
            size_t mDeepest = 0;
            std::vector<String> mOpen;
        };
    }

    size_t measureXmlNesting(const String& _text, size_t _limit)
    {
        return cNestingScanner(_text, _limit).measure();
    }

    size_t xmlCharacterLength(unsigned char _lead)
    {
        if (_lead >= 0xC2 && _lead <= 0xDF)
            return 2;
        if (_lead >= 0xE0 && _lead <= 0xEF)
            return 3;
        if (_lead >= 0xF0 && _lead <= 0xF4)
            return 4;
        return 1;
    }
}
