// A tab of the recipe book: a bookmark with a caption, the icon of its
// product group (animation frame 0 normal, 1 locked while the café can make
// none of the group's recipes) and a label shown while a recipe of the group
// is new. While the tab is active (status 1) the caption and the icon grow
// with the tab by its LargeCoeff and the label moves out with its edge.
//
// Layout: the bookmark's, then the children "Label", "Icon" and "Text".
#pragma once

#include "Base/cBookmark.h"
#include "utils/tezVector2.h"

namespace tez
{
    class cPicture;
    class cTextLine;
}

class cBookmarkButton : public cBookmark
{
public:
    // The tab under _parent with its label, icon and caption.
    explicit cBookmarkButton(tez::cView* _parent);

    // The bookmark's layout, the three children, then their sizes, the
    // caption's scale, the label's position and the offsets of all three
    // from the tab, as loaded.
    void loadXML(tez::iXml* _xml) override;
    // The bookmark's status; on a change, status 1 grows the icon and the
    // caption by LargeCoeff (the caption's scale too) and moves the label
    // as the grown tab's edge moves; any other status brings all three back
    // as loaded.
    void setStatus(tez::Int _status) override;

    // Shows or hides the new-recipe label.
    void showLabel(tez::Bool _show);
    // The icon's locked frame (true) or its normal one.
    void showLock(tez::Bool _locked);

    tez::cPicture* getLabel() const { return mLabel; }
    tez::cPicture* getIcon() const { return mIcon; }
    tez::cTextLine* getText() const { return mText; }

protected:
    ~cBookmarkButton() override = default;

private:
    tez::cPicture* mLabel = nullptr;
    tez::cPicture* mIcon = nullptr;
    tez::cTextLine* mText = nullptr;
    tez::cVector2 mLabelSize;
    tez::cVector2 mLabelOffset;
    tez::cVector2 mLabelPos;
    tez::cVector2 mIconSize;
    tez::cVector2 mIconOffset;
    tez::cVector2 mTextSize;
    tez::cVector2 mTextOffset;
    tez::Float mTextScale = 1.0f;
};
