#include "Game/scene/cCourierManager.h"

#include "Data/sPersonalConfig.h"
#include "Game/scene/cGamePersonal.h"
#include "Game/scene/iCafe.h"

cCourierManager::cCourierManager() = default;

cGamePersonal* cCourierManager::findCourier() const
{
    const iCafe* cafe = iCafe::getInstance();
    if (!cafe)
        return nullptr;
    for (cGamePersonal* member : cafe->getPersonalOnScene())
        if (member->getConfig() && member->getConfig()->mType == sPersonalConfig::KIND_COURIER)
            return member;
    return nullptr;
}
