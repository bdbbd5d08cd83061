/*
 * Keeps a profile selection screen on show and reports what happens on it. The constructor binds
 * the input echo to a bare view, opens the last player's profile and starts a visit. After that,
 * update runs once a frame, starts another visit when the screen's instance is gone, and reports
 * the dialog and the name field. The screen and the dialog are looked up afresh each time, and the
 * two remembered values hold back lines that would repeat.
 */
#include "uiHarnessProfiles.h"

#include "core/tezPlayerProfile.h"
#include "core/tezProfile.h"
#include "ui/uiScavenger.h"
#include "ui/uiUI.h"
#include "ui/views/uiListBox.h"
#include "ui/views/uiSelectProfile.h"
#include "ui/views/uiTextInput.h"
#include "ui/views/uiTextAnimButton.h"
#include "ui/views/uiYesNo.h"
#include "uiHarnessPrint.h"

namespace tez::harness
{
    namespace
    {
        void onUserOk()
        {
            print("profile ok " + cProfile::getInstance()->mName.asUTF8());
        }

        void onUserCancel()
        {
            print("profile cancel");
        }

        cYesNo* findDialog()
        {
            // The first view that casts to cYesNo wins, so with two dialogs open only one is
            // reported. Null means there is none.
            for (cView* view : cUI::getAllViews())
                if (cYesNo* dialog = dynamic_cast<cYesNo*>(view))
                    return dialog;
            return nullptr;
        }
    }

    cHarnessProfiles::cHarnessProfiles()
    {
        mEchoOwner = new cView(nullptr);
        mEcho = std::make_unique<cHarnessInputEcho>(mEchoOwner);
        const UTFString lastPlayer = cProfile::readCurrentUser();
        // An empty name means that no last player is recorded, and the visit then starts without
        // replacing the profile.
        if (!lastPlayer.empty())
            cPlayerProfile::getInstance()->replace(lastPlayer);
        visit();
    }

    cHarnessProfiles::~cHarnessProfiles()
    {
        // Every view that binds keys goes before the input router does.
        if (cSelectProfile* screen = cSelectProfile::getInstance())
            discard(static_cast<cView*>(screen));
        if (cYesNo* dialog = findDialog())
            discard(dialog);
        cPlayerProfile::getInstance()->release();
        // The echo unbinds its handlers with mEchoOwner, so it has to go before that view is
        // discarded.
        mEcho.reset();
        discard(mEchoOwner);
    }

    void cHarnessProfiles::update()
    {
        if (!cSelectProfile::getInstance())
            visit();
        reportDialog();
        reportName();
    }

    void cHarnessProfiles::visit()
    {
        cSelectProfile* screen = new cSelectProfile(false, true);
        screen->mOnUserOk = onUserOk;
        screen->mOnUserCancel = onUserCancel;
        screen->show();
        screen->enable();
        print("profile screen");
        printPlace("OkButton", screen->getOkButton());
        printPlace("DeleteButton", screen->getDeleteButton());
        printPlace("ExitButton", screen->getExitButton());
        printPlace("CancelButton", screen->getCancelButton());
        // Rows are numbered from 0 in list order. Their places are printed only here, so a row
        // added during the visit gets no line until the next one.
        const cListBox::tRows& rows = screen->getUserList()->getRows();
        for (size_t i = 0; i < rows.size(); ++i)
            printPlace("Row" + std::to_string(i), rows[i]);
    }

    void cHarnessProfiles::reportDialog()
    {
        cYesNo* dialog = findDialog();
        // The flag is cleared once no dialog is found, so the next dialog is reported anew. A
        // dialog whose Yes button is not enabled yet is left for a later frame.
        if (!dialog)
            mDialogReported = false;
        else if (!mDialogReported && dialog->getYesButton()->isOwnEnabled())
        {
            printPlace("YesButton", dialog->getYesButton());
            printPlace("NoButton", dialog->getNoButton());
            mDialogReported = true;
        }
    }

    void cHarnessProfiles::reportName()
    {
        cSelectProfile* screen = cSelectProfile::getInstance();
        if (!screen)
            return;
        // mReportedName starts empty and outlives a visit. An empty field prints nothing at first,
        // clearing "Ann" prints "name " with no text, and a new visit that shows the same name
        // prints nothing.
        const String name = screen->getNameEdit()->getString().asUTF8();
        if (name == mReportedName)
            return;
        print("name " + name);
        mReportedName = name;
    }
}
