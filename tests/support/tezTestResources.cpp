/*
 * Backs the tests' fake resource managers: a name missing from the given map and an operation the
 * fake does not override both end in an exception, so neither passes unnoticed as an empty result.
 */
#include "tezTestResources.h"

#include <OgreException.h>
#include <stdexcept>

namespace tez::test
{
    Ogre::ResourcePtr cFakeResourceManager::find(const std::map<String, Ogre::ResourcePtr>& _items,
                                                 const String& _name, const char* _source)
    {
        std::map<String, Ogre::ResourcePtr>::const_iterator it = _items.find(_name);
        if (it == _items.end())
            OGRE_EXCEPT(Ogre::Exception::ERR_FILE_NOT_FOUND, "Cannot locate resource " + _name, _source);
        return it->second;
    }

    void cFakeResourceManager::unused()
    {
        throw std::logic_error("the test's fake resource manager does not serve this operation");
    }
}
