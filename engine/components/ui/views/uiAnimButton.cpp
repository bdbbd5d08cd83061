/*
 * A button that shows its state as a single frame of an animation: four frames are read from XML,
 * one each for normal, pressed, hover and disabled, and setStatePicture picks among them. Loading
 * runs the base loader first, then reads the frames, then sets the state and refreshes the
 * picture.
 */
#include "uiAnimButton.h"

#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezXml.h"

namespace tez
{
    cAnimButton::cAnimButton(cView* _parent) : cButtonPrototype(_parent)
    {
    }

    cAnimButton::cAnimButton(const cAnimButton& _other)
        : cButtonPrototype(_other),
          mFrameNormal(_other.mFrameNormal),
          mFramePressed(_other.mFramePressed),
          mFrameHover(_other.mFrameHover),
          mFrameDisabled(_other.mFrameDisabled)
    {
    }

    void cAnimButton::loadXML(iXml* _xml)
    {
        try
        {
            cButtonPrototype::loadXML(_xml);
            fromString(mFrameNormal, _xml->getAttribute("FrameNormal"));
            fromString(mFramePressed, _xml->getAttribute("FramePressed"));
            fromString(mFrameHover, _xml->getAttribute("FrameHover"));
            fromString(mFrameDisabled, _xml->getAttribute("FrameDisabled"));
            // Playback is switched off because the frame here stands for the button's state, not
            // for a moment in time.
            setPlayAnimation(false);
            setState(isEnabledInChain() ? BS_NORMAL : BS_DISABLED);
            // The state may have been set before the frames were read.
            refreshStatePicture();
        }
        catch (...)
        {
            rethrowTraced("void cAnimButton::loadXML(iXML* xml_doc)");
        }
    }

    void cAnimButton::setStatePicture(eButtonState _state)
    {
        try
        {
            switch (_state)
            {
            case BS_DISABLED: setAnimFrame(mFrameDisabled); break;
            case BS_NORMAL: setAnimFrame(mFrameNormal); break;
            case BS_HOVER: setAnimFrame(mFrameHover); break;
            case BS_PRESSED: setAnimFrame(mFramePressed); break;
            default: break;
            }
            // Marked for a state outside the four as well, although the frame then stays as it
            // was.
            mChanged = true;
        }
        catch (...)
        {
            rethrowTraced("void cAnimButton::setStatePicture(eButtonState _state)");
        }
    }
}
