/*
 * Reads one camera key's position, time and scale from the attributes of an XML element, passing
 * any failure on with a trace entry.
 */
#include "FrontEnd/cCameraProperty.h"

#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezXml.h"

void cCameraProperty::loadXML(tez::iXml* _xml)
{
    try
    {
        tez::fromString(mPos, _xml->getAttribute("pos"));
        tez::fromString(mTime, _xml->getAttribute("time"));
        tez::fromString(mScale, _xml->getAttribute("scale"));
    }
    catch (...)
    {
        tez::rethrowTraced("void cCameraProperty::loadXML(iXml *xml_doc)");
    }
}
