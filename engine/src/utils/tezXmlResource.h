// One XML file of the game data as a rendering-library resource: loading
// parses the file into a tree of cXml elements, unloading frees it.
#pragma once

#include "tezXml.h"
#include <OgreResource.h>

namespace tez
{
    class cXmlResource : public Ogre::Resource
    {
    public:
        // Xml resources are always loaded from their file: a manual request
        // is logged and turned into an ordinary one.
        cXmlResource(Ogre::ResourceManager* _creator, const String& _name, Ogre::ResourceHandle _handle,
                     const String& _group, Bool _isManual, Ogre::ManualResourceLoader* _loader);
        ~cXmlResource() override;

        // The document's root element; null while unloaded.
        iXml* getXml();

    protected:
        // Parses the file of this name from the resource's own group. A file
        // that is not well-formed loads as an empty document (the error is logged).
        void loadImpl() override;
        void unloadImpl() override;
        // Always 0.
        size_t calculateSize() const override;

    private:
        std::unique_ptr<cXml> mRoot;
    };

    // The shared handle of one Xml resource.
    class XmlResourcePtr : public Ogre::SharedPtr<cXmlResource>
    {
    public:
        XmlResourcePtr() = default;
        // From the generic handle of an Xml resource (as getXmlResource returns it).
        XmlResourcePtr(const Ogre::ResourcePtr& _resource);
        XmlResourcePtr& operator=(const Ogre::ResourcePtr& _resource);
    };
}
