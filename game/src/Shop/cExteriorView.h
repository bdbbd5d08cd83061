// The café's facade as one composite picture: every exterior element of
// the game database is a sub-picture tagged with the exterior's Id, shown
// or hidden by what the café owns. The exterior shop shows it while it is
// open and previews a hovered exterior in it.
//
// Layout "game/ui/Exterior/ExteriorView.xml": the panel's attributes and
// one sub-picture tagged with every exterior Id and every parent Id.
#pragma once

#include "Base/cGamePanel.h"

class cExteriorView : public cGamePanel
{
public:
    // The layout the constructor reads.
    static const char* const LAYOUT;

    // A hidden top-level view under _parent with the facade's layout.
    cExteriorView(tez::cView* _parent, cWidgetKit& _kit);

    // Shows (hides) the sub-picture tagged _id; a tag the layout lacks is
    // logged and changes nothing.
    void showPicture(const tez::String& _id);
    void hidePicture(const tez::String& _id);
    // The position of the sub-picture tagged _id; the view's own position
    // for a tag the layout lacks.
    tez::cVector2 getPicturePos(const tez::String& _id) const;
    // Shows the café's current facade: a record whose "ShowAfterDevice"
    // device stands in the café becomes owned; an owned record shows its
    // picture when its "IsShownBought" flag is set and hides it otherwise,
    // a record not owned the other way round; an owned upgrade hides its
    // parent's picture.
    void updateContent();

protected:
    ~cExteriorView() override = default;
};
