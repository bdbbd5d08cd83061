// The inventory's item panel: the selected item's name and the panel's own
// text. For a depot product its use button pours what fits into the depot;
// the close button (and a use) hide it and give its window back.
//
// Layout "game/ui/inventoryitem.xml": the panel's attributes, "Text" (the
// stored text), the children "Name" (text line), "Description" (paragraph),
// "UseButton" and "CloseButton".
#pragma once

#include "Base/cGamePanel.h"
#include "Data/sInventoryItem.h"

namespace tez
{
    class cMultilineText;
    class cTextAnimButton;
    class cTextLine;
}

class iInventoryStore;

class cInventoryPanel : public cGamePanel
{
public:
    static const char* const LAYOUT;

    // The hidden panel of _store's items under _parent, read from LAYOUT.
    cInventoryPanel(tez::cView* _parent, cWidgetKit& _kit, iInventoryStore& _store);

    // See the layout above.
    void loadXML(tez::iXml* _xml) override;
    // The end of a show is logged; the end of a hide enables the window
    // that opened it.
    void endTransform(tez::Bool _shown) override;

    // The use button: the selected depot product goes into the depot, as
    // much as fits; the panel closes.
    static void onUseClick(tez::cView* _sender);
    // The close button hides the panel animated.
    static void onCloseClick(tez::cView* _sender);

    // The item the panel is about: its name and amount on the panel, the
    // use button only for a depot product.
    void setSelected(const sInventoryItem& _item);
    // Remembers the view that opens the panel and disables it; the end of
    // the hide enables it again.
    void setOpener(tez::cView* _opener);
    const sInventoryItem& getSelected() const { return mSelected; }
    const tez::UTFString& getStoredText() const { return mStoredText; }
    tez::cView* getOpener() const { return mOpener; }
    tez::cTextAnimButton* getUseButton() const { return mUseButton; }
    tez::cTextAnimButton* getCloseButton() const { return mCloseButton; }
    tez::cMultilineText* getText() const { return mText; }

protected:
    ~cInventoryPanel() override = default;

private:
    iInventoryStore& mStore;
    tez::cTextLine* mName;
    tez::cMultilineText* mText;
    tez::cTextAnimButton* mUseButton;
    tez::cTextAnimButton* mCloseButton;
    tez::UTFString mStoredText;
    tez::cView* mOpener = nullptr;
    sInventoryItem mSelected;
};
