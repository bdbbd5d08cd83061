// A background panel: a plain view that draws nothing itself but builds its
// decoration, as child views, from groups of its layout element:
//   "Background"    pictures, or nine-part frames when the child gives slices
//                   ("SliceTopLeft", "SliceBottomRight") and no animation grid
//                   ("AnimColumns" and "AnimRows" both non-zero);
//   "BackText"      text lines;
//   "BackMultitext" paragraphs;
//   "BackPyro"      particle effects, made and started through the UI
//                   component's particle plugin; without a plugin the group
//                   is skipped with a warning in the log.
// Every child element of a group, whatever its name, makes one view configured
// by its own loadXML with that element. Screens derive from the panel and add
// their controls on top of the decoration.
#pragma once

#include "uiView.h"

namespace tez
{
    class cBack : public cView
    {
    public:
        explicit cBack(cView* _parent);

        // The view's attributes, then loadBack with the same element.
        void loadXML(iXml* _xml) override;
        // Builds the decoration of the four groups, in the order above; an
        // absent group is skipped. Views built by an earlier call stay.
        virtual void loadBack(iXml* _xml);

        // The views loadBack built; children of the panel.
        const tViewSet& getBackViews() const { return mBackViews; }

    protected:
        // Forgets the decoration; the views themselves go with the view tree.
        ~cBack() override;

        // Makes the view that one child element of a group describes.
        typedef cView* (*fMakeView)(cView* _parent, iXml* _xml);

        // Every child element of the group _name: a view made by _make under
        // the panel, loaded from that element and recorded.
        void loadGroup(iXml* _xml, const String& _name, fMakeView _make);
        // The "BackPyro" group.
        void loadEffects(iXml* _xml);

        tViewSet mBackViews;
    };
}
