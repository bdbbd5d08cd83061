/*
 * Keeps the two volumes in the bars, which everything else follows. A moved slider calls its
 * static callback, which sets the bar and the sound service; process() then places the sliders by
 * the bars, and onClose stores the bars' values in the profile, from where enabled() reads them
 * back. The static callbacks reach the panel through getInstance(), since their sender may be a
 * button, a slider or the system message.
 */
#include "cOptions.h"

#include "Base/cGlobalShadow.h"
#include "FrontEnd/cNewProfileCallback.h"
#include "FrontEnd/cYesNoPanel.h"
#include "Hud/uiInputBinding.h"
#include "core/tezEngine.h"
#include "core/tezProfile.h"
#include "sound/tezSoundManager.h"
#include "ui/uiScavenger.h"
#include "ui/views/uiAnimButton.h"
#include "ui/views/uiCheckButton.h"
#include "ui/views/uiProgressFloat.h"
#include "ui/views/uiScrollBox.h"
#include "ui/views/uiTextAnimButton.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"

using namespace tez;

const char* const cOptions::LAYOUT = "common/options.xml";
const char* const cOptions::SYSTEM_MESSAGE = "common/systemmessage.xml";
const char* const cOptions::SAVE_SETTINGS_KEY = "SaveSettings";
const char* const cOptions::SOUND_VOLUME_KEY = "SoundVolume";
const char* const cOptions::MUSIC_VOLUME_KEY = "MusicVolume";

// The controls exist before the layout is read, because loadXML hands their pointers to
// bindChildren. A control whose element is absent is still a valid object, so the other methods
// use them without null tests.
cOptions::cOptions(cWidgetKit& _kit)
    : cGamePanel(nullptr, _kit),
      mOkButton(new cTextAnimButton(this)),
      mExitButton(new cAnimButton(this)),
      mSoundSlider(new cScrollBox(this)),
      mMusicSlider(new cScrollBox(this)),
      mSoundBar(new cProgressFloat(this)),
      mMusicBar(new cProgressFloat(this)),
      mFullScreen(new cCheckButton(this))
{
    try
    {
        loadLayout(LAYOUT);
        // The settings go in after the layout, so they replace any value the layout gave the bars.
        // The profile's own volumes take over when the panel is enabled.
        setSoundPercent(*mSoundBar, Float(settingsVolumePercent("sound_volume")));
        setMusicPercent(*mMusicBar, Float(settingsVolumePercent("music_volume")));
        mOkButton->setOnClick(&cOptions::onClose);
        mExitButton->setOnClick(&cOptions::onClose);
        mSoundSlider->setOnValueChanged(&cOptions::onSoundVolume);
        mMusicSlider->setOnValueChanged(&cOptions::onMusicVolume);
        mFullScreen->setOnCheck(&cOptions::onFullScreen);
        // Last, because the sliders copy the bars' values, which have just been set.
        placeSliders();
    }
    catch (...)
    {
        rethrowTraced("cOptions::cOptions()");
    }
}

cOptions::~cOptions()
{
    // The binding holds this panel as owner, so it must not outlive it, even when the panel goes
    // while still enabled.
    uiInputBinding::setKeyPress(this, &cOptions::onKeyPress, false);
}

void cOptions::loadXML(iXml* _xml)
{
    try
    {
        cGamePanel::loadXML(_xml);
        bindChildren(_xml, {{"OkButton", mOkButton, OPTIONAL},
                            {"SoundVolume", mSoundSlider, OPTIONAL},
                            {"MusicVolume", mMusicSlider, OPTIONAL},
                            {"SoundFloat", mSoundBar, OPTIONAL},
                            {"MusicFloat", mMusicBar, OPTIONAL},
                            {"Exit", mExitButton, OPTIONAL},
                            {"FullScreen", mFullScreen, OPTIONAL}});
    }
    catch (...)
    {
        rethrowTraced("void cOptions::loadXML(iXml* _xml)");
    }
}

void cOptions::placeSliders()
{
    // Values pass from bar to slider here, not back; to move a slider from code, set its bar, or
    // the next process() overrides the change.
    mMusicSlider->setValue(mMusicBar->getCurrentValue());
    mSoundSlider->setValue(mSoundBar->getCurrentValue());
    mMusicSlider->placeSlider();
    mSoundSlider->placeSlider();
}

void cOptions::process()
{
    try
    {
        cPicture::process();
        // Placed every frame, so a bar changed by a callback or by enabled() carries its slider
        // along without a further call.
        placeSliders();
    }
    catch (...)
    {
        rethrowTraced("void cOptions::process()");
    }
}

void cOptions::enabled()
{
    try
    {
        cGamePanel::enabled();
        log::info("Options: open");
        uiInputBinding::setKeyPress(this, &cOptions::onKeyPress, true);
        // Without a profile the bars keep what they last showed. With a stored value of 30, the
        // bar goes to 30 and the sound service to 0.3.
        if (cProfile* profile = cProfile::getInstance())
        {
            setSoundPercent(*mSoundBar, Float(profile->getUInt(SOUND_VOLUME_KEY)));
            setMusicPercent(*mMusicBar, Float(profile->getUInt(MUSIC_VOLUME_KEY)));
        }
        // Read from the engine each time, so the box is right even if the screen mode changed
        // while the panel was closed.
        if (cEngine* engine = cEngine::getInstance())
            mFullScreen->setChecked(engine->isFullScreen());
    }
    catch (...)
    {
        rethrowTraced("void cOptions::enabled()");
    }
}

void cOptions::disabled()
{
    cGamePanel::disabled();
    uiInputBinding::setKeyPress(this, &cOptions::onKeyPress, false);
}

void cOptions::showAnimated(Bool _enableAfter)
{
    try
    {
        cGamePanel::showAnimated(_enableAfter);
        // Does not wait for the animation, whatever _enableAfter says, so the keys and the fresh
        // values are in place from the start.
        enable();
    }
    catch (...)
    {
        rethrowTraced("void cOptions::showAnimated(Bool _enableAfter)");
    }
}

void cOptions::setSoundPercent(cProgressFloat& _bar, Float _percent)
{
    _bar.setCurrentValue(_percent);
    _bar.progressChanged();
    // The bar is set even without a sound service, so the chosen value can still be stored on
    // closing.
    if (iSoundManager* sound = iSoundManager::getInstance())
        sound->setSoundVolume(_percent / 100.0f);
}

void cOptions::setMusicPercent(cProgressFloat& _bar, Float _percent)
{
    _bar.setCurrentValue(_percent);
    _bar.progressChanged();
    if (iSoundManager* sound = iSoundManager::getInstance())
        sound->setMusicVolume(_percent / 100.0f);
}

void cOptions::onClose(cView*)
{
    try
    {
        cOptions* panel = getInstance();
        if (!panel)
            return;
        panel->hideAnimated();
        if (cProfile* profile = cProfile::getInstance())
        {
            profile->setBool(SAVE_SETTINGS_KEY, true);
            // The cast drops the fraction: a bar at 72.9 plays at 0.729 but is stored as 72, and
            // the next enabled() sets it to 72.
            profile->setUInt(SOUND_VOLUME_KEY, UInt(panel->mSoundBar->getCurrentValue()));
            profile->setUInt(MUSIC_VOLUME_KEY, UInt(panel->mMusicBar->getCurrentValue()));
        }
        log::info("Options: sound " + std::to_string(UInt(panel->mSoundBar->getCurrentValue())) + ", music " +
                  std::to_string(UInt(panel->mMusicBar->getCurrentValue())));
        // Called last, so the callback finds the new values in the profile; nothing touches the
        // panel after it, which leaves the callback free to act on it.
        if (panel->mOnClose)
            panel->mOnClose(panel);
    }
    catch (...)
    {
        rethrowTraced("void cOptions::onClose(cView* _sender)");
    }
}

Bool cOptions::onKeyPress(cView* _owner, const OIS::KeyEvent& _event)
{
    if (_event.key == OIS::KC_RETURN || _event.key == OIS::KC_ESCAPE)
        onClose(_owner);
    return true;
}

void cOptions::onSoundVolume(cView*, Float _value)
{
    // The slider's value is written to the bar, since process() would otherwise pull the slider
    // back to the old one.
    if (cOptions* panel = getInstance())
        setSoundPercent(*panel->mSoundBar, _value);
}

void cOptions::onMusicVolume(cView*, Float _value)
{
    if (cOptions* panel = getInstance())
        setMusicPercent(*panel->mMusicBar, _value);
}

void cOptions::onFullScreen(cView*, Bool _checked)
{
    try
    {
        cOptions* panel = getInstance();
        cEngine* engine = cEngine::getInstance();
        if (!panel || !engine)
            return;
        // The desktop is asked only when the box was unchecked; going to full screen needs no such
        // test.
        if (_checked || engine->windowFitsDesktop())
        {
            engine->setFullScreen(_checked);
            log::info(String("Options: ") + (_checked ? "full screen" : "in a window"));
            return;
        }
        log::info("Options: a window would not fit the screen; full screen stays");
        // The click has already cleared the box, so it is checked again; setChecked does not call
        // onFullScreen, so this does not recurse.
        panel->mFullScreen->setChecked(true);
        // Disabled as well as hidden, so that disabled() unbinds the keys and Enter or Escape does
        // not close the panel behind the message.
        panel->disable();
        panel->hide();
        cYesNoPanel* message = new cYesNoPanel(panel->kit(), SYSTEM_MESSAGE);
        message->setOnYes(&cOptions::onSystemMessageOk);
        message->show();
        message->enable();
        // The shadow moves to the message's depth, cut to a whole number: 12.5 would give 12.
        if (cGlobalShadow* shadow = cGlobalShadow::getInstance())
            shadow->show(Float(Int(message->getDeep())));
    }
    catch (...)
    {
        rethrowTraced("void cOptions::onFullScreen(cView* _sender, Bool _checked)");
    }
}

void cOptions::onSystemMessageOk(cView* _message)
{
    try
    {
        // Discarded before the panel is looked up, so the message goes even when there is no panel
        // to bring back.
        discard(_message);
        cOptions* panel = getInstance();
        if (!panel)
            return;
        panel->show();
        panel->enable();
        // The shadow was left at the message's depth and has to return to the panel's.
        if (cGlobalShadow* shadow = cGlobalShadow::getInstance())
            shadow->show(Float(Int(panel->getDeep())));
    }
    catch (...)
    {
        rethrowTraced("void cOptions::onSystemMessageOk(cView* _message)");
    }
}
