/*
 * Fills a price label, sets its button's picture and lines the two up.
 */
#include "Shop/shopPriceLabel.h"

#include "Base/cGamePrice.h"
#include "Base/cMoneyButton.h"
#include "ui/views/uiPicture.h"

#include <string>

namespace shopPriceLabel
{
    void show(cGamePrice* _label, cMoneyButton* _button, tez::Int _price, tez::Int _discounted, tez::Int _held,
              const tez::String& _picture)
    {
        // The full price is tested, so an item discounted down to 0 still shows its label.
        if (_price == 0)
        {
            _label->hide();
            return;
        }
        _label->show();
        // The text is set before its width is read for the centring.
        _label->setString(tez::UTFString(std::to_string(_discounted)));
        if (!_picture.empty())
            _button->setPicture(_picture);
        // Icon and text together stand centred on the buy button.
        const tez::cPicture* icon = _label->getIcon();
        const tez::Float iconWidth = icon ? icon->getSize().x : 0;
        // With the button at 200, an icon 20 wide and text 40 wide, x is 200 - 30 + 20 = 190: the
        // icon's width is left free before the text.
        const tez::Float x = _button->getPosition().x - (iconWidth + _label->getWidth()) / 2 + iconWidth;
        _label->setPosition(x, _label->getPosition().y);
        _label->setGray(_discounted > _held);
    }
}
