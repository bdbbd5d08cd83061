/*
 * Shows a price as a text line with a currency icon as its child. Loading fills one stored state
 * per currency and two text colours; the setters then switch the icon between currencies and the
 * whole label between normal and gray, so they need a loaded layout to have something to apply.
 */
#include "cGamePrice.h"

#include "ui/views/uiPicture.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezXml.h"

namespace
{
    void loadStateChild(tez::iXml* _xml, const tez::String& _name, cStoredState& _state)
    {
        // A child missing from the layout leaves the state as it was constructed.
        tez::iXml* child = nullptr;
        if (_xml->getChild(_name, child))
            _state.loadXML(child);
    }
}

cGamePrice::cGamePrice(tez::cView* _parent) : tez::cTextLine(_parent), mIcon(new tez::cPicture(this))
{
}

void cGamePrice::loadXML(tez::iXml* _xml)
{
    try
    {
        tez::cTextLine::loadXML(_xml);
        tez::iXml* icon = nullptr;
        const bool hasIcon = _xml->getChild("Icon", icon);
        if (hasIcon)
            mIcon->loadXML(icon);
        tez::fromString(mGrayTextColor, tez::UTFString(_xml->getAttribute("GrayTextColor")));
        tez::fromString(mNormalTextColor, tez::UTFString(_xml->getAttribute("NormalTextColor")));
        // The layout gives the icon's place from the label's.
        if (hasIcon)
        {
            // A label at (100, 40) with an icon given as (-20, 2) puts the icon at (80, 42).
            // Without an "Icon" child nothing was loaded, so nothing is shifted.
            const tez::cVector2 relative = mIcon->getPosition();
            mIcon->setPosition(tez::cVector2(relative.x + mPosition.x, relative.y + mPosition.y));
        }
        loadStateChild(_xml, "MoneyState", mMoneyState);
        loadStateChild(_xml, "CrystalState", mCrystalState);
        loadStateChild(_xml, "ExpState", mExpState);
    }
    catch (...)
    {
        tez::rethrowTraced("void cGamePrice::loadXML(tez::iXml* _xml)");
    }
}

void cGamePrice::applyState(const cStoredState& _state, eCurrency _currency)
{
    _state.apply(mIcon);
    mIcon->setSize(_state.getSize());
    markChanged();
    // Recorded last, so if applying the state throws, the old currency is kept.
    mCurrency = _currency;
}

void cGamePrice::setMoneyState()
{
    try
    {
        applyState(mMoneyState, CURRENCY_MONEY);
    }
    catch (...)
    {
        tez::rethrowTraced("void cGamePrice::setMoneyState()");
    }
}

void cGamePrice::setCrystalState()
{
    try
    {
        applyState(mCrystalState, CURRENCY_CRYSTAL);
    }
    catch (...)
    {
        tez::rethrowTraced("void cGamePrice::setCrystalState()");
    }
}

void cGamePrice::setGray(tez::Bool _gray)
{
    try
    {
        // The icon's picture is expected to hold the normal look in frame 0 and the gray one in
        // frame 1. The currency is not touched.
        mIcon->setAnimFrame(_gray ? 1 : 0);
        setColor(_gray ? mGrayTextColor : mNormalTextColor);
    }
    catch (...)
    {
        tez::rethrowTraced("void cGamePrice::setGray(tez::Bool _gray)");
    }
}
