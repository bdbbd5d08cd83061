// The one owner of a window that the café makes on its first use instead of
// at load (the shops, the staff window, the recipe book): it holds how to
// make the window, makes it the first time someone needs it and keeps it
// until the owner goes; the window is then discarded as an owned view is.
//
// The window is drawn and clicked among windows of equal depth where it would
// stand had it been made when the maker was set (cControl::setPlace): when it
// is made changes nothing on the screen.
//
// The owner answers tLazyAccess<T>::obtain() and, for each of tFaces (the
// window's faces that callers without its header use), tLazyAccess<face>.
// Asking the window's singleton (T::getInstance()) makes nothing.
#pragma once

#include "Base/tLazyAccess.h"
#include "Base/tOwnedView.h"

#include "ui/views/uiControl.h"

#include <cstdint>
#include <functional>
#include <utility>

template <typename T, typename... tFaces>
class tLazyView : private tLazyAccess<T>, private tLazyAccess<tFaces>...
{
public:
    typedef std::function<T*()> tMaker;

    tLazyView() = default;

    // From now on the first ask makes the window with _make, and this owner
    // answers obtain() for T and its faces. A second living owner of a T
    // raises "Object already exist.".
    void setMaker(tMaker _make)
    {
        tLazyAccess<T>::publish([this] { return get(); });
        (tLazyAccess<tFaces>::publish([this]() -> tFaces* { return get(); }), ...);
        // Only an owner that was let answer may make the window.
        mMake = std::move(_make);
        mPlace = tez::cView::reservePlace();
    }

    // The window, made now when it was not; null without a maker.
    T* get()
    {
        if (!mView && mMake)
        {
            mView.reset(mMake());
            if (mView)
                mView->setPlace(mPlace);
        }
        return mView.get();
    }

    // The window when it was made; never makes it.
    T* find() const { return mView.get(); }

private:
    tMaker mMake;
    uint64_t mPlace = 0;
    tOwnedView<T> mView;
};
