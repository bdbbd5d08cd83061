// The game's profile chooser: the toolkit's selection screen in the layout
// "mainmenu/SelectUser.xml", with a highlight picture ("SelectedItemBack")
// that follows the pointer over the name rows, and the game's own question
// ("mainmenu/DeleteProfileYesNo.xml", shown at once) before a profile is
// deleted. Like the toolkit's screen it fades out and discards itself once a
// profile is chosen or the screen is left, then calls its owner back.
#pragma once

#include "ui/views/uiSelectProfile.h"

namespace tez
{
    class cPicture;
}

class cGameSelectProfile : public tez::cSelectProfile
{
public:
    static const char* const LAYOUT;
    static const char* const DELETE_QUESTION;

    // The toolkit's screen without its exit button and default layout, the
    // highlight, LAYOUT read; the delete button asks the game's question;
    // every name row lights the highlight while hovered. The owner's OK
    // callback does nothing until the owner sets it.
    cGameSelectProfile();

    // The toolkit's layout, then the highlight from "SelectedItemBack".
    void loadXML(tez::iXml* _xml) override;
    using tez::cSelectProfile::loadXML;
    // Shows the screen and refills its list.
    virtual void show();

    // The delete button: the screen hides and disables, the question shows
    // and is enabled at once; Yes deletes (onDeleteConfirm), No brings the
    // screen back unchanged.
    static void onDelete(tez::cView* _sender);
    // The toolkit's deletion: the profile goes, the question goes and the
    // screen comes back with the list refreshed.
    static void onDeleteConfirm(tez::cView* _panel);
    // A row under the pointer: the highlight shows at the row's place.
    static void onItemHover(tez::cView* _row);
    // The pointer left a row: the highlight hides.
    static void onItemUnHover(tez::cView* _row);

    tez::cPicture* getHighlight() const { return mHighlight; }

protected:
    ~cGameSelectProfile() override;

private:
    static void doNothing();

    tez::cPicture* mHighlight;
};
