// A vertical list of text rows, each a captioned plain button, of which as
// many are shown as fit into the list area ("TopLeft" to "BottomRight"; only
// its height counts) at "Interlinear" units apart, with an up and a down
// button that scroll by one row. The list box's position is the centre of its
// area: the first shown row stands half an interline below the area's top.
//
// Every row is a copy of a prototype row read from the layout and keeps, in
// its user data, its number: the position it had when it was added. Numbers
// do not change when rows before it are removed. A click on a row reports the
// row's number to the owner's select callback.
//
// At most one row is the selected one: a click selects its row, the owner may
// select any row or none. The selection picture stands on the selected row
// while that row is shown and is hidden otherwise; it keeps its own depth, so
// the layout puts it between the rows and their captions.
//
// Layout: the picture's attributes, "Interlinear", "TopLeft", "BottomRight",
// the children "UpButton", "DownButton" (plain buttons, optional), "Button"
// (the prototype row, a captioned plain button; required), "Selection" (the
// selection picture, optional) and "Strings" ("Count" rows with the texts of
// the attributes "str0", "str1", ...).
#pragma once

#include "uiTextButton.h"
#include <vector>

namespace tez
{
    class cListBox : public cPicture
    {
    public:
        typedef cTextButton tRow;
        typedef std::vector<tRow*> tRows;
        // Raised with the clicked row's number and the list box.
        typedef void (*fOnSelect)(UInt _row, cListBox* _listBox);

        // No rows; interline 50, an empty area; the scroll buttons and the
        // prototype row are created as children, their clicks bound.
        explicit cListBox(cView* _parent);
        cListBox(const cListBox&) = delete;
        cListBox& operator=(const cListBox&) = delete;

        // The picture's attributes, "Interlinear", "TopLeft", "BottomRight"
        // (absent: kept), the scroll buttons and the prototype row (hidden
        // afterwards) and the selection picture from their children, the rows
        // of "Strings"; then the rows are laid out.
        void loadXML(iXml* _xml) override;

        // Appends a row with the text, in its un-hovered look.
        void addString(const UTFString& _text);
        // Discards every row (hidden now, deleted at the end of the UI frame);
        // no row stays selected.
        void clearStrings();
        // The position of the first row showing the text, or -1.
        Int findString(const UTFString& _text) const;
        // Discards the row at the position (a selected one is no longer
        // selected); a position past the last row changes nothing and logs an
        // error.
        void removeString(UInt _position);
        // Discards the first row showing the text; nothing when none does.
        void removeString(const UTFString& _text);
        // Makes the row at the position the first shown one, as far as the
        // rows allow (the list never scrolls past its last row).
        void setFirstLine(UInt _line);
        // Shows the rows that fit from the first line on, places them, shows
        // the scroll buttons that can scroll and puts the selection picture
        // on the selected row when that row is shown.
        void updateList();
        // Selects the row at the position; -1 or a position past the last row
        // selects none.
        void setSelected(Int _position);
        // The position of the selected row, or -1.
        Int getSelected() const;

        // Set by the owner; null means none.
        void setOnSelect(fOnSelect _callback) { mOnSelect = _callback; }
        fOnSelect getOnSelect() const { return mOnSelect; }

        // Click handlers: a row is selected and reports its number; the
        // scroll buttons move the first line by one.
        static void onItemSelect(cView* _row);
        static void onScrollUp(cView* _button);
        static void onScrollDown(cView* _button);

        const tRows& getRows() const { return mRows; }
        cButton* getUpButton() const { return mUpButton; }
        cButton* getDownButton() const { return mDownButton; }
        tRow* getRowPrototype() const { return mRowPrototype; }
        cPicture* getSelectionPicture() const { return mSelection; }
        UInt getFirstLine() const { return mFirstLine; }
        Float getInterlinear() const { return mInterlinear; }
        // A row's number.
        static UInt numberOf(const cView* _row) { return UInt(_row->getUserData()); }

    protected:
        // Forgets the rows; the views go with the view tree.
        ~cListBox() override;

        tRows mRows;
        cButton* mUpButton = nullptr;
        cButton* mDownButton = nullptr;
        cVector2 mTopLeft;
        cVector2 mBottomRight;
        Float mInterlinear = 50;
        UInt mFirstLine = 0;
        tRow* mRowPrototype = nullptr;
        cPicture* mSelection = nullptr;
        // One of mRows, or null.
        tRow* mSelectedRow = nullptr;
        fOnSelect mOnSelect = nullptr;

    private:
        // A copy of the prototype under the list box, numbered with its
        // position and showing the text, appended to the rows.
        tRow* appendRow(const UTFString& _text);
        // Takes the row at the position out of the list and discards it.
        void discardRow(size_t _position);
        // Makes the row the selected one; none when it is not one of mRows.
        void selectRow(const cView* _row);
        // Shows the selection picture on the selected row while it is shown.
        void placeSelection();
        // How many rows fit into the area, at most all of them.
        Int visibleRows() const;
        void readRows(iXml* _xml);
        // The list box that owns a row or a scroll button; null for another parent.
        static cListBox* ownerOf(cView* _child);
    };
}
