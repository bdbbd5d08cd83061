/*
 * Edits device geometry and the café floor's blocked cells on the placement grid. A row of the
 * device list sets the regime through setRegime; an option sets the mode through setMode, which
 * has paintMode draw a device's stored data into the cells. Clicks arrive in markCell, and save
 * writes the cells back by regime and mode. Unsaved edits live in the grid, so saving has to come
 * before anything that repaints or clears it. The name in the Text line is shared state too: it
 * tells painting and saving which configuration is meant.
 */
#include "Windows/cEditorUI.h"

#include "Base/cWidgetKit.h"
#include "Base/iPanelHost.h"
#include "Data/cGameDb.h"
#include "Data/sDeviceConfig.h"
#include "Game/cGameProfile.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGamePole.h"
#include "Game/ui/cGrid.h"
#include "Windows/editorGeometry.h"
#include "core/tezEngine.h"
#include "scene/sceneHost.h"
#include "ui/input/uiInputManager.h"
#include "ui/views/uiListBox.h"
#include "ui/views/uiTextLine.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

#include <OgreStringConverter.h>
#include <cmath>

using namespace tez;

const char* const cEditorUI::LAYOUT_FILE = "editor/ui/editor.xml";
// The text is also the key by which onDeviceSelect recognises the floor, so no device
// configuration may have it as its Id.
const char* const cEditorUI::FLOOR_ROW = "Cofee";

namespace
{
    // These repeat numbers from kOptions, and editorGeometry receives the same numbers, so a
    // change has to be made in all of these places.
    const Int kLocalMountMode = 1;
    const Int kMountMode = 2;
    const Int kBlockMode = 11;

    // The options in their rows, with their modes.
    struct sOption
    {
        const char* mText;
        Int mMode;
    };
    // The order here is the order of the list's rows and need not follow the modes: row 3 is Block
    // with mode 11, row 4 is TableSeat with mode 4. onOptionSelect indexes this table by row.
    const sOption kOptions[] = {{"LocalMount", 1}, {"Mount", 2},      {"Use", 3},     {"Block", 11},
                                {"TableSeat", 4},  {"BarSeat", 5},    {"Board", 6},   {"Oficiant", 7},
                                {"Flowers", 8},    {"Hinged", 9},     {"Embed", 10}};

    // A mode that is not in the table, 0 included, gives an empty text.
    const char* optionText(Int _mode)
    {
        for (const sOption& option : kOptions)
            if (option.mMode == _mode)
                return option.mText;
        return "";
    }

    // A copy of the café's device pointers, so a loop over it is not disturbed if the café's own
    // container changes meanwhile. It owns no device, and without a profile it is empty.
    std::vector<cGameDevice*> placedDevices()
    {
        const cGameProfile* cafe = cGameProfile::getInstance();
        return cafe ? std::vector<cGameDevice*>(cafe->getDevices().begin(), cafe->getDevices().end())
                    : std::vector<cGameDevice*>();
    }

    // A device without a configuration gives an empty Id.
    String configIdOf(const cGameDevice* _device)
    {
        return _device->getConfig() ? _device->getConfig()->mId : String();
    }

    // The grid cell of geometry cell _cell of a device on _deviceCell.
    Int gridIndexOf(const cGrid& _grid, const sPoleCell& _deviceCell, const sGeometry& _geometry,
                    const sGeometryCell& _cell)
    {
        // OrgX and OrgY name the geometry cell that lies on the device's own cell. With the device
        // in column 10, _cell.x 3 and OrgX 1, the result is column 12.
        return _grid.getCellIndex(_deviceCell.mColumn + _cell.x - _geometry.OrgX,
                                  _deviceCell.mRow + _cell.y - _geometry.OrgY);
    }
}

// The children are created before loadXML runs, because bindChildren is handed their pointers. The
// list callbacks are static and find the panel through getInstance, not through the list that was
// clicked.
cEditorUI::cEditorUI(cWidgetKit& _kit) : cGamePanel(nullptr, _kit)
{
    try
    {
        mDeviceList = new cListBox(this);
        mDeviceList->setOnSelect(&cEditorUI::onDeviceSelect);
        mOptionsList = new cListBox(this);
        mOptionsList->setOnSelect(&cEditorUI::onOptionSelect);
        mText = new cTextLine(this);
        mRegimeText = new cTextLine(this);
        mCoordText = new cTextLine(this);
        XmlResourcePtr layout(cXmlManager::getXmlResource(LAYOUT_FILE));
        loadXML(layout->getXml());
    }
    catch (...)
    {
        rethrowTraced("cEditorUI::cEditorUI()");
    }
}

void cEditorUI::loadXML(iXml* _xml)
{
    try
    {
        cGamePanel::loadXML(_xml);
        // The constructor has created every child by now, so the other methods use these pointers
        // without a null check.
        bindChildren(_xml, {{"DeviceList", mDeviceList, OPTIONAL},
                            {"OptionsList", mOptionsList, OPTIONAL},
                            {"Text", mText, OPTIONAL},
                            {"RegimeText", mRegimeText, OPTIONAL},
                            {"CoordText", mCoordText, OPTIONAL}});
    }
    catch (...)
    {
        rethrowTraced("void cEditorUI::loadXML(iXml* _xml)");
    }
}

void cEditorUI::showed()
{
    try
    {
        cGamePanel::showed();
        // The café stands still while its layout is edited: no visitor comes
        // (the end of the hide gives the HUD back).
        kit().get<iPanelHost>().disableInterface();
        // REGIME_NONE makes all placed devices visible but leaves the mode as it was. The
        // setMode(0) after it clears the mode and the click mark, so nothing from an earlier
        // showing can be saved.
        setRegime(REGIME_NONE, String());
        setMode(0);
        mDeviceList->clearStrings();
        mDeviceList->addString(FLOOR_ROW);
        // The rows follow the order of placedDevices, and onDeviceSelect turns a row back into a
        // device by that order. The list is refilled on each call, while the flag keeps a repeated
        // event from unmounting the devices twice.
        for (cGameDevice* device : placedDevices())
        {
            mDeviceList->addString(configIdOf(device));
            if (!mDevicesUnmounted)
                device->mount(false, false);
        }
        mDevicesUnmounted = true;
        mOptionsList->hide();
        // A panel its layout shows has no show transform to end: the grid
        // shows with it.
        if (cGrid* grid = cGrid::getInstance())
            grid->show();
    }
    catch (...)
    {
        rethrowTraced("void cEditorUI::showed()");
    }
}

void cEditorUI::hid()
{
    try
    {
        cGamePanel::hid();
        // Hiding events repeat, and a panel never shown unmounted nothing.
        if (!mDevicesUnmounted)
            return;
        mDevicesUnmounted = false;
        for (cGameDevice* device : placedDevices())
            device->mount(true, false);
    }
    catch (...)
    {
        rethrowTraced("void cEditorUI::hid()");
    }
}

void cEditorUI::endTransform(Bool _shown)
{
    try
    {
        cGamePanel::endTransform(_shown);
        cGrid* grid = cGrid::getInstance();
        if (_shown)
        {
            if (grid)
                grid->show();
            return;
        }
        // The grid still holds the edits here; they have to be written before setAllCells frees
        // the cells below.
        save();
        kit().get<iPanelHost>().enableInterface();
        if (grid)
        {
            grid->hide();
            grid->setAllCells(cGrid::kFree);
        }
        // The floor regime hides all devices and the device regime hides those of other
        // configurations, so they are brought back here.
        for (cGameDevice* device : placedDevices())
            device->setVisible(true, true);
    }
    catch (...)
    {
        rethrowTraced("void cEditorUI::endTransform(Bool _shown)");
    }
}

void cEditorUI::process()
{
    try
    {
        cGamePanel::process();
        cGrid* grid = cGrid::getInstance();
        const iSceneHost* host = iSceneHost::getInstance();
        if (!grid || !host)
            return;
        // Starting at -1 means that no cell is shown if screenToFloor leaves the index alone.
        Int index = -1;
        grid->screenToFloor(host->getMousePosition(), index);
        if (index >= 0)
        {
            // Cells are numbered row by row: with 40 columns, index 85 is x=5, y=2.
            const Int width = grid->getCellCountX();
            mCoordText->setString("x=" + Ogre::StringConverter::toString(index % width) +
                                  "; y=" + Ogre::StringConverter::toString(index / width));
            mCoordText->show();
        }
        else
            mCoordText->hide();
    }
    catch (...)
    {
        rethrowTraced("void cEditorUI::process()");
    }
}

// The panel's position is its centre, so it reaches half its size to each side, edges included. A
// size of 200 by 100 at (300, 200) covers x from 200 to 400 and y from 150 to 250. Without input
// the answer is false.
Bool cEditorUI::isMouseOver() const
{
    const cInputManagerUI* input = cInputManagerUI::getInstance();
    if (!input)
        return false;
    // UI units, as the panel's place.
    const cVector2& pointer = input->getPointerPosition();
    const cVector2& size = getSize();
    const cVector2& centre = getPosition();
    return std::abs(pointer.x - centre.x) <= size.x * 0.5f && std::abs(pointer.y - centre.y) <= size.y * 0.5f;
}

void cEditorUI::markCell(Bool _alternate)
{
    try
    {
        cGrid* grid = cGrid::getInstance();
        if (!grid || grid->getHoveredCell() < 0 || isMouseOver() || mMode == 0)
            return;
        // The value depends on the mode. The mount mode shows its area as free cells on a taken
        // grid, so a plain click frees the cell and the alternate one takes it. In the other modes
        // the alternate click frees the cell, while a plain one takes it for Block and marks it
        // for the rest.
        Int value = cGrid::kFree | cGrid::kHighlighted;
        if (_alternate)
            value = mMode == kMountMode ? (cGrid::kTaken | cGrid::kHighlighted) : value;
        else if (mMode == kMountMode)
            value = cGrid::kFree | cGrid::kHighlighted;
        else if (mMode == kBlockMode)
            value = cGrid::kTaken | cGrid::kHighlighted;
        else if (mMode == kLocalMountMode)
            value = cGrid::kMarked;
        else
            value = cGrid::kMarked | cGrid::kHighlighted;
        grid->setCell(grid->getHoveredCell(), value);
        // save writes nothing without this flag, so it is set only once a cell has been painted.
        mClicked = true;
    }
    catch (...)
    {
        rethrowTraced("void cEditorUI::markCell(Bool _alternate)");
    }
}

void cEditorUI::setRegime(Int _regime, const String& _name)
{
    try
    {
        mRegime = _regime;
        mRegimeText->setString(UTFString());
        // selectedName reads the configuration back from this line, so it has to be set before an
        // option is painted or saved.
        mText->setString(_name);
        cGrid* grid = cGrid::getInstance();
        switch (_regime)
        {
        case REGIME_NONE:
            mOptionsList->hide();
            for (cGameDevice* device : placedDevices())
                device->setVisible(true, true);
            break;
        case REGIME_FLOOR:
        {
            // The list ends up empty and hidden, because the floor is edited in the block mode
            // alone.
            mOptionsList->show();
            mOptionsList->clearStrings();
            mOptionsList->hide();
            // As the regime is already REGIME_FLOOR, setMode skips paintMode; the cells are filled
            // below from the floor's default cells.
            setMode(kBlockMode);
            for (cGameDevice* device : placedDevices())
                device->setVisible(false, true);
            if (!grid)
                break;
            // Everything is freed first, so a cell that getDefaultCells does not list stays free.
            grid->setAllCells(cGrid::kFree);
            if (const cGamePole* floor = cGamePole::getInstance())
                for (const cGamePole::sDefaultCell& cell : floor->getDefaultCells())
                    grid->setCell(grid->getCellIndex(cell.x, cell.y),
                                  cell.s == iPlacementGrid::kBlocked ? cGrid::kTaken : cGrid::kFree);
            break;
        }
        default:
            mOptionsList->show();
            mOptionsList->clearStrings();
            if (grid)
                grid->setAllCells(cGrid::kFree);
            // No option is chosen yet, so markCell paints nothing until onOptionSelect sets a
            // mode.
            setMode(0);
            for (const sOption& option : kOptions)
                mOptionsList->addString(option.mText);
            for (cGameDevice* device : placedDevices())
                device->setVisible(configIdOf(device) == _name, true);
            break;
        }
    }
    catch (...)
    {
        rethrowTraced("void cEditorUI::setRegime(Int _regime, const String& _name)");
    }
}

void cEditorUI::setMode(Int _mode)
{
    try
    {
        mMode = _mode;
        // The new option starts as untouched. A caller that wants to keep the edits of the old one
        // has to save before calling this.
        mClicked = false;
        if (_mode == 0)
        {
            mRegimeText->setString(UTFString());
            return;
        }
        mRegimeText->setString(optionText(_mode));
        if (mRegime == REGIME_DEVICE)
            paintMode();
    }
    catch (...)
    {
        rethrowTraced("void cEditorUI::setMode(Int _mode)");
    }
}

void cEditorUI::paintMode()
{
    cGrid* grid = cGrid::getInstance();
    if (!grid)
        return;
    // The mount area is shown inverted: every cell starts as taken, and those of the area are
    // freed.
    grid->setAllCells(mMode == kMountMode ? cGrid::kTaken : cGrid::kFree);
    const String name = selectedName();
    const UInt bit = editorGeometry::roleBitOf(mMode);
    for (cGameDevice* device : placedDevices())
    {
        // Each placed copy of the configuration is painted; a device without a cell has no place
        // on the grid and is passed over.
        const sPoleCell* cell = device->getCellPos();
        if (configIdOf(device) != name || !cell)
            continue;
        if (mMode == kMountMode)
        {
            // These points are grid cells in their own right, so the device's position is not
            // added.
            for (const sCellPoint& point : device->getConfig()->mMountArea)
                grid->setCell(grid->getCellIndex(point.mX, point.mY), cGrid::kFree);
            continue;
        }
        // The offsets are subtracted from the device's cell: a device in column 10 with an offset
        // of 2 marks column 8.
        if (mMode == kLocalMountMode)
        {
            // The stored points, so that an option left as it is keeps them.
            for (const cVector2& offset : device->getLocalMountArea())
                grid->setCell(grid->getCellIndex(cell->mColumn - Int(offset.x), cell->mRow - Int(offset.y)),
                              cGrid::kMarked);
            continue;
        }
        device->paintFootprint();
        const sGeometry& footprint = device->getFootprint();
        // In the block mode a part shows when its path is 1, otherwise when its role contains the
        // mode's bit. As role is a bit mask, one cell can show under several options.
        for (const sGeometryCell& part : footprint.cells)
            if (mMode == kBlockMode ? part.path == 1 : (part.role & bit) != 0)
                grid->setCell(gridIndexOf(*grid, *cell, footprint, part),
                              mMode == kBlockMode ? cGrid::kTaken : cGrid::kMarked);
    }
}

String cEditorUI::selectedName() const
{
    return mText->getString().asUTF8();
}

// Several copies may be painted, but saving measures from the first one that has a cell. The
// callers use getCellPos() unchecked, so a device without a cell must not be returned.
cGameDevice* cEditorUI::findEditedDevice() const
{
    const String name = selectedName();
    for (cGameDevice* device : placedDevices())
        if (configIdOf(device) == name && device->getCellPos())
            return device;
    return nullptr;
}

void cEditorUI::save()
{
    try
    {
        // An option left untouched keeps its file as it is.
        if (!mClicked)
            return;
        // Cleared before writing, so another save without a new click does nothing, even when this
        // one throws.
        mClicked = false;
        if (mRegime == REGIME_FLOOR)
        {
            cGamePole* floor = cGamePole::getInstance();
            const cGrid* grid = cGrid::getInstance();
            const cEngine* engine = cEngine::getInstance();
            if (floor && grid && engine)
                floor->saveDefaultCells(*grid, engine->getUserFolder());
            return;
        }
        if (mRegime != REGIME_DEVICE || mMode == 0)
            return;
        if (mMode == kMountMode)
            saveMountArea();
        else if (mMode == kLocalMountMode)
            saveLocalMountArea();
        else
            saveArea();
    }
    catch (...)
    {
        rethrowTraced("void cEditorUI::save()");
    }
}

void cEditorUI::saveMountArea()
{
    cGameDevice* device = findEditedDevice();
    const cGrid* grid = cGrid::getInstance();
    const cEngine* engine = cEngine::getInstance();
    if (!device || !grid || !engine || !device->getConfig())
    {
        log::warning("The layout editor writes no mount area: no placed \"" + selectedName() + "\"");
        return;
    }
    std::vector<sCellPoint> area;
    // The database takes the new area only when the write returns true. paintMode reads the area
    // from the configuration, not from the file.
    if (editorGeometry::saveMountArea(device->getConfig()->mGeometry, engine->getUserFolder(), *grid, area))
        if (cGameDb* db = cGameDb::getInstance())
            db->setMountArea(device->getConfig()->mId, area);
}

void cEditorUI::saveLocalMountArea()
{
    cGameDevice* device = findEditedDevice();
    const cGrid* grid = cGrid::getInstance();
    const cEngine* engine = cEngine::getInstance();
    if (!device || !grid || !engine || !device->getConfig())
    {
        log::warning("The layout editor writes no local mount area: no placed \"" + selectedName() + "\"");
        return;
    }
    editorGeometry::saveLocalMountArea(device->getConfig()->mGeometry, engine->getUserFolder(), *grid,
                                       device->getCellPos()->getPoint());
}

void cEditorUI::saveArea()
{
    cGameDevice* device = findEditedDevice();
    const cGrid* grid = cGrid::getInstance();
    const cEngine* engine = cEngine::getInstance();
    if (!device || !grid || !engine || !device->getConfig())
    {
        log::warning("The layout editor writes no area: no placed \"" + selectedName() + "\"");
        return;
    }
    // The edit is made on a copy, which is handed back to the device as well as written to the
    // file, because paintMode takes the footprint from the device.
    sGeometry footprint = device->getFootprint();
    editorGeometry::applyGrid(footprint, *grid, device->getCellPos()->getPoint(), mMode);
    device->setFootprint(footprint);
    editorGeometry::saveArea(device->getConfig()->mGeometry, engine->getUserFolder(), footprint);
}

void cEditorUI::onDeviceSelect(UInt _row, cListBox*)
{
    try
    {
        cEditorUI* editor = getInstance();
        if (!editor)
            return;
        // The option's edits are dropped: the mode goes before saving.
        editor->mMode = 0;
        // With mode 0, save ends without a write for a device, but it handles the floor before it
        // looks at the mode. Edits of the floor are therefore kept when another row is chosen.
        editor->save();
        const std::vector<cGameDevice*> devices = placedDevices();
        // Row 0 is the floor and row n is devices[n - 1], so row 3 gives the third device. This
        // holds while the café's devices keep the order they had when showed filled the list.
        const String name = _row == 0 ? String(FLOOR_ROW) : _row <= devices.size() ? configIdOf(devices[_row - 1]) : "";
        editor->mText->setString(name);
        editor->setRegime(name == FLOOR_ROW ? REGIME_FLOOR : REGIME_DEVICE, name);
    }
    catch (...)
    {
        rethrowTraced("void cEditorUI::onDeviceSelect(UInt _row, cListBox* _list)");
    }
}

void cEditorUI::onOptionSelect(UInt _row, cListBox*)
{
    try
    {
        cEditorUI* editor = getInstance();
        if (!editor)
            return;
        // The old option is saved first, since setMode repaints the grid and clears the click
        // mark.
        editor->save();
        if (_row < sizeof(kOptions) / sizeof(kOptions[0]))
            editor->setMode(kOptions[_row].mMode);
    }
    catch (...)
    {
        rethrowTraced("void cEditorUI::onOptionSelect(UInt _row, cListBox* _list)");
    }
}
