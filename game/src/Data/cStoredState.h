// A named look kept apart from any control: a texture name, the size to give
// the control and two spare values its users read (an offset and a position).
// Buttons and labels switch to it; game-database records keep their icons in
// this form.
#pragma once

#include "utils/tezTypes.h"
#include "utils/tezVector2.h"

namespace tez
{
    class cState;
    class iXml;
}

class cStoredState
{
public:
    virtual ~cStoredState() = default;

    // "Picture", "Offset", "Size" and "Pos"; missing ones keep their values.
    virtual void loadXML(tez::iXml* _xml);
    // Gives _state the picture (the whole texture, found by name through the
    // resource manager). Only the picture: callers that want the size apply
    // getSize() themselves.
    virtual void apply(tez::cState* _state) const;

    const tez::String& getPicture() const { return mPicture; }
    tez::Float getOffset() const { return mOffset; }
    const tez::cVector2& getSize() const { return mSize; }
    const tez::cVector2& getPos() const { return mPos; }

private:
    tez::String mPicture;
    tez::Float mOffset = 0;
    tez::cVector2 mSize;
    tez::cVector2 mPos;
};
