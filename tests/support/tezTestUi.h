// Shared pieces of the view and control tests: a fixture that owns the frame
// clock and a captured log and deletes every view a test leaves behind, a
// view that records its events, layout elements parsed from text and views
// loaded from them, and a texture of chosen sizes that needs no render system.
#pragma once

#include "tezTestLog.h"
#include "ui/uiUI.h"
#include "utils/tezTime.h"
#include "utils/tezXml.h"
#include <OgreTexture.h>
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace tez::test
{
    // A view whose events are counted; each event runs the default too.
    class cProbeView : public cView
    {
    public:
        using cView::cView;

        int count(const std::string& _event) const
        {
            std::map<std::string, int>::const_iterator it = mEvents.find(_event);
            return it == mEvents.end() ? 0 : it->second;
        }
        void clearEvents() { mEvents.clear(); }

        void process() override;
        void absoluteProcess() override;
        void showed() override;
        void hid() override;
        void enabled() override;
        void disabled() override;
        void absoluteEnabled() override;
        void absoluteDisabled() override;

        // Run inside process, after it has been counted.
        std::function<void(cProbeView&)> onProcess;
        std::function<void(cProbeView&)> onAbsoluteProcess;
        // Run by the destructor.
        std::function<void()> onDestroy;

    protected:
        ~cProbeView() override;

    private:
        std::map<std::string, int> mEvents;
    };

    // A texture that only knows its sizes: the image as loaded (source) and
    // the texture it was put into.
    class cFakeTexture : public Ogre::Texture
    {
    public:
        cFakeTexture(Ogre::ResourceHandle _handle, Ogre::uint32 _imageWidth, Ogre::uint32 _imageHeight,
                     Ogre::uint32 _textureWidth, Ogre::uint32 _textureHeight);

    protected:
        void createInternalResourcesImpl() override {}
        void freeInternalResourcesImpl() override {}
    };

    Ogre::ResourcePtr makeTexture(Ogre::uint32 _imageWidth, Ogre::uint32 _imageHeight,
                                  Ogre::uint32 _textureWidth, Ogre::uint32 _textureHeight);

    // The root element of an XML text, read as the document _document.
    std::unique_ptr<cXml> layout(const std::string& _text, const std::string& _document = "layout.xml");

    // A view of class T under _parent, loaded from one layout element written as text.
    template <typename T>
    T* loadView(cView* _parent, const std::string& _xml)
    {
        const std::unique_ptr<cXml> element = layout(_xml);
        T* view = new T(_parent);
        view->loadXML(element.get());
        return view;
    }

    class cUITest : public ::testing::Test
    {
    protected:
        // Deletes every view left, then checks that no view set holds anything.
        void TearDown() override;

        // One frame of the given length on the frame clock.
        void tick(Float _dt) { mClock.update(_dt); }

        cCapturedLog mLog;
        cTime mClock;
    };
}
