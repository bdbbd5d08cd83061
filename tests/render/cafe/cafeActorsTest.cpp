// Café actors in the running engine over scene1's room and the shipped
// floor: a café object with a material clone brightens while hovered, and
// a walking character crosses the floor round a blocked cell and stands.
// The screenshots stay next to the test binaries for a person to look at.
#include "Game/scene/cGamePersonage.h"
#include "Game/scene/cGamePole.h"
#include "Game/scene/logic/cActorTaskManager.h"
#include "core/tezEngine.h"
#include "scene/sceneCameraActor.h"
#include "scene/sceneScene.h"
#include "tezTestCafeGround.h"
#include "tezTestPixels.h"
#include "tezTestUi.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgrePass.h>
#include <OgreRenderWindow.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <OIS.h>

#include <memory>

using namespace tez;
using namespace tez::test;

namespace
{
    const char* const kWalkerFile = "game/visitors/student.xml";
    // Frames of 1/60 s before a test gives up waiting.
    const int kFrameLimit = 900;

    // Fixed speeds make the length of a walk predictable: at 15 units a second a frame of 1/60 s
    // moves it by a quarter of a unit.
    class cTestWalker : public cGamePersonage
    {
    public:
        using cGamePersonage::cGamePersonage;
        Float getSpeed() const override { return 15.0f; }
        Float getRotSpeed() const override { return 8.0f; }

    protected:
        // A protected destructor rules out a walker on the stack or a plain delete in a test, so
        // it has to be made with new.
        ~cTestWalker() override = default;
    };

    class CafeActors : public cCafeGroundOnlyTest
    {
    protected:
        CafeActors() : cCafeGroundOnlyTest("Talvory/CafeActors")
        {
            // The task manager goes first, while the ground is still open. The hook holds this, so
            // the fixture has to outlive the engine's shutdown.
            mGame.mOnShutdown = [this] {
                mTasks.reset();
                closeGround();
            };
        }

        void SetUp() override
        {
            cCafeGroundOnlyTest::SetUp();
            // Returning here does not keep the test body from running, which is why each test asks
            // isStarted() again before it touches the floor or the scene.
            if (!isStarted())
                return;
            mPole->resetCells();
            mTasks = std::make_unique<cActorTaskManager>();
            // The walk test starts its task by the name "move_to", so the tasks have to be
            // registered before a test body runs.
            mTasks->registerTasks();
            mVisit.seatStanding();
        }

        // The window pixel a world point is drawn at.
        Ogre::Vector2 pixelOf(const Vector3& _world) const
        {
            // The scene must hold a camera actor named "Camera"; the result of the cast is used
            // unchecked.
            const Ogre::Camera& camera = *dynamic_cast<cCameraActor*>(mScene->getActor("Camera"))->getCamera();
            // Multiplying a Vector3 by a Matrix4 also divides by w, so p comes out in normalised
            // device coordinates: -1 to 1 across the view, with y pointing up.
            const Vector3 p = camera.getProjectionMatrix() * camera.getViewMatrix() * _world;
            const Ogre::RenderWindow* window = cEngine::getInstance()->getRenderWindow();
            // Window rows count from the top, so y is flipped. In a 1024 x 768 window p = (0, 0)
            // gives pixel (512, 384), and p.y = 1 gives row 0.
            return Ogre::Vector2((p.x + 1) * 0.5f * window->getWidth(), (1 - p.y) * 0.5f * window->getHeight());
        }

        // The red byte of the window pixel a world point is drawn at, after a frame.
        int redAt(const Vector3& _world)
        {
            // The frame comes before the read so that the picture shows what the test has just
            // changed. The picture stays in mPixels, where a test can sample further points of the
            // same frame.
            EXPECT_TRUE(mRun.frame());
            mPixels.read(cEngine::getInstance()->getRenderWindow(), true);
            const Ogre::Vector2 at = pixelOf(_world);
            return mPixels.red(int(at.x), int(at.y));
        }

        // A flat 20 x 20 café object on (_column, _row) showing a mid-grey texture.
        cGameActor* addPlate(const String& _name, Int _column, Int _row)
        {
            // The mesh, texture and material are made together by the first call and shared by
            // later plates, so finding the mesh stands for finding all three.
            if (!Ogre::MeshManager::getSingleton().resourceExists("hover_plate", Ogre::RGN_DEFAULT))
            {
                // The plane faces up and lies 0.5 above the object's origin, which is why the
                // hover test samples its points 0.5 above the plates' positions.
                Ogre::MeshManager::getSingleton().createPlane("hover_plate", Ogre::RGN_DEFAULT,
                                                              Ogre::Plane(Vector3::UNIT_Y, 0.5f), 20, 20, 1, 1, true,
                                                              1, 1, 1, Vector3::UNIT_Z);
                Ogre::TexturePtr grey = Ogre::TextureManager::getSingleton().createManual(
                    "hover_grey", Ogre::RGN_DEFAULT, Ogre::TEX_TYPE_2D, 4, 4, 0, Ogre::PF_BYTE_RGBA);
                grey->getBuffer()->blitFromMemory(
                    paintImage(4, 4, [](int, int) { return Color(0.5f, 0.5f, 0.5f, 1.0f); }).getPixelBox());
                Ogre::MaterialPtr material =
                    Ogre::MaterialManager::getSingleton().create("HoverPlate", Ogre::RGN_DEFAULT);
                Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
                // Without lighting the window shows the texture's own value: 0.5 grey reads as
                // about 128.
                pass->setLightingEnabled(false);
                pass->createTextureUnitState("hover_grey");
            }
            cGameActor* plate = new cGameActor(_name, mVisit);
            plate->loadXML(layout("<node name='" + _name + "' CellX='" + std::to_string(_column) + "' CellY='" +
                                  std::to_string(_row) + "'><entity meshFile='hover_plate'/></node>")
                               .get());
            // The entity exists only once the layout is loaded. Every plate gets the same material
            // here, until a test clones one's own.
            plate->getEntity()->setMaterialName("HoverPlate", Ogre::RGN_DEFAULT);
            mScene->addActor(plate);
            return plate;
        }

        cWindowPixels mPixels;
    };
}

// Two plates get the same treatment and differ only in cloneMaterials(), so a change in one alone
// comes from the clone.
TEST_F(CafeActors, AHoveredObjectWithAMaterialCloneShowsBrighter)
{
    if (!isStarted())
        return;
    cGameActor* cloned = addPlate("Cloned", 8, 8);
    cGameActor* plain = addPlate("Plain", 14, 8);
    cloned->cloneMaterials();
    ASSERT_TRUE(cloned->getMaterial());
    // rfind with position 0 tests for a prefix; whatever follows it in the clone's name is left
    // open.
    EXPECT_EQ(0u, cloned->getMaterial()->getName().rfind("HoverPlate_cloned_material", 0));
    EXPECT_EQ(cloned->getMaterial(), cloned->getEntity()->getSubEntity(0)->getMaterial());
    EXPECT_EQ(Ogre::RGN_DEFAULT, cloned->getMaterial()->getGroup()) << "the clone stays in its source's group";

    const Vector3 clonedAt = cloned->getPosition() + Vector3(0, 0.5f, 0);
    const Vector3 plainAt = plain->getPosition() + Vector3(0, 0.5f, 0);
    const int before = redAt(clonedAt);
    // No new frame is drawn here: this samples the picture redAt() has just read, so both values
    // come from one frame.
    const int plainBefore = mPixels.red(int(pixelOf(plainAt).x), int(pixelOf(plainAt).y));
    EXPECT_NEAR(128, before, 3);

    OIS::MouseEvent event(nullptr, OIS::MouseState());
    cloned->hovered(event, cloned->getPickInfo());
    plain->hovered(event, plain->getPickInfo());
    const Ogre::LayerBlendModeEx& blend =
        cloned->getMaterial()->getTechnique(0)->getPass(0)->getTextureUnitState(0)->getColourBlendMode();
    // The hover doubles the product of the texture and a manual colour: 0.6 x 2 = 1.2, which lifts
    // a red of 128 to about 154.
    EXPECT_EQ(Ogre::LBX_MODULATE_X2, blend.operation);
    EXPECT_EQ(Ogre::LBS_MANUAL, blend.source2);
    EXPECT_FLOAT_EQ(0.6f, blend.colourArg2.r);
    const int hovered = redAt(clonedAt);
    std::cout << "screenshot: " << mPixels.save("cafe_hover.png") << std::endl;
    EXPECT_NEAR(before * 1.2, hovered, 4) << "0.5 x 0.6 x 2 = 0.6";
    EXPECT_EQ(plainBefore, mPixels.red(int(pixelOf(plainAt).x), int(pixelOf(plainAt).y)))
        << "without a clone nothing is tinted";
    // Looked up by name, this is the source material, not the clone; a tint set on it would show
    // on every object that uses it.
    EXPECT_EQ(Ogre::LBX_MODULATE,
              Ogre::MaterialManager::getSingleton()
                  .getByName("HoverPlate")
                  ->getTechnique(0)
                  ->getPass(0)
                  ->getTextureUnitState(0)
                  ->getColourBlendMode()
                  .operation)
        << "the shared material stays as it was";

    cloned->unhovered(event, cloned->getPickInfo());
    plain->unhovered(event, plain->getPickInfo());
    EXPECT_NEAR(before, redAt(clonedAt), 1) << "back to the plain texture";
}

TEST_F(CafeActors, ACharacterWalksFromTheEntranceRoundABlockedCellAndStands)
{
    if (!isStarted())
        return;
    const sCellPoint& entrance = mPole->getEnterPoint();
    const sPoleCell* start = mPole->getCell(entrance.mX, entrance.mY);
    const sPoleCell* goal = mPole->getCell(entrance.mX + 6, entrance.mY);
    const sPoleCell* blocked = mPole->getCell(entrance.mX + 3, entrance.mY);
    ASSERT_TRUE(start && goal && blocked);
    // The cell has to be free beforehand, or the detour would not prove that blockCell() caused
    // it.
    ASSERT_EQ(sPoleCell::STATE_FREE, blocked->mState);
    // Block before the task starts: the path result is read right after runTask(), with no frame
    // in between.
    mPole->blockCell(blocked->mColumn, blocked->mRow);

    XmlResourcePtr file(cXmlManager::getXmlResource(kWalkerFile));
    cTestWalker* walker = new cTestWalker("Walker", mVisit);
    walker->loadXML(file->getXml());
    mScene->addActor(walker);
    // Both ends of the walk are set before "move_to" is run.
    walker->setCell(start);
    walker->setTargetCell(goal);
    ASSERT_TRUE(mTasks->runTask("move_to", walker));
    ASSERT_EQ(cGamePersonage::PATH_FOUND, walker->getPathFindResult());

    int frames = 0;
    bool screenshot = false;
    // The limit of 900 frames is 15 seconds of walking; it ends the loop if the task never does.
    while (walker->isTaskActive() && frames < kFrameLimit)
    {
        ASSERT_TRUE(mRun.frame());
        ++frames;
        const Vector3& at = walker->getPosition();
        EXPECT_FLOAT_EQ(mPole->getFloorLevel(), at.y) << frames;
        // Never inside the blocked cell (its corners may be brushed in a turn).
        EXPECT_FALSE(std::abs(at.x - blocked->mX) < 1.5f && std::abs(at.z - blocked->mZ) < 1.5f)
            << "frame " << frames << " at " << at;
        // The flag keeps this to one picture, taken part of the way along the path.
        if (!screenshot && walker->getMoveSpline().getCellFrom() >= 2)
        {
            mPixels.read(cEngine::getInstance()->getRenderWindow(), true);
            std::cout << "screenshot: " << mPixels.save("cafe_walk.png") << std::endl;
            screenshot = true;
        }
    }
    // The loop can also end at the frame limit, so this tells an arrival from a timeout.
    ASSERT_FALSE(walker->isTaskActive()) << "the walk ends within " << kFrameLimit << " frames";
    // Sixty frames cover only 15 units, so a walker simply put on the goal would fail here.
    EXPECT_GT(frames, 60) << "six cells at 15 units a second take more than a second";
    EXPECT_EQ(goal, walker->getCellPos());
    // A copy, not a reference: the last check compares it with the position 30 frames later.
    const Vector3 standing = walker->getPosition();
    EXPECT_TRUE(standing.positionEquals(Vector3(goal->mX, goal->mY, goal->mZ), 1e-3f)) << standing;
    for (int i = 0; i < 30; ++i)
        ASSERT_TRUE(mRun.frame());
    EXPECT_EQ(standing, walker->getPosition()) << "it stands where the walk ended";
}
