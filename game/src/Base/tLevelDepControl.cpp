/*
 * Adds a numeric status to a button: 0 hides it, 1 shows it without its shortcut picture, and any
 * other value shows both. The layout only supplies the initial status; initDefault or a successful
 * read in serialize applies one, both through setStatus.
 */
#include "tLevelDepControl.h"

#include "Data/iArch.h"
#include "cWidgetKit.h"
#include "iHideButton.h"
#include "ui/views/uiAnimButton.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezXml.h"

namespace
{
    void setShown(tez::cView* _view, bool _shown)
    {
        if (_shown && !_view->isOwnVisible())
            _view->show();
        else if (!_shown)
            _view->hide();
    }
}

template <class Button>
tLevelDepControl<Button>::tLevelDepControl(tez::cView* _parent, cWidgetKit& _kit) : Button(_parent), mKit(_kit)
{
}

template <class Button>
void tLevelDepControl<Button>::loadXML(tez::iXml* _xml)
{
    try
    {
        Button::loadXML(_xml);
        tez::fromString(mInitStatus, _xml->getAttribute("InitStatus"));
        tez::iXml* shortcut = nullptr;
        if (_xml->getChild("Shortcut", shortcut))
        {
            // A second load reuses the picture, so no duplicate child is made.
            if (!mShortcut)
                mShortcut = new tez::cPicture(this);
            mShortcut->loadXML(shortcut);
        }
    }
    catch (...)
    {
        tez::rethrowTraced("tLevelDepControl::loadXML");
    }
}

template <class Button>
void tLevelDepControl<Button>::setStatus(tez::Int _status)
{
    try
    {
        setShown(this, _status != 0);
        if (mShortcut)
            setShown(mShortcut, _status != 0 && _status != 1);
        mStatus = _status;
        // Told last, because the hide button places itself by which buttons are shown and must see
        // the new state.
        if (iHideButton* hideButton = mKit.get<iHudButtonHost>().getHideButton())
            hideButton->update();
    }
    catch (...)
    {
        tez::rethrowTraced("tLevelDepControl::setStatus");
    }
}

template <class Button>
void tLevelDepControl<Button>::initDefault()
{
    setStatus(mInitStatus);
}

template <class Button>
void tLevelDepControl<Button>::serialize(iArch& _arch)
{
    try
    {
        int32_t status = mStatus;
        _arch << status;
        // A failed read leaves the current status as it was, and writing changes nothing on the
        // screen.
        if (_arch.isReading() && !_arch.hasFailed())
            setStatus(status);
    }
    catch (...)
    {
        tez::rethrowTraced("tLevelDepControl::serialize");
    }
}

// The method bodies are visible only in this source, so another button type needs its own
// instantiation here to link.
template class tLevelDepControl<tez::cAnimButton>;
