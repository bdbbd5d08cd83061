// Shared pieces of the button tests: a resource manager with textures and
// masks made in memory, a journal of button callbacks, and a fixture with a
// UI input router, the UI frame and a shown, enabled root, that injects mouse
// events through the router.
#pragma once

#include "tezTestResources.h"
#include "tezTestUi.h"
#include "ui/input/uiInputManager.h"
#include "ui/uiLogicUI.h"
#include "ui/views/uiButtonPrototype.h"
#include <OgreFont.h>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tez::test
{
    // A bitmap font without material: glyphs for "A" to "Z", each 10 x 20
    // texels side by side on the 260 x 20 texture "font.png", which the
    // caption layouts name as their "Picture".
    Ogre::FontPtr makeCaptionFont(const String& _name);

    // A mask of _width x _height whose pixel (x, y) is set when _solid says so.
    MaskPtr makeMask(const String& _name, UInt _width, UInt _height, const std::function<bool(UInt, UInt)>& _solid);

    // Textures, masks and fonts by name.
    class cButtonResources : public cFakeResourceManager
    {
    public:
        void addTexture(const String& _name, const Ogre::ResourcePtr& _texture) { mTextures[_name] = _texture; }
        void addMask(const MaskPtr& _mask) { mMasks[_mask->getName()] = _mask; }
        void addFont(const Ogre::FontPtr& _font) { mFonts[_font->getName()] = _font; }
        // How often getMask was asked.
        int maskLookups() const { return mMaskLookups; }

        // An unknown name raises the resource system's file-not-found error.
        Ogre::ResourcePtr getTexture(const String& _name) override;
        Ogre::ResourcePtr getMask(const String& _name) override;
        Ogre::ResourcePtr getFont(const String& _name) override;

    private:
        std::map<String, Ogre::ResourcePtr> mTextures;
        std::map<String, Ogre::ResourcePtr> mMasks;
        std::map<String, Ogre::ResourcePtr> mFonts;
        int mMaskLookups = 0;
    };

    // Every callback of the watched buttons as "<name>.<callback>": click,
    // press, release, hover, unhover, and "check=1"/"check=0".
    class cCallbackJournal
    {
    public:
        // Sets the five callbacks (and a check button's onCheck) of _button.
        static void watch(cButtonPrototype* _button, const std::string& _name);
        static std::vector<std::string>& entries();
        // The entries so far, then forgets them.
        static std::vector<std::string> take();
        static void clear();
    };

    // Four 100 x 50 textures "normal.png", "hover.png", "pressed.png" and
    // "disabled.png", the caption font "caption" on "font.png"; a root view,
    // shown and enabled, for the buttons; the pointer at (1000, 740).
    class cButtonTest : public cUITest
    {
    protected:
        cButtonTest();

        // Deletes the views, then checks that no binding is left in the router.
        void TearDown() override;

        // Builds a button of class T under _parent (the root when null) from
        // one layout element written without its brackets' name, e.g.
        // "Position='100 100' Size='100 50'"; "Visible" and "Enable" are on.
        template <typename T>
        T* load(const std::string& _attributes, cView* _parent = nullptr, const std::string& _children = "")
        {
            return loadView<T>(_parent ? _parent : mRoot,
                               "<Button Visible='1' Enable='1' " + _attributes + ">" + _children + "</Button>");
        }

        // Mouse events through the router, at UI point (x, y); press and
        // release return what the router returns.
        void move(int _x, int _y);
        Bool press(int _x, int _y, OIS::MouseButtonID _id = OIS::MB_Left);
        Bool release(int _x, int _y, OIS::MouseButtonID _id = OIS::MB_Left);
        // Press and release at one point.
        void click(int _x, int _y);
        // One UI frame of _dt seconds.
        void frame(Float _dt = 0.1f);

        // The texture of that name.
        Ogre::ResourcePtr texture(const String& _name) { return mResources.getTexture(_name); }

        cButtonResources mResources;
        cInputManagerUI mRouter;
        cLogicUI mLogic;
        cView* mRoot = nullptr;

    private:
        // The state of the last event; an event refers to its state.
        const OIS::MouseState& at(int _x, int _y);

        OIS::MouseState mState;
    };
}
