// The game's widget kit on the harness screen. An element whose "Kind" is one
// of these makes the widget instead of a plain view:
//   "GamePanelYesNo"  the yes/no panel of the layout file "Layout", shown
//       animated at once. Prints "place YesButton|NoButton|CloseButton <x> <y>",
//       "panel alpha <alpha> time <seconds of the show run>" every frame its
//       transform runs, "panel shown", "answer yes|no" from its callbacks and
//       "panel hidden"; then hides the hidden panel once more, as a careless
//       owner might, and prints "panel hidden again". With "Screenshot" (a
//       file) the window is written there once the panel is shown.
//   "TipBase"  the tip of the layout file "Layout" under the parent, anchored
//       to the view made before from the element named "Anchor", placed and
//       shown at once. Prints "tip at <x> <y> mirror <0|1> <0|1>" and "tip shown".
//   "MoneyCounters"  the HUD's money and experience counters (see
//       cHarnessCounters).
//   "GlobalShadow"  the modal shadow (with the flexible-layout manager it
//       joins), shown just behind the control made from the element named
//       "Behind". Prints "shadow depth <depth>".
#pragma once

#include "utils/tezTypes.h"

#include <map>
#include <memory>
#include <vector>

namespace tez
{
    class cView;
    class iXml;
}

class cFlexibleUiManager;
class cGamePanelYesNo;
class cGlobalShadow;
class cScreenMetrics;
class cTipBase;
class cWidgetKit;

namespace tez::harness
{
    class cHarnessCounters;

    class cHarnessWidgets
    {
    public:
        cHarnessWidgets();
        // Deletes the panel and the shadow, then the flexible-layout manager
        // and the kit.
        ~cHarnessWidgets();

        static Bool isWidgetKind(const String& _kind);
        // Notes the widget of kind _kind for _element; a tip goes under _parent.
        void add(iXml* _element, const String& _kind, cView* _parent);
        // Makes the widgets noted, once every other view of the layout exists
        // (children come grouped by element name, not in document order),
        // with a kit over the running engine made for the first of them.
        void make();
        // A view the screen made, for "Anchor" and "Behind".
        void remember(const String& _name, cView* _view) { mViews[_name] = _view; }
        // After every frame: the panel's and the tip's progress.
        void update();

        cHarnessWidgets(const cHarnessWidgets&) = delete;
        cHarnessWidgets& operator=(const cHarnessWidgets&) = delete;

    private:
        struct sPending
        {
            iXml* element;
            String kind;
            cView* parent;
        };

        cView* find(iXml* _element, const String& _attribute) const;
        void makeWidget(const sPending& _widget);
        void updatePanel();

        std::map<String, cView*> mViews;
        std::vector<sPending> mPending;
        std::unique_ptr<cScreenMetrics> mScreen;
        std::unique_ptr<cWidgetKit> mKit;
        std::unique_ptr<cFlexibleUiManager> mLayout;
        cGamePanelYesNo* mPanel = nullptr;
        String mPanelScreenshot;
        Int mPanelState;
        Bool mPanelHiddenAgain = false;
        cTipBase* mTip = nullptr;
        Bool mTipShown = false;
        cGlobalShadow* mShadow = nullptr;
        std::unique_ptr<cHarnessCounters> mCounters;
    };
}
