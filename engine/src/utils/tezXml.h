// The element tree of the game's XML files. An element keeps its attributes by
// name, its child elements grouped by name and its text; it does not know its
// own name, which is the key its parent holds it under, but it knows the name
// of the document it was read from. The root of a parsed document knows the
// name of the document's root element.
//
// Child order is by name (byte-wise), then by the order the children were
// added: inherited children first, then the file's own, in document order.
//
// While a file is read, an element may inherit from a prototype through its
// "copy" attribute: "file|path" or just "path", the path a chain of child
// names separated by "/" or "\". The prototype's attributes and children are
// merged into the element (its text is not), then the element's own
// attributes and children overlay them. Within one file only the part read so
// far can be named. Problems go to the log as "Error: ..." lines; a prototype
// file that does not exist raises the resource system's file-not-found
// exception.
#pragma once

#include "tezRect.h"
#include <OgreDataStream.h>
#include <tinyxml.h>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

namespace tez
{
    // Long and ULong are the same types as Int and UInt here, so one typed
    // overload serves both names.
    static_assert(std::is_same<Long, Int>::value && std::is_same<ULong, UInt>::value,
                  "the typed readers expect 32-bit Long and ULong");

    class iXml;
    typedef std::vector<iXml*> XmlList;

    class iXml
    {
    public:
        virtual ~iXml() = default;

        // Appends every child named _name to _list, in child order; returns how many.
        virtual UInt getChildren(const String& _name, XmlList& _list) = 0;
        // The first child named _name; false, _child unchanged, when there is none.
        virtual Bool getChild(const String& _name, iXml*& _child) = 0;
        // The child at _index in child order, and its name when _name is given;
        // false when _index is not below the number of children.
        virtual Bool getChild(UInt _index, iXml*& _child, String* _name = nullptr) = 0;

        // Typed readers of the first child named _name. Without such a child
        // they return false and keep _res. Otherwise they return true; the
        // numeric, colour, vector and rectangle readers convert a non-empty
        // text with fromString (text that does not parse keeps _res), the text
        // readers copy the text even when it is empty.
        virtual Bool getChildValue(const String& _name, cRect& _res) const = 0;
        virtual Bool getChildValue(const String& _name, Bool& _res) const = 0;
        virtual Bool getChildValue(const String& _name, Color& _res) const = 0;
        virtual Bool getChildValue(const String& _name, cVector2& _res) const = 0;
        virtual Bool getChildValue(const String& _name, double& _res) const = 0;
        virtual Bool getChildValue(const String& _name, Float& _res) const = 0;
        virtual Bool getChildValue(const String& _name, ULong& _res) const = 0;
        virtual Bool getChildValue(const String& _name, Long& _res) const = 0;
        virtual Bool getChildValue(const String& _name, UTFString& _res) const = 0;
        virtual Bool getChildValue(const String& _name, String& _res) const = 0;   // UTF-8

        // Appends this element's children named _name, then those of every
        // descendant, depth first in child order; returns the list's size.
        virtual UInt getChildrenRecursive(const String& _name, XmlList& _list) = 0;
        // The attribute's value (UTF-8), or an empty string.
        virtual const String& getAttribute(const String& _name) const = 0;
        virtual UInt getChildCount() const = 0;
        virtual UInt getChildCount(const String& _name) const = 0;
        // The element's text; the root's starts as the document name.
        virtual UTFString& getValue() = 0;
        // The name of the document the element was read from (the stream's
        // name, a layout's file); empty for an element not read from one.
        virtual const String& getDocumentName() const = 0;
        virtual UInt getAttributeCount() const = 0;
        virtual UInt countChildren() const = 0;
        // Called by a reader that has taken everything it needs from the document.
        virtual Bool finishReading() = 0;
    };

    class cXml : public iXml
    {
    public:
        typedef std::multimap<String, std::unique_ptr<cXml>> ChildMap;
        typedef std::map<String, String> AttributeMap;

        cXml();
        ~cXml() override;

        UInt getChildren(const String& _name, XmlList& _list) override;
        Bool getChild(const String& _name, iXml*& _child) override;
        Bool getChild(UInt _index, iXml*& _child, String* _name = nullptr) override;

        Bool getChildValue(const String& _name, cRect& _res) const override;
        Bool getChildValue(const String& _name, Bool& _res) const override;
        Bool getChildValue(const String& _name, Color& _res) const override;
        Bool getChildValue(const String& _name, cVector2& _res) const override;
        Bool getChildValue(const String& _name, double& _res) const override;
        Bool getChildValue(const String& _name, Float& _res) const override;
        Bool getChildValue(const String& _name, ULong& _res) const override;
        Bool getChildValue(const String& _name, Long& _res) const override;
        Bool getChildValue(const String& _name, UTFString& _res) const override;
        Bool getChildValue(const String& _name, String& _res) const override;

        UInt getChildrenRecursive(const String& _name, XmlList& _list) override;
        const String& getAttribute(const String& _name) const override;
        UInt getChildCount() const override;
        UInt getChildCount(const String& _name) const override;
        UTFString& getValue() override;
        const String& getDocumentName() const override;
        UInt getAttributeCount() const override;
        UInt countChildren() const override;
        // Does nothing; false.
        Bool finishReading() override;

        // Appends, in child order, the children named _name whose attributes
        // include every pair of _required; returns 0.
        virtual UInt getChildrenByAttributes(const String& _name, const AttributeMap& _required,
                                             XmlList& _list);
        // Children in child order, as (name, element).
        virtual ChildMap::const_iterator beginChildren() const;
        ChildMap::const_iterator endChildren() const;
        // Attributes in name order, as (name, value).
        AttributeMap::const_iterator beginAttributes() const;
        AttributeMap::const_iterator endAttributes() const;

        // Reads a whole document, named like the stream, into this empty
        // element. False when the text is not well-formed XML, nests deeper
        // than 256 levels or grows past 100000 elements through "copy"; the
        // error is logged and the element keeps only its value, the document
        // name. With _keepReadable, a text that is not well-formed keeps the
        // elements and attributes read before the error (a truncated file
        // keeps its beginning); the result is false all the same.
        Bool parse(const Ogre::DataStreamPtr& _stream, TiXmlEncoding _encoding, Bool _keepReadable = false);

        // The name of the root element of the document this element was
        // parsed from as root; empty for any other element.
        const String& getRootName() const { return mRootName; }

        // UTF-8 text as Unicode; a byte sequence that is not UTF-8 becomes U+FFFD.
        static UTFString decodeUtf8(const String& _text);
        // _text for an attribute value in quotes that reads back unchanged:
        // & < > " and tabs and line breaks as references; bytes that are not
        // UTF-8 as they are (an unfinished sequence at the end as U+FFFD).
        static String escape(const String& _text);

    private:
        struct sReadContext;

        typedef std::vector<const cXml*> XmlConstList;

        void readElement(const TiXmlElement& _element, sReadContext& _context);
        void applyCopy(const String& _copy, sReadContext& _context);
        void merge(const cXml& _source, sReadContext& _context);
        // Where the next child of each name is found while the children of
        // one element or prototype are overlaid in order.
        typedef std::map<String, ChildMap::iterator> OverlayCursors;

        // The next child named _name of those _cursors has passed (the first
        // of that name, then the second, ...), added empty when there is no
        // such child; an element added beyond the document's limit stops its
        // reading. Each call takes the same time whatever the number of
        // children of that name.
        cXml* overlayChild(const String& _name, OverlayCursors& _cursors, sReadContext& _context);
        const cXml* firstChild(const String& _name) const;
        // The element a "/" or "\" separated path of child names leads to, or
        // null; every element the path passes through is appended to _steps.
        const cXml* findPath(const String& _path, XmlConstList& _steps) const;
        template <typename T> Bool readChildText(const String& _name, T& _res) const;

        AttributeMap mAttributes;
        ChildMap mChildren;
        UTFString mValue;
        String mRootName;
        // Shared by every element of one document; null outside one.
        std::shared_ptr<const String> mDocument;
    };
}
