/*
 * Reads one tutorial tip from its element, including the names of the tips it requires. Only names
 * are stored here; mRequiredTips stays as it was.
 */
#include "Data/sTutorialTip.h"

#include "Data/gameDbXml.h"

void sTutorialTip::loadXML(tez::iXml& _element)
{
    using gamedb::read;
    gamedb::readText(_element, "Id", mId);
    read(_element, "Pause", mPause);
    read(_element, "FinOnAnyClick", mFinOnAnyClick);
    read(_element, "FinOnOk", mFinOnOk);
    read(_element, "FinOnAction", mFinOnAction);
    gamedb::readText(_element, "Text", mText);
    read(_element, "TipDeep", mTipDeep);
    read(_element, "Delay", mDelay);
    read(_element, "Point", mPoint);
    gamedb::readText(_element, "Xml", mXml);
    read(_element, "HasArrow", mHasArrow);
    read(_element, "ArrowPoint", mArrowPoint);
    read(_element, "ShowShadow", mShowShadow);
    if (tez::iXml* required = gamedb::child(_element, "RequiredTips"))
    {
        // Sized before the loop because the callback writes by index. An entry without a "Tip"
        // keeps its place as an empty name.
        mRequiredTipNames.assign(required->getChildCount(), tez::String());
        gamedb::forEachChild(*required, [&](tez::iXml& _tip, tez::UInt _index) {
            gamedb::readText(_tip, "Tip", mRequiredTipNames[_index]);
        });
    }
}
