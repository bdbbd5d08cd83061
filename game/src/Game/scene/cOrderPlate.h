// The plate under an order on a serving place, with the recipe's icon drawn
// over it by a second billboard actor that moves with the plate. The plate
// does not destroy the icon: the order destroys both.
#pragma once

#include "Game/scene/cBillboardActor.h"

class cOrderPlate : public cBillboardActor
{
public:
    explicit cOrderPlate(const tez::String& _name, cCafeVisit& _visit);

    // The actor's place, then the same place for the recipe icon.
    void setPosition(const tez::Vector3& _position) override;

    // The plate from _xml with the material _plateMaterial in queue group
    // 51 + _queueOffset, then the recipe icon (named by the "recipe"
    // generator), added to the plate's scene, from the child "Recipe" with
    // _recipeMaterial in group 52, over the plate, and shown. The plate must
    // be in its scene.
    virtual void loadXML(tez::iXml* _xml, const tez::String& _plateMaterial, const tez::String& _recipeMaterial,
                         tez::Int _queueOffset);

    // The recipe icon, null before loadXML.
    cBillboardActor* getRecipe() const { return mRecipe; }

protected:
    ~cOrderPlate() override = default;

private:
    // The queue offset of the recipe icon: group 52, over the plate.
    static constexpr tez::Int RECIPE_QUEUE_OFFSET = 1;

    cBillboardActor* mRecipe = nullptr;
};
