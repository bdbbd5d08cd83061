// The notice that a timed quest ran out of time: the quest's name and its
// fail text over a stopped HUD and café. OK, the exit button, Escape or
// Enter close it, and the end of its hide gives the HUD and the café back.
//
// Layout "game/ui/questcomplete.xml": the panel's attributes and the
// children "Title" (a text line), "FailText" (a paragraph), "OkBtn" and
// "ExitBtn" (optional).
#pragma once

#include "Base/cGamePanel.h"
#include "utils/tezSingleton.h"

#include <OISKeyboard.h>

namespace tez
{
    class cAnimButton;
    class cMultilineText;
    class cTextAnimButton;
    class cTextLine;
}

struct sQuest;

class cQuestComplete : public cGamePanel, public tez::cSingleton<cQuestComplete>
{
public:
    static const char* const LAYOUT;

    // Hidden under _parent, read from its layout. A second one raises
    // "Object already exist.".
    cQuestComplete(tez::cView* _parent, cWidgetKit& _kit);

    // The panel's attributes and the children.
    void loadXML(tez::iXml* _xml) override;
    // The panel's events, then the key handler is bound (unbound).
    void enabled() override;
    void disabled() override;
    // The end of a hide gives the HUD and the café back.
    void endTransform(tez::Bool _shown) override;
    // Takes the HUD and the café again.
    void onModal() override;

    // Shows the notice for the expired _quest: its FailText and Name; the
    // HUD and the café stop behind it.
    void makeShow(const sQuest& _quest);
    // The buttons' click: the notice hides.
    static void onOk(tez::cView* _sender);
    // Escape and Enter close; every key counts as handled.
    static tez::Bool onKeyPressed(tez::cView* _owner, const OIS::KeyEvent& _event);

    tez::cTextLine* getTitle() const { return mTitle; }
    tez::cMultilineText* getFailText() const { return mFailText; }
    tez::cTextAnimButton* getOkButton() const { return mOkButton; }

protected:
    ~cQuestComplete() override;

private:
    tez::cTextLine* mTitle;
    tez::cMultilineText* mFailText;
    tez::cTextAnimButton* mOkButton;
    tez::cAnimButton* mExitButton;
};
