#include "Game/scene/cCourierManager.h"

#include "Game/cGameProfile.h"
#include "Data/sPersonalConfig.h"
#include "Game/scene/cGamePersonal.h"

cCourierManager::cCourierManager() = default;

cGamePersonal* cCourierManager::findCourier() const
{
    const cGameProfile* cafe = cGameProfile::getInstance();
    if (!cafe)
        return nullptr;
    for (cGamePersonal* member : cafe->getPersonalOnScene())
        if (member->getConfig() && member->getConfig()->mType == sPersonalConfig::KIND_COURIER)
            return member;
    return nullptr;
}
