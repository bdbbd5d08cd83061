#include "widgetFixture.h"

#include "tezTestPaths.h"
#include <OgreResourceGroupManager.h>
#include <filesystem>
#include <fstream>

namespace widgets::test
{
    namespace fs = std::filesystem;

    void cFakePanelHost::addOpenPanel(cGamePanel* _panel)
    {
        if (!mMenuMode)
            mOpen.insert(_panel);
    }

    void cFakePanelHost::removeOpenPanel(cGamePanel* _panel)
    {
        mOpen.erase(_panel);
    }

    void cFakePanelHost::setSceneEnabled(tez::Bool _enabled, cGamePanel* _panel)
    {
        mJournal.push_back(std::string("setSceneEnabled ") + (_enabled ? "true" : "false") +
                           (_panel ? " panel" : " none"));
    }

    cWidgetTest::cWidgetTest()
    {
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.addResourceLocation(tez::String(tez::test::kSourceDir) + "/data/game", "FileSystem", "GameData",
                                   true);
        fs::create_directories(fs::path(mTemp.path()) / "layouts" / "test");
        groups.addResourceLocation(mTemp.path() + "/layouts", "FileSystem", "GameData", true);
    }

    void cWidgetTest::writeLayout(const std::string& _name, const std::string& _xml) const
    {
        // The unnamed stream is closed at the end of this statement, so the file is complete
        // before the folder is listed again. The stream creates no folders; the constructor has
        // made layouts/test.
        std::ofstream(fs::path(mTemp.path()) / "layouts" / "test" / _name) << _xml;
        // A location lists its files when it is added: add it again.
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.removeResourceLocation(mTemp.path() + "/layouts", "GameData");
        groups.addResourceLocation(mTemp.path() + "/layouts", "FileSystem", "GameData", true);
    }
}
