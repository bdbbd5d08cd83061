// Every visitor and staff member of the shipped database as the engine draws
// them: from the record to its description file to its mesh, material and
// skeleton, standing in a line-up in scene1's room; every animation a
// description names is in its skeleton, a walk puts the feet apart on the
// floor and a seated pose puts the hips on a chair's seat. The screenshots
// stay next to the test binaries for a person to compare the kinds and to
// judge the poses against the furniture.
#include "Data/cGameDb.h"
#include "Data/sCustomerConfig.h"
#include "Data/sPersonalConfig.h"
#include "core/tezEngine.h"
#include "scene/sceneScene.h"
#include "tezTestEngine.h"
#include "tezTestPixels.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

#include <OgreAnimationState.h>
#include <OgreBone.h>
#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgrePass.h>
#include <OgreRenderWindow.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>
#include <OgreSkeletonInstance.h>
#include <OgreSubEntity.h>
#include <OgreTechnique.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <vector>

using namespace tez;
using namespace tez::test;

namespace
{
    const char* const kRoomScene = "game/scene/scene1.scene";

    // The bones the game hangs the salver, the bag and props on.
    const char* const kAttachBones[] = {"Hand_L", "Hand_R", "Wrist_L", "Wrist_R"};
    // The description's attributes that name an animation.
    const char* const kVisitorAnimations[] = {
        "OcupyTableAnimation", "OcupyBarSeatAnimation", "MakeOrderAnimation", "MakeOrderAnimationTable",
        "EatingCofeeAnimation", "EatingTortAnimation", "EatingIcecreamAnimation", "FreeTableAnimation",
        "FreeBarSeatAnimation", "PayAnimation", "PayAnimationTable", "HelloAnimation", "SeatHelloAnimation"};
    const char* const kStaffAnimations[] = {
        "PlayAnimation", "HelloAnimation", "GetOrderAnimation", "RunMachineAnimation", "WaitMachineAnimation",
        "GetThingAnimation", "ReloadAnimation", "DropTableAnimation", "TakeTableAnimation", "GiveAnimation",
        "CleanAnimation", "LearningAnimation", "MoveSalverAnimation", "MoveOrderAnimation"};
    // The description's lists of animations; none may be empty.
    const char* const kAnimationLists[] = {"IdleAnimations", "IdleSeatAnimations", "IdleSeatWaitOficiantAnimations",
                                           "MoveAnimations"};

    // The top of a chair's seat (the furniture's and the figures' common
    // measure), and the chairs of a table for two, a cell either side of it.
    const Float kSeatHeight = 4.4f;
    const Float kChairX = 5.0f;
    const char* const kTableMesh = "models/devices/table2_style0.mesh";
    // Bar stools, whose top is their seat.
    const char* const kStoolMeshes[] = {"models/devices/bar_chair1.mesh", "models/devices/bar_chair2.mesh"};
    // How high an ankle is over the floor when its foot stands on it, for an
    // adult-sized figure.
    const Float kAnkleHeight = 0.9f;
    // A figure faces +x, as the game points it; this turn shows it from the
    // front to the room's camera on +z.
    const Ogre::Degree kTowardsCamera(-90.0f);

    // A customer or staff record and what its description says.
    struct sCharacter
    {
        String id;
        bool staff;
        XmlResourcePtr description;

        iXml* root() const { return description->getXml(); }
        String mesh() const
        {
            iXml* entity = nullptr;
            return root()->getChild("entity", entity) ? entity->getAttribute("meshFile") : String();
        }
        // The "s" of the list's first child.
        String first(const char* _list) const
        {
            iXml* list = nullptr;
            iXml* child = nullptr;
            return root()->getChild(_list, list) && list->getChild(0, child) ? child->getAttribute("s") : String();
        }
    };

    class CafePeople : public cEngineTest
    {
    protected:
        CafePeople() : cEngineTest("Talvory/CafePeople")
        {
            mGame.mWithComponentUI = true;
            mGame.mWithComponentScene = true;
            mGame.mOnShutdown = [this] {
                mScene.reset();
            };
        }

        // The mesh the description file of a customer or staff record names.
        static String meshOf(const String& _description)
        {
            XmlResourcePtr file = cXmlManager::getXmlResource(_description);
            iXml* entity = nullptr;
            return file->getXml()->getChild("entity", entity) ? entity->getAttribute("meshFile") : String();
        }

        // Stands the figure of that mesh at (_x, _z) and checks what it is made of.
        void stand(const String& _id, const String& _mesh, Float _x, Float _z)
        {
            SCOPED_TRACE(_id);
            Ogre::SceneManager* scenes = cEngine::getInstance()->getSceneManager();
            Ogre::Entity* entity = nullptr;
            ASSERT_NO_THROW(entity = scenes->createEntity(_mesh)) << _mesh;
            for (unsigned i = 0; i < entity->getNumSubEntities(); ++i)
            {
                const Ogre::MaterialPtr& material = entity->getSubEntity(i)->getMaterial();
                ASSERT_TRUE(material);
                EXPECT_EQ("CafeModel", material->getName()) << "not the fallback material";
            }
            const Ogre::AxisAlignedBox& box = entity->getBoundingBox();
            EXPECT_NEAR(0.0f, box.getMinimum().y, 0.2f) << "on the floor";
            EXPECT_GT(box.getMaximum().y, 10.0f);
            Ogre::SceneNode* node = scenes->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(_x, 0.0f, _z));
            node->yaw(kTowardsCamera);
            node->attachObject(entity);
        }

        void openRoom()
        {
            XmlResourcePtr file(cXmlManager::getXmlResource(kRoomScene));
            mScene = std::make_unique<cScene>("Cafe");
            mScene->loadXML(file->getXml());
            mScene->setVisible(true);
            mScene->setProcessing(true);
        }

        // Every record of the database with its description, customers first.
        static std::vector<sCharacter> characters(const cGameDb& _db)
        {
            std::vector<sCharacter> all;
            for (const auto& entry : _db.getCustomers())
                all.push_back({entry.first, false, cXmlManager::getXmlResource(entry.second.mGeometry)});
            for (const auto& entry : _db.getPersonals())
                all.push_back({entry.first, true, cXmlManager::getXmlResource(entry.second.mGeometry)});
            return all;
        }

        static Ogre::SceneManager* scenes() { return cEngine::getInstance()->getSceneManager(); }

        // The character's figure on a node of its own at _at, turned _yaw
        // about the vertical, holding _animation at _time.
        static Ogre::Entity* place(const sCharacter& _character, const Ogre::Vector3& _at, Ogre::Degree _yaw,
                                   const String& _animation, Float _time)
        {
            Ogre::Entity* entity = scenes()->createEntity(_character.mesh());
            Ogre::SceneNode* node = scenes()->getRootSceneNode()->createChildSceneNode(_at);
            node->yaw(_yaw);
            node->attachObject(entity);
            pose(entity, _animation, _time);
            return entity;
        }

        static void pose(Ogre::Entity* _entity, const String& _animation, Float _time)
        {
            Ogre::AnimationStateSet* states = _entity->getAllAnimationStates();
            for (const auto& entry : states->getAnimationStates())
                entry.second->setEnabled(false);
            Ogre::AnimationState* state = _entity->getAnimationState(_animation);
            // At its length a motion holds its last pose.
            state->setLoop(false);
            state->setEnabled(true);
            state->setTimePosition(_time);
            _entity->getSkeleton()->setAnimationState(*states);
        }

        // Where the bone is in the room in the entity's current pose.
        static Ogre::Vector3 boneAt(Ogre::Entity* _entity, const char* _bone)
        {
            const Ogre::Vector3 local = _entity->getSkeleton()->getBone(_bone)->_getDerivedPosition();
            return _entity->getParentSceneNode()->_getFullTransform() * local;
        }

        // The figure's size against an adult's: the head's height over the feet.
        static Float figureScale(Ogre::Entity* _entity)
        {
            return _entity->getSkeleton()->getBone("Head")->_getDerivedPosition().y / 13.6f;
        }

        // The game's ground shadow under the figure: a 70-unit square on the
        // floor with the shadow's material.
        static void addShadow(Ogre::Entity* _figure)
        {
            Ogre::MeshManager& meshes = Ogre::MeshManager::getSingleton();
            if (!meshes.resourceExists("ground", Ogre::RGN_DEFAULT))
                meshes.createPlane("ground", Ogre::RGN_DEFAULT, Ogre::Plane(Ogre::Vector3::UNIT_Y, 0.0f), 70.0f,
                                   70.0f, 1, 1, true, 1, 1.0f, 1.0f, Ogre::Vector3::UNIT_Z);
            Ogre::Entity* shadow = scenes()->createEntity("ground");
            shadow->setMaterialName("personageshadow", Ogre::RGN_AUTODETECT);
            _figure->getParentSceneNode()->attachObject(shadow);
        }

        static Float length(Ogre::Entity* _entity, const String& _animation)
        {
            return _entity->getAnimationState(_animation)->getLength();
        }

        std::unique_ptr<cScene> mScene;
    };
}

TEST_F(CafePeople, EveryVisitorAndStaffMemberStandsInTheRoom)
{
    if (!isStarted())
        return;
    openRoom();
    const cGameDb db;

    // The customers in a row across the room, the staff in a row before them.
    Float x = -52.0f;
    for (const auto& entry : db.getCustomers())
    {
        stand(entry.first, meshOf(entry.second.mGeometry), x, 0.0f);
        x += 9.5f;
    }
    ASSERT_EQ(12u, db.getCustomers().size());
    x = -27.0f;
    for (const auto& entry : db.getPersonals())
    {
        stand(entry.first, meshOf(entry.second.mGeometry), x, 24.0f);
        x += 11.0f;
    }
    ASSERT_TRUE(mRun.frame());

    cWindowPixels pixels;
    pixels.read(cEngine::getInstance()->getRenderWindow(), true);
    std::cout << "screenshot: " << pixels.save("cafe_people.png") << std::endl;
}

TEST_F(CafePeople, EveryDescriptionNamesAnimationsAndBonesItsSkeletonHas)
{
    if (!isStarted())
        return;
    const cGameDb db;
    const std::vector<sCharacter> all = characters(db);
    ASSERT_EQ(18u, all.size());
    for (const sCharacter& character : all)
    {
        SCOPED_TRACE(character.id);
        const Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().load(character.mesh(), Ogre::RGN_AUTODETECT);
        ASSERT_TRUE(mesh->hasSkeleton());
        const Ogre::SkeletonPtr skeleton = mesh->getSkeleton();
        ASSERT_TRUE(skeleton);
        EXPECT_LE(skeleton->getNumBones(), 20u);
        for (const char* bone : kAttachBones)
            EXPECT_TRUE(skeleton->hasBone(bone)) << bone;

        std::vector<String> named;
        for (const char* attribute : character.staff ? std::vector<const char*>(std::begin(kStaffAnimations),
                                                                                 std::end(kStaffAnimations))
                                                     : std::vector<const char*>(std::begin(kVisitorAnimations),
                                                                                 std::end(kVisitorAnimations)))
        {
            EXPECT_FALSE(character.root()->getAttribute(attribute).empty()) << attribute;
            named.push_back(character.root()->getAttribute(attribute));
        }
        for (const char* listName : kAnimationLists)
        {
            iXml* list = nullptr;
            ASSERT_TRUE(character.root()->getChild(listName, list)) << listName;
            EXPECT_GT(list->getChildCount(), 0u) << listName;
            iXml* child = nullptr;
            for (UInt i = 0; list->getChild(i, child); ++i)
                named.push_back(child->getAttribute("s"));
        }
        for (const String& animation : named)
        {
            ASSERT_TRUE(skeleton->hasAnimation(animation)) << animation;
            EXPECT_GT(skeleton->getAnimation(animation)->getNumNodeTracks(), 0u) << animation << " moves nothing";
        }

        iXml* instrument = nullptr;
        if (character.root()->getChild("Instrument", instrument))
        {
            EXPECT_TRUE(skeleton->hasBone(instrument->getAttribute("Bone")));
            EXPECT_NO_THROW(
                Ogre::MeshManager::getSingleton().load(instrument->getAttribute("Mesh"), Ogre::RGN_AUTODETECT));
        }
        const String salver = character.root()->getAttribute("SalverMeshName");
        if (!salver.empty())
        {
            EXPECT_NO_THROW(Ogre::MeshManager::getSingleton().load(salver, Ogre::RGN_AUTODETECT));
        }
        iXml* bag = nullptr;
        if (character.root()->getChild("Bag", bag))
        {
            EXPECT_NO_THROW(
                Ogre::MeshManager::getSingleton().load(bag->getAttribute("bag_mesh"), Ogre::RGN_AUTODETECT));
        }
    }
    // Only the musician plays, and names its instrument's bone.
    iXml* instrument = nullptr;
    for (const sCharacter& character : all)
        EXPECT_EQ(character.id == "musician1", character.root()->getChild("Instrument", instrument)) << character.id;
}

TEST_F(CafePeople, TheGroundShadowIsASoftBlendedBlobInTheMiddleOfItsSquare)
{
    if (!isStarted())
        return;
    const Ogre::MaterialPtr material =
        Ogre::MaterialManager::getSingleton().getByName("personageshadow", Ogre::RGN_AUTODETECT);
    ASSERT_TRUE(material);
    material->load();
    ASSERT_GT(material->getNumTechniques(), 0u);
    ASSERT_GT(material->getTechnique(0)->getNumPasses(), 0u);
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    ASSERT_GT(pass->getNumTextureUnitStates(), 0u);
    EXPECT_FALSE(pass->getDepthWriteEnabled());
    EXPECT_TRUE(pass->isTransparent());
    const Ogre::TexturePtr texture = pass->getTextureUnitState(0)->_getTexturePtr();
    ASSERT_TRUE(texture);
    Ogre::Image image;
    texture->convertToImage(image);
    const auto alpha = [&image](Float _u, Float _v) {
        return image.getColourAt(size_t(_u * (image.getWidth() - 1)), size_t(_v * (image.getHeight() - 1)), 0).a;
    };
    // Dark in the middle, clear where a 70-unit square reaches beyond a
    // figure's footprint (about 5 units from its middle).
    EXPECT_GT(alpha(0.5f, 0.5f), 0.3f);
    EXPECT_LT(alpha(0.5f, 0.5f), 0.9f) << "a shadow, not a hole";
    for (Float edge : {0.5f - 6.0f / 70.0f, 0.5f + 6.0f / 70.0f})
    {
        EXPECT_LT(alpha(edge, 0.5f), 0.02f) << edge;
        EXPECT_LT(alpha(0.5f, edge), 0.02f) << edge;
    }
    EXPECT_LT(alpha(0.0f, 0.0f), 0.01f);
}

TEST_F(CafePeople, MidStrideTheFeetAreApartAndBothOnTheFloor)
{
    if (!isStarted())
        return;
    const cGameDb db;
    for (const sCharacter& character : characters(db))
    {
        SCOPED_TRACE(character.id);
        const String walk = character.first("MoveAnimations");
        Ogre::Entity* figure = place(character, Ogre::Vector3::ZERO, Ogre::Degree(0), walk, 0.0f);
        const Float cycle = length(figure, walk);
        const Float scale = figureScale(figure);
        const Float ankle = kAnkleHeight * scale;
        // Unturned it walks along +x. A quarter of the cycle: the left foot
        // ahead, the right one behind.
        pose(figure, walk, cycle * 0.25f);
        const Ogre::Vector3 left = boneAt(figure, "Foot_L");
        const Ogre::Vector3 right = boneAt(figure, "Foot_R");
        EXPECT_GT(left.x - right.x, 4.0f * scale) << "a clear stride";
        EXPECT_NEAR(left.y, ankle, 0.3f * scale);
        EXPECT_NEAR(right.y, ankle, 0.3f * scale);
        // Three quarters: the other way round.
        pose(figure, walk, cycle * 0.75f);
        EXPECT_GT(boneAt(figure, "Foot_R").x - boneAt(figure, "Foot_L").x, 4.0f * scale);
        // All the way round one foot stays on the floor and none goes through it.
        for (int step = 0; step < 16; ++step)
        {
            pose(figure, walk, cycle * step / 16.0f);
            const Float lower = std::min(boneAt(figure, "Foot_L").y, boneAt(figure, "Foot_R").y);
            EXPECT_NEAR(lower, ankle, 0.3f * scale) << "at " << step << "/16";
        }
        // The arms swing against the legs: the right hand ahead with the left foot.
        pose(figure, walk, cycle * 0.25f);
        EXPECT_GT(boneAt(figure, "Hand_R").x, boneAt(figure, "Hand_L").x + scale);
        scenes()->destroyEntity(figure);
    }
}

TEST_F(CafePeople, SeatedTheHipsRestOnTheChairAndTheFeetOnTheFloor)
{
    if (!isStarted())
        return;
    const cGameDb db;
    for (const sCharacter& character : characters(db))
    {
        SCOPED_TRACE(character.id);
        const Float scale = [&] {
            Ogre::Entity* standing =
                place(character, Ogre::Vector3::ZERO, Ogre::Degree(0), character.first("IdleAnimations"), 0.0f);
            const Float found = figureScale(standing);
            scenes()->destroyEntity(standing);
            return found;
        }();
        // On the left chair of a table for two, facing the table (+x) as
        // the seat's angle 0 turns it.
        for (const char* list : {"IdleSeatAnimations", "IdleSeatWaitOficiantAnimations"})
        {
            SCOPED_TRACE(list);
            const String seated = character.first(list);
            Ogre::Entity* figure =
                place(character, Ogre::Vector3(-kChairX, 0.0f, 0.0f), Ogre::Degree(0), seated, 0.0f);
            for (const char* hip : {"Thigh_L", "Thigh_R"})
            {
                const Ogre::Vector3 at = boneAt(figure, hip);
                EXPECT_GT(at.y, kSeatHeight + 0.2f) << hip << " not in the seat";
                EXPECT_LT(at.y, kSeatHeight + 1.2f) << hip << " on the seat";
                EXPECT_NEAR(at.x, -kChairX, 1.5f) << hip << " over the chair";
            }
            // Thighs forwards along the seat towards the table, the knees
            // at the seat's front edge.
            for (const char* knee : {"Shin_L", "Shin_R"})
            {
                const Ogre::Vector3 at = boneAt(figure, knee);
                EXPECT_GT(at.x, boneAt(figure, "Thigh_L").x + 2.0f * scale) << knee;
                EXPECT_LT(at.y, boneAt(figure, "Thigh_L").y) << knee;
                EXPECT_GT(at.y, kSeatHeight - 1.0f) << knee;
            }
            for (const char* foot : {"Foot_L", "Foot_R"})
            {
                const Float y = boneAt(figure, foot).y;
                EXPECT_GT(y, 0.0f) << foot << " through the floor";
                // An adult's feet reach the floor; a child's may dangle.
                if (scale > 0.9f)
                {
                    EXPECT_NEAR(y, kAnkleHeight * scale, 0.6f) << foot;
                }
            }
            scenes()->destroyEntity(figure);
        }
        // A bar stool seats at the same height as a chair.
        for (const char* stool : kStoolMeshes)
        {
            Ogre::Entity* seat = scenes()->createEntity(stool);
            EXPECT_NEAR(seat->getBoundingBox().getMaximum().y, kSeatHeight, 0.05f) << stool;
            scenes()->destroyEntity(seat);
        }
        // Sitting down ends where the seated idle begins, and getting up
        // starts there.
        if (!character.staff)
        {
            const String sitDown = character.root()->getAttribute("OcupyTableAnimation");
            Ogre::Entity* figure = place(character, Ogre::Vector3::ZERO, Ogre::Degree(0), sitDown, 0.0f);
            pose(figure, sitDown, length(figure, sitDown));
            const Ogre::Vector3 sat = boneAt(figure, "Thigh_L");
            pose(figure, character.first("IdleSeatAnimations"), 0.0f);
            EXPECT_TRUE(sat.positionEquals(boneAt(figure, "Thigh_L"), 0.3f));
            pose(figure, character.root()->getAttribute("FreeTableAnimation"), 0.0f);
            EXPECT_TRUE(sat.positionEquals(boneAt(figure, "Thigh_L"), 0.3f));
            scenes()->destroyEntity(figure);
        }
    }
}

TEST_F(CafePeople, ContactSheetOfEveryFigureWalkingStandingAndSeatedAtATable)
{
    if (!isStarted())
        return;
    openRoom();
    const cGameDb db;
    const std::vector<sCharacter> all = characters(db);
    // Walkers mid-stride at the back, idlers before them, then every figure
    // seated at tables for two in the front rows; each on its ground shadow.
    Float x = -54.0f;
    for (const sCharacter& character : all)
    {
        const String walk = character.first("MoveAnimations");
        // Side on to the camera, so the stride shows.
        Ogre::Entity* walker =
            place(character, Ogre::Vector3(x, 0.0f, -38.0f), kTowardsCamera - Ogre::Degree(45), walk, 0.0f);
        pose(walker, walk, length(walker, walk) * 0.25f);
        addShadow(walker);
        const String idle = character.first("IdleAnimations");
        Ogre::Entity* idler = place(character, Ogre::Vector3(x, 0.0f, -20.0f), kTowardsCamera, idle, 0.0f);
        pose(idler, idle, length(idler, idle) * 0.25f);
        addShadow(idler);
        x += 6.4f;
    }
    for (size_t i = 0; i < all.size(); i += 2)
    {
        const size_t table = i / 2;
        const Ogre::Vector3 middle(-48.0f + 24.0f * (table % 5), 0.0f, table < 5 ? 4.0f : 26.0f);
        Ogre::SceneNode* node = scenes()->getRootSceneNode()->createChildSceneNode(middle);
        node->attachObject(scenes()->createEntity(kTableMesh));
        for (size_t seat = 0; seat < 2 && i + seat < all.size(); ++seat)
        {
            const sCharacter& character = all[i + seat];
            const Float side = seat == 0 ? -1.0f : 1.0f;
            const String seated =
                character.first(seat == 0 ? "IdleSeatAnimations" : "IdleSeatWaitOficiantAnimations");
            // Facing the table: the left one along +x, the right one turned round.
            addShadow(place(character, middle + Ogre::Vector3(side * kChairX, 0.0f, 0.0f),
                            Ogre::Degree(seat == 0 ? 0.0f : 180.0f), seated, 0.5f));
        }
    }
    ASSERT_TRUE(mRun.frame());
    cWindowPixels pixels;
    pixels.read(cEngine::getInstance()->getRenderWindow(), true);
    std::cout << "screenshot: " << pixels.save("cafe_people_poses.png") << std::endl;

    // Closer looks at the first walkers, the first idlers and the first table.
    const struct
    {
        const char* file;
        Ogre::Vector3 target;
    } closeUps[] = {{"cafe_people_walking.png", {-44.0f, 8.0f, -38.0f}},
                    {"cafe_people_idle.png", {-44.0f, 8.0f, -20.0f}},
                    {"cafe_people_table.png", {-48.0f, 6.0f, 4.0f}}};
    Ogre::Camera* camera = cEngine::getInstance()->getRenderWindow()->getViewport(0)->getCamera();
    camera->setFOVy(Ogre::Radian(0.22f));
    for (const auto& closeUp : closeUps)
    {
        camera->getParentSceneNode()->lookAt(closeUp.target, Ogre::Node::TS_WORLD);
        ASSERT_TRUE(mRun.frame());
        pixels.read(cEngine::getInstance()->getRenderWindow(), true);
        std::cout << "screenshot: " << pixels.save(closeUp.file) << std::endl;
    }
}

TEST_F(CafePeople, StaffCarryTheirThingsOnTheBonesTheirDescriptionsName)
{
    if (!isStarted())
        return;
    openRoom();
    const cGameDb db;
    Float x = -20.0f;
    for (const sCharacter& character : characters(db))
    {
        if (!character.staff)
            continue;
        SCOPED_TRACE(character.id);
        const Ogre::Vector3 at(x, 0.0f, 0.0f);
        x += 9.0f;
        iXml* instrument = nullptr;
        iXml* bag = nullptr;
        const String salver = character.root()->getAttribute("SalverMeshName");
        if (character.root()->getChild("Instrument", instrument))
        {
            // Playing: both hands at the instrument held before the chest.
            const String play = character.root()->getAttribute("PlayAnimation");
            Ogre::Entity* figure = place(character, at, kTowardsCamera, play, 0.0f);
            const String bone = instrument->getAttribute("Bone");
            figure->attachObjectToBone(bone, scenes()->createEntity(instrument->getAttribute("Mesh")));
            for (Float phase : {0.0f, 0.3f, 0.6f})
            {
                pose(figure, play, length(figure, play) * phase);
                const Ogre::Vector3 body = boneAt(figure, bone.c_str());
                EXPECT_GT(body.z, at.z + 1.5f) << "before the chest";
                EXPECT_LT(boneAt(figure, "Hand_L").distance(body), 6.5f) << phase;
                EXPECT_LT(boneAt(figure, "Hand_R").distance(body), 3.5f) << phase;
            }
        }
        else if (!salver.empty())
        {
            // Walking with the salver: on the wrist, before the body, level.
            const String walk = character.root()->getAttribute("MoveSalverAnimation");
            Ogre::Entity* figure = place(character, at, kTowardsCamera, walk, 0.0f);
            figure->attachObjectToBone("Wrist_L", scenes()->createEntity(salver));
            for (int step = 0; step < 8; ++step)
            {
                pose(figure, walk, length(figure, walk) * step / 8.0f);
                const Ogre::Bone* wrist = figure->getSkeleton()->getBone("Wrist_L");
                const Ogre::Vector3 up = wrist->_getDerivedOrientation() * Ogre::Vector3::UNIT_Y;
                EXPECT_GT(up.y, std::cos(Ogre::Degree(10.0f).valueRadians())) << "tips at " << step << "/8";
                EXPECT_GT(boneAt(figure, "Wrist_L").z, at.z + 2.0f) << step;
                EXPECT_GT(boneAt(figure, "Wrist_L").y, 7.0f) << step;
            }
        }
        else if (character.root()->getChild("Bag", bag))
        {
            // Walking with the bag in the right hand, clear of the floor.
            const String walk = character.first("MoveAnimations");
            Ogre::Entity* figure = place(character, at, kTowardsCamera, walk, 0.0f);
            figure->attachObjectToBone("Wrist_R", scenes()->createEntity(bag->getAttribute("bag_mesh")));
            for (int step = 0; step < 8; ++step)
            {
                pose(figure, walk, length(figure, walk) * step / 8.0f);
                EXPECT_GT(boneAt(figure, "Wrist_R").y, 5.0f) << step;
            }
        }
    }
    ASSERT_TRUE(mRun.frame());
    Ogre::Camera* camera = cEngine::getInstance()->getRenderWindow()->getViewport(0)->getCamera();
    camera->setFOVy(Ogre::Radian(0.3f));
    camera->getParentSceneNode()->lookAt(Ogre::Vector3(2.0f, 8.0f, 0.0f), Ogre::Node::TS_WORLD);
    ASSERT_TRUE(mRun.frame());
    cWindowPixels pixels;
    pixels.read(cEngine::getInstance()->getRenderWindow(), true);
    std::cout << "screenshot: " << pixels.save("cafe_people_staff.png") << std::endl;
}

TEST_F(CafePeople, EveryMomentADescriptionNamesMovesTheFigure)
{
    if (!isStarted())
        return;
    openRoom();
    const cGameDb db;
    const std::vector<sCharacter> all = characters(db);
    // One visitor and one staff member go through every animation their
    // descriptions name, one figure each, in rows; seated moments at a table.
    const auto visitor = std::find_if(all.begin(), all.end(), [](const sCharacter& _c) { return !_c.staff; });
    const auto staff = std::find_if(all.begin(), all.end(), [](const sCharacter& _c) { return _c.staff; });
    ASSERT_TRUE(visitor != all.end() && staff != all.end());
    const struct
    {
        const sCharacter& character;
        std::vector<const char*> attributes;
        Float z;
    } rows[] = {{*visitor, {std::begin(kVisitorAnimations), std::end(kVisitorAnimations)}, -30.0f},
                {*staff, {std::begin(kStaffAnimations), std::end(kStaffAnimations)}, 10.0f}};
    for (const auto& row : rows)
    {
        Float x = -52.0f;
        for (const char* attribute : row.attributes)
        {
            SCOPED_TRACE(attribute);
            const String animation = row.character.root()->getAttribute(attribute);
            Ogre::Entity* figure = place(row.character, Ogre::Vector3(x, 0.0f, row.z), Ogre::Degree(0),
                                         row.character.first("IdleAnimations"), 0.0f);
            std::map<String, Ogre::Vector3> rest;
            for (const char* bone : {"Hand_L", "Hand_R", "Hips", "Head"})
                rest[bone] = boneAt(figure, bone);
            pose(figure, animation, length(figure, animation) * 0.4f);
            Float moved = 0.0f;
            for (const auto& [bone, at] : rest)
                moved = std::max(moved, at.distance(boneAt(figure, bone.c_str())));
            EXPECT_GT(moved, 1.0f) << animation << " shows no motion";
            if (boneAt(figure, "Thigh_L").x - boneAt(figure, "Shin_L").x < -2.0f)
            {
                Ogre::SceneNode* table =
                    scenes()->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(x + kChairX, 0.0f, row.z));
                table->attachObject(scenes()->createEntity(kTableMesh));
            }
            x += 8.0f;
        }
    }
    ASSERT_TRUE(mRun.frame());
    cWindowPixels pixels;
    pixels.read(cEngine::getInstance()->getRenderWindow(), true);
    std::cout << "screenshot: " << pixels.save("cafe_people_moments.png") << std::endl;
}
