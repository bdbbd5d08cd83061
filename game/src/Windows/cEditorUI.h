// The developer's device-layout editor: a panel over the running café that
// shows, on the placement grid, either the café floor's blocked cells or one
// device configuration's geometry (its mount area, local mount area, blocked
// cells and the cells of each action-point role), lets the developer repaint
// them cell by cell with clicks in the scene, and writes them back when
// another option or device is chosen or the panel closes (editorGeometry:
// the edited copies go to the per-user folder).
//
// No game operation opens it: it shows when its layout "editor/ui/editor.xml"
// makes it visible and enabled. While shown, every placed device is
// unmounted so its cells are free; hiding mounts them again.
//
// Layout: the panel's attributes and children, "DeviceList", "OptionsList"
// (list boxes), "Text", "RegimeText" and "CoordText" (text lines).
#pragma once

#include "Base/cGamePanel.h"
#include "utils/tezSingleton.h"

namespace tez
{
    class cListBox;
    class cTextLine;
}

class cGameDevice;

class cEditorUI : public cGamePanel, public tez::cSingleton<cEditorUI>
{
public:
    using tez::cSingleton<cEditorUI>::getInstance;

    static const char* const LAYOUT_FILE;
    // The first DeviceList row: the café floor.
    static const char* const FLOOR_ROW;

    // What is being edited.
    enum eRegime
    {
        REGIME_NONE = 0,
        REGIME_FLOOR = 1,
        REGIME_DEVICE = 2
    };

    // The panel, hidden, loaded from LAYOUT_FILE; a second one raises
    // "Object already exist.".
    explicit cEditorUI(cWidgetKit& _kit);

    void loadXML(tez::iXml* _xml) override;
    // Shown: it joins the HUD's open panels and takes the HUD (so the café
    // stands still and no visitor comes), nothing is selected, the device
    // list is refilled with the floor and every placed device (each
    // unmounted), the options hide and the grid shows.
    void showed() override;
    // Hidden: every placed device is mounted again.
    void hid() override;
    // The end of the hide saves what is being edited, gives the HUD back,
    // hides and clears the grid and shows every device; the end of the show
    // shows the grid.
    void endTransform(tez::Bool _shown) override;
    // The floor cell under the pointer in CoordText ("x=<column>; y=<row>",
    // hidden off the grid); the grid's highlight follows the pointer unless
    // it is over the panel.
    void process() override;

    // True when the pointer lies on the panel (position ± half size).
    tez::Bool isMouseOver() const;
    // Paints the grid cell under the pointer for the current mode; with
    // _alternate (another mouse button) it clears it instead. Nothing off
    // the grid or over the panel.
    void markCell(tez::Bool _alternate);

    // Selects what is edited and shows its name; see the regimes.
    void setRegime(tez::Int _regime, const tez::String& _name);
    // Selects an option: the grid shows the selected configuration's data
    // for it (0: none).
    void setMode(tez::Int _mode);
    // Writes what the current regime and mode show.
    void save();
    void saveMountArea();
    void saveLocalMountArea();
    void saveArea();

    static void onDeviceSelect(tez::UInt _row, tez::cListBox* _list);
    static void onOptionSelect(tez::UInt _row, tez::cListBox* _list);

    tez::Int getRegime() const { return mRegime; }
    tez::Int getMode() const { return mMode; }

protected:
    ~cEditorUI() override = default;

private:
    // The first placed device of the selected configuration; null when none.
    cGameDevice* findEditedDevice() const;
    // The configuration Id the Text line shows.
    tez::String selectedName() const;
    // The grid as the current mode shows the selected configuration.
    void paintMode();

    tez::Int mRegime = REGIME_NONE;
    tez::Int mMode = 0;
    tez::cListBox* mDeviceList = nullptr;
    tez::cListBox* mOptionsList = nullptr;
    tez::cTextLine* mText = nullptr;
    tez::cTextLine* mRegimeText = nullptr;
    tez::cTextLine* mCoordText = nullptr;
    // Whether a cell was painted since the option was entered: an option
    // left untouched writes nothing.
    tez::Bool mClicked = false;
    // Whether the shown panel has unmounted the placed devices.
    tez::Bool mDevicesUnmounted = false;
};
