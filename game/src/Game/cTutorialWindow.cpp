/*
 * Builds a tip's window from its layout and reports its closing to a listener. The end of a hiding
 * transform, close() and a click on the button all lead to closed(), which calls mOnClosed if it
 * is set. One window can therefore report more than once, and the listener has to cope with
 * repeats.
 */
#include "Game/cTutorialWindow.h"

#include "Base/cGlobalShadow.h"
#include "Game/cCafeVisit.h"
#include "ui/views/uiOwnerOf.h"
#include "ui/views/uiTextAnimButton.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezXml.h"

cTutorialWindow::cTutorialWindow(tez::cView* _parent, cWidgetKit& _kit, cCafeVisit& _visit)
    : cGamePanel(_parent, _kit), mVisit(_visit)
{
    // A tip outlives the game menu: the HUD never closes its window.
    setCountsAsOpen(false);
}

cTutorialWindow::~cTutorialWindow() = default;

void cTutorialWindow::loadXML(tez::iXml* _xml)
{
    try
    {
        cGamePanel::loadXML(_xml);
        tez::iXml* ok = nullptr;
        // The button is optional; a layout without "Ok" leaves mOkButton as it was, which is why
        // onOk tests it.
        if (_xml->getChild("Ok", ok))
        {
            mOkButton = new tez::cTextAnimButton(this);
            mOkButton->loadXML(ok);
            mOkButton->setOnClick(&cTutorialWindow::onOk);
        }
        tez::fromString(mWindowSize, _xml->getAttribute("WindowSize"));
        tez::fromString(mArrowOffset, _xml->getAttribute("ArrowOffset"));
    }
    catch (...)
    {
        tez::rethrowTraced("cTutorialWindow::loadXML");
    }
}

void cTutorialWindow::endTransform(tez::Bool _shown)
{
    cGamePanel::endTransform(_shown);
    // Only the end of hiding counts as a close; the end of showing reports nothing.
    if (!_shown)
        closed();
}

void cTutorialWindow::close()
{
    hide();
    closed();
}

void cTutorialWindow::closed()
{
    if (mOnClosed)
        mOnClosed(this);
}

void cTutorialWindow::onOk(tez::cView* _sender)
{
    try
    {
        cTutorialWindow* window = tez::ownerOf<cTutorialWindow>(_sender);
        if (!window)
            return;
        // Disabled first, so that a second click while the window is going away does not start the
        // closing again.
        if (window->mOkButton)
            window->mOkButton->disable();
        window->hide();
        window->closed();
        if (cGlobalShadow* shadow = window->mVisit.askAfter<cGlobalShadow>())
            shadow->hide();
    }
    catch (...)
    {
        tez::rethrowTraced("cTutorialWindow::onOk");
    }
}
