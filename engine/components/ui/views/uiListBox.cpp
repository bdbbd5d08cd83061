/*
 * Keeps an ordered vector of row buttons and lays out the window of them that starts at the first
 * line. Rows come from the layout or from addString, both through appendRow, which copies the
 * prototype. Adding, removing and scrolling change the vector or the first line and then call
 * updateList, which clamps the first line, shows and places the rows and finishes with
 * placeSelection. The click handlers are static, so they find their list through the clicked
 * view's parent.
 */
#include "uiListBox.h"

#include "ui/uiScavenger.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"
#include <algorithm>

namespace tez
{
    namespace
    {
        // Room for the rows of a typical list, made at construction.
        const size_t RESERVED_ROWS = 20;
    }

    cListBox::cListBox(cView* _parent) : cPicture(_parent)
    {
        mRows.reserve(RESERVED_ROWS);
        mUpButton = new cButton(this);
        mDownButton = new cButton(this);
        mRowPrototype = new tRow(this);
        mSelection = new cPicture(this);
        mUpButton->setOnClick(&cListBox::onScrollUp);
        mDownButton->setOnClick(&cListBox::onScrollDown);
        // appendRow binds no click of its own, so the rows depend on the prototype carrying this
        // handler.
        mRowPrototype->setOnClick(&cListBox::onItemSelect);
    }

    cListBox::~cListBox()
    {
        // Drops the pointers only; no row is deleted here.
        mRows.clear();
    }

    void cListBox::loadXML(iXml* _xml)
    {
        try
        {
            cPicture::loadXML(_xml);
            fromString(mInterlinear, _xml->getAttribute("Interlinear"));
            fromString(mTopLeft, _xml->getAttribute("TopLeft"));
            fromString(mBottomRight, _xml->getAttribute("BottomRight"));
            bindChildren(_xml, {{"UpButton", mUpButton, OPTIONAL},
                                {"DownButton", mDownButton, OPTIONAL},
                                {"Button", mRowPrototype, REQUIRED},
                                {"Selection", mSelection, OPTIONAL}});
            // The prototype must be bound before readRows, which copies it for each string. It is
            // not in mRows, so updateList does not show it again.
            mRowPrototype->hide();
            readRows(_xml);
            updateList();
        }
        catch (...)
        {
            rethrowTraced("void cListBox::loadXML(iXML* xml_doc)");
        }
    }

    void cListBox::readRows(iXml* _xml)
    {
        iXml* strings = nullptr;
        if (!_xml->getChild("Strings", strings))
            return;
        UInt count = 0;
        fromString(count, strings->getAttribute("Count"));
        for (UInt i = 0; i < count; ++i)
            appendRow(cXml::decodeUtf8(strings->getAttribute("str" + std::to_string(i))));
    }

    cListBox::tRow* cListBox::appendRow(const UTFString& _text)
    {
        tRow* row = new tRow(*mRowPrototype);
        // Taken before the push, so the number equals the row's index: the third row of a fresh
        // list gets 2.
        row->setUserData(mRows.size());
        mRows.push_back(row);
        row->setParent(this);
        row->setText(_text);
        return row;
    }

    void cListBox::addString(const UTFString& _text)
    {
        tRow* row = appendRow(_text);
        // Runs the row's own unhover handler, if it has one, to give the new row its resting look.
        if (fOnButton unhover = row->getOnUnhover())
            unhover(row);
        updateList();
    }

    void cListBox::clearStrings()
    {
        for (tRow* row : mRows)
            discard(row);
        // The discarded rows are still allocated at this point, but the list must drop its
        // pointers before they are deleted.
        mRows.clear();
        mSelectedRow = nullptr;
        updateList();
    }

    Int cListBox::findString(const UTFString& _text) const
    {
        for (size_t i = 0; i < mRows.size(); ++i)
            if (mRows[i]->getCaption()->getString() == _text)
                return Int(i);
        return -1;
    }

    void cListBox::removeString(UInt _position)
    {
        if (_position >= mRows.size())
        {
            log::error("list box has no row at position " + std::to_string(_position) + " (it has " +
                  std::to_string(mRows.size()) + " rows); nothing removed");
            return;
        }
        discardRow(_position);
        updateList();
    }

    void cListBox::removeString(const UTFString& _text)
    {
        const Int position = findString(_text);
        if (position < 0)
            return;
        discardRow(size_t(position));
        updateList();
    }

    void cListBox::discardRow(size_t _position)
    {
        // Discarded, not deleted: the row may be the one whose click is
        // being handled.
        tRow* row = mRows[_position];
        mRows.erase(mRows.begin() + std::ptrdiff_t(_position));
        // Without this the selection would point to a row that is about to be deleted.
        if (row == mSelectedRow)
            mSelectedRow = nullptr;
        discard(row);
    }

    void cListBox::setFirstLine(UInt _line)
    {
        try
        {
            mFirstLine = _line;
            // Any line past the end is pulled back by updateList.
            updateList();
        }
        catch (...)
        {
            rethrowTraced("void cListBox::setFirstLine(UInt val)");
        }
    }

    Int cListBox::visibleRows() const
    {
        const Int count = Int(mRows.size());
        // An area 220 high with rows 50 apart gives 4.4, so 4 rows show. Comparing with the count
        // before converting keeps a huge or infinite quotient, as from a tiny or zero interline,
        // out of the integer cast; a negative height yields 0.
        const Float fit = (mBottomRight.y - mTopLeft.y) / mInterlinear;
        if (fit >= Float(count))
            return count;
        return fit > 0 ? Int(fit) : 0;
    }

    void cListBox::updateList()
    {
        try
        {
            if (mRows.empty())
            {
                mUpButton->hide();
                mDownButton->hide();
                placeSelection();
                return;
            }
            const Int count = Int(mRows.size());
            const Int visible = visibleRows();
            // With 10 rows, room for 4 and a first line of 8, only 2 rows would remain, so the
            // first line becomes 6 and the window ends at 10.
            Int first = std::min(Int(mFirstLine), count - 1);
            if (count - first < visible)
                first = std::max(count - visible, 0);
            // Stored back so that the next scroll step starts from the line really shown.
            mFirstLine = UInt(first);
            const Int last = std::min(first + visible, count);

            const Float height = mBottomRight.y - mTopLeft.y;
            // With the list at y 300, a height of 200 and an interline of 50, the first row stands
            // at 300 - 100 + 25 = 225 and the next at 275. Hidden rows do not advance the place.
            cVector2 place(mPosition.x, mPosition.y - height / 2 + mInterlinear / 2);
            for (Int i = 0; i < count; ++i)
            {
                tRow* row = mRows[size_t(i)];
                if (i < first || i >= last)
                {
                    row->hide();
                    continue;
                }
                row->show();
                row->enable();
                row->setPosition(place);
                place.y += mInterlinear;
            }
            mDownButton->setVisible(last != count);
            mUpButton->setVisible(first != 0);
            // Comes last because it reads the visibility and position the loop has just given the
            // selected row.
            placeSelection();
        }
        catch (...)
        {
            rethrowTraced("void cListBox::updateList()");
        }
    }

    void cListBox::setSelected(Int _position)
    {
        // The sign is tested first, since a negative position cast to size_t would become a huge
        // index.
        const Bool inside = _position >= 0 && size_t(_position) < mRows.size();
        selectRow(inside ? mRows[size_t(_position)] : nullptr);
    }

    Int cListBox::getSelected() const
    {
        // A null selection matches no row, so the result is -1.
        const auto row = std::find(mRows.begin(), mRows.end(), mSelectedRow);
        return row == mRows.end() ? -1 : Int(row - mRows.begin());
    }

    void cListBox::selectRow(const cView* _row)
    {
        // Compares pointers only, so null or a view outside the list clears the selection.
        const auto row = std::find(mRows.begin(), mRows.end(), _row);
        mSelectedRow = row == mRows.end() ? nullptr : *row;
        placeSelection();
    }

    void cListBox::placeSelection()
    {
        const Bool shown = mSelectedRow && mSelectedRow->isOwnVisible();
        if (shown)
            mSelection->setPosition(mSelectedRow->getPosition());
        mSelection->setVisible(shown);
    }

    cListBox* cListBox::ownerOf(cView* _child)
    {
        return _child ? dynamic_cast<cListBox*>(_child->getParent()) : nullptr;
    }

    void cListBox::onItemSelect(cView* _row)
    {
        try
        {
            cListBox* list = ownerOf(_row);
            if (!list)
                return;
            // The selection changes before the callback, which therefore already sees the new one.
            // After removals the reported number can differ from getSelected: remove the first of
            // three fresh rows, click the new first one, and the callback gets 1 while getSelected
            // returns 0.
            list->selectRow(_row);
            if (list->mOnSelect)
                list->mOnSelect(numberOf(_row), list);
        }
        catch (...)
        {
            rethrowTraced("void cListBox::onItemSelect(cView* _parent)");
        }
    }

    void cListBox::onScrollUp(cView* _button)
    {
        cListBox* list = ownerOf(_button);
        // The first line is unsigned, so decrementing it at 0 would wrap around.
        if (!list || list->mFirstLine == 0)
            return;
        --list->mFirstLine;
        list->updateList();
    }

    void cListBox::onScrollDown(cView* _button)
    {
        cListBox* list = ownerOf(_button);
        if (!list || size_t(list->mFirstLine) + 1 >= list->mRows.size())
            return;
        ++list->mFirstLine;
        list->updateList();
    }
}
