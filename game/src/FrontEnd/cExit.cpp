#include "cExit.h"

#include "FrontEnd/cModule.h"
#include "FrontEnd/cModuleManager.h"
#include "Hud/uiInputBinding.h"
#include "ui/views/uiButtonPrototype.h"
#include "ui/views/uiOwnerOf.h"
#include "ui/views/uiPicture.h"
#include "ui/views/uiTextAnimButton.h"
#include "utils/tezCallStack.h"

using namespace tez;

const char* const cExit::LAYOUT = "common/exit.xml";

namespace
{
    cModule* currentModule()
    {
        cModuleManager* modules = cModuleManager::getInstance();
        return modules ? modules->getCurrentModule() : nullptr;
    }
}

cExit::cExit(cView* _module, cWidgetKit& _kit)
    : cGamePanel(_module, _kit),
      mYesButton(new cTextAnimButton(this)),
      mNoButton(new cTextAnimButton(this)),
      mBadFace(new cPicture(this)),
      mNeutralFace(new cPicture(this)),
      mGoodFace(new cPicture(this))
{
    try
    {
        loadLayout(LAYOUT);
        mYesButton->setOnClick(&cExit::onYesButton);
        mNoButton->setOnClick(&cExit::onNoButton);
        mYesButton->setOnHover(&cExit::onYesHover);
        mNoButton->setOnHover(&cExit::onNoHover);
        mYesButton->setOnUnhover(&cExit::onButtonUnhover);
        mNoButton->setOnUnhover(&cExit::onButtonUnhover);
    }
    catch (...)
    {
        rethrowTraced("cExit::cExit(cView* _module)");
    }
}

cExit::~cExit()
{
    uiInputBinding::setKeyPress(this, &cExit::onKeyPress, false);
}

void cExit::loadXML(iXml* _xml)
{
    try
    {
        cGamePanel::loadXML(_xml);
        bindChildren(_xml, {{"YesButton", mYesButton, OPTIONAL},
                            {"NoButton", mNoButton, OPTIONAL},
                            {"NeutralPic", mNeutralFace, OPTIONAL},
                            {"BadPic", mBadFace, OPTIONAL},
                            {"GoodPic", mGoodFace, OPTIONAL}});
    }
    catch (...)
    {
        rethrowTraced("void cExit::loadXML(iXml* _xml)");
    }
}

void cExit::showFace(cPicture* _face)
{
    for (cPicture* face : {mBadFace, mNeutralFace, mGoodFace})
        face->setVisible(face == _face);
}

void cExit::showed()
{
    cGamePanel::showed();
    showFace(mNeutralFace);
}

void cExit::enabled()
{
    cGamePanel::enabled();
    uiInputBinding::setKeyPress(this, &cExit::onKeyPress, true);
}

void cExit::disabled()
{
    cGamePanel::disabled();
    uiInputBinding::setKeyPress(this, &cExit::onKeyPress, false);
}

void cExit::startTransform(Bool _show)
{
    cGamePanel::startTransform(_show);
    if (cModule* module = currentModule())
        module->disable();
}

void cExit::endTransform(Bool _shown)
{
    cGamePanel::endTransform(_shown);
    if (cModule* module = currentModule())
        module->enable();
}

void cExit::onYesButton(cView* _sender)
{
    try
    {
        cExit* panel = ownerOf<cExit>(_sender);
        if (panel && panel->mOnYes)
            panel->mOnYes(panel);
    }
    catch (...)
    {
        rethrowTraced("void cExit::onYesButton(cView* _sender)");
    }
}

void cExit::onNoButton(cView* _sender)
{
    try
    {
        cExit* panel = ownerOf<cExit>(_sender);
        if (panel && panel->mOnNo)
            panel->mOnNo(panel);
    }
    catch (...)
    {
        rethrowTraced("void cExit::onNoButton(cView* _sender)");
    }
}

void cExit::onYesHover(cView* _sender)
{
    if (cExit* panel = ownerOf<cExit>(_sender))
        panel->showFace(panel->mBadFace);
}

void cExit::onNoHover(cView* _sender)
{
    if (cExit* panel = ownerOf<cExit>(_sender))
        panel->showFace(panel->mGoodFace);
}

void cExit::onButtonUnhover(cView* _sender)
{
    const cButtonPrototype* button = dynamic_cast<cButtonPrototype*>(_sender);
    if (button && button->getState() == BS_PRESSED)
        return;
    if (cExit* panel = ownerOf<cExit>(_sender))
        panel->showFace(panel->mNeutralFace);
}

Bool cExit::onKeyPress(cView* _owner, const OIS::KeyEvent& _event)
{
    if (_event.key == OIS::KC_ESCAPE)
        onNoButton(_owner);
    return true;
}

void cExit::hidePanel(cExit* _panel)
{
    if (_panel)
        _panel->hideAnimated();
}
