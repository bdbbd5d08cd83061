/*
 * Turns the bytes of an XML stream into a tree of cXml elements and answers queries on it. parse
 * cleans the line breaks, checks the depth, lets TinyXML build its own document and then walks
 * that with readElement. For each element a prototype is merged first and the element's own
 * content is laid over it, both through overlayChild, which matches children by name and position.
 * A read context carries the root, the open elements and the element count of one reading; the
 * registry, shared by all readings, shows when files copy from each other in a circle.
 */
#include "tezXml.h"

#include "tezFromString.h"
#include "tezLog.h"
#include "tezXmlManager.h"
#include "tezXmlNesting.h"
#include "tezXmlResource.h"
#include <algorithm>
#include <iterator>

namespace tez
{
    namespace
    {
        typedef std::map<String, cXml*> ReadingRegistry;

        // The documents being read right now, by name, with their root elements.
        ReadingRegistry& readingRegistry()
        {
            static ReadingRegistry registry;
            return registry;
        }

        Bool isBeingRead(const String& _document)
        {
            return readingRegistry().count(_document) != 0;
        }

        // Enters a document in the registry for the lifetime of the object, so
        // the entry goes on every exit. A name that was already entered (the
        // same file read again inside its own reading) gets its entry back.
        class cReadingEntry
        {
        public:
            cReadingEntry(const String& _document, cXml* _root) : mDocument(_document)
            {
                // The earlier entry has to be fetched before the assignment below replaces it.
                ReadingRegistry::iterator found = readingRegistry().find(_document);
                if (found != readingRegistry().end())
                    mPrevious = found->second;
                readingRegistry()[_document] = _root;
            }

            ~cReadingEntry()
            {
                // Nested readings end in reverse order, so putting the previous root back leaves
                // the outer reading registered until its own entry object goes.
                if (mPrevious)
                    readingRegistry()[mDocument] = mPrevious;
                else
                    readingRegistry().erase(mDocument);
            }

            // A copied entry would undo the registration a second time in its destructor.
            cReadingEntry(const cReadingEntry&) = delete;
            cReadingEntry& operator=(const cReadingEntry&) = delete;

        private:
            String mDocument;
            cXml* mPrevious = nullptr;
        };

        // Deeper documents are refused before parsing: the parser and the
        // reader both recurse once per level.
        const size_t MAX_NESTING = 256;
        // The most elements one document may grow to with its "copy"
        // attributes; each copy can double a document.
        const size_t MAX_ELEMENTS = 100000;

        // Thrown inside the reading of a document that grows past MAX_ELEMENTS.
        struct sTooManyElements
        {
        };

        String unresolvedPathText(const String& _document, const String& _copy)
        {
            return "Xml parsing error (" + _document + ") : 'copy'='" + _copy + "' xml-path is not resolved";
        }

        typedef std::vector<UTFString::code_point> CodeUnits;

        void appendCodePoint(CodeUnits& _units, uint32_t _point)
        {
            if (_point < 0x10000)
            {
                _units.push_back(static_cast<UTFString::code_point>(_point));
                return;
            }
            // A point above 0xFFFF becomes a surrogate pair. U+1F600 less 0x10000 is 0xF600; its
            // upper bits 0x3D give 0xD83D and its lower ten bits 0x200 give 0xDE00.
            _point -= 0x10000;
            _units.push_back(static_cast<UTFString::code_point>(0xD800 + (_point >> 10)));
            _units.push_back(static_cast<UTFString::code_point>(0xDC00 + (_point & 0x3FF)));
        }

        // The lead bytes of UTF-8: which bits identify them, how long their
        // sequence is and the least code point it may encode.
        struct sLeadByte
        {
            unsigned char mask;
            unsigned char pattern;
            size_t length;
            uint32_t least;
        };
        const sLeadByte kLeadBytes[] = {
            {0x80, 0x00, 1, 0}, {0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};

        // Decodes the UTF-8 sequence at _pos; returns its length in bytes, or
        // 0 when the bytes there are no valid sequence.
        size_t decodeSequence(const String& _text, size_t _pos, uint32_t& _point)
        {
            const unsigned char first = static_cast<unsigned char>(_text[_pos]);
            for (const sLeadByte& lead : kLeadBytes)
            {
                if ((first & lead.mask) != lead.pattern)
                    continue;
                // Checked before any following byte is read, so a sequence cut off by the end of
                // the text counts as invalid.
                if (_pos + lead.length > _text.size())
                    return 0;
                // The bits outside the mask are the lead byte's share of the code point. For E2 82
                // AC the lead gives 2, the next byte makes it 0x82 and the last one 0x20AC.
                _point = first & static_cast<unsigned char>(~lead.mask);
                for (size_t i = 1; i < lead.length; ++i)
                {
                    const unsigned char next = static_cast<unsigned char>(_text[_pos + i]);
                    if ((next & 0xC0) != 0x80)
                        return 0;
                    _point = (_point << 6) | (next & 0x3F);
                }
                // Refuses overlong forms, surrogates and points beyond Unicode. C0 80, for
                // example, decodes to 0, which is below the 0x80 a two-byte sequence must reach.
                const Bool surrogate = _point >= 0xD800 && _point <= 0xDFFF;
                return (_point < lead.least || _point > 0x10FFFF || surrogate) ? 0 : lead.length;
            }
            // Reached by bytes that cannot start a sequence: 0x80 to 0xBF and 0xF8 upwards.
            return 0;
        }

        // Returns false when some bytes were replaced by U+FFFD.
        Bool decodeInto(const String& _text, CodeUnits& _units)
        {
            Bool valid = true;
            for (size_t pos = 0; pos < _text.size();)
            {
                uint32_t point = 0;
                const size_t length = decodeSequence(_text, pos, point);
                valid = valid && length != 0;
                appendCodePoint(_units, length ? point : 0xFFFD);
                // A bad sequence advances by a single byte, so decoding picks up again at the next
                // good one: E2 82 followed by the letter A gives U+FFFD twice and then A. This
                // also guarantees that the loop ends.
                pos += length ? length : 1;
            }
            return valid;
        }

        Bool isValidUtf8(const String& _text)
        {
            CodeUnits ignored;
            return decodeInto(_text, ignored);
        }

        // The stream's bytes up to its first zero byte, every line break as "\n".
        String readLines(const Ogre::DataStreamPtr& _stream, size_t& _bytesRead)
        {
            String raw = _stream->getAsString();
            _bytesRead = raw.size();
            // Without a zero byte find returns npos, which min turns into the full size, so the
            // text stays whole.
            raw.resize(std::min(raw.find('\0'), raw.size()));
            String text;
            text.reserve(raw.size());
            for (size_t i = 0; i < raw.size(); ++i)
            {
                // A "\r" before "\n" is dropped and the "\n" is copied on the next turn; a lone
                // "\r" turns into "\n". So "a\r\nb\rc" becomes "a\nb\nc".
                if (raw[i] != '\r')
                    text += raw[i];
                else if (i + 1 >= raw.size() || raw[i + 1] != '\n')
                    text += '\n';
            }
            return text;
        }

        const cXml* rootOf(const Ogre::ResourcePtr& _resource)
        {
            XmlResourcePtr document(_resource);
            // The cast gives null for a root that is not a cXml, which applyCopy takes as nothing
            // to copy.
            return dynamic_cast<const cXml*>(document->getXml());
        }
    }

    // One document being read: its name, its root and the elements from the
    // root down to the one being read now.
    struct cXml::sReadContext
    {
        String document;
        cXml* root;
        std::vector<const cXml*> buildPath;
        // Elements added by overlayChild in this reading, those of temporary snapshots included;
        // the root is not counted.
        size_t elements;

        Bool isOnBuildPath(const cXml* _element) const
        {
            return std::find(buildPath.begin(), buildPath.end(), _element) != buildPath.end();
        }
    };

    cXml::cXml() = default;

    cXml::~cXml() = default;

    UInt cXml::getChildren(const String& _name, XmlList& _list)
    {
        UInt count = 0;
        // The list receives plain pointers; the children stay owned by mChildren.
        for (auto range = mChildren.equal_range(_name); range.first != range.second; ++range.first, ++count)
            _list.push_back(range.first->second.get());
        return count;
    }

    Bool cXml::getChild(const String& _name, iXml*& _child)
    {
        ChildMap::iterator found = mChildren.find(_name);
        if (found == mChildren.end())
            return false;
        _child = found->second.get();
        return true;
    }

    Bool cXml::getChild(UInt _index, iXml*& _child, String* _name)
    {
        if (_index >= mChildren.size())
            return false;
        // A multimap has no access by index, so this walks _index nodes from the start. For a pass
        // over all children the iterators from beginChildren are cheaper.
        ChildMap::iterator found = std::next(mChildren.begin(), _index);
        _child = found->second.get();
        if (_name)
            *_name = found->first;
        return true;
    }

    // The shared body of the readers that convert text; the type of _res picks the fromString
    // overload.
    template <typename T>
    Bool cXml::readChildText(const String& _name, T& _res) const
    {
        const cXml* child = firstChild(_name);
        if (!child)
            return false;
        // A child without text still counts as found: the result is true and the caller's default
        // stays in _res.
        if (!child->mValue.empty())
            fromString(_res, child->mValue);
        return true;
    }

    Bool cXml::getChildValue(const String& _name, cRect& _res) const
    {
        return readChildText(_name, _res);
    }

    Bool cXml::getChildValue(const String& _name, Bool& _res) const
    {
        return readChildText(_name, _res);
    }

    Bool cXml::getChildValue(const String& _name, Color& _res) const
    {
        return readChildText(_name, _res);
    }

    Bool cXml::getChildValue(const String& _name, cVector2& _res) const
    {
        return readChildText(_name, _res);
    }

    Bool cXml::getChildValue(const String& _name, double& _res) const
    {
        return readChildText(_name, _res);
    }

    Bool cXml::getChildValue(const String& _name, Float& _res) const
    {
        return readChildText(_name, _res);
    }

    Bool cXml::getChildValue(const String& _name, ULong& _res) const
    {
        return readChildText(_name, _res);
    }

    Bool cXml::getChildValue(const String& _name, Long& _res) const
    {
        return readChildText(_name, _res);
    }


    Bool cXml::getChildValue(const String& _name, UTFString& _res) const
    {
        const cXml* child = firstChild(_name);
        if (child)
            _res = child->mValue;
        return child != nullptr;
    }

    Bool cXml::getChildValue(const String& _name, String& _res) const
    {
        const cXml* child = firstChild(_name);
        if (child)
            _res = child->mValue.asUTF8();
        return child != nullptr;
    }

    UInt cXml::getChildrenRecursive(const String& _name, XmlList& _list)
    {
        getChildren(_name, _list);
        for (ChildMap::value_type& child : mChildren)
            child.second->getChildrenRecursive(_name, _list);
        // The size includes whatever the list held before the call: a list that came with 2
        // entries and gained 3 gives 5, while getChildren would count just its own. The recursive
        // calls above ignore this result.
        return static_cast<UInt>(_list.size());
    }

    const String& cXml::getAttribute(const String& _name) const
    {
        // Static because a reference is returned, which must outlive the call.
        static const String none;
        AttributeMap::const_iterator found = mAttributes.find(_name);
        return found == mAttributes.end() ? none : found->second;
    }

    UInt cXml::getChildCount() const
    {
        return static_cast<UInt>(mChildren.size());
    }

    UInt cXml::getChildCount(const String& _name) const
    {
        return static_cast<UInt>(mChildren.count(_name));
    }

    UTFString& cXml::getValue()
    {
        // The caller gets the stored text itself, so writing through the reference changes the
        // element.
        return mValue;
    }

    const String& cXml::getDocumentName() const
    {
        static const String none;
        return mDocument ? *mDocument : none;
    }

    UInt cXml::getAttributeCount() const
    {
        return static_cast<UInt>(mAttributes.size());
    }

    UInt cXml::countChildren() const
    {
        return getChildCount();
    }

    Bool cXml::finishReading()
    {
        return false;
    }

    UInt cXml::getChildrenByAttributes(const String& _name, const AttributeMap& _required, XmlList& _list)
    {
        for (auto range = mChildren.equal_range(_name); range.first != range.second; ++range.first)
        {
            const AttributeMap& own = range.first->second->mAttributes;
            // With an empty _required the test holds for each child, so all children of that name
            // are appended. Attributes beyond the required ones do not matter.
            const Bool matches = std::all_of(_required.begin(), _required.end(),
                [&own](const AttributeMap::value_type& _pair)
                {
                    AttributeMap::const_iterator found = own.find(_pair.first);
                    return found != own.end() && found->second == _pair.second;
                });
            if (matches)
                _list.push_back(range.first->second.get());
        }
        return 0;
    }

    cXml::ChildMap::const_iterator cXml::beginChildren() const
    {
        return mChildren.begin();
    }

    cXml::ChildMap::const_iterator cXml::endChildren() const
    {
        return mChildren.end();
    }

    cXml::AttributeMap::const_iterator cXml::beginAttributes() const
    {
        return mAttributes.begin();
    }

    cXml::AttributeMap::const_iterator cXml::endAttributes() const
    {
        return mAttributes.end();
    }

    Bool cXml::parse(const Ogre::DataStreamPtr& _stream, TiXmlEncoding _encoding, Bool _keepReadable)
    {
        const String document = _stream->getName();
        if (isBeingRead(document))
            log::error("Unresolved mutual cyclic links of 'copy' attributes. '" + document +
                       "' in parsing progress now, but from other xml-file trying to resolve 'copy' attribute.");
        // Made only after the check above, which would otherwise find this very reading. From here
        // on a file loaded for a "copy" attribute can see that this document is unfinished.
        cReadingEntry entry(document, this);

        size_t bytesRead = 0;
        String text = readLines(_stream, bytesRead);
        // Both are set before the first check that can fail: a refused document must still carry
        // its name as value, and overlayChild hands mDocument on to the children it adds.
        mValue = decodeUtf8(document);
        mDocument = std::make_shared<const String>(document);
        if (measureXmlNesting(text, MAX_NESTING) > MAX_NESTING)
        {
            log::error("Xml '" + document + "' nests deeper than " + std::to_string(MAX_NESTING) +
                       " levels; it is refused as broken");
            return false;
        }

        // The parser may step over the end of a text that ends inside a
        // UTF-8 sequence: the padding stops it there.
        const size_t length = text.size();
        text.append(4, '\0');
        TiXmlDocument xml(document);
        xml.Parse(text.c_str(), nullptr, _encoding);
        text.resize(length);
        if (xml.Error())
        {
            // bytesRead counts the raw stream, so a text cut to nothing by a leading zero byte
            // still gets the encoding hint, while a truly empty stream does not.
            const Bool looksMisencoded = xml.ErrorId() == TiXmlBase::TIXML_ERROR_DOCUMENT_EMPTY &&
                                         bytesRead > 0 && _encoding == TIXML_ENCODING_UTF8;
            log::error("Error while parsing '" + document + "' xml: " + xml.ErrorDesc() +
                       (looksMisencoded ? ". Check encoding!" : ""));
            if (!_keepReadable)
                return false;
        }
        else if (!isValidUtf8(text))
            log::error("Xml '" + document + "' is not valid UTF-8; its bad bytes read as U+FFFD. Check encoding!");
        // Each parse starts with its own count and path, so the limit applies to one document at a
        // time.
        sReadContext context{document, this, {}, 0};
        try
        {
            if (const TiXmlElement* root = xml.RootElement())
            {
                mRootName = root->ValueStr();
                readElement(*root, context);
            }
        }
        catch (const sTooManyElements&)
        {
            log::error("Xml '" + document + "' grows past " + std::to_string(MAX_ELEMENTS) +
                       " elements through its 'copy' attributes; it is refused as broken");
            // The exception can come from any depth, after the root has taken attributes, children
            // and perhaps a text of its own. All three are reset so that no half-built tree
            // remains.
            mAttributes.clear();
            mChildren.clear();
            mValue = decodeUtf8(document);
            return false;
        }
        // A broken text also gets here when _keepReadable is set, so the error is asked for once
        // more.
        return !xml.Error();
    }

    void cXml::readElement(const TiXmlElement& _element, sReadContext& _context)
    {
        // Pushed before the copy is applied, so that applyCopy can refuse this element and its
        // ancestors as sources.
        _context.buildPath.push_back(this);
        // Must come before the element's own attributes and children are read: they replace
        // inherited values of the same name, and the other way round the prototype would win.
        if (const std::string* copy = _element.Attribute(std::string("copy")))
            applyCopy(*copy, _context);
        // The "copy" attribute is used up here and not stored, so getAttribute does not find it
        // later.
        for (const TiXmlAttribute* attribute = _element.FirstAttribute(); attribute; attribute = attribute->Next())
            if (attribute->NameTStr() != "copy")
                mAttributes[attribute->NameTStr()] = attribute->ValueStr();

        // Starting with fresh cursors, the element's first child of a name meets the first
        // inherited one of that name. With two inherited "item" children and three of its own, two
        // are overlaid and the third is added.
        OverlayCursors cursors;
        for (const TiXmlNode* node = _element.FirstChild(); node; node = node->NextSibling())
        {
            // Each text node replaces the value before it: text "a", a child element and text "b"
            // leave "b". An element without text keeps the value it had. Comments and other nodes
            // are passed over.
            if (const TiXmlElement* child = node->ToElement())
                overlayChild(child->ValueStr(), cursors, _context)->readElement(*child, _context);
            else if (const TiXmlText* text = node->ToText())
                mValue = decodeUtf8(text->ValueStr());
        }
        // Skipped when the element limit throws, which does no harm because the context ends with
        // that reading.
        _context.buildPath.pop_back();
    }

    void cXml::applyCopy(const String& _copy, sReadContext& _context)
    {
        // "ui.xml|menu/button" splits into the file "ui.xml" and the path "menu/button"; without a
        // bar the whole text is a path in the current document.
        const size_t bar = _copy.find('|');
        const String file = bar == String::npos ? String() : _copy.substr(0, bar);
        const String path = bar == String::npos ? _copy : _copy.substr(bar + 1);

        const cXml* sourceRoot = _context.root;
        // A file part that names the current document means the tree being built here, not a
        // second loading of the same file.
        if (!file.empty() && file != _context.document)
        {
            // A registered file is still half read, so its tree cannot serve as a source. The copy
            // is dropped with an error, and the element goes on with its own content.
            if (isBeingRead(file))
            {
                log::error(unresolvedPathText(_context.document, _copy));
                log::error("Unresolved mutual cyclic links of 'copy' attributes. '" + file +
                           "' in parsing progress now, but from other '" + _context.document +
                           "' xml-file trying to resolve 'copy' attribute.");
                return;
            }
            sourceRoot = rootOf(cXmlManager::getXmlResource(file));
        }
        // An empty path, as in "ui.xml|", copies nothing and logs nothing.
        if (path.empty() || !sourceRoot)
            return;

        // An element on the build path is still being read: copying it would
        // copy this element into itself without end.
        XmlConstList steps;
        const cXml* source = sourceRoot->findPath(path, steps);
        if (!source || _context.isOnBuildPath(source))
        {
            log::error(unresolvedPathText(_context.document, _copy));
            return;
        }
        // The steps are the elements passed on the way to the source. If this element is among
        // them, the source lies inside its own subtree, which merge is about to change; otherwise
        // the source can be merged directly.
        if (std::find(steps.begin(), steps.end(), this) == steps.end())
        {
            merge(*source, _context);
            return;
        }
        // A prototype inside this element would grow while it is copied: copy a snapshot.
        cXml snapshot;
        // Both merges add elements through overlayChild, so a snapshot uses up part of the element
        // limit as well.
        snapshot.merge(*source, _context);
        merge(snapshot, _context);
    }

    void cXml::merge(const cXml& _source, sReadContext& _context)
    {
        // Replaces values of the same name and keeps the rest. This matters when the element
        // already got attributes through its parent's prototype and now names one of its own.
        for (const AttributeMap::value_type& attribute : _source.mAttributes)
            mAttributes[attribute.first] = attribute.second;

        // The same matching by name and position as in readElement, so a second prototype refines
        // the children already here instead of doubling them.
        OverlayCursors cursors;
        for (const ChildMap::value_type& child : _source.mChildren)
            overlayChild(child.first, cursors, _context)->merge(*child.second, _context);
    }

    cXml* cXml::overlayChild(const String& _name, OverlayCursors& _cursors, sReadContext& _context)
    {
        OverlayCursors::iterator cursor = _cursors.find(_name);
        // lower_bound gives the first child of this name or, when there is none, the place where
        // one belongs. Adding to a multimap invalidates no iterators, so the stored cursors stay
        // usable between calls.
        if (cursor == _cursors.end())
            cursor = _cursors.emplace(_name, mChildren.lower_bound(_name)).first;
        // A reference, so that the step forward below is remembered for the next child of this
        // name.
        ChildMap::iterator& next = cursor->second;
        if (next != mChildren.end() && next->first == _name)
            return (next++)->second.get();
        // Only added elements count, not overlaid ones. The check comes before the insertion:
        // number 100000 is still added, number 100001 throws.
        if (++_context.elements > MAX_ELEMENTS)
            throw sTooManyElements();
        // Just before the cursor, the first child of a greater name: after
        // every child of this name, in constant time.
        cXml* child = mChildren.emplace_hint(next, _name, std::make_unique<cXml>())->second.get();
        // Taken from the parent, not from the prototype: an element copied from another file
        // reports the document that is being read.
        child->mDocument = mDocument;
        return child;
    }

    const cXml* cXml::firstChild(const String& _name) const
    {
        ChildMap::const_iterator found = mChildren.find(_name);
        return found == mChildren.end() ? nullptr : found->second.get();
    }

    const cXml* cXml::findPath(const String& _path, XmlConstList& _steps) const
    {
        const cXml* element = this;
        size_t start = 0;
        while (element && start <= _path.size())
        {
            _steps.push_back(element);
            // The last name has no separator after it; min then puts its end at the end of the
            // path, and start moves past the size, which ends the loop.
            const size_t end = std::min(_path.find_first_of("/\\", start), _path.size());
            // Empty names are skipped, so "/a//b" leads to the same element as "a/b", and an empty
            // path leads to this element itself.
            if (end > start)
                element = element->firstChild(_path.substr(start, end - start));
            start = end + 1;
        }
        // Null as soon as one name on the way has no child; where several children share a name,
        // the path follows firstChild.
        return element;
    }

    UTFString cXml::decodeUtf8(const String& _text)
    {
        CodeUnits units;
        decodeInto(_text, units);
        // data() of an empty vector may be null, so an empty text takes the default constructor
        // instead.
        return units.empty() ? UTFString() : UTFString(units.data(), units.size());
    }

    String cXml::escape(const String& _text)
    {
        String escaped;
        escaped.reserve(_text.size());
        for (size_t i = 0; i < _text.size(); ++i)
        {
            // The parser takes a lead byte and the bytes it claims as one
            // character, whatever they are: such a run is written as it is and
            // so reads back unchanged. A run the text ends in the middle of
            // cannot be written; its lead byte becomes U+FFFD.
            const size_t length = xmlCharacterLength(static_cast<unsigned char>(_text[i]));
            if (length > 1)
            {
                if (i + length <= _text.size())
                    escaped.append(_text, i, length);
                else
                    escaped += "\xEF\xBF\xBD";
                // The loop's own ++i makes the last step: a three-byte run at 4 sets i to 6, and
                // the next turn starts at 7. After an unfinished run only the lead byte is
                // skipped, and the bytes behind it are looked at one by one.
                i += i + length <= _text.size() ? length - 1 : 0;
                continue;
            }
            // A single pass over the source text, so the "&" of a reference written here is not
            // escaped again.
            switch (_text[i])
            {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\t': escaped += "&#9;"; break;
            case '\n': escaped += "&#10;"; break;
            // Written raw, this byte would come back as "\n", because readLines rewrites line
            // breaks before parsing; a reference passes through it unchanged.
            case '\r': escaped += "&#13;"; break;
            default: escaped += _text[i];
            }
        }
        return escaped;
    }
}
