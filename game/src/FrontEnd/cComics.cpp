/*
 * Plays one comics episode from the layout file. The texts, pictures, meshes and camera keys of
 * all its scenes are built in the constructor, and showComics reveals them. From then on process
 * drives the scene by one clock, mTime: items start when it reaches their time, and the scene ends
 * when it reaches TimeShowing. The buttons start and end nothing themselves; they change the clock
 * or its speed and leave the next frame to act. mNextScene runs ahead of mCurrentScene while a
 * change is pending, and passing the last scene leads to finish.
 */
#include "FrontEnd/cComics.h"

#include "Base/cScreenMetrics.h"
#include "Base/cWidgetKit.h"
#include "Game/cGameProfile.h"
#include "Game/cTutorial.h"
#include "Game/cCafeRegime.h"
#include "Hud/cGameExperience.h"
#include "Hud/cGameMoney.h"
#include "Hud/iGameHud.h"
#include "ui/uiScavenger.h"
#include "ui/views/uiTextAnimButton.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

#include <OgreStringConverter.h>
#include <algorithm>
#include <limits>

using namespace tez;

const char* const cComics::LAYOUT_FILE = "game/Comics/Comics.xml";

namespace
{
    const UInt kNoPicture = std::numeric_limits<UInt>::max();

    String numbered(const char* _name, UInt _number)
    {
        return String(_name) + Ogre::StringConverter::toString(_number);
    }

    // The timeline attributes every item has, whatever its control.
    template <class T>
    Float lastEvent(const cComicsItem<T>& _item)
    {
        return _item.getTimeShow() + _item.getTimeShowing();
    }

    // The timeline of a picture item of either kind.
    struct sPictureTiming
    {
        Float mTimeShow = 0;
        Bool mRunning = false;
    };

    sPictureTiming timingOf(cControl* _picture)
    {
        // Items are kept as cControl, so the real type is found by a cast. The unchecked cast
        // below holds because loadScene puts only these two types in the list.
        if (tComicsMesh* mesh = dynamic_cast<tComicsMesh*>(_picture))
            return {mesh->getTimeShow(), mesh->isRunning()};
        tComicsPicture* flat = static_cast<tComicsPicture*>(_picture);
        return {flat->getTimeShow(), flat->isRunning()};
    }

    // A mesh whose state plays starts its first named animation at once.
    void startMeshAnimation(tComicsMesh& _mesh)
    {
        if (!_mesh.getMesh() || !_mesh.isPlayAnimation() || !_mesh.getEntity())
            return;
        Ogre::StringVectorPtr names = _mesh.getAnimationNames();
        if (!names || names->empty() || names->front().empty())
            return;
        _mesh.playAnimation(names->front(), _mesh.getAnimLoop(), _mesh.getIsAniblend());
    }

    // The HUD's menu button, a root view the comics hides while it plays;
    // null without the application's kit or a HUD.
    cView* hudMenuButton()
    {
        const cWidgetKit* kit = cWidgetKit::getInstance();
        return kit ? kit->get<iHudButtonHost>().getMenuButton() : nullptr;
    }
}

cComics::cComics(const cScreenMetrics& _screen, Int _episode)
    : cBack(nullptr), mScreen(_screen), mEpisode(_episode), mLastPicture(kNoPicture)
{
    try
    {
        // The buttons and the fade have to exist before loadXML, since bindChildren ties layout
        // elements to these objects. The button callbacks are static and find the comics through
        // getInstance.
        mNextButton = new cTextAnimButton(this);
        mNextButton->setOnClick(&cComics::onNextButton);
        mSkipButton = new cTextAnimButton(this);
        mSkipButton->setOnClick(&cComics::onSkipButton);
        mFade = new cFadeEffect(1.0f);
        XmlResourcePtr layout(cXmlManager::getXmlResource(LAYOUT_FILE));
        loadXML(layout->getXml());
    }
    catch (...)
    {
        // The fade is a root of its own: it does not go with the comics.
        if (mFade)
            discard(mFade);
        mFade = nullptr;
        rethrowTraced("cComics::cComics(cView *_parent)");
    }
}

cComics::~cComics()
{
    // finish sets mFade to null after discarding it, so the fade is not discarded twice.
    if (mFade)
        discard(mFade);
}

void cComics::loadXML(iXml* _xml)
{
    try
    {
        cBack::loadXML(_xml);
        bindChildren(_xml, {{"NextButton", mNextButton, OPTIONAL},
                            {"SkipButton", mSkipButton, OPTIONAL},
                            {"Fade", mFade, OPTIONAL}});
        fromString(mFadeIn.mTime, _xml->getAttribute("FadeInTime"));
        fromString(mFadeOutTime, _xml->getAttribute("FadeOutTime"));

        iXml* episode = nullptr;
        // A negative episode is looked up as 0: for -1 the element wanted is "Comics0", while the
        // error text still says -1.
        if (!_xml->getChild(numbered("Comics", UInt(std::max(mEpisode, 0))), episode))
            OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND,
                        "\"" + _xml->getDocumentName() + "\" has no episode " +
                            Ogre::StringConverter::toString(mEpisode),
                        "cComics::loadXML");
        // The child count fixes the number of scenes, so the children must be numbered without a
        // gap. Three children have to be Scene1, Scene2 and Scene3; with Scene1, Scene2 and Scene4
        // the third lookup raises the error.
        mScenes.resize(episode->getChildCount());
        for (UInt k = 1; k <= mScenes.size(); ++k)
        {
            iXml* scene = nullptr;
            if (!episode->getChild(numbered("Scene", k), scene))
                OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND,
                            "\"" + _xml->getDocumentName() + "\" has no " + numbered("Scene", k) +
                                " in episode " + Ogre::StringConverter::toString(mEpisode),
                            "cComics::loadXML");
            loadScene(scene, mScenes[k - 1]);
        }
        loadSideBars(_xml);
    }
    catch (...)
    {
        rethrowTraced("void cComics::loadXML(iXml *xml_doc)");
    }
}

// The variable last gathers the latest end of any item or camera key: a text due at 5 and showing
// for 1 gives 6. It only times the closing camera key; the scene itself ends at its own
// TimeShowing.
void cComics::loadScene(iXml* _scene, sComicsScene& _out)
{
    fromString(_out.mTimeShowing, _scene->getAttribute("TimeShowing"));
    Float last = 0;
    iXml* group = nullptr;
    if (_scene->getChild("MultilineTexts", group))
        for (UInt i = 0; i < group->getChildCount(); ++i)
        {
            iXml* element = nullptr;
            if (!group->getChild(i, element))
                continue;
            tComicsText* text = new tComicsText(this);
            text->loadXML(element);
            _out.mTexts.push_back(text);
            _out.mTextTimes.push_back(text->getTimeShow());
            last = std::max(last, lastEvent(*text));
        }
    if (_scene->getChild("Pictures", group))
        for (UInt i = 0; i < group->getChildCount(); ++i)
        {
            iXml* element = nullptr;
            if (!group->getChild(i, element))
                continue;
            if (element->getAttribute("Mesh").empty())
            {
                tComicsPicture* picture = new tComicsPicture(this);
                picture->loadXML(element);
                _out.mPictures.push_back(picture);
                last = std::max(last, lastEvent(*picture));
            }
            else
            {
                tComicsMesh* mesh = new tComicsMesh(this);
                mesh->loadXML(element);
                _out.mPictures.push_back(mesh);
                last = std::max(last, lastEvent(*mesh));
                startMeshAnimation(*mesh);
            }
        }
    // One key serves the whole loop, so its values pass from element to element. With no element
    // at all it stays at position 0, 0, scale 1 and time 0 and is stored as it is.
    cCameraProperty key;
    if (_scene->getChild("Cameras", group))
        for (UInt i = 0; i < group->getChildCount(); ++i)
        {
            iXml* element = nullptr;
            if (!group->getChild(i, element))
                continue;
            key.loadXML(element);
            _out.mCameras.push_back(key);
            last = std::max(last, key.mTime);
        }
    if (_out.mCameras.empty())
        _out.mCameras.push_back(key);
    // The closing key repeats the last position and scale, so the camera holds still up to the
    // last event. With a final key at 4 and a last event at 6, the view rests from 4 to 6.
    key.mTime = last;
    key.mScale = _out.mCameras.back().mScale;
    key.mPos = _out.mCameras.back().mPos;
    _out.mCameras.push_back(key);
}

void cComics::loadSideBars(iXml* _xml)
{
    // The bars cover what the screen shows beside the layout: nothing in a
    // window of the layout's size, the sides of a wider full screen.
    const cVector2 topLeft = mScreen.topLeftUI();
    const cVector2 bottomRight = mScreen.bottomRightUI(mScreen.getViewportSize());
    const Float layoutWidth = mScreen.getResolution().x;
    const Float height = bottomRight.y - topLeft.y;
    const Float middle = (topLeft.y + bottomRight.y) * 0.5f;
    mLeftBar = new cPicture(this);
    mRightBar = new cPicture(this);
    for (cPicture* bar : {mLeftBar, mRightBar})
    {
        bar->show();
        bar->setColor(Color(0, 0, 0, 1));
    }
    // Pictures are placed by their centre. With a layout 1024 wide and a screen showing -100 to
    // 1124, each bar is 100 wide, centred at -50 and at 1074; a screen no wider than the layout
    // gives bars of width 0.
    const Float leftWidth = std::max(0.0f, -topLeft.x);
    const Float rightWidth = std::max(0.0f, bottomRight.x - layoutWidth);
    mLeftBar->setSize(cVector2(leftWidth, height));
    mLeftBar->setPosition(-leftWidth * 0.5f, middle);
    mRightBar->setSize(cVector2(rightWidth, height));
    mRightBar->setPosition(layoutWidth + rightWidth * 0.5f, middle);
    Float deep = 0;
    fromString(deep, _xml->getAttribute("Deep"));
    mLeftBar->setDeep(deep);
    mRightBar->setVisible(deep != 0);
}

void cComics::showComics()
{
    try
    {
        log::info("Comics episode " + Ogre::StringConverter::toString(mEpisode) + " plays");
        if (mFade)
            mFade->setFade(mFadeIn);
        enable();
        show();
        // The HUD parts are looked up one by one and each may be missing. finish shows the same
        // ones again, so a part hidden here needs its counterpart there.
        if (iGameHud* hud = iGameHud::getInstance())
            hud->getHudView().hide();
        if (cView* menu = hudMenuButton())
            menu->hide();
        if (cGameMoney* money = cGameMoney::getInstance())
            money->hide();
        if (cGameExperience* experience = cGameExperience::getInstance())
            experience->hide();
    }
    catch (...)
    {
        rethrowTraced("void cComics::showComics()");
    }
}

void cComics::placeAndStart(sComicsScene& _scene)
{
    // The last key at or before the time, and the one after it.
    size_t key = 0;
    for (size_t i = 0; i < _scene.mCameras.size(); ++i)
        if (_scene.mCameras[i].mTime <= mTime)
            key = i;
    const cCameraProperty& from = _scene.mCameras[key];
    cVector2 offset = from.mPos;
    Float zoom = from.mScale;
    if (key + 1 < _scene.mCameras.size())
    {
        const cCameraProperty& to = _scene.mCameras[key + 1];
        const Float span = to.mTime - from.mTime;
        // The share of the way to the next key: at time 3, between keys at 2 and 4, it is 0.5, so
        // an x going from 100 to 300 is at 200. Two keys at the same time would divide by zero, so
        // they give 0.
        const Float k = span > 0 ? (mTime - from.mTime) / span : 0.0f;
        offset = cVector2(from.mPos.x + (to.mPos.x - from.mPos.x) * k, from.mPos.y + (to.mPos.y - from.mPos.y) * k);
        zoom = to.mScale;
    }
    for (UInt i = 0; i < _scene.mPictures.size(); ++i)
    {
        cControl* picture = _scene.mPictures[i];
        tComicsMesh* mesh = dynamic_cast<tComicsMesh*>(picture);
        const cVector2 base = mesh ? mesh->getBasePosition() : static_cast<tComicsPicture*>(picture)->getBasePosition();
        // The zoom works from the base position, not the current one, so it does not build up from
        // frame to frame. The point at offset stays put: with offset 100, base 300 and zoom 2, x
        // is 100 + 200 * 2 = 500.
        picture->setPosition(offset.x + (base.x - offset.x) * zoom, offset.y + (base.y - offset.y) * zoom);
        const sPictureTiming timing = timingOf(picture);
        if (timing.mRunning || mTime < timing.mTimeShow)
            continue;
        if (mesh)
            tComicsMesh::startShowing(mesh);
        else
        {
            tComicsPicture::startShowing(static_cast<tComicsPicture*>(picture));
            mLastPicture = i;
        }
    }
    for (tComicsText* text : _scene.mTexts)
        if (!text->isRunning() && mTime >= text->getTimeShow())
            tComicsText::startShowing(text);
}

void cComics::process()
{
    try
    {
        cBack::process();
        iTime* clock = iTime::getInstance();
        const Float dt = clock ? clock->getFrameTime() : 0.0f;
        if (!isActive() || dt == 0 || mScenes.empty())
            return;
        sComicsScene& scene = mScenes[mCurrentScene];
        // While a change waits for the fade, the ended scene does not end
        // again: that would skip the next one.
        if (!mSwitching && mTime >= scene.mTimeShowing)
        {
            nextScene();
            return;
        }
        placeAndStart(scene);
        // A missing fade counts as finished, so the change cannot wait for ever.
        if (mSwitching && (!mFade || mFade->isFinished()))
        {
            mSwitching = false;
            if (mFade)
                mFade->setFade(mSceneFade);
            for (tComicsText* text : scene.mTexts)
            {
                text->hide();
                text->disable();
            }
            for (cControl* picture : scene.mPictures)
            {
                picture->hide();
                picture->disable();
            }
            mCurrentScene = mNextScene;
            // A copy, since entries are popped as the clock passes them while the scene keeps its
            // full list.
            mTextTimes = mScenes[mCurrentScene].mTextTimes;
            log::info("Comics scene " + Ogre::StringConverter::toString(mCurrentScene + 1) + " of episode " +
                      Ogre::StringConverter::toString(mEpisode));
            return;
        }
        mTime += dt * mTimeFactor;
        // Reaching a text ends the hurry that Next began. With a text at 5, the clock at 1 and
        // frames of 0.016 s, the factor 100 adds 1.6 a frame: 2.6, 4.2, 5.8, and there the speed
        // drops back to 1. At most one entry leaves the list per frame.
        if (!mTextTimes.empty() && mTextTimes.front() <= mTime)
        {
            mTextTimes.pop_front();
            mTimeFactor = 1.0f;
        }
    }
    catch (...)
    {
        rethrowTraced("void cComics::process()");
    }
}

void cComics::onNextButton(cView*)
{
    try
    {
        cComics* comics = getInstance();
        if (!comics)
            return;
        // With texts still listed the clock is sped up and not set, so items on the way still
        // start in turn; process restores the normal speed.
        if (!comics->mTextTimes.empty())
            comics->mTimeFactor = FAST_FACTOR;
        else
            comics->nextPicture();
    }
    catch (...)
    {
        rethrowTraced("void cComics::onNextButton(cView *_sender)");
    }
}

void cComics::onSkipButton(cView*)
{
    try
    {
        cComics* comics = getInstance();
        if (!comics || comics->mScenes.empty())
            return;
        log::info("Comics: Skip at " + Ogre::StringConverter::toString(comics->mTime) + " s of scene " +
                  Ogre::StringConverter::toString(comics->mCurrentScene + 1));
        // Only the clock moves to the scene's end. Unless a change is already pending, process
        // then calls nextScene on its next active frame.
        comics->mTime = comics->mScenes[comics->mCurrentScene].mTimeShowing;
    }
    catch (...)
    {
        rethrowTraced("void cComics::onSkipButton(cView *_sender)");
    }
}

void cComics::nextPicture()
{
    try
    {
        if (mScenes.empty())
            return;
        const sComicsScene& scene = mScenes[mCurrentScene];
        // After index 1 the clock goes to the time of picture 2; past the last index it goes to
        // the scene's end instead.
        const UInt next = mLastPicture == kNoPicture ? 0 : mLastPicture + 1;
        if (next < scene.mPictures.size())
            mTime = timingOf(scene.mPictures[next]).mTimeShow;
        else
            mTime = scene.mTimeShowing;
    }
    catch (...)
    {
        rethrowTraced("void cComics::nextPicture()");
    }
}

void cComics::nextScene()
{
    try
    {
        // With three scenes the counter goes to 1, 2 and then 3, which is no valid index, so
        // finish runs instead of a change. mCurrentScene stays on the old scene until process
        // makes the switch.
        ++mNextScene;
        if (mNextScene < mScenes.size())
        {
            mSwitching = true;
            mTime = 0;
        }
        else
            finish();
    }
    catch (...)
    {
        rethrowTraced("void cComics::nextScene()");
    }
}

void cComics::finish()
{
    try
    {
        log::info("Comics episode " + Ogre::StringConverter::toString(mEpisode) + " ends");
        setParent(nullptr);
        // discard queues the object for the scavenger and does not delete it at once, which is why
        // mFade and mEpisode can still be used below.
        discard(this);
        if (mFade)
        {
            mFade->hide();
            mFade->disable();
            discard(mFade);
            mFade = nullptr;
        }
        cGameProfile* cafe = cGameProfile::getInstance();
        // The counter is unsigned, so a negative episode is stored as 0 and does not wrap to a
        // huge number.
        if (cafe)
            cafe->setComicsEpisode(UInt(std::max(mEpisode, 0)));
        iGameHud* hud = iGameHud::getInstance();
        if (hud)
            hud->getHudView().show();
        if (cView* menu = hudMenuButton())
            menu->show();
        if (cGameMoney* money = cGameMoney::getInstance())
            money->show();
        if (cGameExperience* experience = cGameExperience::getInstance())
            experience->show();
        if (hud)
            hud->showInterface();
        if (cafe)
            cafe->enable();
        if (cTutorial* tutorial = cTutorial::getInstance())
            tutorial->enable();
        if (hud && mEpisode == 1)
            hud->setGameRegime(cCafeRegime::REGIME_OPEN, false);
    }
    catch (...)
    {
        rethrowTraced("void cComics::finish()");
    }
}
