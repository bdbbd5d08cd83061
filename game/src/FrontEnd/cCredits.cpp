#include "cCredits.h"

#include "Base/cGlobalShadow.h"
#include "Hud/uiInputBinding.h"
#include "ui/views/uiTextAnimButton.h"
#include "utils/tezCallStack.h"

using namespace tez;

const char* const cCredits::LAYOUT = "mainmenu/credits.xml";

cCredits::cCredits(cView* _module, cWidgetKit& _kit) : cUnion(_module, _kit), mOkButton(new cTextAnimButton(this))
{
    try
    {
        loadLayout(LAYOUT);
        mOkButton->setOnClick(&cCredits::onOk);
    }
    catch (...)
    {
        rethrowTraced("cCredits::cCredits(cView* _module)");
    }
}

cCredits::~cCredits()
{
    uiInputBinding::setKeyPress(this, &cCredits::onKeyPress, false);
}

void cCredits::loadXML(iXml* _xml)
{
    try
    {
        cUnion::loadXML(_xml);
        bindChildren(_xml, {{"OkButton", mOkButton, OPTIONAL}});
    }
    catch (...)
    {
        rethrowTraced("void cCredits::loadXML(iXml* _xml)");
    }
}

void cCredits::enabled()
{
    cUnion::enabled();
    uiInputBinding::setKeyPress(this, &cCredits::onKeyPress, true);
}

void cCredits::disabled()
{
    cUnion::disabled();
    uiInputBinding::setKeyPress(this, &cCredits::onKeyPress, false);
}

void cCredits::endTransform(Bool _shown)
{
    try
    {
        cUnion::endTransform(_shown);
        if (_shown)
            return;
        if (mMenu)
            mMenu->enable();
        if (cGlobalShadow* shadow = cGlobalShadow::getInstance())
            shadow->hide();
    }
    catch (...)
    {
        rethrowTraced("void cCredits::endTransform(Bool _shown)");
    }
}

void cCredits::open(cUnion& _menu)
{
    mMenu = &_menu;
    showAnimated(true);
}

void cCredits::onOk(cView*)
{
    try
    {
        cCredits* credits = getInstance();
        if (!credits)
            return;
        credits->hideAnimated();
        if (credits->mMenu)
            credits->mMenu->showAnimated(true);
        if (cGlobalShadow* shadow = cGlobalShadow::getInstance())
            shadow->hide();
    }
    catch (...)
    {
        rethrowTraced("void cCredits::onOk(cView* _sender)");
    }
}

Bool cCredits::onKeyPress(cView* _owner, const OIS::KeyEvent& _event)
{
    if (_event.key == OIS::KC_RETURN || _event.key == OIS::KC_ESCAPE)
        onOk(_owner);
    return true;
}
