// An actor that owns one light of the rendering library, on its node.
//
// Scene file: the node's "light" child ("visible": the light is off unless it
// is true; "type": "spot", "directional", else a point light; "power";
// "castShadows") and, beside it in the node, "colourDiffuse" and
// "colourSpecular" ("r" "g" "b"), "lightAttenuation" ("range", "constant",
// "linear", "quadric") and "lightRange" ("inner", "outer", radians).
#pragma once

#include "sceneActor.h"

namespace Ogre
{
    class Light;
}

namespace tez
{
    class cLightActor : public cActor
    {
    public:
        // Creates the light on the node.
        explicit cLightActor(const String& _name);
        // The actor's copy with a light of its own, set up like the other's.
        cLightActor(const cLightActor& _other);

        // The actor's node element, then the light's elements.
        void loadXML(iXml* _xml) override;

        Ogre::Light* getLight() const { return mLight; }

    protected:
        // Destroys the light.
        ~cLightActor() override;

    private:
        void loadLight(iXml& _node, iXml& _light);

        Ogre::Light* mLight = nullptr;
    };
}
