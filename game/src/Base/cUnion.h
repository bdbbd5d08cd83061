// The game's composite picture: a picture that reads three lists of child
// controls from its layout ("SubPictures" of clipped pictures, "SubTexts" of
// text lines, "SubMultitexts" of paragraphs), finds the ones carrying a "Tag"
// by that tag, and shows or hides itself with a timed transform instead of
// popping in and out. Every game window, tip and counter is one.
//
// The transform fades the union and its whole subtree: progress k runs from 0
// (hidden) to 1 (shown) over "ShowTime" and back over "HideTime". It runs in
// the absolute-process step, so it advances while the union is disabled. The
// union takes no input while it runs; the end of a hide disables and hides
// it, the end of a show enables it only when asked to. A show that interrupts
// a hide (or the reverse) carries on from the alpha reached. Derived classes
// hook the start, the progress and the end of a transform.
#pragma once

#include "ui/views/uiPicture.h"

#include <map>
#include <vector>

namespace tez
{
    class cMultilineText;
    class cTextLine;
}

class cClipPicture;
class cWidgetKit;

class cUnion : public tez::cPicture
{
public:
    enum eTransformState : tez::Int
    {
        TRANSFORM_HIDING = 0,
        TRANSFORM_SHOWING = 1,
        TRANSFORM_IDLE = 2
    };

    // Idle, show time 0.4 s, hide time 0.2 s. Loads nothing. The transform
    // runs on _kit's frame time; the layouts come from its resources.
    cUnion(tez::cView* _parent, cWidgetKit& _kit);

    // The kit the union was made with, for the widgets it makes.
    cWidgetKit& kit() const { return mKit; }

    // The transform tick: one frame of the running show or hide.
    void absoluteProcess() override;
    // The picture's attributes, "ShowTime", "HideTime", then the three lists:
    // one control per child element (in the XML's child order), each tagged
    // one found by its "Tag" afterwards (a later equal tag wins).
    void loadXML(tez::iXml* _xml) override;
    // The union's alpha and the same on every descendant.
    void setAlpha(const tez::Float& _alpha) override;

    // Shows the union with its transform; _enableAfter enables it at the end.
    // On a shown, idle union only endTransform(true) runs; during a hide the
    // show takes over from the alpha reached.
    virtual void showAnimated(tez::Bool _enableAfter);
    // Hides the union with its transform. On a hidden, idle union only
    // endTransform(false) runs; during a show the hide takes over.
    virtual void hideAnimated();
    // Hooks: the start of a transform from idle, each step (k: 0 hidden, 1
    // shown) and the end. The union's own transform sets the alpha to k.
    virtual void startTransform(tez::Bool _show);
    virtual void transform(tez::Float _k);
    virtual void endTransform(tez::Bool _shown);

    // Loads the layout file _name (an "XmlFile" of the game data) through
    // loadXML on its root element, and remembers the name for data errors.
    void loadLayout(const tez::String& _name);
    // The name given to loadLayout; empty for a union loaded from an element.
    const tez::String& getLayoutName() const { return mLayoutName; }

    // The tagged sub-controls; null for an empty or unknown tag.
    cClipPicture* getSubPicture(const tez::UTFString& _tag) const;
    tez::cTextLine* getSubText(const tez::UTFString& _tag) const;
    tez::cMultilineText* getSubMultitext(const tez::UTFString& _tag) const;
    // The same for a sub-control the layout must have: a missing one is a
    // data error (the rendering library's item-not-found exception) naming
    // the layout and the tag.
    cClipPicture* requireSubPicture(const tez::UTFString& _tag) const;
    tez::cTextLine* requireSubText(const tez::UTFString& _tag) const;
    tez::cMultilineText* requireSubMultitext(const tez::UTFString& _tag) const;
    // Every control the lists made, tagged or not, in the order made.
    const std::vector<tez::cView*>& getSubControls() const { return mSubControls; }

    tez::Float getShowTime() const { return mShowTime; }
    void setShowTime(tez::Float _time) { mShowTime = _time; }
    tez::Float getHideTime() const { return mHideTime; }
    void setHideTime(tez::Float _time) { mHideTime = _time; }
    // Seconds run in the current transform.
    tez::Float getElapsed() const { return mElapsed; }
    eTransformState getTransformState() const { return mTransformState; }
    tez::Bool isEnableAfterShow() const { return mEnableAfterShow; }

protected:
    // Disables and hides the union; the sub-controls go with the children.
    ~cUnion() override;

private:
    template <typename T>
    void loadList(tez::iXml* _xml, const tez::String& _list, std::map<tez::UTFString, T*>& _byTag);
    template <typename T>
    T* require(const std::map<tez::UTFString, T*>& _byTag, const tez::UTFString& _tag, const char* _kind) const;
    // Elapsed time of the new transform that keeps the alpha of the one it interrupts.
    void reverse(tez::Float _interruptedTime, tez::Float _newTime);
    // Puts the union into the absolute-process set even under a parent that is
    // not absolutely enabled, so its tick runs.
    void joinAbsoluteProcess();
    void finishTransform(bool _shown);

    cWidgetKit& mKit;
    std::vector<tez::cView*> mSubControls;
    std::map<tez::UTFString, cClipPicture*> mSubPictures;
    std::map<tez::UTFString, tez::cTextLine*> mSubTexts;
    std::map<tez::UTFString, tez::cMultilineText*> mSubMultitexts;
    tez::Float mShowTime = 0.4f;
    tez::Float mHideTime = 0.2f;
    tez::Float mElapsed = 0;
    eTransformState mTransformState = TRANSFORM_IDLE;
    tez::Bool mEnableAfterShow = false;
    tez::String mLayoutName;
};
