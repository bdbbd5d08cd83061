/*
 * Presents one device as an animated button with a child tip. setDevice fills in the icon and the
 * tip's texts in advance, so hovering only has to place the tip and switch it on or off. The
 * level-up window reuses its awards, so setDevice can run repeatedly on the same object.
 */
#include "cLevelUpAward.h"

#include "Data/sDeviceConfig.h"
#include "Hud/cLevelUpAwardTip.h"
#include "resources/tezResourceManager.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiPicture.h"
#include "utils/tezCallStack.h"
#include "utils/tezXml.h"
#include "utils/tezXmlResource.h"

#include <string>

const char* const cLevelUpAward::LAYOUT = "game/ui/LevelUpAward.xml";

cLevelUpAward::cLevelUpAward(tez::cView* _parent, cWidgetKit& _kit)
    : tez::cAnimButton(_parent), mTip(new cLevelUpAwardTip(this, _kit)), mBack(new tez::cPicture(this))
{
    try
    {
        tez::XmlResourcePtr document(tez::iResourceManager::getInstance()->getXmlResource(LAYOUT));
        // The tip and the backing already exist from the initializer list, as loadXML binds into
        // the latter.
        loadXML(document->getXml());
    }
    catch (...)
    {
        tez::rethrowTraced("cLevelUpAward::cLevelUpAward(tez::cView* _parent)");
    }
}

void cLevelUpAward::loadXML(tez::iXml* _xml)
{
    try
    {
        tez::cAnimButton::loadXML(_xml);
        bindChildren(_xml, {{"AwardBack", mBack, OPTIONAL}});
    }
    catch (...)
    {
        tez::rethrowTraced("void cLevelUpAward::loadXML(tez::iXml* _xml)");
    }
}

void cLevelUpAward::hovered()
{
    tez::cAnimButton::hovered();
    // Anchored and placed before it is shown, so the tip does not appear at an earlier position.
    mTip->setAnchor(this);
    mTip->updatePos();
    mTip->show();
    mTip->enable();
}

void cLevelUpAward::unhovered()
{
    tez::cAnimButton::unhovered();
    mTip->hide();
    mTip->disable();
}

void cLevelUpAward::setDevice(const sDeviceConfig* _device)
{
    try
    {
        mDevice = _device;
        // A null device is recorded, but the previous icon and tip texts stay.
        if (!_device)
            return;
        // A device without an icon keeps the award's own picture.
        if (!_device->mIcon.getPicture().empty())
        {
            _device->mIcon.apply(this);
            setSize(_device->mIcon.getSize());
        }
        mTip->requireSubMultitext("name")->setString(_device->mName, true);
        mTip->requireSubMultitext("level")->setString(tez::UTFString(std::to_string(_device->mAccessLevel)), true);
    }
    catch (...)
    {
        tez::rethrowTraced("void cLevelUpAward::setDevice(const sDeviceConfig* _device)");
    }
}
