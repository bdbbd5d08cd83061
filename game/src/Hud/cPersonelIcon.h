// The portrait of the staff member who has taken charge of a visitor, over
// the visitor's head ("game/tips/PersonelTip.xml"). The tip's own picture is
// the portrait. Its first placement uses the layout's "Offset"; the owner
// then moves it to "VisitorOffset" for as long as it hangs over the visitor.
#pragma once

#include "Base/cTipBase.h"

class cGamePersonal;

class cPersonelIcon : public cTipBase
{
public:
    // A tip under _parent, loaded from "game/tips/PersonelTip.xml".
    cPersonelIcon(tez::cView* _parent, cWidgetKit& _kit);

    // The tip's attributes, then "VisitorOffset".
    void loadXML(tez::iXml* _xml) override;

    // The portrait of the staff member's record ("Icon").
    void setPicture(const cGamePersonal& _member);

    const tez::cVector2& getVisitorOffset() const { return mVisitorOffset; }

protected:
    ~cPersonelIcon() override = default;

private:
    tez::cVector2 mVisitorOffset;
};
