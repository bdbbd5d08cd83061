/*
 * Reads a look from XML attributes and hands its picture to a control's state. Loading can be
 * repeated on one object, a later element overriding just the values it gives.
 */
#include "cStoredState.h"

#include "ui/views/uiState.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezXml.h"

void cStoredState::loadXML(tez::iXml* _xml)
{
    try
    {
        const tez::String& picture = _xml->getAttribute("Picture");
        if (!picture.empty())
            mPicture = picture;
        // Unlike the picture, these have no test for empty text; fromString has to leave its
        // target alone for a missing attribute.
        tez::fromString(mOffset, _xml->getAttribute("Offset"));
        tez::fromString(mSize, _xml->getAttribute("Size"));
        tez::fromString(mPos, _xml->getAttribute("Pos"));
    }
    catch (...)
    {
        tez::rethrowTraced("void cStoredState::loadXML(tez::iXml* _xml)");
    }
}

void cStoredState::apply(tez::cState* _state) const
{
    try
    {
        _state->setPicture(mPicture);
    }
    catch (...)
    {
        tez::rethrowTraced("void cStoredState::apply(tez::cState* _state)");
    }
}
