// A café object that stands on the floor: furniture, a decoration, and the
// base of every device. It knows the floor cells its footprint covers.
//
// Geometry XML, read after the café actor's: "Area" ("OrgX", "OrgY") with
// one "cell" child per footprint cell ("x", "y", "path" 1 to block the
// walkways, "role" action point bits, "angle" degrees).
#pragma once

#include "Game/scene/cGameActor.h"
#include "Game/scene/sFootprintCell.h"

#include <vector>

class cGameDecor : public cGameActor
{
public:
    static constexpr tez::UInt TYPE_DECOR = 33;

    explicit cGameDecor(const tez::String& _name);
    // The actor part, then every field of the decoration.
    cGameDecor(const cGameDecor& _other);

    tez::UInt getType() const override;
    void loadXML(tez::iXml* _xml) override;

    const std::vector<sFootprintCell>& getFootprint() const { return mFootprint; }

protected:
    ~cGameDecor() override;

private:
    std::vector<sFootprintCell> mFootprint;
};
