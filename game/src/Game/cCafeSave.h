// The running café's save game: the whole café as one untagged blob, kept as
// Base64 text in the player profile. One list of rows serves both
// directions; reading checks every count against the bytes left and every
// Id against the game database, and a café that cannot be read whole is
// discarded rather than played half built.
//
// The rows, in order: a reserved UInt32, the play time, the HUD's
// experience and money sections, the unlocked devices, the devices, the
// action points, the staff, the visitors, the entrance queue, the café's
// and the new recipes, the visitor generation, three counters, the five
// style names, the quests, the tutorial's tips, the discounter, the HUD's button section, the café's
// regime, the exteriors, the player's hand and the free-money offers.
//
// It is a part of the café: each of the café's parts writes and reads its
// own rows, and the save makes the café's actors and restores its visitor
// generation through the café's builder and generator. The player profile,
// the game database and the other parts whose rows it holds (the floor, the
// queue, the quests, the tutorial, the discounter, the player's hand, the
// awards) are those of the café's visit.
#pragma once

#include "Data/cDataWriter.h"
#include "Data/cDeviceIdList.h"
#include "utils/tezTypes.h"

class cCafeBuilder;
class cCafeDevices;
class cCafeHudHandle;
class cCafeProgress;
class cCafeRecipes;
class cCafeRegime;
class cCafeStaff;
class cCafeVisit;
class cCafeVisitors;
class cDataReader;
class cGameVisitor;
class cVisitorGenerator;
class iArch;

class cCafeSave
{
public:
    // The player profile's values: the café was saved ("saved", Bool), the
    // café as Base64 text ("saveData", String), the game mode ("GameMode",
    // Int), and a café that could not be loaded, kept until the next save
    // ("saveData_bad", String).
    static constexpr const char* kSavedKey = "saved";
    static constexpr const char* kSaveDataKey = "saveData";
    static constexpr const char* kBadSaveDataKey = "saveData_bad";
    static constexpr const char* kGameModeKey = "GameMode";
    // The most devices, staff members or visitors a saved café may hold.
    static constexpr tez::UInt kMaxSavedObjects = cDeviceIdList::kIdCount;

    // Over the café's visit and parts, which outlive it.
    cCafeSave(cCafeVisit& _visit, cCafeDevices& _devices, cCafeStaff& _staff, cCafeVisitors& _visitors,
              cCafeRecipes& _recipes, cCafeProgress& _progress, cCafeRegime& _regime, const cCafeHudHandle& _hud,
              cCafeBuilder& _builder, cVisitorGenerator& _generator);

    // Restores the café of the player profile, or builds a new café when the
    // profile holds none; the award progress is read from the profile with a
    // saved café and starts afresh with a new one. A saved café that cannot be read whole is not
    // built in part: it is logged, kept under kBadSaveDataKey, the regime
    // goes back to the one before, and a new café starts instead.
    void load();
    // Stores the café and the award progress in the player profile and
    // writes the profile to disk.
    // Does nothing but log before load has finished, so that an unloaded
    // café never replaces a saved one.
    void save();
    tez::Bool isLoaded() const { return mLoaded; }
    // The café written into the writer, which it answers.
    cDataWriter& write();
    // Reads a café written by write into the café, freshly made. Raises an
    // error naming the cause when the bytes do not hold one whole café; what
    // was read by then is left for the caller to discard.
    void read(cDataReader& _reader);

private:
    // A new café, its visitor generation starting afresh.
    void startNewCafe();
    // The log tells the restored café's styles and every device's cell.
    void logRestored() const;
    // Every row of the save, in order, in the archive's direction.
    void serializeCafe(iArch& _arch);
    void serializeDevices(iArch& _arch);
    // The saved points replace those the restored devices made.
    void serializeActionPoints(iArch& _arch);
    void serializePersonal(iArch& _arch);
    // Restored orders are given their waiters once the staff are restored.
    void restoreOrderWaiters(iArch& _arch);
    void serializeVisitors(iArch& _arch);
    void serializeGeneration(iArch& _arch);
    void serializeCounters(iArch& _arch);
    // The quests' states and progress.
    void serializeQuests(iArch& _arch);
    // The tutorial's finished tips.
    void serializeTutorial(iArch& _arch);
    void serializeDiscounter(iArch& _arch);
    void serializeRegime(iArch& _arch);
    // A visitor restored with all its wishes served (it wished something)
    // walks on: out, to its friends, or from its seat; unless it was
    // getting up or walking out already, or has still to pay.
    static void resumeVisitor(cGameVisitor* _visitor);

    cCafeVisit& mVisit;
    cCafeDevices& mDevices;
    cCafeStaff& mStaff;
    cCafeVisitors& mVisitors;
    cCafeRecipes& mRecipes;
    cCafeProgress& mProgress;
    cCafeRegime& mRegime;
    const cCafeHudHandle& mHud;
    cCafeBuilder& mBuilder;
    cVisitorGenerator& mGenerator;
    cDataWriter mWriter;
    tez::Bool mLoaded = false;
};
