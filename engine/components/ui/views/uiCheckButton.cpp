/*
 * Keeps a tick picture in step with a flag that is toggled by the button's release. Setters,
 * layout loading and unclicked only change the flag; syncTick carries it over to the tick, at the
 * end of loadXML and on each process call. A change made by a release is therefore seen once the
 * next process runs.
 */
#include "uiCheckButton.h"

#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezXml.h"

namespace tez
{
    cCheckButton::cCheckButton(cView* _parent) : cAnimButton(_parent), mTick(new cPicture(this))
    {
    }

    cCheckButton::cCheckButton(const cCheckButton& _other)
        : cAnimButton(_other), mTick(new cPicture(*_other.mTick)), mChecked(_other.mChecked)
    {
        mTick->setParent(this);
    }

    void cCheckButton::process()
    {
        try
        {
            cAnimButton::process();
            syncTick();
        }
        catch (...)
        {
            rethrowTraced("void cCheckButton::process()");
        }
    }

    void cCheckButton::loadXML(iXml* _xml)
    {
        try
        {
            cAnimButton::loadXML(_xml);
            bindChildren(_xml, {{"Tick", mTick, OPTIONAL}});
            fromString(mChecked, _xml->getAttribute("Checked"));
            syncTick();
        }
        catch (...)
        {
            rethrowTraced("void cCheckButton::loadXML(iXML* xml_doc)");
        }
    }

    void cCheckButton::unclicked()
    {
        try
        {
            // The base release runs first, so callbacks it raises still read the old flag; onCheck
            // then gets the new one.
            cAnimButton::unclicked();
            mChecked = !mChecked;
            if (onCheck)
                onCheck(this, mChecked);
        }
        catch (...)
        {
            rethrowTraced("void cCheckButton::unclicked()");
        }
    }

    cCheckButton::fOnCheck& cCheckButton::getOnCheck() { return onCheck; }
    void cCheckButton::setOnCheck(const fOnCheck& _callback) { onCheck = _callback; }
    Bool& cCheckButton::getChecked() { return mChecked; }
    void cCheckButton::setChecked(const Bool& _checked) { mChecked = _checked; }

    void cCheckButton::syncTick()
    {
        // Runs with each process call, so show and hide are called only on a real difference.
        if (mChecked == mTick->isVisible())
            return;
        if (mChecked)
            mTick->show();
        else
            mTick->hide();
    }
}
