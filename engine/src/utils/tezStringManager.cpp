/*
 * Fills a map from source text to translation out of an XML document and answers lookups from it.
 * load passes each child of the root to readEntry, which stores only complete pairs, so a bad
 * entry costs just itself.
 */
#include "tezStringManager.h"

#include "tezXmlManager.h"
#include "tezXmlResource.h"
#include "utils/tezLog.h"
#include <OgreLogManager.h>

namespace tez
{
    namespace
    {
    }

    cStringManager::cStringManager() = default;

    const UTFString& cStringManager::getString(const UTFString& _key) const
    {
        std::map<UTFString, UTFString>::const_iterator found = mStrings.find(_key);
        return found == mStrings.end() ? _key : found->second;
    }

    void cStringManager::load()
    {
        XmlResourcePtr document = cXmlManager::getXmlResource("common/strings.xml");
        iXml* root = document->getXml();
        // A document without a root counts as having no entries, and the map stays as it was.
        const UInt count = root ? root->getChildCount() : 0;
        for (UInt i = 0; i < count; ++i)
        {
            iXml* entry = nullptr;
            if (root->getChild(i, entry))
                readEntry(i, *entry);
            else
                log::error("Can't get string number " + std::to_string(i) + " from strings.xml");
        }
    }

    void cStringManager::readEntry(UInt _index, iXml& _entry)
    {
        UTFString key;
        // The key is read first so that a missing translation can be reported by key; without a
        // key only the zero-based index identifies the entry.
        if (!_entry.getChildValue("text", key))
        {
            log::error("Can't get text tag for string number " + std::to_string(_index));
            return;
        }
        UTFString translation;
        if (!_entry.getChildValue("translation", translation))
        {
            log::error("Can't get translation tag for string " + key.asUTF8());
            return;
        }
        mStrings[key] = translation;
    }
}
