/*
 * Fills a decoration from its XML element: the café actor's part goes first, then the texture
 * names, the scheme flag and the three colours. A failure on the way is rethrown with the
 * function's signature added to the trace.
 */
#include "Game/scene/cGameDecor.h"

#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezXml.h"

namespace
{
    // A text attribute into _res; an absent one keeps it.
    void readText(tez::iXml& _xml, const char* _name, tez::String& _res)
    {
        // An attribute that is present but empty counts as absent, so Texture="" leaves the
        // earlier name instead of clearing it.
        const tez::String& text = _xml.getAttribute(_name);
        if (!text.empty())
            _res = text;
    }
}

cGameDecor::cGameDecor(const tez::String& _name, cCafeVisit& _visit) : cGameActor(_name, _visit)
{
}

cGameDecor::cGameDecor(const cGameDecor& _other) = default;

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
        readText(*_xml, "Texture", mTexture);
        readText(*_xml, "TextureMask", mTextureMask);
        tez::fromString(mColorScheme, _xml->getAttribute("ColorScheme"));
        tez::fromString(mRColor, tez::UTFString(_xml->getAttribute("RColor")));
        tez::fromString(mGColor, tez::UTFString(_xml->getAttribute("GColor")));
        tez::fromString(mBColor, tez::UTFString(_xml->getAttribute("BColor")));
    }
    catch (...)
    {
        tez::rethrowTraced("void cGameDecor::loadXML(iXml* _xml)");
    }
}
