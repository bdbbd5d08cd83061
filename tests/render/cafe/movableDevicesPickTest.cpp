// Every piece of furniture and decoration the player may move (its record's
// CanBeMoved; a plain device that makes nothing), as the data set describes it, stood in scene1's room and drawn by the running
// engine: a press in the middle of its drawn body picks it, its click area
// lies on that body, not beside it, and the panel that confirms where it is
// put stands under it, not over it. Without a click area of its own a
// table, a chair or a decoration could never be pressed, so never dragged.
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
#include <iostream>
#include <set>

using namespace tez;
using namespace tez::test;

namespace
{
    // How far a click area may reach past the drawn body, in UI units.
    const Float kSlack = 8.0f;

    class MovableDevicesPick : public cCafeGroundOnlyTest
    {
    protected:
        MovableDevicesPick() : cCafeGroundOnlyTest("Talvory/MovableDevicesPick") {}

        // The device of _config standing on the floor cell (_column, _row).
        cGameDevice* standDevice(const sDeviceConfig& _config, const String& _name, int _column, int _row)
        {
            XmlResourcePtr geometry(cXmlManager::getXmlResource(_config.mGeometry));
            cGameDevice* device = new cGameDevice(_name);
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
        // the phone have their own ways.
        const bool furniture = config->mOutputs[0] == nullptr && deviceClassOf(config->mId) == DC_DEVICE;
        if (!config->mCanBeMoved || !furniture || !geometries.insert(config->mGeometry).second)
            continue;
        SCOPED_TRACE(config->mId);
        cGameDevice* device = standDevice(*config, "movable_" + config->mId, 11, 8);
        ASSERT_TRUE(mRun.frame());
        ASSERT_NE(nullptr, device->getEntity());
        const cRect drawn = drawnRect(*device, device->getEntity()->getWorldBoundingBox(true));
        const cVector2 middle((drawn.left + drawn.right) / 2, (drawn.top + drawn.bottom) / 2);
        EXPECT_NE(-1, device->hitTest(middle)) << "the middle of its body at " << middle.x << " " << middle.y;

        // The device's own click area, about its screen position.
        const cVector2 at = device->getScreenPos();
        const cGameActor::sClickMask& mask = device->getMask();
        const cRect area(cVector2(at.x + mask.mOffset.x - mask.mSize.x / 2, at.y + mask.mOffset.y - mask.mSize.y / 2),
                         cVector2(at.x + mask.mOffset.x + mask.mSize.x / 2, at.y + mask.mOffset.y + mask.mSize.y / 2));
        std::cout << config->mId << ": drawn " << drawn.left - at.x << " " << drawn.top - at.y << " "
                  << drawn.right - at.x << " " << drawn.bottom - at.y << " about its position" << std::endl;
        EXPECT_GE(area.left, drawn.left - kSlack);
        EXPECT_GE(area.top, drawn.top - kSlack);
        EXPECT_LE(area.right, drawn.right + kSlack);
        EXPECT_LE(area.bottom, drawn.bottom + kSlack);
        // Most of the body answers a press, not a corner of it.
        EXPECT_GE(mask.mSize.x * mask.mSize.y, 0.4f * drawn.getSize().x * drawn.getSize().y);
        // The confirmation's middle is below the body: the piece stays in sight.
        EXPECT_GT(at.y + device->getPutDialogOffset().y, drawn.bottom);
        device->setVisible(false, true);
        ++pieces;
    }
    EXPECT_GE(pieces, 20u) << "the tables, seats and decorations of the data set";
}
