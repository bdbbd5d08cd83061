// A picture that draws only the part of itself inside its clip rectangle: a
// list item inside a scrolling window, a bar filled part-way. Every
// sub-picture of a cUnion is one. The clip rectangle travels with the
// picture: moving the picture (or any ancestor) moves the rectangle too.
//
// A clipped picture is drawn axis-aligned at its raw position: "Angle" and
// "ScreenAlign" do not apply to it while it clips.
#pragma once

#include "ui/views/uiPicture.h"

class cClipPicture : public tez::cPicture
{
public:
    // No clipping: ClipPosition and ClipSize (0, 0).
    explicit cClipPicture(tez::cView* _parent);

    // The picture's attributes, then "ClipPosition" (centre of the clip
    // rectangle) and "ClipSize" ((0, 0): no clipping). A picture lying wholly
    // outside its clip rectangle is hidden; one that only touches an edge of
    // it is not.
    void loadXML(tez::iXml* _xml) override;
    // Moves the clip rectangle by the same offset, then the picture.
    void setPosition(const tez::cVector2& _position) override;
    using tez::cPicture::setPosition;
    // Without clipping the toolkit's sprite. Otherwise the part of that sprite
    // inside the clip rectangle: the corners pulled in to the rectangle's
    // edges and the texture coordinates pulled in by the same share of the
    // frame, so the visible part shows exactly what the whole sprite shows
    // there (an atlas or animation frame stays inside its frame).
    void makeSprite(tez::sSpriteElement& _sprite, tez::UInt _frame, tez::Float _alpha) override;

    const tez::cVector2& getClipPosition() const { return mClipPosition; }
    const tez::cVector2& getClipSize() const { return mClipSize; }
    // Sets the changed flag.
    void setClip(const tez::cVector2& _position, const tez::cVector2& _size);
    bool isClipping() const { return mClipSize.x != 0 || mClipSize.y != 0; }

protected:
    ~cClipPicture() override = default;

private:
    tez::cVector2 mClipPosition;
    tez::cVector2 mClipSize;
};
