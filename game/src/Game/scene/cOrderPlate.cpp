/*
 * Draws an order's plate and its recipe icon as two billboard actors that stay at one place.
 * loadXML builds the icon and puts it in the plate's scene, and from then on setPosition passes
 * each new place on to it.
 */
#include "cOrderPlate.h"

#include "scene/sceneScene.h"
#include "utils/tezCallStack.h"
#include "utils/tezGlobals.h"
#include "utils/tezXml.h"

using namespace tez;

cOrderPlate::cOrderPlate(const String& _name, cCafeVisit& _visit) : cBillboardActor(_name, _visit)
{
}

void cOrderPlate::setPosition(const Vector3& _position)
{
    cBillboardActor::setPosition(_position);
    // mRecipe is null until loadXML, so a position set earlier reaches the plate alone.
    if (mRecipe)
        mRecipe->setPosition(_position);
}

void cOrderPlate::loadXML(iXml* _xml, const String& _plateMaterial, const String& _recipeMaterial, Int _queueOffset)
{
    try
    {
        cBillboardActor::loadXML(_xml, _plateMaterial, _queueOffset);
        // The result of getChild is not looked at; a pointer still null tells the assert that the
        // element is absent.
        iXml* recipe = nullptr;
        _xml->getChild("Recipe", recipe);
        OgreAssert(recipe, "the plate has no \"Recipe\" element");
        OgreAssert(getScene(), "the plate is in no scene");
        mRecipe = new cBillboardActor(nameGenerator(NG_RECIPE).generate(), visit());
        // In the scene first, so that the icon turns to the scene's camera.
        getScene()->addActor(mRecipe);
        mRecipe->loadXML(recipe, _recipeMaterial, RECIPE_QUEUE_OFFSET);
        mRecipe->setVisible(true, true);
    }
    catch (...)
    {
        rethrowTraced("cOrderPlate::loadXML");
    }
}
