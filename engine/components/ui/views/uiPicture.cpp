/*
 * Adds owner callbacks and frame animation to the control's own events. During process the owner's
 * callback runs before the animation flag is read, so a change it makes to that flag counts in the
 * same frame; the control's own step comes last.
 */
#include "uiPicture.h"

#include "utils/tezCallStack.h"
#include "utils/tezTime.h"

#include <typeinfo>

namespace tez
{
    cPicture::cPicture(cView* _parent) : cControl(_parent)
    {
    }

    // The hook is rebuilt around this picture, since it is tied to the picture it is constructed
    // with.
    cPicture::cPicture(const cPicture& _other)
        : cControl(_other), onHide(_other.onHide), onShow(_other.onShow), onProcess(*this, _other.onProcess)
    {
    }

    Int cPicture::getType()
    {
        return VT_PICTURE;
    }

    void cPicture::process()
    {
        if (onProcess)
            onProcess(this);
        if (mPlayAnimation)
            rollAnimation(iTime::getInstance()->getFrameTime());
        runProcessCallbacks();
        cControl::process();
    }

    Bool cPicture::hasProcessWork() const
    {
        return typeid(*this) != typeid(cPicture) || onProcess || mPlayAnimation || hasProcessCallbacks();
    }

    void cPicture::loadXML(iXml* _xml)
    {
        try
        {
            cControl::loadXML(_xml);
        }
        catch (...)
        {
            rethrowTraced("void cPicture::loadXML(iXML* xml_doc)");
        }
    }

    void cPicture::showed()
    {
        cControl::showed();
        if (onShow)
            onShow(this);
    }

    void cPicture::hid()
    {
        cControl::hid();
        if (onHide)
            onHide(this);
    }
}
