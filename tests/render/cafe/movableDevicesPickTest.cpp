// Every piece of furniture and decoration the player may move (its record's
// CanBeMoved; a plain device that makes nothing), as the data set describes it, stood in scene1's room and drawn by the running
// engine: a press in the middle of its drawn body picks it, and the panel
// that confirms where it is put stands under it, not over it. Without a
// click mask of its own a table, a chair or a decoration could never be
// pressed, so never dragged. (How much of each body answers is the
// click-where-drawn test's.)
#include "Data/cGameDb.h"
#include "Data/sDeviceConfig.h"
#include "Game/scene/cGameActor.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/deviceKinds.h"
#include "scene/sceneScene.h"
#include "tezTestCafeGround.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

#include <OgreEntity.h>

#include <algorithm>
#include <set>

using namespace tez;
using namespace tez::test;

namespace
{
    class MovableDevicesPick : public cCafeGroundOnlyTest
    {
    protected:
        MovableDevicesPick() : cCafeGroundOnlyTest("Talvory/MovableDevicesPick") {}

        // The device of _config standing on the floor cell (_column, _row).
        cGameDevice* standDevice(const sDeviceConfig& _config, const String& _name, int _column, int _row)
        {
            XmlResourcePtr geometry(cXmlManager::getXmlResource(_config.mGeometry));
            cGameDevice* device = new cGameDevice(_name, mVisit);
            device->setConfig(&_config);
            device->loadXML(geometry->getXml());
            device->setVisible(true, true);
            device->setEnabled(true, true);
            device->setCellPos(_column, _row);
            mScene->addActor(device);
            return device;
        }

        // The UI rectangle the box's eight corners are drawn within.
        static cRect drawnRect(const cGameDevice& _device, const Ogre::AxisAlignedBox& _box)
        {
            cRect rect(cVector2(1e9f, 1e9f), cVector2(-1e9f, -1e9f));
            for (const Vector3& corner : _box.getAllCorners())
            {
                const cVector2 at = _device.worldToUI(corner);
                rect.left = std::min(rect.left, at.x);
                rect.top = std::min(rect.top, at.y);
                rect.right = std::max(rect.right, at.x);
                rect.bottom = std::max(rect.bottom, at.y);
            }
            return rect;
        }
    };
}

TEST_F(MovableDevicesPick, APressOnTheBodyOfEveryMovablePiecePicksIt)
{
    if (!isStarted())
        return;
    std::set<String> geometries;
    size_t pieces = 0;
    for (const sDeviceConfig* config : mDb->getDeviceOrder())
    {
        // The machines are pressed on their portions, the serving tables and
        // the phone have their own ways; what hangs on a shelf or stands on a
        // table or the bar is drawn (and picked) only on its host, which the
        // click-where-drawn test plays.
        const bool furniture = config->mOutputs[0] == nullptr && deviceClassOf(config->mId) == DC_DEVICE;
        if (!config->mCanBeMoved || !furniture || config->mIsHinged || config->mIsFlowers || config->mIsEmbed || !geometries.insert(config->mGeometry).second)
            continue;
        SCOPED_TRACE(config->mId);
        cGameDevice* device = standDevice(*config, "movable_" + config->mId, 11, 8);
        ASSERT_TRUE(mRun.frame());
        ASSERT_NE(nullptr, device->getEntity());
        const cRect drawn = drawnRect(*device, device->getEntity()->getWorldBoundingBox(true));
        // A point of the body's middle (a window's is its glass) answers.
        bool picked = false;
        for (int row = 0; row < 5 && !picked; ++row)
            for (int column = 0; column < 5 && !picked; ++column)
            {
                const Float x = drawn.left + drawn.getSize().x * (0.3f + 0.1f * Float(column));
                const Float y = drawn.top + drawn.getSize().y * (0.3f + 0.1f * Float(row));
                picked = device->hitTest(cVector2(x, y)) != -1;
            }
        EXPECT_TRUE(picked) << "nothing in the middle of its body " << drawn.left << " " << drawn.top << " "
                            << drawn.right << " " << drawn.bottom;

        const cVector2 at = device->getScreenPos();
        // The confirmation's middle is below the body: the piece stays in sight.
        EXPECT_GT(at.y + device->getPutDialogOffset().y, drawn.bottom);
        device->setVisible(false, true);
        ++pieces;
    }
    EXPECT_GE(pieces, 15u) << "the tables, seats and floor decorations of the data set";
}
