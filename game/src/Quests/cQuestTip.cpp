/*
 * Keeps a quest tip up until its lifetime runs out or its hide ends, whichever comes first. The
 * constructor loads the layout, adds an arrow with the same lifetime and shows the tip; process
 * then adds up frame times, and both endings meet in discard. writeText joins the layout's part of
 * the text with the caller's.
 */
#include "Quests/cQuestTip.h"

#include "Effects/cArrowEffect.h"
#include "ui/uiScavenger.h"
#include "utils/tezCallStack.h"
#include "utils/tezTime.h"
#include "utils/tezXml.h"

using namespace tez;

const char* const cQuestTip::LAYOUT = "game/ui/QuestTip.xml";
const char* const cQuestTip::ARROW_LAYOUT = "game/effects/TaskArrow.xml";

cQuestTip::cQuestTip(cControl* _target, cWidgetKit& _kit, Float _lifetime, const String& _text)
    : cTipPanel(_target, _kit), mLifetime(_lifetime), mText(_text)
{
    try
    {
        loadLayout(LAYOUT);
        setAnchor(_target);
        // No pointer to the arrow is kept, so the destructor clears arrows through the class-wide
        // call instead of removing this one.
        cArrowEffect* arrow = new cArrowEffect(_target, kit(), ARROW_LAYOUT, _target);
        arrow->setTime(_lifetime);
        arrow->process();
        updatePos();
        show();
        enable();
        writeText();
    }
    catch (...)
    {
        rethrowTraced("cQuestTip::cQuestTip(tez::cControl* _target, tez::Float _lifetime, const tez::String& _text)");
    }
}

cQuestTip::~cQuestTip()
{
    cArrowEffect::removeAllArrows();
}

void cQuestTip::loadXML(iXml* _xml)
{
    try
    {
        cTipPanel::loadXML(_xml);
        mBasicText = _xml->getAttribute("BasicText");
    }
    catch (...)
    {
        rethrowTraced("void cQuestTip::loadXML(tez::iXml* _xml)");
    }
}

void cQuestTip::process()
{
    try
    {
        cTipPanel::process();
        mElapsed += iTime::getInstance()->getFrameTime();
        // A lifetime of 0 already ends the tip in its first step.
        if (mElapsed >= mLifetime)
            discard(this);
    }
    catch (...)
    {
        rethrowTraced("void cQuestTip::process()");
    }
}

void cQuestTip::endTransform(Bool _shown)
{
    cTipPanel::endTransform(_shown);
    if (_shown)
        writeText();
    else
        discard(this);
}

void cQuestTip::writeText()
{
    setDescription(mBasicText + " " + mText);
}
