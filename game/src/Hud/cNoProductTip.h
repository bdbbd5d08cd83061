// A clickable marker that floats over a device, a character or a UI view and
// bobs back and forth along a line: over a device's empty output
// ("game/tips/DeviceNoProduct.xml"), where a click starts the device's
// reload; over a staff member who needs money ("game/tips/NeedMoneyTip.xml");
// over the phone when an order comes in ("game/tips/NewOrderTip.xml").
//
// Every frame the marker stands at its anchor's screen position plus
// "Offset" (its x negated while the marker is mirrored), moved by
// "Ofs" x sin(2 pi phase / "Period"). The first anchor set counts: the
// device's product display, the actor, the second actor, the view. A marker
// without an anchor with a place on the screen keeps its position.
#pragma once

#include "ui/views/uiButton.h"

class cGameActor;
class cGameDevice;
class iScreenAnchor;
struct sDepotProductConfig;

class cNoProductTip : public tez::cButton
{
public:
    // A button under _parent loaded from the layout file _layout; period 1 s,
    // amplitude (10, 0), no anchor.
    cNoProductTip(const tez::String& _layout, tez::cView* _parent);

    // The button's processing, then the bob.
    void process() override;
    // The button's attributes, then "Offset", "Period" and "Ofs".
    void loadXML(tez::iXml* _xml) override;
    // The button's press handling; then, unless the café is closed for
    // arranging (regime 8), a device whose configuration has a "LoadSpeed"
    // starts reloading the marker's output with its "OutputCount" items.
    void clicked() override;

    // A device's marker: the device, its product display as the anchor (the
    // other anchors cleared), the output it stands for and that output's
    // depot product; not mirrored; placed at once. While the device has no
    // place on the screen the marker keeps its position.
    void setup(cGameDevice* _device, iScreenAnchor* _display, tez::Int _output,
               const sDepotProductConfig* _product);
    // The distance from the anchor ("Offset" of the layout until set).
    void setOffset(const tez::cVector2& _offset) { mOffset = _offset; }

    void setActorAnchor(cGameActor* _actor) { mActor = _actor; }
    void setSecondActorAnchor(cGameActor* _actor) { mSecondActor = _actor; }
    void setViewAnchor(tez::cControl* _view) { mView = _view; }

    cGameDevice* getDevice() const { return mDevice; }
    tez::Int getOutput() const { return mOutput; }
    const sDepotProductConfig* getProduct() const { return mProduct; }
    const tez::cVector2& getOffset() const { return mOffset; }
    tez::Float getPeriod() const { return mPeriod; }
    tez::Float getPhase() const { return mPhase; }
    const tez::cVector2& getAmplitude() const { return mAmplitude; }

protected:
    ~cNoProductTip() override = default;

private:
    // The anchor's screen position; false when no anchor has one.
    bool anchorPoint(tez::cVector2& _point) const;

    iScreenAnchor* mDisplay = nullptr;
    cGameActor* mActor = nullptr;
    tez::cControl* mView = nullptr;
    cGameActor* mSecondActor = nullptr;
    tez::cVector2 mOffset;
    tez::Int mOutput = 0;
    tez::Float mPeriod = 1;
    tez::Float mPhase = 0;
    tez::cVector2 mAmplitude{10, 0};
    cGameDevice* mDevice = nullptr;
    const sDepotProductConfig* mProduct = nullptr;
};
