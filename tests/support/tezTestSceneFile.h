// A scene file of the game's data opened as the café module opens its
// scene: loaded under _name, visible and processing.
#pragma once

#include "scene/sceneScene.h"
#include "utils/tezXml.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

#include <memory>

namespace tez::test
{
    // The café's room, which most window tests stand their actors in.
    inline const char* const kCafeRoom = "game/scene/scene1.scene";

    inline std::unique_ptr<cScene> openSceneFile(const String& _file = kCafeRoom, const String& _name = "Cafe")
    {
        XmlResourcePtr file(cXmlManager::getXmlResource(_file));
        auto scene = std::make_unique<cScene>(_name);
        scene->loadXML(file->getXml());
        scene->setVisible(true);
        scene->setProcessing(true);
        return scene;
    }
}
