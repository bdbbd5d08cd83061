// The screen the UI harness shows for a layout XML: every element below the
// root becomes a view under its parent's view, of the kind its "Kind"
// attribute names, else its element name:
//   "Button"    a button (a captioned one when it has a "Text" child);
//               its click prints "click <element name>"
//   "TextInput" a text input that holds the keyboard focus; every change
//               prints "text <UTF-8 text>"
//   "TextLine"  a text line
//   a kind of the game's widget kit (see cHarnessWidgets)
//   anything else a picture, whose child elements become views in turn.
// Every mouse and key event is printed (see cHarnessInputEcho).
#pragma once

#include "uiHarnessInputEcho.h"
#include "uiHarnessWidgets.h"
#include "utils/tezTypes.h"

#include <memory>
#include <vector>

namespace tez
{
    class cTextInput;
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
        // Unbinds the echo and discards the views.
        ~cHarnessScreen();

        cHarnessScreen(const cHarnessScreen&) = delete;
        cHarnessScreen& operator=(const cHarnessScreen&) = delete;

        // How many pictures the layout made.
        UInt getPictureCount() const { return mPictures; }
        // After every frame.
        void update() { mWidgets.update(); }

    private:
        static iXml* loadLayout(const String& _layout);
        void addViews(iXml* _element, cView* _parent);
        // The view for one element of the kind _kind (see above).
        cView* makeView(iXml* _element, const String& _kind, const String& _name, cView* _parent);

        cHarnessWidgets mWidgets;
        cView* mRoot = nullptr;
        std::unique_ptr<cHarnessInputEcho> mEcho;
        std::vector<cTextInput*> mInputs;
        UInt mPictures = 0;
    };
}
