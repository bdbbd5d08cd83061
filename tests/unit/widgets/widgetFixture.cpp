#include "widgetFixture.h"

#include "tezTestPaths.h"
#include <OgreResourceGroupManager.h>
#include <filesystem>
#include <fstream>

namespace widgets::test
{
    namespace fs = std::filesystem;

    Ogre::ResourcePtr cWidgetResources::getTexture(const tez::String& _name)
    {
        Ogre::ResourcePtr& texture = mTextures[_name];
        if (!texture)
            texture = tez::test::makeTexture(64, 64, 64, 64);
        return texture;
    }

    Ogre::ResourcePtr cWidgetResources::getXmlResource(const tez::String& _name)
    {
        return tez::cXmlManager::getXmlResource(_name);
    }

    void cWidgetResources::sizePicture(const tez::String& _name, const tez::cVector2& _image,
                                       const tez::cVector2& _texture)
    {
        mTextures[_name] = tez::test::makeTexture(Ogre::uint32(_image.x), Ogre::uint32(_image.y),
                                                  Ogre::uint32(_texture.x), Ogre::uint32(_texture.y));
    }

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
        std::ofstream(fs::path(mTemp.path()) / "layouts" / "test" / _name) << _xml;
        // A location lists its files when it is added: add it again.
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.removeResourceLocation(mTemp.path() + "/layouts", "GameData");
        groups.addResourceLocation(mTemp.path() + "/layouts", "FileSystem", "GameData", true);
    }

    void cWidgetTest::frames(int _count, tez::Float _dt)
    {
        for (int i = 0; i < _count; ++i)
        {
            tick(_dt);
            mLogic.process(_dt);
        }
    }

    void cWidgetTest::run(tez::Float _seconds, tez::Float _dt)
    {
        while (_seconds > 1e-6f)
        {
            const tez::Float step = std::min(_dt, _seconds);
            frames(1, step);
            _seconds -= step;
        }
    }
}
