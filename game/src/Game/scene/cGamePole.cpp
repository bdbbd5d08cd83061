#include "Game/scene/cGamePole.h"

#include "Data/gameDbXml.h"
#include "Game/scene/iCafe.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

namespace
{
    const char* const kPoleFile = "game/pole.xml";

    void checkCount(tez::Int _count, const char* _name)
    {
        if (_count < 1 || _count > cGamePole::kMaxCellCount)
            gamedb::dataError(gamedb::sRecordPlace{kPoleFile, {}, -1, {}},
                              tez::String("\"") + _name + "\" " + std::to_string(_count) + " is not from 1 to " +
                                  std::to_string(cGamePole::kMaxCellCount));
    }
}

cGamePole::cGamePole()
{
    try
    {
        tez::XmlResourcePtr resource = tez::cXmlManager::getXmlResource(kPoleFile);
        const tez::iXml& root = *resource->getXml();
        using gamedb::read;
        read(root, "CellCountX", mCellCountX);
        read(root, "CellCountY", mCellCountY);
        read(root, "CellSize", mCellSize);
        read(root, "FloorLevel", mFloorLevel);
        read(root, "PoleOffset", mPoleOffset);
        read(root, "EnterPointX", mEnterPoint.mX);
        read(root, "EnterPointY", mEnterPoint.mY);
        checkCount(mCellCountX, "CellCountX");
        checkCount(mCellCountY, "CellCountY");

        mCells.reserve(size_t(mCellCountX) * size_t(mCellCountY));
        for (tez::Int row = 0; row < mCellCountY; ++row)
            for (tez::Int column = 0; column < mCellCountX; ++column)
            {
                sPoleCell cell;
                cell.mColumn = column;
                cell.mRow = row;
                cell.mX = column * mCellSize.x + mCellSize.x * 0.5f + mPoleOffset.x;
                cell.mZ = row * mCellSize.y + mCellSize.y * 0.5f + mPoleOffset.y;
                cell.mY = mFloorLevel;
                mCells.push_back(cell);
            }
    }
    catch (...)
    {
        tez::rethrowTraced("cGamePole::cGamePole");
    }
}

const sPoleCell* cGamePole::getCell(tez::Int _column, tez::Int _row) const
{
    if (_column < 0 || _row < 0 || _column >= mCellCountX || _row >= mCellCountY)
        return nullptr;
    return &mCells[size_t(_column) + size_t(_row) * size_t(mCellCountX)];
}

sPoleCell* cGamePole::findCell(tez::Int _column, tez::Int _row)
{
    return const_cast<sPoleCell*>(getCell(_column, _row));
}

void cGamePole::blockCell(tez::Int _column, tez::Int _row)
{
    if (sPoleCell* cell = findCell(_column, _row))
        cell->mState = sPoleCell::STATE_BLOCKED;
}

void cGamePole::unblockCell(tez::Int _column, tez::Int _row)
{
    if (sPoleCell* cell = findCell(_column, _row))
        cell->mState = sPoleCell::STATE_FREE;
}

void cGamePole::createDefaultLayer()
{
    try
    {
        iCafe* cafe = iCafe::getInstance();
        if (!cafe)
            return;
        tez::XmlResourcePtr resource = tez::cXmlManager::getXmlResource(kPoleFile);
        tez::iXml* layer = nullptr;
        if (!resource->getXml()->getChild("DefaultLayer", layer))
            return;
        // Every child counts, whatever its element name.
        tez::iXml* entry = nullptr;
        for (tez::UInt index = 0; layer->getChild(index, entry); ++index)
        {
            sCellPoint cell;
            tez::String id;
            gamedb::read(*entry, "x", cell.mX);
            gamedb::read(*entry, "y", cell.mY);
            gamedb::readRaw(*entry, "id", id);
            if (cGameDevice* device = cafe->createBaseDevice(id, cell, true, -1))
                cafe->addDevice(cell, device);
            else
                tez::log::warning(tez::String(kPoleFile) + ": the default device '" + id +
                                  "' is not in the game database");
        }
    }
    catch (...)
    {
        tez::rethrowTraced("void cGamePole::createDefaultLayer()");
    }
}
