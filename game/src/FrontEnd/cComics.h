// The story cut-scenes of the café. One episode of "game/Comics/Comics.xml"
// ("Comics1", "Comics2", ...) is a row of scenes ("Scene1".."SceneN"); each
// scene runs on its own clock for its "TimeShowing" seconds, in which texts,
// pictures and animated meshes fade in and out at their times while a camera
// pans and zooms over the pictures by its keys. A black fade picture fades
// the comics in; the Next button speeds the clock up to the next text or
// jumps to the next picture, the Skip button ends the scene. After the last
// scene the comics deletes itself, the HUD and the café come back and, after
// the first episode, the café opens.
//
// Layout: the background panel's attributes and groups; "NextButton",
// "SkipButton" (text buttons) and "Fade" (a picture), each optional;
// "FadeInTime" (seconds, 0.33), "FadeOutTime" (0.15), "Deep" (the side bars'
// depth; the right bar shows only when it is not 0); the episodes. A scene
// holds "MultilineTexts" (paragraphs), "Pictures" (a picture, or with "Mesh"
// a 3D control) and "Cameras" (keys "pos", "time", "scale"); every text and
// picture has the timeline attributes of cComicsItem.
#pragma once

#include "FrontEnd/cCameraProperty.h"
#include "FrontEnd/cComicsItem.h"
#include "FrontEnd/cFadeEffect.h"
#include "ui/views/uiBack.h"
#include "ui/views/uiControl3d.h"
#include "ui/views/uiMultilineText.h"
#include "utils/tezSingleton.h"

#include <list>
#include <vector>

namespace tez
{
    class cTextAnimButton;
}

class cScreenMetrics;

typedef cComicsItem<tez::cMultilineText> tComicsText;
typedef cComicsItem<cComicsPicture<tez::cControl>> tComicsPicture;
typedef cComicsItem<cComicsPicture<tez::cControl3d>> tComicsMesh;

// One scene of an episode; its items are children of the comics.
struct sComicsScene
{
    std::vector<tComicsText*> mTexts;
    // 2D pictures and meshes, in file order.
    std::vector<tez::cControl*> mPictures;
    // The file's keys (or one at time 0), then a closing key at the scene's
    // last event.
    std::vector<cCameraProperty> mCameras;
    // The texts' TimeShow, in file order.
    std::list<tez::Float> mTextTimes;
    tez::Float mTimeShowing = 0;
};

class cComics : public tez::cBack, public tez::cSingleton<cComics>
{
public:
    static const char* const LAYOUT_FILE;
    // How much faster the clock runs while Next hurries to the next text.
    static constexpr tez::Float FAST_FACTOR = 100.0f;

    // Episode _episode of "game/Comics/Comics.xml", loaded, hidden, under an
    // opaque fade; its side bars cover what _screen (which outlives it) shows
    // beside the layout. A second comics raises "Object already exist.".
    cComics(const cScreenMetrics& _screen, tez::Int _episode);

    // See the layout above; then the two black side bars over what a wider
    // screen shows beside the layout.
    void loadXML(tez::iXml* _xml) override;
    // Starts playing: the fade clears, the comics shows, the HUD, the money
    // and experience counters and the game-menu button hide.
    void showComics();
    // One frame of the timeline, while the comics is active and time passes:
    // the scene ends at its TimeShowing; the camera places the pictures;
    // items start at their TimeShow; a pending scene change happens once the
    // fade is idle (that frame the clock stands); otherwise the clock runs.
    void process() override;
    tez::Bool hasProcessWork() const override { return true; }

    // The buttons: Next hurries to the next text or jumps to the next
    // picture, Skip ends the scene.
    static void onNextButton(tez::cView* _sender);
    static void onSkipButton(tez::cView* _sender);

    // The clock jumps to the next picture's TimeShow after the last one that
    // started (to the first before any started), or to the scene's end.
    void nextPicture();
    // The next scene is due (the change waits for the fade), or, after the
    // last, the comics finishes.
    void nextScene();
    // The comics and its fade go; the café's comics counter becomes the
    // episode; the HUD, its counters and menu button, the café and the
    // tutorial come back; after episode 1 the café opens (regime 0).
    void finish();

    tez::Int getEpisode() const { return mEpisode; }
    const std::vector<sComicsScene>& getScenes() const { return mScenes; }
    tez::UInt getCurrentScene() const { return mCurrentScene; }
    tez::Float getTime() const { return mTime; }
    tez::Float getTimeFactor() const { return mTimeFactor; }
    tez::Bool isSwitching() const { return mSwitching; }
    cFadeEffect* getFade() const { return mFade; }
    tez::cTextAnimButton* getNextButton() const { return mNextButton; }
    tez::cTextAnimButton* getSkipButton() const { return mSkipButton; }
    tez::cPicture* getLeftBar() const { return mLeftBar; }
    tez::cPicture* getRightBar() const { return mRightBar; }
    tez::Float getFadeOutTime() const { return mFadeOutTime; }

protected:
    // Discards a fade that is still there.
    ~cComics() override;

private:
    // The scene k (from 1) of the episode element.
    void loadScene(tez::iXml* _scene, sComicsScene& _out);
    void loadSideBars(tez::iXml* _xml);
    // Step 2 and 3 of a frame: the camera over the pictures, the items due.
    void placeAndStart(sComicsScene& _scene);

    const cScreenMetrics& mScreen;
    std::vector<sComicsScene> mScenes;
    std::list<tez::Float> mTextTimes;
    tez::cTextAnimButton* mNextButton = nullptr;
    tez::cTextAnimButton* mSkipButton = nullptr;
    // A root of its own; null once finish has discarded it.
    cFadeEffect* mFade = nullptr;
    sFadeInfo mFadeIn{0.0f, 0.33f, nullptr};
    sFadeInfo mSceneFade{0.0f, 0.15f, nullptr};
    tez::Float mFadeOutTime = 0.15f;
    tez::Float mTime = 0;
    tez::UInt mCurrentScene = 0;
    tez::UInt mNextScene = 0;
    tez::Int mEpisode;
    tez::Bool mSwitching = false;
    // The index of the last 2D picture that started; kNone before any.
    tez::UInt mLastPicture;
    tez::Float mTimeFactor = 1.0f;
    tez::cPicture* mLeftBar = nullptr;
    tez::cPicture* mRightBar = nullptr;
};
