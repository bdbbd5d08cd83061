/*
 * Gives each actor a light made by the scene manager and destroyed with the actor. Loading fills
 * it from the "light" element and from that element's siblings in the node. A copied actor makes a
 * new light and transfers the settings one by one, so two actors never share a light.
 */
#include "sceneLightActor.h"

#include "sceneXmlValues.h"
#include "utils/tezCallStack.h"
#include "utils/tezXml.h"

#include <OgreLight.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

namespace tez
{
    namespace
    {
        Ogre::Light::LightTypes lightType(const String& _type)
        {
            if (_type == "spot")
                return Ogre::Light::LT_SPOTLIGHT;
            if (_type == "directional")
                return Ogre::Light::LT_DIRECTIONAL;
            return Ogre::Light::LT_POINT;
        }

        // Settings not listed here keep a new light's defaults in the copy, so a setting added to
        // loadLight has to be added here as well.
        void copySettings(const Ogre::Light& _from, Ogre::Light& _to)
        {
            _to.setVisible(_from.getVisible());
            _to.setType(_from.getType());
            _to.setPowerScale(_from.getPowerScale());
            _to.setCastShadows(_from.getCastShadows());
            _to.setDiffuseColour(_from.getDiffuseColour());
            _to.setSpecularColour(_from.getSpecularColour());
            _to.setAttenuation(_from.getAttenuationRange(), _from.getAttenuationConstant(),
                               _from.getAttenuationLinear(), _from.getAttenuationQuadric());
            _to.setSpotlightRange(_from.getSpotlightInnerAngle(), _from.getSpotlightOuterAngle(),
                                  _from.getSpotlightFalloff());
        }
    }

    cLightActor::cLightActor(const String& _name) : cActor(_name)
    {
        mLight = getSceneManager()->createLight();
        getSceneNode()->attachObject(mLight);
    }

    cLightActor::cLightActor(const cLightActor& _other) : cActor(_other)
    {
        mLight = getSceneManager()->createLight();
        copySettings(*_other.mLight, *mLight);
        getSceneNode()->attachObject(mLight);
    }

    cLightActor::~cLightActor()
    {
        getSceneManager()->destroyLight(mLight);
    }

    void cLightActor::loadXML(iXml* _xml)
    {
        try
        {
            cActor::loadXML(_xml);
            iXml* light = nullptr;
            // Without a "light" child the colour, attenuation and range elements beside it are not
            // read either.
            if (_xml->getChild("light", light))
                loadLight(*_xml, *light);
        }
        catch (...)
        {
            rethrowTraced("void cLightActor::loadXML(iXml* xml)");
        }
    }

    void cLightActor::loadLight(iXml& _node, iXml& _light)
    {
        mLight->setVisible(sceneXml::readBool(_light, "visible", false));
        mLight->setType(lightType(_light.getAttribute("type")));
        mLight->setPowerScale(sceneXml::readFloat(_light, "power", 1));
        mLight->setCastShadows(sceneXml::readBool(_light, "castShadows", false));
        iXml* element = nullptr;
        // A missing element leaves the light's present value, whereas an element that is there
        // without some attribute sets that attribute's default.
        if (_node.getChild("colourDiffuse", element))
            mLight->setDiffuseColour(sceneXml::readColour(*element, 1));
        if (_node.getChild("colourSpecular", element))
            mLight->setSpecularColour(sceneXml::readColour(*element, 1));
        // With "range" alone the factors are 1, 0 and 0, so the light does not weaken with
        // distance inside its range.
        if (_node.getChild("lightAttenuation", element))
            mLight->setAttenuation(sceneXml::readFloat(*element, "range", 1),
                                   sceneXml::readFloat(*element, "constant", 1),
                                   sceneXml::readFloat(*element, "linear", 0),
                                   sceneXml::readFloat(*element, "quadric", 0));
        // The angles are full cone angles in radians; without "outer" the cone is PI / 4, or 45
        // degrees, wide. The falloff is fixed at 1, an even fade from the inner to the outer cone.
        if (_node.getChild("lightRange", element))
            mLight->setSpotlightRange(Ogre::Radian(sceneXml::readFloat(*element, "inner", 0)),
                                      Ogre::Radian(sceneXml::readFloat(*element, "outer", Ogre::Math::PI / 4)), 1);
    }
}
