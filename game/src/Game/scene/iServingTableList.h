// The face of the waiter's serving-table list (cOficiantTableList implements
// it) for what stands below the window: the serving table that opens it, the
// devices that leave the clicks meant for it alone, the hand that puts its
// products on the table through it, the staff who change the table's orders,
// and the boxes of the list themselves.
// The visit hands it once the list is made, on its first opening (the
// list's owner answers tLazyAccess<iServingTableList> until then); without
// it there is no list to open, refresh or click.
#pragma once

#include "utils/tezTypes.h"
#include "utils/tezVector2.h"

class iScreenAnchor;

class iServingTableList
{
public:
    // The list stands beside _table (the serving table's face on the
    // screen) from now on.
    virtual void anchorAt(iScreenAnchor* _table) = 0;
    // Places the list at its anchor and shows it; it takes input once its
    // show has ended.
    virtual void open() = 0;
    // Whether the list is shown, also while it fades in or out.
    virtual tez::Bool isShown() const = 0;
    // Whether neither its show nor its hide is running.
    virtual tez::Bool isSettled() const = 0;
    // Whether a click is meant for the list (cOficiantTableList).
    virtual tez::Bool isUnderCursor() const = 0;
    // Rebuilds the list's boxes from the serving table.
    virtual void updateContent() = 0;
    // Scroll offset 0 and the scroll indicator at its top.
    virtual void scrollToTop() = 0;
    // Where a product put on the table from the hand flies to (the list's
    // centre, in UI units), and the depth the flight takes: over the list.
    virtual tez::cVector2 getFlightTarget() const = 0;
    virtual tez::Float getFlightDepth() const = 0;

protected:
    // Its owner ends the list, never a user through its face.
    virtual ~iServingTableList() = default;
};
