/*
 * Counts what happens to a view, builds layout elements and textures in memory, and empties the UI
 * after each test. A probe counts an event before it runs the hook or the base handler, so code
 * reached from there already sees the new count. The teardown frees the scavenger first, then
 * deletes whole view trees from their roots, and only then checks the UI's sets.
 */
#include "tezTestUi.h"

#include "tezTestDiscard.h"
#include "ui/uiScavenger.h"
#include <OgreDataStream.h>

namespace tez::test
{
    void cProbeView::process()
    {
        ++mEvents["process"];
        if (onProcess)
            onProcess(*this);
    }

    void cProbeView::absoluteProcess()
    {
        ++mEvents["absoluteProcess"];
        if (onAbsoluteProcess)
            onAbsoluteProcess(*this);
    }

    void cProbeView::showed()
    {
        ++mEvents["showed"];
        cView::showed();
    }

    void cProbeView::hid()
    {
        ++mEvents["hid"];
        cView::hid();
    }

    void cProbeView::enabled()
    {
        ++mEvents["enabled"];
        cView::enabled();
    }

    void cProbeView::disabled()
    {
        ++mEvents["disabled"];
        cView::disabled();
    }

    void cProbeView::absoluteEnabled()
    {
        ++mEvents["absoluteEnabled"];
        cView::absoluteEnabled();
    }

    void cProbeView::absoluteDisabled()
    {
        ++mEvents["absoluteDisabled"];
        cView::absoluteDisabled();
    }

    cProbeView::~cProbeView()
    {
        // Runs while the probe's own members and its cView base still exist.
        if (onDestroy)
            onDestroy();
    }

    cFakeTexture::cFakeTexture(Ogre::ResourceHandle _handle, Ogre::uint32 _imageWidth, Ogre::uint32 _imageHeight,
                               Ogre::uint32 _textureWidth, Ogre::uint32 _textureHeight)
        : Ogre::Texture(nullptr, "fake" + std::to_string(_handle), _handle, "test")
    {
        mSrcWidth = _imageWidth;
        mSrcHeight = _imageHeight;
        mWidth = _textureWidth;
        mHeight = _textureHeight;
    }

    Ogre::ResourcePtr makeTexture(Ogre::uint32 _imageWidth, Ogre::uint32 _imageHeight,
                                  Ogre::uint32 _textureWidth, Ogre::uint32 _textureHeight)
    {
        // Counted up before use, so the first texture is "fake1001" and no two share a name.
        static Ogre::ResourceHandle handle = 1000;
        return std::make_shared<cFakeTexture>(++handle, _imageWidth, _imageHeight, _textureWidth, _textureHeight);
    }

    std::unique_ptr<cXml> layout(const std::string& _text, const std::string& _document)
    {
        Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream(_document, _text.size()));
        std::static_pointer_cast<Ogre::MemoryDataStream>(stream)->write(_text.data(), _text.size());
        // Writing leaves the position at the end; without the rewind the parser would find nothing
        // to read.
        stream->seek(0);
        std::unique_ptr<cXml> root(new cXml());
        // A text that does not parse fails the test but does not stop it: the root is returned all
        // the same.
        EXPECT_TRUE(root->parse(stream, TIXML_ENCODING_UTF8)) << _text;
        return root;
    }

    void cUITest::TearDown()
    {
        cScavenger::freeAll();
        // The list is read afresh on each pass, since deleting one tree can take several views out
        // of it.
        while (!cUI::getAllViews().empty())
        {
            cView* root = cUI::getAllViews().front();
            while (root->getParent())
                root = root->getParent();
            discardNow(root);
        }
        EXPECT_TRUE(cUI::getProcessSet().empty());
        EXPECT_TRUE(cUI::getAbsoluteSet().empty());
        EXPECT_TRUE(cUI::getTransparenty().empty());
        EXPECT_TRUE(cUI::getDiscardSet().empty());
        EXPECT_TRUE(cUI::getDrawSet().empty());
    }
}
