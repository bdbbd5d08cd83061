// A button with a tip of its own that shows while the button is hovered (at
// once, without the tip's show transform or delay) and hides when the
// pointer leaves, the button is disabled or hidden. Just before it shows, the
// owner's content callback may refill it. Nothing shows while a tip of the
// tutorial the owner handed is up, or while the button is frozen.
//
// Layout: the button's, plus the child "Tip" (the tip's layout; the tip is
// then anchored to the button).
#pragma once

#include "utils/tezTypes.h"

namespace tez
{
    class cView;
    class iXml;
}

class iTutorialGate;
class cWidgetKit;

template <class Button, class Tip>
class cTipButton : public Button
{
public:
    // Refills the tip; gets the tip and the owner's user value.
    typedef void (*fUpdateContent)(Tip* _tip, tez::Int _userValue);

    // The button under _parent; the tip on the button, made with _kit; no
    // callback, user value 0.
    cTipButton(tez::cView* _parent, cWidgetKit& _kit);

    // The button's layout; then the child "Tip" loads the tip, which is
    // enabled, anchored to the button and placed.
    void loadXML(tez::iXml* _xml) override;
    // The button's events; then the tip hides.
    void hid() override;
    void disabled() override;
    void unhovered() override;
    // The button's hover; then, unless a tip of its tutorial is up or the
    // button is frozen, the content is refreshed and the tip shown.
    void hovered() override;

    // Disables or enables the button itself (disabling hides the tip).
    virtual void disableButton();
    virtual void enableButton();
    // Runs the content callback with the tip and the user value when set.
    virtual void updateContent();

    Tip* getTip() const { return mTip; }
    // The tutorial whose tips keep the button's tip down; it outlives the
    // button. None until the owner hands it.
    void setTutorial(const iTutorialGate* _tutorial) { mTutorial = _tutorial; }

    // Set by the owner after construction.
    tez::Int userValue = 0;
    fUpdateContent onUpdateContent = nullptr;

protected:
    ~cTipButton() override = default;

private:
    Tip* mTip = nullptr;
    const iTutorialGate* mTutorial = nullptr;
};
