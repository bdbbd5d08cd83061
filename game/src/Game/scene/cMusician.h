// The musician: the staff member who plays on the café's stage. It walks to
// its stage cell, takes out its instrument and waits there; a click by the
// player starts a melody, and as it starts every visitor whose mood clock
// runs gains mood and pays a tip. When the melody ends the musician rests
// for a while and is paid its salary.
//
// Its shop level is the size of its band: at 1 one accompanying player
// joins it, at 2 a second one (the singer) and a microphone on the stage.
// The players are plain staff members the musician owns and leads, each
// with its own behaviour machine; they walk with it, play while it plays and
// leave with it.
//
// Description XML, after the staff member's: TimeToRest (seconds, above 0),
// the child Melodies (one child per band size: "level", and children with a
// "melody" sound file each), the children Musician2 and Musician3 (the
// players' staff records: Id, Geometry, PreferEndCellX/Y ...) and
// Microphone ("path": the microphone's layout).
#pragma once

#include "Data/sPersonalConfig.h"
#include "Game/scene/cGamePersonal.h"
#include "Game/scene/logic/cActorStateMachine.h"
#include "sound/tezSound.h"
#include "sound/tezSoundStateListener.h"

#include <array>
#include <memory>
#include <vector>

class iRestTip;

// The melodies the band plays at one band size.
struct sMelodyGroup
{
    std::vector<tez::String> mMelodies;
    tez::UInt mLevel = 0;
};

class cMusician : public cGamePersonal, public tez::iSoundStateListener
{
public:
    // The rest used when the description gives none (or 0).
    static constexpr tez::UInt kDefaultTimeToRest = 60;
    // How long a performance lasts when there is no melody to hear (sound
    // switched off, a missing file or melody).
    static constexpr tez::Float kSilentMelodySeconds = 30.0f;
    // The music volume while the band plays, at most.
    static constexpr tez::Float kDuckedMusicVolume = 0.2f;
    // Band members closer than this keep apart while they come in.
    static constexpr tez::Float kBandSpacing = 1.0f;
    static const char* const kRestTipFile;
    // The quest event of a performance.
    static const char* const kPlayTask;
    // The tutorial tip pointing at a musician ready to play.
    static const char* const kClickTip;

    // Not draggable, its machine empty, no melody, not playing or resting.
    explicit cMusician(const tez::String& _name, cCafeVisit& _visit);

    // One frame: nothing at all while a tutorial tip is up; otherwise the
    // band's machines, the need-money tips of the band, a held player's
    // click, the staff member's frame, the rest countdown and the job choice.
    void process(tez::Float _seconds) override;
    // The staff member's description, then the musician's (above): the rest
    // tip, the players and the microphone put in the café's scene, hidden.
    // A TimeToRest of 0 is a data error (warning; the default rest is used).
    void loadXML(tez::iXml* _xml) override;
    // The staff member's release, then the click (onClick).
    void mouseReleased(const OIS::MouseEvent& _event, OIS::MouseButtonID _button, tez::sPickInfo& _info) override;

    // The staff member's section, then the walking character's section of
    // player 1 and of player 2 (a player the description lacks writes and
    // reads a stand-in's, so that the save keeps its layout). Read back, a
    // visible musician brings its players as its shop level calls for them.
    // Playing and resting start afresh.
    void serialize(iArch& _arch) override;

    // Brings the players (onShopLevelChanged), walks to the stage, takes out
    // the instrument there and idles; the players idle on their stage cells.
    // True while it walks to the stage (or must keep apart).
    tez::Bool checkJob() override;
    // The staff member's, then both players on the entrance; then they are
    // brought as the shop level calls for them.
    void placeAtEntrance() override;
    // It stops playing (no salary for the melody broken off, the music
    // back at its volume); the players and the microphone go with it,
    // hidden and disabled.
    void onRemovedFromScene() override;
    // Each player the shop level calls for, idle and off its stage cell and
    // not kept apart, is shown, enabled, given the musician's level and,
    // while the café is open, walks to its stage cell. From shop level 2 the
    // microphone stands on the stage.
    void onShopLevelChanged() override;
    // The staff member's pay; the players show the need-money tip with it
    // when it fails and hide it when it succeeds.
    tez::Bool paySalary() override;
    // The whole band walks out for good; only the musician leaves the staff.
    void onFired() override;
    // The band walks out, hurrying, instruments put away; the rest ends.
    void goOut() override;
    // The band is shown and enabled, hurrying, instruments put away; no rest.
    void startDay() override;
    // The staff member's, and the same for each player.
    void setRapid(tez::Bool _on) override;

    // A click on the musician (or on a held player): the rest tip while the
    // café is closed or the band rests; otherwise a melody when the band is
    // in place and the café can pay the salary.
    void onClick();
    // Tells the verbose log why a click starts no melody.
    void refused(const tez::String& _why) const;
    // Where each visible player stands, whether it walks or stands off its stage.
    tez::String bandPlaces() const;
    // A click on a player the shop level calls for, standing on its stage
    // cell and not walking, is a click on the musician.
    void onPlayerClicked(const cGamePersonal& _player);
    // The café is open, and the musician and every visible player stand on
    // their stage cells and do not walk.
    tez::Bool canStartPlaying() const;
    // The melody for the band size and the pay: one of the first n melodies
    // of the group for the shop level, n being the pay step's index + 1 (at
    // most the group's size), never the one played last when n > 1. Empty
    // (with a warning) when the group is missing or empty.
    tez::String chooseMelody();
    // The performance: the visitors whose mood clock runs gain the band
    // size's mood bonus and pay its tip, the melody starts, the band plays,
    // the quests hear of it and the music is turned down.
    void startPlaying();
    // Whether _member must wait: another band member within kBandSpacing
    // that is not kept apart itself; _member's kept-apart flag follows.
    tez::Bool keepApartFromBand(cGamePersonal* _member);
    // The melody has ended: the band stops, rests TimeToRest seconds, the
    // music comes back to its volume and the salary is paid.
    void endPerformance();

    // "[mm:ss]" of the whole seconds, each part at least two digits.
    static tez::String formatMinSec(tez::Float _seconds);

    // ---- iSoundStateListener: only the melody's end does something. -----
    void soundLoaded(tez::cSound*) override {}
    void soundDestroyed(tez::cSound*) override {}
    void soundPlayed(tez::cSound*) override {}
    void soundStopped(tez::cSound* _sound) override;
    void soundPaused(tez::cSound*) override {}
    void soundLooping(tez::cSound*) override {}

    // ---- Fields --------------------------------------------------------
    tez::Bool isPlaying() const { return mPlaying; }
    tez::Bool isResting() const { return mResting; }
    tez::Float getRestTimer() const { return mRestTimer; }
    // The rest length the musician uses (the default for a TimeToRest of 0).
    tez::UInt getTimeToRest() const;
    const std::vector<sMelodyGroup>& getMelodies() const { return mMelodies; }
    tez::Int getLastMelody() const { return mLastMelody; }
    // The melody being played; empty between performances or without sound.
    const tez::SoundPtr& getMelodySound() const { return mMelodySound; }
    // Player 1 (_index 0) or player 2 (1); null when the description lacks it.
    cGamePersonal* getPlayer(tez::UInt _index) const { return mPlayers.at(_index).mMember; }
    // The player when the shop level calls for it and it exists; else null.
    cGamePersonal* getBandPlayer(tez::UInt _index) const;
    cActorStateMachine<cGamePersonal>* getPlayerMachine(tez::UInt _index) const
    {
        return mPlayers.at(_index).mMachine.get();
    }
    cActorStateMachine<cMusician>& getMachine() { return mMachine; }
    cGameActor* getMicrophone() const { return mMicrophone; }

protected:
    // The melody stops (its volume ducking undone), the players and the
    // microphone go with the musician.
    ~cMusician() override;

private:
    // A player: its staff record (read from the description), the actor and
    // its machine. A player the description lacks has a stand-in instead,
    // outside the scene, whose walking-character section the save holds in
    // the player's place.
    struct sPlayer
    {
        std::unique_ptr<sPersonalConfig> mConfig;
        cGamePersonal* mMember = nullptr;
        std::unique_ptr<cActorStateMachine<cGamePersonal>> mMachine;
        cGamePersonal* mStandIn = nullptr;
    };

    void loadMelodies(tez::iXml& _xml);
    void loadPlayer(tez::iXml& _xml, const char* _element, sPlayer& _player);
    void loadMicrophone(tez::iXml& _xml);
    // The stage cell of _member; null when the floor lacks it.
    static const sPoleCell* stageCell(const cGamePersonal& _member);
    static tez::Bool onStage(const cGamePersonal& _member);
    // Its current animation is its walk.
    static tez::Bool isWalking(const cGamePersonal& _member);
    // The instrument of _member in its hand, once.
    static void takeInstrument(cGamePersonal& _member);
    // The instrument put away: its entity destroyed, the flag cleared.
    static void putInstrumentAway(cGamePersonal& _member);
    // The melody handle lets go of the musician and stops.
    void releaseMelody();
    // The music's volume before the performance, and the ducked one.
    void duckMusic();
    void restoreMusic();
    // The players' part of a performance: Play states behind the leader.
    void startBandPlaying();
    void makeStandIn(sPlayer& _player);

    cActorStateMachine<cMusician> mMachine;
    std::array<sPlayer, 2> mPlayers;
    tez::Bool mPlaying = false;
    std::vector<sMelodyGroup> mMelodies;
    tez::Int mLastMelody = -1;
    tez::UInt mTimeToRest = 0;
    tez::Bool mResting = false;
    tez::Float mRestTimer = 0.0f;
    std::unique_ptr<iRestTip> mRestTip;
    cGameActor* mMicrophone = nullptr;
    tez::SoundPtr mMelodySound;
    // Counts a performance without a melody to hear down to its end.
    tez::Float mSilentTimer = 0.0f;
    tez::Bool mMusicDucked = false;
    // A player the shop level calls for but the description lacks is
    // reported once.
    tez::Bool mMissingPlayerWarned = false;
};
