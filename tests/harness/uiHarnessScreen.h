// The screen the UI harness shows: a layout XML turned into views, every
// element below the root a picture under its parent's view, with handlers
// bound on the root that print every mouse and key event they receive, in UI
// coordinates, as one stdout line each:
//   "mouse move <x> <y>", "mouse press <button> <x> <y>",
//   "mouse release <button> <x> <y>", "key press <code>", "key release <code>"
#pragma once

#include "utils/tezTypes.h"

namespace tez
{
    class cView;
    class iXml;
}

namespace tez::harness
{
    class cHarnessScreen
    {
    public:
        // _layout: a file on disk (its folder joins the game data, so pictures
        // beside it are found) or a layout name in the game data.
        explicit cHarnessScreen(const String& _layout);
        // Unbinds the handlers and discards the views.
        ~cHarnessScreen();

        cHarnessScreen(const cHarnessScreen&) = delete;
        cHarnessScreen& operator=(const cHarnessScreen&) = delete;

        // How many pictures the layout made.
        UInt getPictureCount() const { return mPictures; }

    private:
        static iXml* loadLayout(const String& _layout);
        void addPictures(iXml* _element, cView* _parent);
        void bindHandlers();
        void unbindHandlers();

        cView* mRoot = nullptr;
        UInt mPictures = 0;
    };
}
