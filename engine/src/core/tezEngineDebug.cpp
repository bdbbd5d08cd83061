/*
 * Drives two Ogre overlays with frame statistics and turns debug keys into display, camera, time
 * and screenshot actions. initialize looks up the overlays and registers with the input service;
 * from then on key events change the state, and update writes captions into whichever panel is
 * visible. The current display step is not stored as a number but read back from the overlays'
 * visibility together with mExtraLine. The overlay pointers may be null, so the methods that use
 * them test them first. shutdown undoes initialize and still needs the overlay manager.
 */
#include "tezEngineDebug.h"

#include "core/tezEngine.h"
#include "input/tezInputManager.h"
#include "utils/tezLog.h"
#include "utils/tezTime.h"

#include <OgreCamera.h>
#include <OgreLogManager.h>
#include <OgreOverlay.h>
#include <OgreOverlayElement.h>
#include <OgreOverlayManager.h>
#include <OgreRenderWindow.h>
#include <OgreStringConverter.h>
#include <OgreTextureManager.h>
#include <locale>
#include <sstream>

namespace tez
{
    namespace
    {
        const char* const FULL_OVERLAY = "Core/DebugOverlay";
        const char* const SMALL_OVERLAY = "Core/DebugOverlayMin";
        const char* const SMALL_TEXT = "Core/MinFpsDebugText";

        Ogre::RenderWindow* renderWindow()
        {
            cEngine* engine = cEngine::getInstance();
            return engine ? engine->getRenderWindow() : nullptr;
        }

        Ogre::OverlayElement* findElement(const String& _name)
        {
            // Ogre throws for an unknown element name, so the name is looked up first and a
            // missing element becomes null.
            Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
            return overlays.hasOverlayElement(_name) ? overlays.getOverlayElement(_name) : nullptr;
        }

        Bool isShown(const Ogre::Overlay* _overlay)
        {
            return _overlay && _overlay->isVisible();
        }

        // A line the overlay scripts lack is left out.
        void setCaption(const String& _element, const String& _caption)
        {
            if (Ogre::OverlayElement* element = findElement(_element))
                element->setCaption(_caption);
        }

        template <typename T>
        String toText(T _value)
        {
            return Ogre::StringConverter::toString(_value);
        }
    }

    cEngineDebug::cEngineDebug() = default;

    cEngineDebug::~cEngineDebug() = default;

    void cEngineDebug::initialize()
    {
        Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
        mFullOverlay = overlays.getByName(FULL_OVERLAY);
        mSmallOverlay = overlays.getByName(SMALL_OVERLAY);
        iInputManager::getInstance()->registerKeyListener(this);
        iInputManager::getInstance()->registerMouseListener(this);
        // The colours have to be in place before applyTextColour, which indexes the list with
        // mColourIndex without a check.
        mTextColours = {Color(0, 0, 1, 1), Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(1, 1, 0, 1),
                        Color(1, 0, 1, 1), Color(0, 1, 1, 1), Color(1, 1, 1, 1), Color(0, 0, 0, 1)};
        mColourIndex = 0;
        applyTextColour();
    }

    void cEngineDebug::shutdown()
    {
        Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
        // Loops over the addresses of the two members so that each pointer can be set to null once
        // its overlay is destroyed; update and setOverlayVisible then do nothing for it.
        for (Ogre::Overlay** overlay : {&mFullOverlay, &mSmallOverlay})
            if (*overlay)
            {
                overlays.destroy(*overlay);
                *overlay = nullptr;
            }
        // The input service may be gone by now. The listener tests let a second call, or one
        // without initialize, pass without unregistering what is not registered.
        iInputManager* input = iInputManager::getInstance();
        if (input && input->hasKeyListener(this))
            input->unregisterKeyListener(this);
        if (input && input->hasMouseListener(this))
            input->unregisterMouseListener(this);
    }

    void cEngineDebug::update()
    {
        // The panel methods dereference renderWindow() without a check of their own and rely on
        // this one.
        if (!renderWindow())
            return;
        if (isShown(mFullOverlay))
            updateFullPanel();
        if (isShown(mSmallOverlay))
            updateSmallPanel();
    }

    void cEngineDebug::setOverlayVisible(Bool _show, Bool _small)
    {
        Ogre::Overlay* overlay = _small ? mSmallOverlay : mFullOverlay;
        if (!overlay)
            return;
        if (_show)
            overlay->show();
        else
            overlay->hide();
    }

    bool cEngineDebug::keyPressed(const OIS::KeyEvent& _event)
    {
        // A key event's device is the keyboard that sent it, which makes the downcast valid.
        // Without a device both Alt tests are false, and the plain keys still work.
        const OIS::Keyboard* keyboard = static_cast<const OIS::Keyboard*>(_event.device);
        const Bool leftAlt = keyboard && keyboard->isKeyDown(OIS::KC_LMENU);
        const Bool alt = leftAlt || (keyboard && keyboard->isKeyDown(OIS::KC_RMENU));
        // The polygon mode answers to the left Alt alone, whereas F2, comma and period accept
        // either Alt key.
        if (_event.key == OIS::KC_T && leftAlt)
            cyclePolygonMode();
        if (_event.key == OIS::KC_F2)
        {
            if (alt)
                nextTextColour();
            else
                stepDisplayCycle();
        }
        if (_event.key == OIS::KC_F3)
            writeScreenshot();
        if (alt && _event.key == OIS::KC_COMMA)
            slowDown();
        if (alt && _event.key == OIS::KC_PERIOD)
            speedUp();
        return true;
    }

    bool cEngineDebug::keyReleased(const OIS::KeyEvent&)
    {
        return true;
    }

    bool cEngineDebug::mouseMoved(const OIS::MouseEvent&)
    {
        return true;
    }

    bool cEngineDebug::mousePressed(const OIS::MouseEvent&, OIS::MouseButtonID)
    {
        return true;
    }

    bool cEngineDebug::mouseReleased(const OIS::MouseEvent&, OIS::MouseButtonID)
    {
        return true;
    }

    void cEngineDebug::stepDisplayCycle()
    {
        if (!mSmallOverlay || !mFullOverlay)
            return;
        // The small panel is tested first. From nothing visible, four presses run: small shown,
        // mExtraLine set, small replaced by full, full hidden. If setOverlayVisible has shown both
        // panels, two presses from mExtraLine false leave just the full one.
        if (mSmallOverlay->isVisible() && !mExtraLine)
            mExtraLine = true;
        else if (mSmallOverlay->isVisible())
        {
            mExtraLine = false;
            mSmallOverlay->hide();
            mFullOverlay->show();
        }
        else if (mFullOverlay->isVisible())
            mFullOverlay->hide();
        else
        {
            mSmallOverlay->show();
            // Matters when setOverlayVisible hid the small panel while the separator was on: the
            // cycle then starts again without it.
            mExtraLine = false;
        }
    }

    void cEngineDebug::nextTextColour()
    {
        if (mTextColours.empty())
            return;
        // Wraps at the end of the list: with eight colours, 7 becomes (7 + 1) % 8 = 0. The empty
        // test above keeps the modulo from dividing by zero.
        mColourIndex = (mColourIndex + 1) % UInt(mTextColours.size());
        if (mSmallOverlay)
            applyTextColour();
    }

    void cEngineDebug::applyTextColour()
    {
        if (Ogre::OverlayElement* text = findElement(SMALL_TEXT))
            text->setColour(mTextColours[mColourIndex]);
    }

    void cEngineDebug::cyclePolygonMode()
    {
        cEngine* engine = cEngine::getInstance();
        Ogre::Camera* camera = engine ? engine->getCamera() : nullptr;
        if (!camera)
            return;
        switch (camera->getPolygonMode())
        {
        case Ogre::PM_SOLID:
            camera->setPolygonMode(Ogre::PM_WIREFRAME);
            break;
        case Ogre::PM_WIREFRAME:
            camera->setPolygonMode(Ogre::PM_POINTS);
            break;
        default:
            camera->setPolygonMode(Ogre::PM_SOLID);
            break;
        }
    }

    void cEngineDebug::writeScreenshot()
    {
        Ogre::RenderWindow* window = renderWindow();
        if (!window)
            return;
        // An Ogre exception from the write ends here in the log, so a failed screenshot does not
        // escape from the key handler.
        try
        {
            window->writeContentsToTimestampedFile("screen", ".png");
        }
        catch (const Ogre::Exception& error)
        {
            log::error("Can't write a screenshot: " +
                error.getDescription());
        }
    }

    void cEngineDebug::slowDown()
    {
        iTime* time = iTime::getInstance();
        // Steps down from 2 to 1 and from 1 to 0.5, where repeated calls stay. A speed in between,
        // such as 1.5, goes to 1.
        time->setTimeSpeed(time->getTimeSpeed() > 1 ? 1.0f : 0.5f);
    }

    void cEngineDebug::speedUp()
    {
        iTime* time = iTime::getInstance();
        // The mirror of slowDown: 0.5 gives 1, and 1 or more gives 2, where repeated calls stay.
        time->setTimeSpeed(time->getTimeSpeed() < 1 ? 1.0f : 2.0f);
    }

    void cEngineDebug::updateFullPanel()
    {
        const Ogre::RenderTarget::FrameStats& stats = renderWindow()->getStatistics();
        setCaption("Core/AverageFps", "Average FPS: " + toText(stats.avgFPS));
        setCaption("Core/CurrFps", "Current FPS: " + toText(stats.lastFPS));
        setCaption("Core/BestFps", "Best FPS: " + toText(stats.bestFPS) + " " + toText(stats.bestFrameTime) + " ms");
        setCaption("Core/WorstFps",
                   "Worst FPS: " + toText(stats.worstFPS) + " " + toText(stats.worstFrameTime) + " ms");
        setCaption("Core/NumTris", "Triangle Count: " + toText(stats.triangleCount));
        setCaption("Core/NumBatches", "Batch Count: " + toText(stats.batchCount));
    }

    void cEngineDebug::updateSmallPanel()
    {
        Ogre::OverlayElement* text = findElement(SMALL_TEXT);
        if (!text)
            return;
        const Ogre::RenderTarget::FrameStats& stats = renderWindow()->getStatistics();
        std::ostringstream caption;
        // The classic locale keeps the numbers free of digit grouping and with a decimal point,
        // whatever global locale the program has set.
        caption.imbue(std::locale::classic());
        // The shift by 20 bits turns bytes into whole mebibytes, rounded down: 52428800 >> 20 is
        // 50, and less than 1048576 shows as 0.
        caption << "Speed: " << iTime::getInstance()->getTimeSpeed() << "x\nFPS: " << stats.avgFPS
                << "\nBatch: " << stats.batchCount
                << "\nTexMem: " << (Ogre::TextureManager::getSingleton().getMemoryUsage() >> 20);
        if (mExtraLine)
            caption << "\n-------\n";
        text->setCaption(caption.str());
    }
}
