// What may join every café visit from outside the game's layers (the tests'
// aids): the café module asks its plug-in for a companion as a visit
// begins, owns it while the visit lasts (it goes before the café does) and
// tells it the moments of the visit's opening. The game itself plugs in
// nothing: cVisitPlugIn::none() joins every visit with a companion that
// does nothing.
#pragma once

#include <memory>

class cAwardManager;
class cCafeWindows;
class cGameProfile;
class cModule;
class cTutorial;
class cWidgetKit;
class iVisitorHooks;

class cVisitCompanion
{
public:
    virtual ~cVisitCompanion() = default;

    // What watches the visit's visitors and may serve them, asked once as
    // the visit begins; it lives as long as the companion. None by default.
    virtual iVisitorHooks* hooks() { return nullptr; }

    // The load step that wires the HUD's inventory button: windows the
    // café does not make itself may be made now, with the module as parent
    // and the widget kit handed, and attached to the café's windows.
    virtual void onWindowsWired(cModule&, cWidgetKit&, cCafeWindows&) {}
    // The café is loaded, saved or new; a new one has no furniture yet.
    virtual void onCafeLoaded(cGameProfile&) {}
    // A new café's default furniture stands; its devices are filled next.
    virtual void onNewCafeFurnished(cGameProfile&) {}
    // The café is about to open: its interface shows next.
    virtual void onCafeOpening(cGameProfile&) {}
    // The café's interface shows; its comics and its running come next.
    virtual void onInterfaceShown(cGameProfile&) {}
    // The café runs and its awards count.
    virtual void onAwardsCounting(cAwardManager&) {}
};

class cVisitPlugIn
{
public:
    virtual ~cVisitPlugIn() = default;

    // The companion of a visit beginning in _module: its tutorial is made,
    // its HUD not yet.
    virtual std::unique_ptr<cVisitCompanion> joinVisit(cModule& _module, cTutorial& _tutorial) const;

    // The plug-in of a game that has none.
    static const cVisitPlugIn& none();
};
