/*
 * Builds a tree of live views from a layout XML and reports clicks and text changes. The
 * constructor loads the layout, and addViews walks it from parent to child, making and loading
 * each plain view. Elements of a widget kind are only noted on the way and are made after the
 * walk, because they may refer to other views by name. A map shared in this file links each button
 * to its element name: makeButton fills it, onClick reads it and the destructor clears it.
 */
#include "uiHarnessScreen.h"

#include "ui/uiScavenger.h"
#include "ui/views/uiButton.h"
#include "ui/views/uiPicture.h"
#include "ui/views/uiTextButton.h"
#include "ui/views/uiTextInput.h"
#include "ui/views/uiTextLine.h"
#include "uiHarnessPrint.h"
#include "utils/tezGlobals.h"
#include "utils/tezXml.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

#include <OgreResourceGroupManager.h>
#include <fstream>
#include <map>

namespace tez::harness
{
    namespace
    {
        // The element names of the buttons the screen made, for their clicks.
        std::map<const cView*, String> gButtonNames;

        // The click callback gets nothing but the view, so the element name comes from the map.
        // makeButton enters each button there along with this handler.
        void onClick(cView* _button)
        {
            print("click " + gButtonNames[_button]);
        }

        void onTextChange(cTextInput* _input)
        {
            print("text " + _input->getString().asUTF8());
        }

        // The "Kind" attribute, else the element's name.
        String kindOf(iXml* _element, const String& _name)
        {
            // An element "Play" with Kind "Button" is a button; without the attribute its kind is
            // "Play", which ends up as a picture.
            const String& kind = _element->getAttribute("Kind");
            return kind.empty() ? _name : kind;
        }

        // Pictures hold views; the child elements of the other kinds are their own settings.
        Bool isPictureKind(const String& _kind)
        {
            // Works by exclusion, so these names have to match the ones makeView tests. A new kind
            // added only there would have its settings elements turned into views.
            return _kind != "Button" && _kind != "TextInput" && _kind != "TextLine";
        }

        cButtonPrototype* makeButton(iXml* _element, const String& _name, cView* _parent)
        {
            iXml* caption = nullptr;
            cButtonPrototype* button = nullptr;
            // Only the presence of "Text" matters here; the element handed back in caption is not
            // used.
            if (_element->getChild("Text", caption))
                button = new cTextButton(_parent);
            else
                button = new cButton(_parent);
            button->setOnClick(onClick);
            gButtonNames[button] = _name;
            return button;
        }

        Bool isFile(const String& _path)
        {
            return std::ifstream(_path).good();
        }

        // Everything before the last "/", or "." without one.
        String folderOf(const String& _path)
        {
            // "ui/menu/main.xml" gives "ui/menu", and "main.xml" gives ".", the current folder.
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
        addViews(layout, mRoot);
        // Must follow addViews, which records the views that the widgets look up by name.
        mWidgets.make();
        mRoot->show();
        mRoot->enable();
        // Focus is asked for once the tree is shown and enabled, for each input in the order it
        // was made.
        for (cTextInput* input : mInputs)
            input->setFocus(true);
        mEcho = std::make_unique<cHarnessInputEcho>(mRoot);
    }

    cHarnessScreen::~cHarnessScreen()
    {
        // The echo unbinds with mRoot, so it goes first. The names are keyed by view address and
        // are cleared so that a later screen cannot find stale ones. mWidgets is destroyed after
        // this body, when mRoot has already been discarded.
        mEcho.reset();
        discard(mRoot);
        gButtonNames.clear();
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

    void cHarnessScreen::addViews(iXml* _element, cView* _parent)
    {
        iXml* child = nullptr;
        String name;
        // The index runs over all children whatever their names, and the walk ends at the first
        // index getChild refuses.
        for (UInt i = 0; _element->getChild(i, child, &name); ++i)
        {
            const String kind = kindOf(child, name);
            if (cHarnessWidgets::isWidgetKind(kind))
            {
                // A widget's child elements are not walked, and its name is not remembered, so no
                // other widget can refer to it.
                mWidgets.add(child, kind, _parent);
                continue;
            }
            cView* view = makeView(child, kind, name, _parent);
            view->loadXML(child);
            // A repeated element name replaces the earlier entry, so a lookup finds the view made
            // last.
            mWidgets.remember(name, view);
            if (isPictureKind(kind))
                addViews(child, view);
        }
    }

    cView* cHarnessScreen::makeView(iXml* _element, const String& _kind, const String& _name, cView* _parent)
    {
        if (_kind == "Button")
            return makeButton(_element, _name, _parent);
        if (_kind == "TextInput")
        {
            cTextInput* input = new cTextInput(_parent);
            input->setOnChange(onTextChange);
            mInputs.push_back(input);
            return input;
        }
        if (_kind == "TextLine")
            return new cTextLine(_parent);
        // Every kind not matched above lands here, so the count covers unknown kinds too.
        ++mPictures;
        return new cPicture(_parent);
    }
}
