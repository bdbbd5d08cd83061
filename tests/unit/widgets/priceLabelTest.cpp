// Price labels: the icon placed from the label, the money and crystal looks,
// and the grey look of a price that cannot be paid.
#include "Base/cGamePrice.h"
#include "ui/views/uiPicture.h"
#include "widgetFixture.h"

using namespace tez;
using namespace tez::test;
using namespace widgets::test;

namespace
{
    // Loads price labels from short XML layouts and checks how the currency and grey switches act
    // on the label and its child icon. The nested state elements hold a picture and a size, which
    // a currency switch puts on the icon; the grey switch changes the icon's frame and the label's
    // text colour together. Each test loads a label of its own, so no switch carries over.
    typedef cWidgetTest PriceLabel;

    const char* const kPrice =
        "<Price Visible='1' Enable='1' Position='300 100' String='250' GrayTextColor='FF808080' "
        "NormalTextColor='FFFFE0A0'>"
        "<Icon Visible='1' Picture='coin.png' Position='-20 0' Size='24 24' AnimColumns='2' FramesCount='2'/>"
        "<MoneyState Picture='coin.png' Size='24 24'/>"
        "<CrystalState Picture='crystal.png' Size='20 28'/>"
        "<ExpState Picture='star.png' Size='22 22'/>"
        "</Price>";
}

TEST_F(PriceLabel, TheIconsPositionCountsFromTheLabel)
{
    cGamePrice* price = loadView<cGamePrice>(nullptr, kPrice);
    EXPECT_EQ(price, price->getIcon()->getParent());
    // 300 - 20 = 280 and 100 + 0 = 100: the icon's layout position is an offset from the label's.
    EXPECT_EQ(cVector2(280, 100), price->getIcon()->getPosition());
    EXPECT_EQ("star.png", price->getExpState().getPicture());

    cGamePrice* bare = loadView<cGamePrice>(nullptr, "<Price Visible='1' Position='300 100'/>");
    EXPECT_EQ(Color::White, bare->getGrayTextColor());
    EXPECT_EQ("", bare->getMoneyState().getPicture()) << "missing parts keep their defaults";
}

TEST_F(PriceLabel, CurrencyLooksChangeTheIconAndItsSize)
{
    cGamePrice* price = loadView<cGamePrice>(nullptr, kPrice);
    // Crystal comes first because the icon is loaded with the same picture and size as the money
    // look. Starting with money would pass even if the switch did nothing.
    price->setCrystalState();
    EXPECT_EQ(cGamePrice::CURRENCY_CRYSTAL, price->getCurrency());
    EXPECT_EQ(mResources.getTexture("crystal.png")->getHandle(), price->getIcon()->getPictureHandle());
    EXPECT_EQ(cVector2(20, 28), price->getIcon()->getSize());

    price->setMoneyState();
    EXPECT_EQ(cGamePrice::CURRENCY_MONEY, price->getCurrency());
    EXPECT_EQ(mResources.getTexture("coin.png")->getHandle(), price->getIcon()->getPictureHandle());
    EXPECT_EQ(cVector2(24, 24), price->getIcon()->getSize());
}

TEST_F(PriceLabel, GreyShowsTheIconsSecondFrameAndTheGreyTextColour)
{
    cGamePrice* price = loadView<cGamePrice>(nullptr, kPrice);
    price->setGray(true);
    EXPECT_EQ(1u, price->getIcon()->getAnimFrame());
    EXPECT_EQ(price->getGrayTextColor(), price->getColor());
    // The green byte of FF808080 is hexadecimal 80, which is 128, so the colour is about 0.502 on
    // the 0 to 1 scale.
    EXPECT_NEAR(128.0f / 255, price->getColor().g, 1e-4f);
    price->setGray(false);
    EXPECT_EQ(0u, price->getIcon()->getAnimFrame());
    EXPECT_EQ(price->getNormalTextColor(), price->getColor());
    // Guards the comparison above, which would also hold if the layout's colour were never read
    // and both sides were white.
    EXPECT_NE(Color::White, price->getColor());
}
