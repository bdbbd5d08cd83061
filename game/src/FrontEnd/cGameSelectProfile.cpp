/*
 * Runs the profile-selection screen: a list of users with one highlight picture that follows the
 * hovered row, and a delete button that asks for confirmation first. The constructor loads the
 * layout and then attaches the handlers to the controls. Those handlers receive only the sender,
 * so they find the screen through getInstance() and do nothing when there is none.
 */
#include "cGameSelectProfile.h"

#include "Base/cWidgetKit.h"
#include "FrontEnd/cYesNoPanel.h"
#include "ui/views/uiListBox.h"
#include "ui/views/uiPicture.h"
#include "ui/views/uiTextAnimButton.h"
#include "ui/views/uiTextButton.h"
#include "utils/tezCallStack.h"

using namespace tez;

const char* const cGameSelectProfile::LAYOUT = "mainmenu/SelectUser.xml";
const char* const cGameSelectProfile::DELETE_QUESTION = "mainmenu/DeleteProfileYesNo.xml";

cGameSelectProfile::cGameSelectProfile() : cSelectProfile(true, false), mHighlight(new cPicture(this))
{
    try
    {
        loadXML(String(LAYOUT));
        mHighlight->hide();
        getDeleteButton()->setOnClick(&cGameSelectProfile::onDelete);
        getUserList()->setOnSelect(&cSelectProfile::onNameSelect);
        // Without a row prototype no hover handler is set, and the highlight stays hidden.
        if (cListBox::tRow* row = getUserList()->getRowPrototype())
        {
            row->setOnHover(&cGameSelectProfile::onItemHover);
            row->setOnUnhover(&cGameSelectProfile::onItemUnHover);
        }
        // Gives mOnUserOk a target with no effect.
        mOnUserOk = &cGameSelectProfile::doNothing;
    }
    catch (...)
    {
        rethrowTraced("cGameSelectProfile::cGameSelectProfile()");
    }
}

cGameSelectProfile::~cGameSelectProfile() = default;

void cGameSelectProfile::doNothing()
{
}

void cGameSelectProfile::loadXML(iXml* _xml)
{
    try
    {
        cSelectProfile::loadXML(_xml);
        // mHighlight must exist before this binding, which is why the constructor creates it in
        // its initialiser list.
        bindChildren(_xml, {{"SelectedItemBack", mHighlight, OPTIONAL}});
    }
    catch (...)
    {
        rethrowTraced("void cGameSelectProfile::loadXML(iXml* _xml)");
    }
}

void cGameSelectProfile::show()
{
    try
    {
        // The qualified call goes straight to cView, bypassing any show() in cSelectProfile; the
        // list is then refreshed on each showing.
        cView::show();
        updateList();
    }
    catch (...)
    {
        rethrowTraced("void cGameSelectProfile::show()");
    }
}

void cGameSelectProfile::onDelete(cView*)
{
    try
    {
        cSelectProfile* screen = getInstance();
        if (!screen)
            return;
        // The screen is disabled and hidden before the question appears, so the two don't take
        // input together.
        screen->disable();
        screen->hide();
        cYesNoPanel* question = new cYesNoPanel(*cWidgetKit::getInstance(), DELETE_QUESTION);
        question->setOnYes(&cGameSelectProfile::onDeleteConfirm);
        question->setOnNo(&cSelectProfile::onDeleteCancel);
        question->show();
        question->enable();
    }
    catch (...)
    {
        rethrowTraced("void cGameSelectProfile::onDelete(cView* _sender)");
    }
}

void cGameSelectProfile::onDeleteConfirm(cView* _panel)
{
    cSelectProfile::onDeleteConfirm(_panel);
}

void cGameSelectProfile::onItemHover(cView* _row)
{
    cGameSelectProfile* screen = dynamic_cast<cGameSelectProfile*>(getInstance());
    cControl* row = dynamic_cast<cControl*>(_row);
    // The cast also gives null when the current instance is another kind of cSelectProfile.
    if (!screen || !row)
        return;
    screen->mHighlight->show();
    screen->mHighlight->setPosition(row->getPosition());
}

void cGameSelectProfile::onItemUnHover(cView*)
{
    // One highlight serves all rows, so moving between rows relies on the old row's unhover
    // arriving before the new row's hover.
    if (cGameSelectProfile* screen = dynamic_cast<cGameSelectProfile*>(getInstance()))
        screen->mHighlight->hide();
}
