/*
 * Puts an expired quest's name and fail text on a panel that stops the HUD and the scene while it
 * is up. makeShow starts the show and stops both through onModal; the buttons and the two closing
 * keys lead to onOk, which only starts the animated hide. The HUD and the scene come back in
 * endTransform, once that hide has ended. The key handler is bound and unbound with the panel's
 * enabled state.
 */
#include "Quests/cQuestComplete.h"

#include "Data/sQuest.h"
#include "Hud/iGameHud.h"
#include "Hud/uiInputBinding.h"
#include "ui/views/uiAnimButton.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiTextAnimButton.h"
#include "ui/views/uiTextLine.h"
#include "utils/tezCallStack.h"

using namespace tez;

const char* const cQuestComplete::LAYOUT = "game/ui/questcomplete.xml";

cQuestComplete::cQuestComplete(cView* _parent, cWidgetKit& _kit)
    : cGamePanel(_parent, _kit),
      mTitle(new cTextLine(this)),
      mFailText(new cMultilineText(this)),
      mOkButton(new cTextAnimButton(this)),
      mExitButton(new cAnimButton(this))
{
    try
    {
        mOkButton->setOnClick(onOk);
        mExitButton->setOnClick(onOk);
        loadLayout(LAYOUT);
        hide();
        disable();
    }
    catch (...)
    {
        rethrowTraced("cQuestComplete::cQuestComplete(tez::cView* _parent)");
    }
}

cQuestComplete::~cQuestComplete()
{
    // The notice may go while still enabled, and a base destructor no longer reaches this class's
    // disabled(), so the handler is unbound here too.
    uiInputBinding::setKeyPress(this, &cQuestComplete::onKeyPressed, false);
}

void cQuestComplete::loadXML(iXml* _xml)
{
    try
    {
        cGamePanel::loadXML(_xml);
        bindChildren(_xml, {{"Title", mTitle, REQUIRED},
                            {"FailText", mFailText, REQUIRED},
                            {"OkBtn", mOkButton, REQUIRED},
                            {"ExitBtn", mExitButton, OPTIONAL}});
    }
    catch (...)
    {
        rethrowTraced("void cQuestComplete::loadXML(tez::iXml* _xml)");
    }
}

void cQuestComplete::enabled()
{
    cGamePanel::enabled();
    uiInputBinding::setKeyPress(this, &cQuestComplete::onKeyPressed, true);
}

void cQuestComplete::disabled()
{
    cGamePanel::disabled();
    uiInputBinding::setKeyPress(this, &cQuestComplete::onKeyPressed, false);
}

void cQuestComplete::onModal()
{
    if (iGameHud* hud = iGameHud::getInstance())
    {
        hud->disableInterface();
        hud->setSceneEnabled(false, this);
    }
}

void cQuestComplete::endTransform(Bool _shown)
{
    try
    {
        cGamePanel::endTransform(_shown);
        // The end of a show must leave the HUD and the scene stopped; only the end of a hide goes
        // on.
        if (_shown)
            return;
        if (iGameHud* hud = iGameHud::getInstance())
        {
            hud->enableInterface();
            hud->setSceneEnabled(true, nullptr);
        }
    }
    catch (...)
    {
        rethrowTraced("void cQuestComplete::endTransform(tez::Bool _shown)");
    }
}

void cQuestComplete::makeShow(const sQuest& _quest)
{
    try
    {
        showAnimated(true);
        onModal();
        mFailText->setString(_quest.mFailText, true);
        mTitle->setString(UTFString(_quest.mName));
    }
    catch (...)
    {
        rethrowTraced("cQuestComplete::makeShow");
    }
}

void cQuestComplete::onOk(cView*)
{
    // The sender is ignored and the singleton asked instead, so the buttons and the key handler
    // can share this; with no notice alive nothing happens.
    if (cQuestComplete* notice = getInstance())
        notice->hideAnimated();
}

Bool cQuestComplete::onKeyPressed(cView* _owner, const OIS::KeyEvent& _event)
{
    // KC_RETURN is the main Enter key; OIS gives the keypad's Enter its own code, which closes
    // nothing here.
    if (_event.key == OIS::KC_ESCAPE || _event.key == OIS::KC_RETURN)
        onOk(_owner);
    return true;
}
