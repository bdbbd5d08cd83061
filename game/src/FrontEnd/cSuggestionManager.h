// The loading screen's rotating hints: a text, a picture and an optional
// second text, drawn at random from "common/Suggestions.xml" and replaced
// when the hint's own "Timer" has run out. A hint is never drawn twice
// during one loading: a draw that hits a hint shown already keeps the one on
// screen for another round of its timer. A new rotator is made for every
// loading, so each loading starts with every hint available.
//
// Layout: "SuggestionTxt", "SuggestionPic" and "SuggestionAddTxt" configure
// the three controls (each optional); "SuggestionsItems" holds one child per
// hint, of any element name, read in document order. Without any hint the
// three controls stay hidden and nothing is drawn.
#pragma once

#include "ui/views/uiState.h"
#include "ui/views/uiView.h"
#include "utils/tezSingleton.h"

#include <vector>

namespace tez
{
    class cControl;
    class cMultilineText;
}

class cSuggestionManager : public tez::cView, public tez::cSingleton<cSuggestionManager>
{
public:
    static const char* const LAYOUT;

    // One hint.
    struct sSuggestionData
    {
        // "Text", "AdditionalText", the child "State" (the picture's whole
        // visual state) and "Timer" (seconds); absent ones keep their values.
        void loadXML(tez::iXml* _xml);

        tez::UTFString mText;
        tez::UTFString mAdditionalText;
        tez::cState mState;
        tez::Float mTimer = 0;
    };

    // The three controls (text, picture, additional text) under a new view
    // under _parent, LAYOUT read, then the first draw (init). A second live
    // rotator raises "Object already exist.".
    explicit cSuggestionManager(tez::cView* _parent);

    // The three controls from their elements, then one hint per child of
    // "SuggestionsItems".
    void loadXML(tez::iXml* _xml) override;

    // Draws a hint: a random index; one shown already changes nothing;
    // otherwise it is remembered as shown, becomes current and fills the
    // controls (the additional text hidden when the hint has none).
    void init();
    // The children's process, then the countdown: the total time passed
    // since the last processed frame is taken off it (nothing on the first
    // frame); at 0 or below a hint is drawn and the countdown restarts at
    // the current hint's timer.
    void process() override;

    const std::vector<sSuggestionData>& getSuggestions() const { return mSuggestions; }
    // Indices of the hints shown during this loading, in order.
    const std::vector<tez::Int>& getShown() const { return mShown; }
    // -1 before the first hint.
    tez::Int getCurrent() const { return mCurrent; }
    tez::Float getCountdown() const { return mCountdown; }
    tez::cMultilineText* getText() const { return mText; }
    tez::cControl* getPicture() const { return mPicture; }
    tez::cMultilineText* getAdditionalText() const { return mAdditionalText; }

protected:
    ~cSuggestionManager() override;

private:
    std::vector<sSuggestionData> mSuggestions;
    std::vector<tez::Int> mShown;
    tez::Int mCurrent = -1;
    tez::cMultilineText* mText;
    tez::cControl* mPicture;
    tez::cMultilineText* mAdditionalText;
    tez::Float mLastTotalTime = 0;
    tez::Float mCountdown = 0;
};
