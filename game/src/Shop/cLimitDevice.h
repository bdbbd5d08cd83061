// The rule panel shown when the café already holds as many devices of a
// kind as it may (the record's MaxCount, or the current expansion's seat
// counts for tables, bar seats and sofas). Its text is the layout's "Fmt",
// shown as written.
//
// Layout: the rule panel's, the root attribute "Fmt" (empty when missing)
// and the multiline text "Text".
#pragma once

#include "Shop/cRulePanel.h"
#include "utils/tezSingleton.h"

namespace tez
{
    class cMultilineText;
}

class cLimitDevice : public cRulePanel, public tez::cSingleton<cLimitDevice>
{
public:
    // The layout the constructor reads.
    static const char* const LAYOUT;

    // A hidden panel under _parent (the café module), its layout read. A
    // second one raises "Object already exist.".
    cLimitDevice(tez::cView* _parent, cWidgetKit& _kit);

    // The rule panel's elements, "Fmt" and "Text".
    void loadXML(tez::iXml* _xml) override;
    // Shows the panel animated (enabled at the end) with the "Fmt" text.
    void startShowing();

    tez::cMultilineText* getText() const { return mText; }
    const tez::UTFString& getFormat() const { return mFormat; }

protected:
    ~cLimitDevice() override = default;

private:
    tez::cMultilineText* mText;
    tez::UTFString mFormat;
};
