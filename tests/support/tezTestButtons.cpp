/*
 * Makes fonts and masks in memory for button tests and drives the buttons with made-up mouse
 * events. cButtonTest sends each event through mRouter; a watched button then calls one of the
 * plain functions below, which finds the button's name by its address and appends an entry to the
 * journal. Names and entries are static and outlive a fixture, so both the constructor and
 * TearDown clear them.
 */
#include "tezTestButtons.h"

#include "ui/uiScavenger.h"
#include "ui/views/uiCheckButton.h"

namespace tez::test
{
    namespace
    {
        // Keyed by address because the callbacks get only the sender. A sender without a name is
        // journaled with an empty one, as ".click".
        std::map<const cView*, std::string>& names()
        {
            static std::map<const cView*, std::string> watched;
            return watched;
        }

        void note(cView* _sender, const std::string& _callback)
        {
            cCallbackJournal::entries().push_back(names()[_sender] + "." + _callback);
        }

        void onClick(cView* _sender) { note(_sender, "click"); }
        void onPress(cView* _sender) { note(_sender, "press"); }
        void onRelease(cView* _sender) { note(_sender, "release"); }
        void onHover(cView* _sender) { note(_sender, "hover"); }
        void onUnhover(cView* _sender) { note(_sender, "unhover"); }
        void onCheck(cView* _sender, Bool _checked) { note(_sender, _checked ? "check=1" : "check=0"); }
    }

    Ogre::FontPtr makeCaptionFont(const String& _name)
    {
        // Counts on across calls, so fonts made one after another get different handles: 6001,
        // 6002 and so on.
        static Ogre::ResourceHandle handle = 6000;
        Ogre::FontPtr font = std::make_shared<Ogre::Font>(nullptr, _name, ++handle, "test");
        font->setType(Ogre::FT_IMAGE);
        for (Ogre::Font::CodePoint c = 'A'; c <= 'Z'; ++c)
        {
            // Each letter takes 1/26 of the width and the full height: "B" runs from 1/26 to 2/26,
            // which is texels 10 to 20 of 260.
            const Float left = Float(c - 'A') / 26;
            font->setGlyphTexCoords(c, left, 0, left + 1.0f / 26, 1, 0.5f);
        }
        return font;
    }

    MaskPtr makeMask(const String& _name, UInt _width, UInt _height, const std::function<bool(UInt, UInt)>& _solid)
    {
        static Ogre::ResourceHandle handle = 5000;
        std::shared_ptr<cMask> mask = std::make_shared<cMask>(nullptr, _name, ++handle, "test", false, nullptr);
        mask->setSize(_width, _height);
        // The extra byte makes room for a last, partly filled one: 10 x 3 pixels are 30 bits, and
        // 30 / 8 + 1 gives 4 bytes.
        std::vector<uint8_t> bits((_width * _height) / 8 + 1, 0);
        for (UInt y = 0; y < _height; ++y)
            for (UInt x = 0; x < _width; ++x)
                if (_solid(x, y))
                {
                    // Rows follow each other without padding, and the highest bit of a byte is its
                    // leftmost pixel. With a width of 10, pixel (3, 1) is bit 13: byte 1, mask
                    // 0x80 >> 5 = 0x04.
                    const UInt bit = x + y * _width;
                    bits[bit / 8] |= uint8_t(0x80 >> (bit % 8));
                }
        mask->setData(bits.data(), UInt(bits.size()));
        return MaskPtr(Ogre::ResourcePtr(mask));
    }

    Ogre::ResourcePtr cButtonResources::getTexture(const String& _name)
    {
        return find(mTextures, _name, "cButtonResources");
    }

    Ogre::ResourcePtr cButtonResources::getMask(const String& _name)
    {
        // Counted before the search, so a lookup that raises the not-found error counts too.
        ++mMaskLookups;
        return find(mMasks, _name, "cButtonResources");
    }

    Ogre::ResourcePtr cButtonResources::getFont(const String& _name)
    {
        return find(mFonts, _name, "cButtonResources");
    }

    void cCallbackJournal::watch(cButtonPrototype* _button, const std::string& _name)
    {
        // Watching the same button again replaces its name.
        names()[_button] = _name;
        _button->setOnClick(onClick);
        _button->setOnPress(onPress);
        _button->setOnRelease(onRelease);
        _button->setOnHover(onHover);
        _button->setOnUnhover(onUnhover);
        if (cCheckButton* check = dynamic_cast<cCheckButton*>(_button))
            check->setOnCheck(onCheck);
    }

    std::vector<std::string>& cCallbackJournal::entries()
    {
        static std::vector<std::string> journal;
        return journal;
    }

    std::vector<std::string> cCallbackJournal::take()
    {
        std::vector<std::string> taken;
        // The swap hands over the entries and leaves the journal empty in one step.
        taken.swap(entries());
        return taken;
    }

    void cCallbackJournal::clear()
    {
        entries().clear();
        // Dropping the names keeps a later button at a reused address from inheriting an old one;
        // buttons that live on must be watched again.
        names().clear();
    }

    cButtonTest::cButtonTest()
    {
        cCallbackJournal::clear();
        cButtonPrototype::resetFrameState();
        for (const char* name : {"normal.png", "hover.png", "pressed.png", "disabled.png"})
            mResources.addTexture(name, makeTexture(100, 50, 128, 64));
        mResources.addTexture("font.png", makeTexture(260, 20, 512, 32));
        mResources.addFont(makeCaptionFont("caption"));
        mRoot = new cView(nullptr);
        mRoot->show();
        mRoot->enable();
        // The pointer rests away from every test button.
        move(1000, 740);
    }

    void cButtonTest::TearDown()
    {
        cUITest::TearDown();
        // This has to follow the base TearDown, which deletes the views: buttons still alive would
        // still have their handlers bound.
        EXPECT_NO_THROW(mRouter.shutdown()) << "a button left a handler bound";
        cCallbackJournal::clear();
    }

    // Overwrites the one shared state, so an event made earlier shows the new position too. The
    // state's button flags are not set here; handlers learn the button from the _id passed with
    // the event.
    const OIS::MouseState& cButtonTest::at(int _x, int _y)
    {
        mState.X.abs = _x;
        mState.Y.abs = _y;
        mState.width = 1024;
        mState.height = 768;
        return mState;
    }

    void cButtonTest::move(int _x, int _y)
    {
        mRouter.mouseMoved(OIS::MouseEvent(nullptr, at(_x, _y)));
    }

    Bool cButtonTest::press(int _x, int _y, OIS::MouseButtonID _id)
    {
        return mRouter.mousePressed(OIS::MouseEvent(nullptr, at(_x, _y)), _id);
    }

    Bool cButtonTest::release(int _x, int _y, OIS::MouseButtonID _id)
    {
        return mRouter.mouseReleased(OIS::MouseEvent(nullptr, at(_x, _y)), _id);
    }

    void cButtonTest::click(int _x, int _y)
    {
        // Drops what the router returns; a test that needs the results calls press and release
        // itself.
        press(_x, _y);
        release(_x, _y);
    }

    void cButtonTest::frame(Float _dt)
    {
        // The base fixture's tick comes before the UI logic, and both get the same _dt.
        tick(_dt);
        mLogic.process(_dt);
    }
}
