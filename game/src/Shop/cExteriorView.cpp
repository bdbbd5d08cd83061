/*
 * Switches the sub-pictures of one composite facade picture on and off by record id. A refresh
 * first records decorations implied by devices standing in the café, then works out the set of
 * visible ids and applies it to every record. A preview made through showPicture or hidePicture
 * therefore lasts only until the next refresh sets that record's picture again.
 */
#include "Shop/cExteriorView.h"

#include "Base/cClipPicture.h"
#include "Data/cGameDb.h"
#include "Data/sExterierConfig.h"
#include "Game/cGameProfile.h"
#include "Shop/cExteriorCafe.h"
#include "Shop/exteriorOffer.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"

#include <set>

const char* const cExteriorView::LAYOUT = "game/ui/Exterior/ExteriorView.xml";

namespace
{
    cClipPicture* facadePicture(const cExteriorView& _view, const tez::String& _id)
    {
        cClipPicture* picture = _view.getSubPicture(tez::UTFString(_id));
        if (!picture)
            tez::log::warning("cExteriorView: no picture tagged '" + _id + "' in " + cExteriorView::LAYOUT);
        return picture;
    }
}

cExteriorView::cExteriorView(tez::cView* _parent, cWidgetKit& _kit) : cGamePanel(_parent, _kit)
{
    try
    {
        loadLayout(LAYOUT);
        hide();
        disable();
    }
    catch (...)
    {
        tez::rethrowTraced("cExteriorView::cExteriorView");
    }
}

void cExteriorView::showPicture(const tez::String& _id)
{
    if (cClipPicture* picture = facadePicture(*this, _id))
        picture->show();
}

void cExteriorView::hidePicture(const tez::String& _id)
{
    if (cClipPicture* picture = facadePicture(*this, _id))
        picture->hide();
}

tez::cVector2 cExteriorView::getPicturePos(const tez::String& _id) const
{
    const cClipPicture* picture = facadePicture(*this, _id);
    return picture ? picture->getPosition() : getPosition();
}

void cExteriorView::updateContent()
{
    try
    {
        const cGameDb* db = cGameDb::getInstance();
        cGameProfile* cafe = cGameProfile::getInstance();
        // Without a database nothing changes; without a profile only the ownership step below is
        // skipped.
        if (!db)
            return;
        // A record whose device stands in the café is the café's.
        for (const sExterierConfig& record : db->getExteriers())
            if (cafe && !record.mShowAfterDevice.empty() && cafe->findDeviceByConfigName(record.mShowAfterDevice))
                cafe->setDecorationBought(record.mId);
        // Has to follow the loop above, so that a decoration recorded there already counts as
        // bought in this same refresh.
        const std::set<tez::String> shown = exteriorOffer::facadePictures(db->getExteriers(), cExteriorCafe());
        for (const sExterierConfig& record : db->getExteriers())
        {
            // Both outcomes are applied, since a picture may still be showing or hidden from an
            // earlier state or a hover preview.
            if (shown.count(record.mId))
                showPicture(record.mId);
            else
                hidePicture(record.mId);
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cExteriorView::updateContent");
    }
}
