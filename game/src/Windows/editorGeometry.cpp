/*
 * Turns the cells of the placement grid into geometry data and writes that data to a per-user copy
 * of a device file. The three save functions share one path: the target name is checked, the
 * document is read and parsed, one child of its root is replaced by an empty one, the child is
 * filled, and the document is printed to the user's folder. A failure at any of these steps is
 * logged and reported as false. applyGrid works in memory only, changing a footprint that saveArea
 * can write afterwards.
 */
#include "Windows/editorGeometry.h"

#include "Game/scene/iPlacementGrid.h"
#include "utils/tezLog.h"
#include "utils/tezTextFile.h"

#include <OgreException.h>
#include <OgreResourceGroupManager.h>
#include <tinyxml.h>

#include <algorithm>
#include <locale>
#include <sstream>

namespace editorGeometry
{
    namespace
    {
        // roleBitOf answers 0 for this mode, so applyGrid has to test for it by name before it
        // treats 0 as "nothing to paint".
        const tez::Int kBlockMode = 11;

        tez::UInt valueAt(const iPlacementGrid& _grid, tez::Int _column, tez::Int _row)
        {
            // Off-grid cells are answered before the index is computed; otherwise column -1 of row
            // 2 would read the last cell of row 1.
            if (_column < 0 || _row < 0 || _column >= _grid.getCellCountX() || _row >= _grid.getCellCountY())
                return 1;
            // Cells lie row after row, so on a grid 10 wide, column 3 of row 2 is cell 23.
            // Dropping the hover bit makes a cell under the pointer read like any other: 131
            // becomes 3.
            return _grid.getCellState(tez::UInt(_column + _row * _grid.getCellCountX())) & ~kHoverBit;
        }

        // Numbers as a stream writes them by default, whatever the locale.
        template <typename... T>
        tez::String words(const T&... _values)
        {
            // The classic locale keeps the decimal point a point and leaves out digit grouping, so
            // the text does not depend on the user's system. The stream's default precision of six
            // significant digits applies: 1.2345678 is written as 1.23457.
            std::ostringstream out;
            out.imbue(std::locale::classic());
            // Empty for the first value and a space from then on, so the values 2 and -2 give "2
            // -2" with no space at either end.
            const char* separator = "";
            ((out << separator << _values, separator = " "), ...);
            return out.str();
        }

        tez::String vectorText(const tez::Vector3& _vector)
        {
            return words(_vector.x, _vector.y, _vector.z);
        }

        // The document of the data file _file and the new, empty child _name
        // of its root element, in place of the old one; null with an error
        // logged when the file cannot be read.
        TiXmlElement* open(const tez::String& _file, TiXmlDocument& _document, const char* _name)
        {
            try
            {
                const tez::String text =
                    Ogre::ResourceGroupManager::getSingleton().openResource(_file, "GameData")->getAsString();
                _document.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
            }
            catch (const Ogre::Exception& _error)
            {
                tez::log::error("The layout editor cannot read \"" + _file + "\": " + _error.getDescription());
                return nullptr;
            }
            // TinyXML reports a parse failure through the document's error state, not by an
            // exception, so it is tested here, apart from the read above. A document without a
            // root element is refused as well, since there would be nowhere to put the child.
            TiXmlElement* root = _document.RootElement();
            if (_document.Error() || !root)
            {
                tez::log::error("The layout editor cannot read \"" + _file + "\": " + _document.ErrorDesc());
                return nullptr;
            }
            // RemoveChild also deletes the node, so old must not be used afterwards. Only the
            // first child of that name is replaced.
            if (TiXmlElement* old = root->FirstChildElement(_name))
                root->RemoveChild(old);
            // InsertEndChild stores a copy of the temporary element and returns that copy. The
            // document owns it, so the pointer is good only while _document lives; the new child
            // stands last under the root, wherever the old one was.
            return root->InsertEndChild(TiXmlElement(_name))->ToElement();
        }

        tez::Bool save(const TiXmlDocument& _document, const tez::String& _file, const tez::String& _userFolder)
        {
            const tez::String path = userCopyPath(_userFolder, _file);
            if (path.empty())
                return false;
            // The whole document is printed to memory first, and the file is written from that
            // finished text.
            TiXmlPrinter printer;
            _document.Accept(&printer);
            try
            {
                tez::writeUtf8File(path, printer.Str());
            }
            catch (const Ogre::Exception& _error)
            {
                tez::log::error("The layout editor cannot write \"" + path + "\": " + _error.getDescription());
                return false;
            }
            tez::log::info("The layout editor wrote \"" + path + "\"");
            return true;
        }

        // The path is checked before anything is read.
        tez::Bool confined(const tez::String& _file, const tez::String& _userFolder)
        {
            return !userCopyPath(_userFolder, _file).empty();
        }
    }

    tez::String userCopyPath(const tez::String& _userFolder, const tez::String& _file)
    {
        tez::Bool climbs = false;
        // The name is cut at slashes by getline and each piece again at backslashes, so both
        // separators count on every platform. Only a whole part equal to ".." is refused: "a\..\b"
        // splits into "a", ".." and "b" and is rejected, while "a..b" passes.
        std::istringstream parts(_file);
        for (tez::String part; std::getline(parts, part, '/');)
            for (size_t start = 0; start <= part.size();)
            {
                // Without a further backslash, find gives npos and min turns it into the end of
                // the piece. start then moves beyond the size and ends the loop, which is also how
                // an empty piece finishes after one round.
                const size_t end = std::min(part.find('\\', start), part.size());
                if (part.compare(start, end - start, "..") == 0)
                    climbs = true;
                start = end + 1;
            }
        // Covers a leading separator of either kind and a drive letter such as "C:". The emptiness
        // test keeps the first character from being read when there is none.
        const tez::Bool absolute = !_file.empty() && (_file[0] == '/' || _file[0] == '\\' ||
                                                      (_file.size() > 1 && _file[1] == ':'));
        if (_file.empty() || climbs || absolute)
        {
            tez::log::error("The layout editor refuses to write \"" + _file + "\": not a file inside the game data");
            return tez::String();
        }
        tez::String folder = _userFolder;
        // Adds the separator only where it is lacking, so "user" and "user/" both give
        // "user/file.xml" for "file.xml".
        if (!folder.empty() && folder.back() != '/')
            folder += '/';
        return folder + _file;
    }

    tez::Bool saveMountArea(const tez::String& _file, const tez::String& _userFolder, const iPlacementGrid& _grid,
                            std::vector<sCellPoint>& _area)
    {
        // Declared ahead of list, which points into it, and kept until save has printed it. The
        // name is checked before open, so a refused name costs no read.
        TiXmlDocument document;
        TiXmlElement* list = confined(_file, _userFolder) ? open(_file, document, "MountArea") : nullptr;
        if (!list)
            return false;
        // Gathered apart from _area and swapped in only after the file is written, so a failed
        // save leaves the caller's cells as they were.
        std::vector<sCellPoint> area;
        for (tez::Int row = 0; row < _grid.getCellCountY(); ++row)
            for (tez::Int column = 0; column < _grid.getCellCountX(); ++column)
                if (valueAt(_grid, column, row) == 1)
                {
                    TiXmlElement cell("cell");
                    cell.SetAttribute("x", column);
                    cell.SetAttribute("y", row);
                    list->InsertEndChild(cell);
                    area.push_back(sCellPoint{column, row});
                }
        if (!save(document, _file, _userFolder))
            return false;
        _area.swap(area);
        return true;
    }

    tez::Bool saveLocalMountArea(const tez::String& _file, const tez::String& _userFolder,
                                 const iPlacementGrid& _grid, const sCellPoint& _deviceCell)
    {
        TiXmlDocument document;
        TiXmlElement* list = confined(_file, _userFolder) ? open(_file, document, "LocalMountArea") : nullptr;
        if (!list)
            return false;
        for (tez::Int row = 0; row < _grid.getCellCountY(); ++row)
            for (tez::Int column = 0; column < _grid.getCellCountX(); ++column)
                if (valueAt(_grid, column, row) == 3)
                {
                    TiXmlElement cell("cell");
                    // Device cell minus grid cell, so the sign points from the cell towards the
                    // device: a device at (5, 4) and a cell at (3, 6) give "2 -2".
                    cell.SetAttribute("PointOffset",
                                      words(tez::Float(_deviceCell.mX - column), tez::Float(_deviceCell.mY - row)));
                    list->InsertEndChild(cell);
                }
        return save(document, _file, _userFolder);
    }

    tez::Bool saveArea(const tez::String& _file, const tez::String& _userFolder, const sGeometry& _geometry)
    {
        TiXmlDocument document;
        TiXmlElement* area = confined(_file, _userFolder) ? open(_file, document, "Area") : nullptr;
        if (!area)
            return false;
        area->SetAttribute("SizeX", _geometry.SizeX);
        area->SetAttribute("SizeY", _geometry.SizeY);
        area->SetAttribute("OrgX", _geometry.OrgX);
        area->SetAttribute("OrgY", _geometry.OrgY);
        area->SetAttribute("Orient", int(_geometry.Orient));
        // Cells are written in the order of _geometry.cells, and their x and y are not stored with
        // them, so that order must be kept when the footprint is handled elsewhere.
        for (const sGeometryCell& geometryCell : _geometry.cells)
        {
            TiXmlElement cell("cell");
            cell.SetAttribute("path", int(geometryCell.path));
            cell.SetAttribute("role", int(geometryCell.role));
            cell.SetAttribute("GarbageOffset", vectorText(geometryCell.GarbageOffset));
            cell.SetAttribute("CofeOffset", vectorText(geometryCell.CofeOffset));
            cell.SetAttribute("TortOffset", vectorText(geometryCell.TortOffset));
            cell.SetAttribute("IceOffset", vectorText(geometryCell.IceOffset));
            cell.SetAttribute("index", words(geometryCell.index));
            cell.SetDoubleAttribute("angle", geometryCell.angle);
            area->InsertEndChild(cell);
        }
        return save(document, _file, _userFolder);
    }

    tez::UInt roleBitOf(tez::Int _mode)
    {
        // The bits do not rise with the mode numbers, so they are listed and not computed by a
        // shift. Each mode has a bit of its own, which lets one cell hold several roles at once.
        switch (_mode)
        {
        case 3:
            return 16;
        case 4:
            return 1;
        case 5:
            return 2;
        case 6:
            return 4;
        case 7:
            return 8;
        case 8:
            return 32;
        case 9:
            return 64;
        case 10:
            return 128;
        default:
            return 0;
        }
    }

    void applyGrid(sGeometry& _geometry, const iPlacementGrid& _grid, const sCellPoint& _deviceCell, tez::Int _mode)
    {
        const tez::UInt bit = roleBitOf(_mode);
        if (_mode != kBlockMode && bit == 0)
            return;
        for (sGeometryCell& cell : _geometry.cells)
        {
            // The footprint's origin cell lies on the device's cell. With the device at (10, 7)
            // and an origin of (1, 0), footprint cell (2, 1) is read from grid cell (11, 8). Cell
            // values other than 1 count as set.
            const tez::Bool set = valueAt(_grid, _deviceCell.mX + cell.x - _geometry.OrgX,
                                          _deviceCell.mY + cell.y - _geometry.OrgY) != 1;
            if (_mode == kBlockMode)
                cell.path = set ? 1 : 0;
            else if (set)
                cell.role |= bit;
            else
                cell.role &= ~bit;
        }
    }
}
