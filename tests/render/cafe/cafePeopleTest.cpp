// Every visitor and staff member of the shipped database as the engine draws
// them: from the record to its description file to its mesh and material,
// standing in a line-up in scene1's room. The screenshot stays next to the
// test binaries for a person to compare the kinds.
#include "Data/cGameDb.h"
#include "Data/sCustomerConfig.h"
#include "Data/sPersonalConfig.h"
#include "core/tezEngine.h"
#include "scene/sceneScene.h"
#include "tezTestEngine.h"
#include "tezTestPixels.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgreRenderWindow.h>
#include <OgreSceneManager.h>
#include <OgreSubEntity.h>

#include <memory>

using namespace tez;
using namespace tez::test;

namespace
{
    const char* const kRoomScene = "game/scene/scene1.scene";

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
            node->attachObject(entity);
        }

        std::unique_ptr<cScene> mScene;
    };
}

TEST_F(CafePeople, EveryVisitorAndStaffMemberStandsInTheRoom)
{
    if (!isStarted())
        return;
    XmlResourcePtr file(cXmlManager::getXmlResource(kRoomScene));
    mScene = std::make_unique<cScene>("Cafe");
    mScene->loadXML(file->getXml());
    mScene->setVisible(true);
    mScene->setProcessing(true);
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
