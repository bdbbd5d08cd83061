// One spot of the café's next expansion: a scene actor that places the
// spot's thrash object and screen (two devices that block the cells the
// expansion opens), carries a price label and a buy button that float over
// it on screen, and runs the purchase: a yes/no question, the payment, the
// clearing effects, the switch to the next expansion and the quest event
// "expand_territory". The floor (cGamePole) makes the buttons of the next
// expansion from "game/pole.xml", keeps them and replaces them whenever the
// café's expansion changes; the floor also takes their devices out.
//
// Its element: the café actor's, and the children "Billboard" (the thrash
// object) and "Screen" ("id": a device Id, "x", "y": its cell,
// "orientation": read and unused), "Price" (a price label's layout),
// "BuyButton" (a locked button's layout) and "Effects" (effects, each
// played at its own position from the button's place on screen).
#pragma once

#include "Game/scene/cGameActor.h"
#include "utils/tezVector2.h"

#include <OgreMaterial.h>

#include <functional>
#include <vector>

class cExperienceDependentButton;
class cGameDb;
class cGameDevice;
class cGamePanelYesNo;
class cGamePrice;
class iCafe;
struct sCafeLevelInfo;

namespace tez
{
    class cPyroEffect;
    class cView;
}

class cCafeeUpgradeButton : public cGameActor
{
public:
    static constexpr tez::UInt TYPE_UPGRADE_BUTTON = 41;
    // The question's layout, its sound and the quest event of a purchase.
    static const char* const kQuestionLayout;
    static const char* const kBuySound;
    static const char* const kExpandEvent;

    explicit cCafeeUpgradeButton(const tez::String& _name, cCafeVisit& _visit);

    tez::UInt getType() const override;
    // The actor's XML; then the thrash object (with a material of its own)
    // and the screen placed and mounted through the running café as its
    // companion actors, the price label (money), the buy button, the
    // effects; the actor faces as the camera "Camera" does; then update.
    void loadXML(tez::iXml* _xml) override;
    // The actor's step; then the label and the buy button follow the
    // actor's place on screen (also while hidden).
    void process(tez::Float _seconds) override;
    // Clicks on the spot itself do nothing.
    void mousePressed(const OIS::MouseEvent& _event, OIS::MouseButtonID _button, tez::sPickInfo& _info) override;

    // The label and the buy button take the next expansion's price and
    // level: the label grey when the money is short; both shown only while
    // the café is closed for arranging, and hidden when the café is fully
    // expanded.
    void update();
    // The buy button is let to take clicks (true) or not.
    void enableBuyButton(tez::Bool _enable);
    // Clears the spot (hidden, the effects played) and moves the café on to
    // the next expansion, which replaces the floor's buttons; the price is
    // paid and "expand_territory" told to the quests.
    void hideThrashObject();

    // What a confirmed purchase does with the spots, given by their owner
    // (cUpgradeButtons); empty: nothing.
    typedef std::function<void()> fOnBought;
    static void setOnBought(fOnBought _onBought);

    // The buy button's click, _sender a spot's buy button (another sender
    // does nothing): unless the HUD's buttons or the device shop are in the
    // way, the question for the next expansion's price in the spot's visit,
    // with the HUD and the scene stopped behind it. Below the button's level
    // the click pulses the player's level on the visit's views instead.
    static void onBuyPressed(tez::cView* _sender);
    // The answers to the question the buy button asked (another panel is
    // only discarded). Yes buys the next expansion when the player still has
    // its level and money (else a warning and nothing is bought):
    // "buy_extension" sounds and the spots' owner is told (its first spot
    // clears, the new ones stay hidden). No changes nothing.
    static void onSelectYes(cGamePanelYesNo* _panel);
    static void onSelectNo(cGamePanelYesNo* _panel);
    // The expansion after _cafe's current one in _db; null when the café is
    // fully expanded, or without a café or a database.
    static const sCafeLevelInfo* nextExpansion(const iCafe* _cafe, const cGameDb* _db);

    cGamePrice* getPrice() const { return mPrice; }
    cExperienceDependentButton* getBuyButton() const { return mBuyButton; }
    cGameDevice* getScreenDevice() const { return mScreenDevice; }
    cGameDevice* getThrashDevice() const { return mThrashDevice; }
    const std::vector<tez::cPyroEffect*>& getEffects() const { return mEffects; }

protected:
    // The label, the buy button and the effects never played go with the
    // next UI frame; the thrash material is released. The devices are the
    // floor's to take out.
    ~cCafeeUpgradeButton() override;

private:
    // The device of the element's "id" on its cell, mounted, as the café's
    // companion actor; null without a café or for an Id the database lacks.
    cGameDevice* placeDevice(tez::iXml& _element);
    void giveThrashItsMaterial();

    cGamePrice* mPrice = nullptr;
    cExperienceDependentButton* mBuyButton = nullptr;
    tez::cVector2 mPriceOffset;
    tez::cVector2 mBuyButtonOffset;
    cGameDevice* mScreenDevice = nullptr;
    cGameDevice* mThrashDevice = nullptr;
    Ogre::MaterialPtr mThrashMaterial;
    std::vector<tez::cPyroEffect*> mEffects;
};
