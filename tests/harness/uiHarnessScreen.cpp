#include "uiHarnessScreen.h"

#include "ui/input/uiInputManager.h"
#include "ui/uiScavenger.h"
#include "ui/views/uiPicture.h"
#include "utils/tezGlobals.h"
#include "utils/tezXml.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

#include <OgreResourceGroupManager.h>
#include <fstream>
#include <iostream>

namespace tez::harness
{
    namespace
    {
        void print(const String& _line)
        {
            std::cout << _line << std::endl;
        }

        String position(const OIS::MouseEvent& _event)
        {
            return std::to_string(_event.state.X.abs) + " " + std::to_string(_event.state.Y.abs);
        }

        Bool onMouseMove(cView*, const OIS::MouseEvent& _event)
        {
            print("mouse move " + position(_event));
            return false;
        }

        Bool onMousePress(cView*, const OIS::MouseEvent& _event, OIS::MouseButtonID _button)
        {
            print("mouse press " + std::to_string(int(_button)) + " " + position(_event));
            return false;
        }

        Bool onMouseRelease(cView*, const OIS::MouseEvent& _event, OIS::MouseButtonID _button)
        {
            print("mouse release " + std::to_string(int(_button)) + " " + position(_event));
            return false;
        }

        Bool onKeyPress(cView*, const OIS::KeyEvent& _event)
        {
            print("key press " + std::to_string(int(_event.key)));
            return false;
        }

        Bool onKeyRelease(cView*, const OIS::KeyEvent& _event)
        {
            print("key release " + std::to_string(int(_event.key)));
            return false;
        }

        Bool isFile(const String& _path)
        {
            return std::ifstream(_path).good();
        }

        // Everything before the last "/", or "." without one.
        String folderOf(const String& _path)
        {
            const size_t slash = _path.find_last_of('/');
            return slash == String::npos ? String(".") : _path.substr(0, slash);
        }

        String fileNameOf(const String& _path)
        {
            const size_t slash = _path.find_last_of('/');
            return slash == String::npos ? _path : _path.substr(slash + 1);
        }
    }

    cHarnessScreen::cHarnessScreen(const String& _layout)
    {
        iXml* layout = loadLayout(_layout);
        mRoot = new cView(nullptr);
        addPictures(layout, mRoot);
        mRoot->show();
        mRoot->enable();
        bindHandlers();
    }

    cHarnessScreen::~cHarnessScreen()
    {
        unbindHandlers();
        discard(mRoot);
    }

    iXml* cHarnessScreen::loadLayout(const String& _layout)
    {
        String name = _layout;
        if (isFile(_layout))
        {
            Ogre::ResourceGroupManager::getSingleton().addResourceLocation(folderOf(_layout), "FileSystem",
                                                                          GAME_DATA_GROUP);
            name = fileNameOf(_layout);
        }
        XmlResourcePtr resource(cXmlManager::getXmlResource(name));
        return resource->getXml();
    }

    void cHarnessScreen::addPictures(iXml* _element, cView* _parent)
    {
        iXml* child = nullptr;
        for (UInt i = 0; _element->getChild(i, child); ++i)
        {
            cPicture* picture = new cPicture(_parent);
            picture->loadXML(child);
            ++mPictures;
            addPictures(child, picture);
        }
    }

    void cHarnessScreen::bindHandlers()
    {
        cInputManagerUI* router = cInputManagerUI::getInstance();
        router->bindMouseMove(mRoot, onMouseMove);
        router->bindMousePress(mRoot, onMousePress);
        router->bindMouseRelease(mRoot, onMouseRelease);
        router->bindKeyPress(mRoot, onKeyPress);
        router->bindKeyRelease(mRoot, onKeyRelease);
    }

    void cHarnessScreen::unbindHandlers()
    {
        cInputManagerUI* router = cInputManagerUI::getInstance();
        router->unbindMouseMove(mRoot, onMouseMove);
        router->unbindMousePress(mRoot, onMousePress);
        router->unbindMouseRelease(mRoot, onMouseRelease);
        router->unbindKeyPress(mRoot, onKeyPress);
        router->unbindKeyRelease(mRoot, onKeyRelease);
    }
}
