/*
 * Builds the data the bubble tests share: two directory trees in the GameData resource group, and
 * recipes linked to their main products. Layouts written during a test go to a temporary tree,
 * which is registered again after each write so that the new file can be found. The recipes hold
 * pointers to product members of the same fixture, so they are valid only while the fixture lives.
 */
#include "bubbleFixture.h"

#include "tezTestPaths.h"

#include <OgreResourceGroupManager.h>
#include <filesystem>
#include <fstream>

namespace bubbles::test
{
    namespace fs = std::filesystem;

    // The recipe keeps _main as a pointer, so the product must outlive it; null means no main
    // product. The icon's picture name comes from the Id: "tea" gives "tea_small.png".
    sRecipeConfig makeRecipe(const std::string& _id, const std::string& _desc, const sProductConfig* _main)
    {
        sRecipeConfig recipe;
        recipe.mId = _id;
        recipe.mDesc = _desc;
        recipe.mMainProduct = _main;
        const std::unique_ptr<tez::cXml> icon =
            tez::test::layout("<IconSmall Picture='" + _id + "_small.png' Size='40 36'/>");
        recipe.mIconSmall.loadXML(icon.get());
        return recipe;
    }

    cBubbleTest::cBubbleTest()
    {
        // The singleton exists by now because the mOgre member is constructed before this body
        // runs.
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.addResourceLocation(tez::String(tez::test::kSourceDir) + "/data/game", "FileSystem", "GameData",
                                   true);
        // The directory is made before its parent is registered, and writeLayout relies on it,
        // since an ofstream creates no directories.
        fs::create_directories(fs::path(mTemp.path()) / "layouts" / "test");
        groups.addResourceLocation(mTemp.path() + "/layouts", "FileSystem", "GameData", true);
        mEspressoBean.mId = "espresso";
        mTeaLeaf.mId = "tea";
        mFlour.mId = "flour";
        mEspresso = makeRecipe("espresso", "A short espresso", &mEspressoBean);
        mCappuccino = makeRecipe("cappuccino", "Espresso under milk", &mEspressoBean);
        mTea = makeRecipe("tea", "A pot of tea", &mTeaLeaf);
        mCake = makeRecipe("cake", "A slice of cake", &mFlour);
        mMuffin = makeRecipe("muffin", "A muffin", nullptr);
    }

    void cBubbleTest::writeLayout(const std::string& _name, const std::string& _xml) const
    {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the location is listed again. Writing the same name twice replaces the
        // content.
        std::ofstream(fs::path(mTemp.path()) / "layouts" / "test" / _name) << _xml;
        // A location lists its files when it is added: add it again.
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.removeResourceLocation(mTemp.path() + "/layouts", "GameData");
        groups.addResourceLocation(mTemp.path() + "/layouts", "FileSystem", "GameData", true);
    }
}
