// A shop box's price label on its buy button: the price less its discount,
// its icon and text centred together on the button, greyed while the
// player holds less.
#pragma once

#include "utils/tezTypes.h"

class cGamePrice;
class cMoneyButton;

namespace shopPriceLabel
{
    // Shows _label with _discounted centred on _button and gives the button
    // the texture _picture (kept when empty), greyed when _discounted is
    // above _held; hides the label for a _price of 0.
    void show(cGamePrice* _label, cMoneyButton* _button, tez::Int _price, tez::Int _discounted, tez::Int _held,
              const tez::String& _picture);
}
