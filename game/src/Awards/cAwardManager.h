// The six awards the player earns across the whole program, each in three
// stages (bronze, silver, gold). Gameplay counts events towards them; once a
// frame, while the HUD is enabled, the manager raises the stage of an award
// whose counter has reached its next threshold (at most one stage per award
// per frame), pays the stage's experience and money, and announces it in an
// award panel with the "award" sound. The panel holds the HUD until the
// player confirms it, so stages reached meanwhile follow one panel at a time.
//
// The manager is a root view: it is processed while it is shown and enabled
// (the café shows it while it runs), and the award panels are its children.
// Its definitions come from the element "Awards" of "game/GameDb.xml": six
// award elements taken by position (their names must sort in type order),
// each with "Bronze", "Silver", "Gold" (thresholds), the texts
// "DescTextWindowBronze", "DescTextScreenBronze", "DescTextScreenSilver",
// "DescTextWindowSilver", "DescTextScreenGold", "DescTextWindowGold",
// "NameTextScreen", "NameTextWindow", and the reward lists "BronzeReward",
// "SilverReward", "GoldReward" (children read as rewards).
//
// Progress lives in the player's profile: per award a String value named by
// the award name (holding the name), a UInt name + "stage" and an Int
// name + "counter".
#pragma once

#include "Awards/iAwardProgress.h"
#include "Game/iAwardCounter.h"
#include "ui/views/uiView.h"
#include "utils/tezSingleton.h"

#include <array>
#include <climits>
#include <list>
#include <map>
#include <vector>

class cAward;
class cAwardInfoPanel;
class cWidgetKit;

class cAwardManager : public tez::cView,
                      public tez::cSingleton<cAwardManager>,
                      public iAwardCounter,
                      public iAwardProgress
{
public:
    using tez::cSingleton<cAwardManager>::getInstance;
    using eAwardType = iAwardCounter::eAwardType;

    // The database file the definitions are read from.
    static const char* const DATABASE;
    // The game database's sound key of an announcement.
    static const char* const SOUND;

    // A hidden, enabled root view with the definitions of DATABASE and every
    // award at counter 0, stage 0. A second manager raises "Object already
    // exist.". The award panels are made with _kit.
    explicit cAwardManager(cWidgetKit& _kit);

    // A plain view (0).
    tez::Int getType() override;
    // The view's step, then checkAward for the types 0 to 5 in order.
    void process() override;
    // The view's attributes of _xml (the database root), then the six
    // definitions from its child "Awards" (see above). Without "Awards" the
    // definitions stay empty; children past the sixth are ignored; a missing
    // or unreadable threshold leaves it unreachable, with a warning.
    void loadXML(tez::iXml* _xml) override;

    // Counting: no stage is granted here, only in process. A counter past
    // the Int range wraps around rather than overflowing.
    void incCounter(eAwardType _type) override;
    void addCounter(eAwardType _type, tez::Int _amount) override;

    tez::Int getCounter(eAwardType _type) const;
    // 0 for a name that is not an award's.
    tez::Int getCounter(const tez::String& _name) const override;
    // The stage 0 to 3; 0 for a name that is not an award's.
    tez::Int getStage(const tez::String& _name) const override;
    // Stores the stage of an award; a name that is not an award's is ignored.
    void setStage(const tez::String& _name, tez::Int _stage);
    // The sum of the six stages (0 to 18).
    tez::Int getReachedStages() const override;

    // Grants the next stage when the counter has reached its threshold
    // (signed comparison); an award at gold is never granted again.
    void checkAward(eAwardType _type);
    // While the HUD is enabled: raises the stage by one, makes a window-mode
    // tile for it, pending, and announces it (tryShowAwardPanel). Without an
    // enabled HUD nothing changes and the award stays due.
    void addNewAward(eAwardType _type);
    // A new award panel, child of the manager, becomes the current one and
    // takes every pending tile; it shows the oldest one, pays that stage's
    // experience and money and plays the sound. True.
    tez::Bool tryShowAwardPanel();

    // Progress and the current profile (iAwardCounter); a stored stage past
    // gold is taken as gold, with a warning. Nothing without a profile.
    void save() override;
    void load() override;
    void resetProgress() override;
    // The current panel's OK, while that panel is shown.
    tez::Bool pressAwardOk() override;

    const sAwardInfo& getAwardInfo(eAwardType _type) const override { return mAwards[_type]; }
    const sAwardProgress& getProgress(eAwardType _type) const;
    // Tiles made for newly reached stages and not yet shown.
    const std::list<cAward*>& getPendingAwards() const { return mPendingAwards; }
    // The panel made last; null before the first announcement.
    cAwardInfoPanel* getCurrentPanel() const { return mCurrentPanel; }

protected:
    // Discards the pending tiles and the current panel, and closes a progress
    // window still open.
    ~cAwardManager() override;

private:
    // Reads the award element _element, named _name, into _info.
    static void loadAward(tez::iXml* _element, const tez::String& _name, sAwardInfo& _info);

    cWidgetKit& mKit;
    std::array<sAwardInfo, AWARD_TYPE_COUNT> mAwards;
    std::list<cAward*> mPendingAwards;
    cAwardInfoPanel* mCurrentPanel = nullptr;
    std::map<tez::String, sAwardProgress> mProgress;
};
