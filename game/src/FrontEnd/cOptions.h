// The options panel: the sound and the music volume, each a slider mirrored
// by a bar (values in percent: a value v sets the volume v / 100 at once),
// and a check box that switches between a window and full screen. Closing
// it (OK, the exit button, Enter or Escape) stores both values in the
// current profile as whole percents ("SoundVolume", "MusicVolume") with
// "SaveSettings" set, then calls the owner's close callback; the profile
// file is written when the game next saves the profile.
//
// A window that would not fit the desktop is refused: the box stays
// checked and a system message ("common/systemmessage.xml") stands in for
// the panel until its OK brings the panel back.
//
// A root view made once by the main-menu module and kept across modules.
// Layout "common/options.xml": the panel's attributes and the children
// "OkButton", "SoundVolume", "MusicVolume" (sliders), "SoundFloat",
// "MusicFloat" (bars), "Exit" and "FullScreen", each optional.
#pragma once

#include "Base/cGamePanel.h"
#include "utils/tezSingleton.h"

#include <OISKeyboard.h>

namespace tez
{
    class cAnimButton;
    class cCheckButton;
    class cProgressFloat;
    class cScrollBox;
    class cTextAnimButton;
}

class cOptions : public cGamePanel, public tez::cSingleton<cOptions>
{
public:
    // A callback taking the panel.
    typedef void (*fOnClose)(cOptions* _panel);

    static const char* const LAYOUT;
    static const char* const SYSTEM_MESSAGE;
    // The profile values the panel writes and reads.
    static const char* const SAVE_SETTINGS_KEY;
    static const char* const SOUND_VOLUME_KEY;
    static const char* const MUSIC_VOLUME_KEY;

    // A hidden root panel with its controls, LAYOUT read; the settings
    // "sound"/"sound_volume" and "sound"/"music_volume" go into the bars and
    // the sound service; the callbacks are set and the sliders placed at
    // their bars' values. A second panel raises "Object already exist.".
    explicit cOptions(cWidgetKit& _kit);

    // The panel's attributes, then every control from its element.
    void loadXML(tez::iXml* _xml) override;
    // The picture's process; then both sliders follow their bars.
    void process() override;
    // The panel's event; the key handler bound; the profile's stored volumes
    // into the bars and the sound service; the box shows the screen mode
    // (without its callback).
    void enabled() override;
    // The panel's event; the key handler unbound.
    void disabled() override;
    // The panel's show, enabled at once.
    void showAnimated(tez::Bool _enableAfter) override;

    // Called with the panel when it closes; null: none.
    void setOnClose(fOnClose _callback) { mOnClose = _callback; }

    // OK and the exit button: hides animated, stores the volumes, calls the
    // close callback.
    static void onClose(tez::cView* _sender);
    // Enter or Escape: onClose; every key is consumed.
    static tez::Bool onKeyPress(tez::cView* _owner, const OIS::KeyEvent& _event);
    // The sliders: volume v / 100 and the bar at v.
    static void onSoundVolume(tez::cView* _sender, tez::Float _value);
    static void onMusicVolume(tez::cView* _sender, tez::Float _value);
    // The box: full screen when checked; a window when unchecked and it
    // fits the desktop, else the system message.
    static void onFullScreen(tez::cView* _sender, tez::Bool _checked);
    // The system message's OK: the message goes, the panel comes back.
    static void onSystemMessageOk(tez::cView* _message);

    tez::cTextAnimButton* getOkButton() const { return mOkButton; }
    tez::cAnimButton* getExitButton() const { return mExitButton; }
    tez::cScrollBox* getSoundSlider() const { return mSoundSlider; }
    tez::cScrollBox* getMusicSlider() const { return mMusicSlider; }
    tez::cProgressFloat* getSoundBar() const { return mSoundBar; }
    tez::cProgressFloat* getMusicBar() const { return mMusicBar; }
    tez::cCheckButton* getFullScreenBox() const { return mFullScreen; }

protected:
    ~cOptions() override;

private:
    // The bar at _percent and the volume at _percent / 100.
    static void setSoundPercent(tez::cProgressFloat& _bar, tez::Float _percent);
    static void setMusicPercent(tez::cProgressFloat& _bar, tez::Float _percent);
    void placeSliders();

    tez::cTextAnimButton* mOkButton;
    tez::cAnimButton* mExitButton;
    tez::cScrollBox* mSoundSlider;
    tez::cScrollBox* mMusicSlider;
    tez::cProgressFloat* mSoundBar;
    tez::cProgressFloat* mMusicBar;
    tez::cCheckButton* mFullScreen;
    fOnClose mOnClose = nullptr;
};
