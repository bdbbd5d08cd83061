/*
 * Builds a recipe card from a prototype and fills it from the game database and the café's
 * profile. loadXML reads the textures, offsets and colours into the prototype; the copy
 * constructor gives each copy its own children; update then looks the recipe up by name and places
 * icons, frame, sticker and tooltips relative to the card's current position. So a copy must be
 * named and positioned before update. Whether a product can be made decides its icon and tooltip,
 * while owning the recipe decides the status picture and the colours.
 */
#include "cRecipeItem.h"

#include "Base/cTipPanel.h"
#include "Base/cTipPanelTrigger.h"
#include "Data/cGameDb.h"
#include "Data/sProductConfig.h"
#include "Data/sRecipeConfig.h"
#include "Game/cGameProfile.h"
#include "ui/views/uiTextLine.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezXml.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

#include <algorithm>
#include <string>

const char* const cRecipeItem::TIP_LAYOUT = "game/ui/RecipieTip.xml";
const char* const cRecipeItem::TIP_UNAVAILABLE_LAYOUT = "game/ui/RecipieTipUnavaliable.xml";

namespace
{
    // An empty attribute leaves _value untouched, so the member's earlier value stands. readColor
    // follows the same rule, which keeps the default white.
    void readVector(tez::iXml* _xml, const char* _name, tez::cVector2& _value)
    {
        const tez::String& text = _xml->getAttribute(_name);
        if (!text.empty())
            tez::fromString(_value, text);
    }

    void readColor(tez::iXml* _xml, const char* _name, tez::Color& _value)
    {
        const tez::String& text = _xml->getAttribute(_name);
        if (!text.empty())
            tez::fromString(_value, tez::UTFString(text));
    }
}

cRecipeItem::cRecipeItem(tez::cView* _parent, cWidgetKit& _kit)
    : tez::cPicture(_parent),
      mKit(_kit),
      mName(new tez::cTextLine(this)),
      mPriceIcon(new tez::cPicture(this)),
      mPriceText(new tez::cTextLine(this)),
      mStatus(new tez::cPicture(this)),
      mNewSticker(new tez::cPicture(this))
{
    // The loop variable is a reference to the pointer, so the new picture is stored in the array
    // itself.
    for (tez::cPicture*& edging : mEdgings)
        edging = new tez::cPicture(this);
    mProduct = new tez::cPicture(this);
    for (tez::cPicture*& icon : mComponentIcons)
        icon = new tez::cPicture(this);
}

// Copying the child pointers would make both cards share the prototype's controls, so each child
// goes through adopt. mRecipeName and mTriggers are not listed and start empty.
cRecipeItem::cRecipeItem(const cRecipeItem& _prototype)
    : tez::cPicture(_prototype),
      mKit(_prototype.mKit),
      mName(adopt(_prototype.mName)),
      mPriceIcon(adopt(_prototype.mPriceIcon)),
      mPriceText(adopt(_prototype.mPriceText)),
      mStatus(adopt(_prototype.mStatus)),
      mAvailableIcon(_prototype.mAvailableIcon),
      mUnavailableIcon(_prototype.mUnavailableIcon),
      mNewSticker(adopt(_prototype.mNewSticker)),
      mStickerOffset(_prototype.mStickerOffset),
      mDrinkIconPos(_prototype.mDrinkIconPos),
      mFirstIconPos(_prototype.mFirstIconPos),
      mNextIconOffset(_prototype.mNextIconOffset),
      mAvailColor(_prototype.mAvailColor),
      mUnavailColor(_prototype.mUnavailColor)
{
    for (tez::UInt k = 0; k < kEdgings; ++k)
        mEdgings[k] = adopt(_prototype.mEdgings[k]);
    mProduct = adopt(_prototype.mProduct);
    for (tez::UInt k = 0; k < kComponents; ++k)
        mComponentIcons[k] = adopt(_prototype.mComponentIcons[k]);
}

template <typename T>
T* cRecipeItem::adopt(const T* _child)
{
    T* copy = new T(*_child);
    copy->setParent(this);
    return copy;
}

void cRecipeItem::loadXML(tez::iXml* _xml)
{
    try
    {
        tez::cPicture::loadXML(_xml);
        mAvailableIcon = _xml->getAttribute("available_icon");
        mUnavailableIcon = _xml->getAttribute("unavailable_icon");
        readVector(_xml, "next_icon_offset", mNextIconOffset);
        for (tez::UInt k = 0; k < kEdgings; ++k)
        {
            // The index is part of the attribute name: k = 2 reads "drink_icon_pos2". The
            // temporary string lives until the call returns, so c_str stays valid.
            readVector(_xml, ("drink_icon_pos" + std::to_string(k)).c_str(), mDrinkIconPos[k]);
            readVector(_xml, ("first_icon_pos" + std::to_string(k)).c_str(), mFirstIconPos[k]);
        }
        readColor(_xml, "avail_color", mAvailColor);
        readColor(_xml, "unavail_color", mUnavailColor);
        bindChildren(_xml, {{"Name", mName, REQUIRED},
                            {"PriceIcon", mPriceIcon, OPTIONAL},
                            {"PriceText", mPriceText, REQUIRED},
                            {"Status", mStatus, OPTIONAL},
                            {"new_sticker_pic", mNewSticker, OPTIONAL}});
        // The sticker's place is kept as its distance from the card.
        mStickerOffset = tez::cVector2(mNewSticker->getPosition().x - getPosition().x,
                                       mNewSticker->getPosition().y - getPosition().y);
        tez::iXml* edgings = nullptr;
        if (_xml->getChild("Edgings", edgings))
            for (tez::UInt k = 0; k < kEdgings; ++k)
            {
                tez::iXml* edging = nullptr;
                if (edgings->getChild(k, edging))
                    mEdgings[k]->loadXML(edging);
            }
        // One "Product" element serves all four icons, so the component icons start with the same
        // attributes as the main one. update moves them apart and shows those it needs.
        bindChildren(_xml, {{"Product", mProduct, REQUIRED},
                            {"Product", mComponentIcons[0], REQUIRED},
                            {"Product", mComponentIcons[1], REQUIRED},
                            {"Product", mComponentIcons[2], REQUIRED}});
        for (tez::cPicture* icon : mComponentIcons)
            icon->hide();
    }
    catch (...)
    {
        tez::rethrowTraced("cRecipeItem::loadXML");
    }
}

void cRecipeItem::hid()
{
    tez::cPicture::hid();
    for (cTipPanelTrigger* trigger : mTriggers)
        if (trigger)
            trigger->unhovered();
}

void cRecipeItem::update()
{
    try
    {
        const cGameDb* db = cGameDb::getInstance();
        // Without a database, a recipe or a main product, update returns before changing anything
        // on the card.
        const sRecipeConfig* recipe = db ? db->findRecipe(mRecipeName) : nullptr;
        if (!recipe || !recipe->mMainProduct)
            return;
        const cGameProfile* cafe = cGameProfile::getInstance();
        // Capped at 3, which keeps count a valid index into the four-entry arrays of frames,
        // offsets and tooltips: a recipe listing 5 components is shown with 3.
        const tez::UInt count = std::min(recipe->mComponentCount, kComponents);

        mName->setString(recipe->mDesc);
        mPriceText->setString(std::to_string(recipe->mCost));
        for (tez::UInt k = 0; k < kEdgings; ++k)
            mEdgings[k]->setVisible(k == count);

        // The sticker follows the card: read at (130, 40) with the card at (100, 50), its offset
        // is (30, -10), so a card now at (300, 50) puts it at (330, 40).
        mNewSticker->setPosition(getPosition() + mStickerOffset);
        mNewSticker->setVisible(cafe && cafe->isNewRecipe(recipe->mId));

        const sProductConfig& main = *recipe->mMainProduct;
        const tez::Bool mainMade = showProductIcon(*mProduct, main, false);
        mProduct->setPosition(getPosition() + mDrinkIconPos[count]);

        tez::cVector2 place = getPosition() + mFirstIconPos[count];
        tez::UInt shown = 0;
        // k walks the recipe's slots while shown counts the filled ones, so an empty slot leaves
        // no gap. With slots A, null, B, A takes icon 0 and B takes icon 1, one mNextIconOffset
        // further on; the frame and the first position still follow count, 3.
        for (tez::UInt k = 0; k < count; ++k)
        {
            const sProductConfig* component = recipe->mComponents[k];
            if (!component)
                continue;
            tez::cPicture* icon = mComponentIcons[shown];
            icon->setPosition(place);
            icon->show();
            const tez::Bool made = showProductIcon(*icon, *component, true);
            // Made last, because makeTrigger copies the icon's position and size, and
            // showProductIcon may have changed the size.
            mTriggers[shown] = makeTrigger(*icon, *component, made);
            place = place + mNextIconOffset;
            ++shown;
        }
        mTriggers[count] = makeTrigger(*mProduct, main, mainMade);

        // Without a profile the recipe counts as not owned, so the card gets the unavailable
        // picture and colour.
        const tez::Bool owned = cafe && cafe->isRecipeOwned(recipe);
        mStatus->setPicture(owned ? mAvailableIcon : mUnavailableIcon);
        const tez::Color& color = owned ? mAvailColor : mUnavailColor;
        mName->setColor(color);
        mPriceText->setColor(color);
        mPriceIcon->setColor(color);
    }
    catch (...)
    {
        tez::rethrowTraced("cRecipeItem::update");
    }
}

// Without a profile no product counts as made, so the shadow is used. Components take the shadow's
// own size; update passes false for the main product, whose size is not set here.
tez::Bool cRecipeItem::showProductIcon(tez::cPicture& _icon, const sProductConfig& _product, tez::Bool _shadowSize)
{
    const cGameProfile* cafe = cGameProfile::getInstance();
    const tez::Bool made = cafe && cafe->findDeviceWithProduct(&_product);
    if (made)
        _product.mIconSmall.apply(&_icon);
    else
    {
        _product.mIconShadow.apply(&_icon);
        if (_shadowSize)
            _icon.setSize(_product.mIconShadow.getSize());
    }
    return made;
}

cTipPanelTrigger* cRecipeItem::makeTrigger(const tez::cPicture& _icon, const sProductConfig& _product, tez::Bool _made)
{
    cTipPanelTrigger* trigger = new cTipPanelTrigger(this, mKit);
    tez::XmlResourcePtr layout(tez::cXmlManager::getXmlResource(_made ? TIP_LAYOUT : TIP_UNAVAILABLE_LAYOUT));
    trigger->loadXML(layout->getXml());
    trigger->setPosition(_icon.getPosition());
    trigger->setSize(_icon.getSize());
    // Name and description are set after loadXML, so that the product's own texts replace what the
    // layout holds. The locked text is set only with the unavailable layout.
    trigger->getPanel()->setName(_product.mName);
    if (!_made)
        trigger->getPanel()->setDescription(_product.mLockedText);
    // The tooltip waits for the pointer.
    trigger->getPanel()->hide();
    trigger->show();
    trigger->enable();
    return trigger;
}
