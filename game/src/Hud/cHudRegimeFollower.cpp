/*
 * Applies a café regime to the HUD when the café reports a change. A regime asked for through
 * setGameRegime goes to the café profile, and its effects are applied in onRegimeChanged: first
 * the grid and the upgrade buttons, then the steps of the particular regime. The day end is left
 * from here by a per-frame check that moves on to closed once the café is empty. Opening brings
 * back the visitors, window buttons and hand that the moving of devices took away.
 */
#include "Hud/cHudRegimeFollower.h"

#include "Base/cGlobalShadow.h"
#include "Base/iPanelHost.h"
#include "Data/cGameDb.h"
#include "Game/cCafeRegime.h"
#include "Game/cGameProfile.h"
#include "Game/scene/cOpenClosedPlate.h"
#include "Game/scene/cUpgradeButtons.h"
#include "Game/ui/cGameHand.h"
#include "Game/ui/cGrid.h"
#include "Hud/cHudButtonHost.h"
#include "Hud/cHudDeviceMover.h"
#include "Hud/cPausePanel.h"
#include "Hud/iHudView.h"
#include "sound/tezSoundManager.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"

#include <string>

const char* const cHudRegimeFollower::SOUND_DAY_END = "day_end";

cHudRegimeFollower::cHudRegimeFollower(iHudView& _hud, iPanelHost& _panels, cHudButtonHost& _buttons,
                                       cHudDeviceMover& _mover)
    : mHud(_hud), mPanels(_panels), mButtons(_buttons), mMover(_mover)
{
}

cHudRegimeFollower::~cHudRegimeFollower()
{
    // The sound is stopped explicitly before the pointer is dropped, as it is created looping and
    // would not end by itself.
    if (mDayEndSound)
        mDayEndSound->stop();
    mDayEndSound.reset();
}

tez::Int cHudRegimeFollower::getGameRegime() const
{
    const cGameProfile* cafe = cGameProfile::getInstance();
    return cafe ? cafe->getRegime().get() : tez::Int(cCafeRegime::REGIME_INITIAL);
}

void cHudRegimeFollower::setGameRegime(tez::Int _regime, tez::Bool _restoring)
{
    if (cGameProfile* cafe = cGameProfile::getInstance())
        cafe->getRegime().set(_regime, _restoring);
    else
        tez::log::warning("Game regime " + std::to_string(_regime) + " is not set: there is no café");
}

void cHudRegimeFollower::followDayEnd()
{
    // Once the regime is closed, the next frame's check returns here, so the café is not saved
    // again on each frame.
    if (getGameRegime() != cCafeRegime::REGIME_DAY_END)
        return;
    cGameProfile* cafe = cGameProfile::getInstance();
    if (cafe && cafe->isCafeEmpty())
    {
        setGameRegime(cCafeRegime::REGIME_CLOSED, false);
        // The save follows the regime change, so that it is taken with the day already closed.
        cafe->save();
    }
}

void cHudRegimeFollower::createDayEndSound(const tez::String& _name)
{
    tez::iSoundManager* sound = tez::iSoundManager::getInstance();
    // An empty name or a missing sound manager leaves mDayEndSound as it was.
    if (_name.empty() || !sound)
        return;
    mDayEndSound = sound->createSound(_name, false, true);
    sound->setMusicVolume(sound->getMusicVolume());
    sound->setSoundVolume(sound->getSoundVolume());
}

void cHudRegimeFollower::onRegimeChanged(tez::Int _regime, tez::Bool _restoring)
{
    try
    {
        // Both steps run before the switch and for each regime, including those that the switch
        // does not name.
        resetPlacementGrid(_regime);
        applyRegimeToCafeDay(_regime, _restoring);
        switch (_regime)
        {
        case cCafeRegime::REGIME_OPEN:
            mArrangeBar.reset();
            openCafe();
            break;
        case cCafeRegime::REGIME_MOVING:
            startMovingDevices();
            mHud.getPausePanel()->jumpTo(false);
            break;
        case cCafeRegime::REGIME_PLACING:
        case cCafeRegime::REGIME_SELLING:
        case cCafeRegime::REGIME_WAREHOUSE:
            // The banner hangs over the back of the café, where the arranging
            // bar and a bought device show: it is gone at once, not drawn
            // over them while it slides, while devices are placed, moved,
            // sold or stored.
            mHud.getPausePanel()->jumpTo(false);
            break;
        case cCafeRegime::REGIME_DAY_END:
            // This sound is played by its path from the game database, separately from
            // mDayEndSound, which closeCafe stops. Without a sound manager or a database the day
            // ends silently.
            if (tez::iSoundManager* sound = tez::iSoundManager::getInstance())
                if (const cGameDb* db = cGameDb::getInstance())
                    sound->playSound(db->getSoundPath(SOUND_DAY_END));
            break;
        case cCafeRegime::REGIME_CLOSED:
            closeCafe();
            break;
        default:
            break;
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cHudRegimeFollower::onRegimeChanged");
    }
}

void cHudRegimeFollower::applyRegimeToCafeDay(tez::Int _regime, tez::Bool _restoring)
{
    if (cUpgradeButtons* spots = cUpgradeButtons::getInstance())
    {
        // The refresh runs on each regime change, but the click state is set for four regimes
        // only: with selling or the day end neither branch applies, and the buttons keep what
        // showUpgradeButtons last set.
        spots->updateUpgradeButtons();
        if (_regime == cCafeRegime::REGIME_OPEN || _regime == cCafeRegime::REGIME_CLOSED)
            spots->showUpgradeButtons(true);
        else if (_regime == cCafeRegime::REGIME_MOVING || _regime == cCafeRegime::REGIME_PLACING)
            spots->showUpgradeButtons(false);
    }
    if (cOpenClosedPlate* sign = cOpenClosedPlate::getInstance())
        sign->setCafeOpen(!_restoring);
}

void cHudRegimeFollower::resetPlacementGrid(tez::Int _regime)
{
    cGrid* grid = cGrid::getInstance();
    if (!grid)
        return;
    // This also wipes the mount points offered by cHudDeviceMover::setMovingActor, so a device
    // must be handed to the mover after the regime change for its points to stay on the grid.
    grid->setAllCells(cGrid::kNoPlace);
    if (_regime == cCafeRegime::REGIME_OPEN || _regime == cCafeRegime::REGIME_CLOSED)
        grid->hide();
}

void cHudRegimeFollower::openCafe()
{
    if (cGameProfile* cafe = cGameProfile::getInstance())
    {
        cafe->setVisitorsVisible(true);
        cafe->enableVisitors(true);
    }
    // Does nothing when no device is being moved, so opening needs no check of the regime it came
    // from.
    mMover.putMovingActorBack();
    // Along with the rest of the interface this enables the window buttons that startMovingDevices
    // disabled.
    mPanels.enableInterface();
    if (cGameHand* hand = cGameHand::getInstance())
        hand->show();
    mHud.onHide(false);
    mHud.getPausePanel()->startMoving(false);
}

void cHudRegimeFollower::startMovingDevices()
{
    if (cGameProfile* cafe = cGameProfile::getInstance())
    {
        // Nothing in closeCafe reverses this: the visitors, the window buttons and the hand stay
        // as set here until openCafe brings them back.
        cafe->enableVisitors(false);
        cafe->setVisitorsVisible(false);
    }
    mButtons.enableWindowButtons(false);
    if (cGameHand* hand = cGameHand::getInstance())
        hand->hide();
}

void cHudRegimeFollower::closeCafe()
{
    if (mDayEndSound)
        mDayEndSound->stop();
    // The shadow is hidden directly and not through setSceneEnabled, so the scene's processing is
    // left as it is.
    if (cGlobalShadow* shadow = cGlobalShadow::getInstance())
        shadow->hide();
    mMover.putMovingActorBack();
    // Passing true slides the panels in and, on the next line, brings the pause banner down;
    // openCafe passes false to both.
    mHud.onHide(true);
    mHud.getPausePanel()->startMoving(true);
}
