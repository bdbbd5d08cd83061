// The translations of the texts the player sees, read from
// "common/strings.xml": every child element of its root is one entry, holding
// a "text" element (the key) and a "translation" element (the text shown).
#pragma once

#include "tezSingleton.h"
#include "tezXml.h"

namespace tez
{
    class iStringManager : public cSingleton<iStringManager>
    {
    public:
        // The translation of _key; for a key without one, _key itself (the
        // very object passed in, so keep a copy when passing a temporary).
        virtual const UTFString& getString(const UTFString& _key) const = 0;
    };

    class cStringManager : public iStringManager
    {
    public:
        cStringManager();

        const UTFString& getString(const UTFString& _key) const override;

        // Adds the entries of "common/strings.xml", in child order; an entry
        // replaces an earlier translation of the same key. Entries without a
        // "text" or "translation" element are logged and skipped. Raises the
        // resource system's exception when the file does not exist.
        void load();

    private:
        void readEntry(UInt _index, iXml& _entry);

        std::map<UTFString, UTFString> mStrings;
    };
}
