/*
 * Holds one parsed XML document as an Ogre resource: loadImpl parses the file into a tree, getXml
 * lends the tree out and unloadImpl frees it.
 */
#include "tezXmlResource.h"
#include "utils/tezLog.h"

#include <OgreLogManager.h>
#include <OgreResourceGroupManager.h>

namespace tez
{
    // The base class is given false in place of _isManual, so Ogre loads through loadImpl and does
    // not leave the filling to a manual loader.
    cXmlResource::cXmlResource(Ogre::ResourceManager* _creator, const String& _name, Ogre::ResourceHandle _handle,
                               const String& _group, Bool _isManual, Ogre::ManualResourceLoader* _loader)
        : Ogre::Resource(_creator, _name, _handle, _group, false, _loader)
    {
        if (_isManual)
            log::info("Xml " + _name +
                " was requested with isManual=true, but this is not applicable for xml's; the flag has been reset to false");
        createParamDictionary("XmlFile");
    }

    cXmlResource::~cXmlResource() = default;

    iXml* cXmlResource::getXml()
    {
        // mRoot keeps the ownership; the pointer is good only until the resource is unloaded or
        // loaded again.
        return mRoot.get();
    }

    void cXmlResource::loadImpl()
    {
        Ogre::DataStreamPtr stream = Ogre::ResourceGroupManager::getSingleton().openResource(mName, mGroup, this);
        // The tree grows in a local and reaches mRoot only after parse has returned, so an
        // exception on the way leaves mRoot untouched.
        std::unique_ptr<cXml> root(new cXml());
        root->parse(stream, TIXML_ENCODING_UTF8);
        mRoot = std::move(root);
    }

    void cXmlResource::unloadImpl()
    {
        mRoot.reset();
    }

    size_t cXmlResource::calculateSize() const
    {
        return 0;
    }

    // The cast is not checked at run time: the handle must hold a cXmlResource or nothing.
    XmlResourcePtr::XmlResourcePtr(const Ogre::ResourcePtr& _resource)
        : Ogre::SharedPtr<cXmlResource>(Ogre::static_pointer_cast<cXmlResource>(_resource))
    {
    }

    XmlResourcePtr& XmlResourcePtr::operator=(const Ogre::ResourcePtr& _resource)
    {
        if (get() != _resource.get())
            Ogre::SharedPtr<cXmlResource>::operator=(Ogre::static_pointer_cast<cXmlResource>(_resource));
        return *this;
    }
}
