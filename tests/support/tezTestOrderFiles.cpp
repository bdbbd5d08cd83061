/*
 * Supplies the order fixtures: small XML files, passed as relative path and content to a writer
 * the test provides, and the materials registered beside them. The writer alone decides where the
 * files land. OGRE's material manager must exist before the call.
 */
#include "tezTestOrderFiles.h"

#include <OgreMaterialManager.h>

namespace tez::test
{
    void writeOrderFiles(const std::function<void(const std::string&, const std::string&)>& _write)
    {
        _write("game/devices/ordergarbage.xml", "<node name='Leftovers' Hoverable='true'/>");
        _write("game/devices/orderSmell.xml", "<node name='Smell'><Billboard Size='1 1'/></node>");
        _write("game/devices/orderProgress.xml", "<node name='Bar'><Billboard FramesCount='10' AnimColumns='10' "
                                                 "AnimRows='1' AnimLoop='false'/></node>");
        _write("game/devices/orderPlate.xml",
               "<node name='Plate'><Billboard Size='1 1'/><Recipe><Billboard Size='0.5 0.5'/></Recipe></node>");
        _write("game/tips/ProducDyingTip.xml", "<Tip Green='0 1 0 1' Yellow='1 1 0 1' Red='1 0 0 1' "
                                               "GreenValue='0.5' YellowValue='0.25' RedValue='0.1'/>");
        // Creating a material under a name already taken raises an error, so the check lets
        // several tests in one process call this function.
        for (const char* material : {"Garbage2", "plate", "stateProgress"})
            if (!Ogre::MaterialManager::getSingleton().resourceExists(material, "General"))
                Ogre::MaterialManager::getSingleton().create(material, "General");
    }
}
