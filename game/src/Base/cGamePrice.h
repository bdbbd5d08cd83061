// A price label: a text line with a currency icon beside it. The icon takes
// the money or the crystal look, and label and icon turn grey when the price
// cannot be paid: the icon's picture carries the normal look in frame 0 and
// the grey look in frame 1.
#pragma once

#include "Data/cStoredState.h"
#include "ui/views/uiTextLine.h"

namespace tez
{
    class cPicture;
}

class cGamePrice : public tez::cTextLine
{
public:
    // The currency a label shows, read by its owners.
    enum eCurrency : tez::Int
    {
        CURRENCY_MONEY = 0,
        CURRENCY_CRYSTAL = 1
    };

    // A label with its icon (a child of the label), both white.
    explicit cGamePrice(tez::cView* _parent);

    // The text line's attributes; the child "Icon" into the icon, whose
    // "Position" counts from the label's; "GrayTextColor", "NormalTextColor";
    // the children "MoneyState", "CrystalState" and "ExpState". Missing parts
    // keep their defaults.
    void loadXML(tez::iXml* _xml) override;

    // The icon takes the money (crystal) look and size; the label is rebuilt.
    void setMoneyState();
    void setCrystalState();
    // Grey: icon frame 1 and GrayTextColor; else frame 0 and NormalTextColor.
    void setGray(tez::Bool _gray);

    tez::cPicture* getIcon() const { return mIcon; }
    eCurrency getCurrency() const { return mCurrency; }
    const cStoredState& getMoneyState() const { return mMoneyState; }
    const cStoredState& getCrystalState() const { return mCrystalState; }
    // Read from the layout for the owners; the label never applies it.
    const cStoredState& getExpState() const { return mExpState; }
    const tez::Color& getGrayTextColor() const { return mGrayTextColor; }
    const tez::Color& getNormalTextColor() const { return mNormalTextColor; }

protected:
    ~cGamePrice() override = default;

private:
    void applyState(const cStoredState& _state, eCurrency _currency);

    tez::cPicture* mIcon;
    cStoredState mMoneyState;
    cStoredState mCrystalState;
    cStoredState mExpState;
    tez::Color mGrayTextColor = tez::Color::White;
    tez::Color mNormalTextColor = tez::Color::White;
    eCurrency mCurrency = CURRENCY_MONEY;
};
