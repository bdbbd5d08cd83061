/*
 * Reads a depot product with its nested reload steps and storage upgrades, which each parse their
 * own element.
 */
#include "Data/sDepotProductConfig.h"

void sDepotProductConfig::loadXML(tez::iXml& _element, const gamedb::sRecordPlace& _place)
{
    using gamedb::read;
    gamedb::readText(_element, "Id", mId);
    read(_element, "Price", mPrice);
    gamedb::readText(_element, "Desc", mDesc);
    read(_element, "DefaultLoad", mDefaultLoad);
    gamedb::readText(_element, "Name", mName);
    gamedb::readText(_element, "DescUnavaliable", mDescUnavailable);
    gamedb::readState(_element, "Icon", mIcon);

    // Exactly four steps, whatever the count of children.
    if (tez::iXml* reload = gamedb::child(_element, "Reload"))
        for (tez::UInt i = 0; i < kReloadCount; ++i)
        {
            tez::iXml* step = nullptr;
            // With only three children the fourth step keeps its defaults; a fifth child is never
            // read.
            if (reload->getChild(i, step))
                mReload[i].loadXML(*step);
        }

    if (tez::iXml* upgrades = gamedb::child(_element, "Upgrades"))
        gamedb::forEachChild(*upgrades, [&](tez::iXml& _upgrade, tez::UInt) {
            sDepotUpgrade upgrade;
            upgrade.mId = gamedb::readIndexId(_upgrade, "Id", _place);
            upgrade.loadXML(_upgrade);
            // The Id picks the slot, not the child order: upgrade 2 goes to index 2 even when
            // listed first.
            gamedb::storeAt(mUpgrades, upgrade.mId, upgrade);
        });
}
