// A tooltip with a one-line name and a wrapped description, filled by its
// owner. Layout: the tip's, plus the required children "Name" (a text line)
// and "Description" (a paragraph).
#pragma once

#include "cTipBase.h"

class cTipPanel : public cTipBase
{
public:
    // The tip under _parent with an empty name and description.
    cTipPanel(tez::cView* _parent, cWidgetKit& _kit);

    // The tip's layout, then the name and the description.
    void loadXML(tez::iXml* _xml) override;

    // Sets the text and shows it, even when the layout left it hidden.
    void setName(const tez::String& _text);
    void setDescription(const tez::String& _text);

    tez::cTextLine* getName() const { return mName; }
    tez::cMultilineText* getDescription() const { return mDescription; }

protected:
    ~cTipPanel() override = default;

private:
    tez::cTextLine* mName = nullptr;
    tez::cMultilineText* mDescription = nullptr;
};
