// The setting of the widget-kit tests: the game's layouts (data/game of the
// source tree) and test layouts written per test, pictures of chosen sizes
// (64 x 64 unless a test asks for others) and no fonts, the frame clock and
// the UI frame, and a HUD stand-in that records what the panels ask of it.
#pragma once

#include "Base/iPanelHost.h"
#include "tezTestResources.h"
#include "tezTestUi.h"
#include "ui/uiLogicUI.h"
#include "utils/tezXmlManager.h"

#include <OgreRoot.h>
#include <map>
#include <set>
#include <string>

namespace widgets::test
{
    // Pictures of any name: 64 x 64 unless sized first.
    class cWidgetResources : public tez::test::cFakeResourceManager
    {
    public:
        Ogre::ResourcePtr getTexture(const tez::String& _name) override;
        Ogre::ResourcePtr getXmlResource(const tez::String& _name) override;

        // The picture _name: an image of _image pixels in a texture of _texture pixels.
        void sizePicture(const tez::String& _name, const tez::cVector2& _image, const tez::cVector2& _texture);

    private:
        std::map<tez::String, Ogre::ResourcePtr> mTextures;
    };

    // The HUD as the panels see it: the open set, the menu mode and a journal
    // of the hand-backs.
    class cFakePanelHost : public iPanelHost
    {
    public:
        void addOpenPanel(cGamePanel* _panel) override;
        void removeOpenPanel(cGamePanel* _panel) override;
        tez::Bool isMenuMode() const override { return mMenuMode; }
        void disableInterface() override { mJournal.push_back("disableInterface"); }
        void enableInterface() override { mJournal.push_back("enableInterface"); }
        void setSceneEnabled(tez::Bool _enabled, cGamePanel* _panel) override;

        std::set<cGamePanel*> mOpen;
        bool mMenuMode = false;
        std::vector<std::string> mJournal;
    };

    class cWidgetTest : public tez::test::cUITest
    {
    protected:
        cWidgetTest();

        // _count UI frames of _dt seconds each.
        void frames(int _count, tez::Float _dt);
        // Frames of _dt until _seconds have passed (the last one shorter).
        void run(tez::Float _seconds, tez::Float _dt = 1.0f / 64);
        // Writes a layout file "test/<_name>" into the game data.
        void writeLayout(const std::string& _name, const std::string& _xml) const;

        Ogre::Root mOgre{"", "", ""};
        tez::cXmlManager mXml;
        cWidgetResources mResources;
        tez::cLogicUI mLogic;

    private:
        tez::test::cTempDir mTemp;
    };
}
