/*
 * Shows random hints during a loading and swaps them on a timer. The constructor builds the
 * controls, reads the hints and draws the first one through init; process then counts the time
 * down and calls init again. mShown records the used indices and mCurrent the hint on screen,
 * whose mTimer restarts the countdown even when a draw changed nothing.
 */
#include "cSuggestionManager.h"

#include "Data/randomInt.h"
#include "ui/views/uiControl.h"
#include "ui/views/uiMultilineText.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezTime.h"
#include "utils/tezXml.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

#include <algorithm>

using namespace tez;

const char* const cSuggestionManager::LAYOUT = "common/Suggestions.xml";

void cSuggestionManager::sSuggestionData::loadXML(iXml* _xml)
{
    try
    {
        const String& text = _xml->getAttribute("Text");
        if (!text.empty())
            mText = UTFString(text);
        const String& additional = _xml->getAttribute("AdditionalText");
        if (!additional.empty())
            mAdditionalText = UTFString(additional);
        iXml* state = nullptr;
        if (_xml->getChild("State", state))
            mState.loadXML(state);
        // A hint whose timer stays 0 makes process draw again in every frame while it is current.
        fromString(mTimer, _xml->getAttribute("Timer"));
    }
    catch (...)
    {
        rethrowTraced("void cSuggestionManager::sSuggestionData::loadXML(iXml* _xml)");
    }
}

cSuggestionManager::cSuggestionManager(cView* _parent)
    : cView(_parent),
      mText(new cMultilineText(this)),
      mPicture(new cControl(this)),
      mAdditionalText(new cMultilineText(this))
{
    try
    {
        XmlResourcePtr layout(cXmlManager::getXmlResource(LAYOUT));
        loadXML(layout->getXml());
        if (mSuggestions.empty())
        {
            // Nothing to draw: the loading screen shows without a hint.
            mText->hide();
            mPicture->hide();
            mAdditionalText->hide();
        }
        init();
    }
    catch (...)
    {
        rethrowTraced("cSuggestionManager::cSuggestionManager(cView* _parent)");
    }
}

cSuggestionManager::~cSuggestionManager() = default;

void cSuggestionManager::loadXML(iXml* _xml)
{
    try
    {
        bindChildren(_xml, {{"SuggestionTxt", mText, OPTIONAL},
                            {"SuggestionPic", mPicture, OPTIONAL},
                            {"SuggestionAddTxt", mAdditionalText, OPTIONAL}});
        iXml* items = nullptr;
        if (!_xml->getChild("SuggestionsItems", items))
            return;
        const UInt count = items->getChildCount();
        for (UInt i = 0; i < count; ++i)
        {
            iXml* item = nullptr;
            if (!items->getChild(i, item))
                continue;
            // A fresh object per child keeps values of the previous hint out of one that lacks an
            // attribute.
            sSuggestionData hint;
            hint.loadXML(item);
            mSuggestions.push_back(hint);
        }
    }
    catch (...)
    {
        rethrowTraced("void cSuggestionManager::loadXML(iXml* _xml)");
    }
}

void cSuggestionManager::init()
{
    try
    {
        if (mSuggestions.empty())
            return;
        const Int index = randomInt(0, Int(mSuggestions.size()) - 1);
        // Once all indices are in mShown, every draw ends here and the last hint stays up.
        if (std::find(mShown.begin(), mShown.end(), index) != mShown.end())
            return;
        mShown.push_back(index);
        mCurrent = index;
        const sSuggestionData& hint = mSuggestions[size_t(index)];
        mText->setString(hint.mText, true);
        // Only the cState part of the control is overwritten, so its other members keep what the
        // layout gave them.
        static_cast<cState&>(*mPicture) = hint.mState;
        mPicture->markChanged();
        if (hint.mAdditionalText.empty())
            mAdditionalText->hide();
        else
        {
            // An earlier hint without a second text may have hidden this control.
            mAdditionalText->show();
            mAdditionalText->setString(hint.mAdditionalText, true);
        }
    }
    catch (...)
    {
        rethrowTraced("void cSuggestionManager::init()");
    }
}

void cSuggestionManager::process()
{
    try
    {
        cView::process();
        const Float total = iTime::getInstance()->getTotalTime();
        // Zero marks that no frame was processed yet. If the clock reads 120 at the first frame,
        // elapsed is 0 and not 120; at 120.5 it is then 0.5.
        const Float elapsed = mLastTotalTime == 0 ? 0 : total - mLastTotalTime;
        mLastTotalTime = total;
        mCountdown -= elapsed;
        if (mCountdown > 0 || mSuggestions.empty())
            return;
        init();
        // mCurrent is a valid index here, because the first draw finds mShown empty and so takes
        // its hint. Time beyond zero is dropped: a countdown of -0.1 with a timer of 5 restarts at
        // 5, not 4.9.
        mCountdown = mSuggestions[size_t(mCurrent)].mTimer;
    }
    catch (...)
    {
        rethrowTraced("void cSuggestionManager::process()");
    }
}
