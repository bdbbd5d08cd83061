#include "Game/scene/cGameDecor.h"

#include "Data/gameDbXml.h"
#include "utils/tezCallStack.h"

cGameDecor::cGameDecor(const tez::String& _name) : cGameActor(_name)
{
}

cGameDecor::cGameDecor(const cGameDecor& _other) : cGameActor(_other), mFootprint(_other.mFootprint)
{
}

cGameDecor::~cGameDecor() = default;

tez::UInt cGameDecor::getType() const
{
    return TYPE_DECOR;
}

void cGameDecor::loadXML(tez::iXml* _xml)
{
    try
    {
        cGameActor::loadXML(_xml);
        tez::iXml* area = nullptr;
        if (!_xml || !_xml->getChild("Area", area))
            return;
        tez::Int originX = 0;
        tez::Int originY = 0;
        gamedb::read(*area, "OrgX", originX);
        gamedb::read(*area, "OrgY", originY);
        mFootprint.clear();
        tez::XmlList cells;
        area->getChildren("cell", cells);
        for (tez::iXml* cell : cells)
        {
            sFootprintCell footprint;
            tez::Int path = 0;
            gamedb::read(*cell, "x", footprint.mX);
            gamedb::read(*cell, "y", footprint.mY);
            gamedb::read(*cell, "path", path);
            gamedb::read(*cell, "role", footprint.mRoles);
            gamedb::read(*cell, "angle", footprint.mAngle);
            footprint.mX -= originX;
            footprint.mY -= originY;
            footprint.mBlocksPath = path != 0;
            mFootprint.push_back(footprint);
        }
    }
    catch (...)
    {
        tez::rethrowTraced("void cGameDecor::loadXML()");
    }
}
