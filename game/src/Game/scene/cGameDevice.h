// A placed device: a drink machine, a showcase, a table, a bar seat, a
// counter, the serving table, the phone, the café's clock, sign and street
// light. It is a decoration bound to its configuration record and described
// by its own XML file.
//
// A device holds up to three outputs, each showing its ready portions on a
// sprite-sheet billboard (frame n shows n portions). A cooking device (one
// with a "WorkAnimation") cooks a batch into output 0; a loading device (a
// configuration with a "LoadSpeed") reloads an empty output portion by
// portion, on its own or when the player clicks the marker over it.
//
// Mounted on the floor, a device blocks the cells its footprint blocks,
// offers its action points to the café, keeps a hidden garbage pile at every
// table and bar seat, and a decoration takes its host's flower, hinged or
// embed point. Four wait points mark where visitors wait for a table.
#pragma once

#include "Base/tOwnedView.h"
#include "Data/sCellPoint.h"
#include "Game/scene/cGameDecor.h"
#include "Game/scene/iOutputAnchor.h"
#include "Game/scene/iPointDevice.h"
#include "Game/ui/sGridPlace.h"
#include "utils/tezRect.h"

#include <array>
#include <list>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace tez
{
    class cScene;
}

class cBillboardAnimation;
class cDeviceTip;
class cGarbage;
class iDeviceDisplays;
class iDevicePoints;
class iArch;
class iCafeHud;
class iCafeWindows;
struct sActionPoint;
struct sCellPoint;
struct sDeviceConfig;
struct sCafeLevelInfo;
struct sProductConfig;
struct sRecipeConfig;
struct sTut;

class cGameDevice : public cGameDecor, public iPointDevice, public iOutputAnchor
{
public:
    static constexpr tez::UInt TYPE_DEVICE = 34;
    static constexpr tez::UInt kOutputCount = 3;
    static constexpr tez::UInt kWaitPointCount = 4;
    // The money a supplied component pops up over the device.
    static constexpr tez::Int kComponentBonus = 5;

    // A place where a visitor waits for a table: cells from the device's
    // cell, subtracted.
    struct sWaitPoint
    {
        tez::cVector2 offset{0, 0};
        tez::Bool occupied = false;
    };

    explicit cGameDevice(const tez::String& _name, cCafeVisit& _visit);
    // Every field member by member; the copy is not mounted, has no
    // billboards, tip, marker or garbage of its own (they belong to the
    // device whose XML made them), no user flag, and is neither moved nor
    // behind an upgrade preview.
    cGameDevice(const cGameDevice& _other);

    tez::UInt getType() const override;

    // ---- Configuration and XML ------------------------------------------
    const sDeviceConfig* getConfig() const { return mConfig; }
    // Binds the configuration (the café calls it before loadXML). One with
    // a "LoadSpeed" gives the device, while the café's views run, its
    // marker over an empty output and its reload bar (maximum LoadSpeed
    // seconds), both hidden.
    void setConfig(const sDeviceConfig* _config);
    // The decoration's XML, then in this order: "Billboard", "Clickable";
    // "PutDialogOffset" and "PutShadowOffset" (which defaults to the dialog
    // offset); "ReloadProgressOffset", "NoProductOffset",
    // "PersonalIconOffset", "BonusOffset"; the billboards "DeviceAnimation"
    // and "WorkAnimation" (index 0, render queue 60); the outputs
    // "ItemsAnimation", "ItemsAnimation1", "ItemsAnimation2" (indices 1 to
    // 3, queues 62 to 64) with their click masks (output 0 starts from the
    // device's own mask, the others from a new one; ids 1 to 3); "Sounds"
    // ("startWorking", "ready", "startLoading"); "Tip" (while the café's
    // views run: the device tip, enabled, anchored and placed);
    // "LocalMountArea" (a "PointOffset" per child); "QueuePoints" (the
    // first four children's "PointOffset", free; more are ignored). Last
    // the actor and its billboards are made pickable.
    void loadXML(tez::iXml* _xml) override;

    tez::UInt getId() const override { return mId; }
    void setId(tez::UInt _id) { mId = _id; }
    const tez::String& getConfigId() const override;
    // The shadow device that accompanies this one, or null.
    cGameDevice* getCompanion() const { return mCompanion; }
    void setCompanion(cGameDevice* _companion) { mCompanion = _companion; }

    tez::Bool isBillboard() const { return mBillboard; }
    tez::Bool isClickable() const { return mClickable; }
    const tez::cVector2& getPutDialogOffset() const { return mPutDialogOffset; }
    const tez::cVector2& getPutShadowOffset() const { return mPutShadowOffset; }
    const tez::cVector2& getReloadProgressOffset() const { return mReloadProgressOffset; }
    const tez::cVector2& getNoProductOffset() const { return mNoProductOffset; }
    const tez::cVector2& getPersonalIconOffset() const { return mPersonalIconOffset; }
    const tez::cVector2& getBonusOffset() const { return mBonusOffset; }
    const tez::String& getStartWorkingSound() const { return mStartWorkingSound; }
    const tez::String& getReadySound() const { return mReadySound; }
    const tez::String& getStartLoadingSound() const { return mStartLoadingSound; }
    const std::list<tez::cVector2>& getLocalMountArea() const { return mLocalMountArea; }

    // The billboards; null where the XML has none.
    cBillboardAnimation* getWorkAnimation() const { return mWorkAnimation.get(); }
    cBillboardAnimation* getDeviceAnimation() const { return mDeviceAnimation.get(); }
    // Output _output's billboard (0 to 2); null for none or another index.
    cBillboardAnimation* getItemsAnimation(tez::Int _output) const;
    // The number of output billboards the XML gave.
    tez::Int getOutputCount() const { return mOutputCount; }
    // The click mask of output _output (0 to 2); the device's own mask for
    // any other index.
    const sClickMask& getOutputMask(tez::Int _output) const;
    tez::Bool getOutputScreenPos(tez::Int _output, tez::cVector2& _at) const override;
    // The point nearest the middle of output _output's box at which a click
    // takes that output (pickingNearest); the device's own for any other
    // index. Needs a screen position.
    tez::cVector2 getOutputClickTarget(tez::Int _output);
    // An output takes _point where its mask's box holds it and its slot is
    // drawn there: where its billboard's last frame (the output full) shows
    // portions, whether or not they are there now, since a player fills an
    // empty slot by clicking it. Of several such outputs (the rows of a case
    // stand one behind the other), one that shows a portion at the point now
    // comes first, then the one nearest the camera; the answer is its mask
    // id. Else the device's own mask's answer.
    tez::Int hitTest(const tez::cVector2& _point) override;
    // The click target of the first output holding a ready portion a guest
    // wishes (getOutputClickTarget), where a click hands the portion over;
    // else the device's own (its portions may stand over its middle).
    tez::cVector2 clickTarget() override;
    // The tip that shows an output's product, or null (no "Tip" element, or
    // loaded without the café's views).
    cDeviceTip* getTip() const { return mTip.get(); }
    // The marker over an empty output and the reload bar; null for a device
    // that does not load or while the café's views do not run.
    iDeviceDisplays* getDisplays() const { return mDisplays.get(); }

    // ---- Outputs, cooking and loading -----------------------------------
    // A configuration is bound and the XML gave a "WorkAnimation".
    tez::Bool isCookingDevice() const;
    // A configuration with a non-zero "LoadSpeed" is bound.
    tez::Bool usesLoading() const;
    // The configuration's "ReadyOnStart"; false without one.
    tez::Bool isReadyOnStart() const;
    tez::Bool isCooking() const { return mCookTime != 0.0f; }
    tez::Bool isLoading() const { return mLoadTime != 0.0f; }

    // Ready portions of an output (0 to 2); 0 for any other index.
    tez::UInt getReadyCount(tez::Int _output) const;
    // Sets an output's ready portions and shows them on its billboard;
    // nothing for an output without billboard or outside 0 to 2. A filled
    // output that loading fills hides the marker. An empty output of a
    // loading device becomes the loading output: unless the marker already
    // shows, it is bound to output 0's billboard and that output's depot
    // product, and then with _autoLoad a full load starts, without it the
    // marker shows and waits for the player's click.
    void setReadyCount(tez::Int _output, tez::UInt _count, tez::Bool _autoLoad);
    // Takes one portion from an output; false, changing nothing, when the
    // output holds none.
    tez::Bool takeReady(tez::Int _output);
    // The output full at once ("OutputCount" portions, 0 without
    // configuration), without loading.
    void fastReload(tez::Int _output);

    // Cooks _portions into output 0 over the configuration's "WorkSpeed"
    // seconds, one portion every WorkSpeed / _portions seconds, at most one
    // a frame; replaces a running batch. Plays the start sound. Nothing for
    // 0 portions or a device that does not cook.
    virtual void startCooking(tez::UInt _portions);
    // Ends the batch: timers 0, the work animation at its start, the ready
    // sound.
    virtual void finishCooking();
    // Loads _portions into _output over the configuration's "LoadSpeed"
    // seconds, never above "OutputCount"; replaces a running load. Plays the
    // load sound of the first output's product kind and shows the reload
    // bar. Nothing for 0 portions, an output outside 0 to 2 or a device
    // that does not load.
    virtual void startLoading(tez::UInt _portions, tez::Int _output);
    // The player's click on an empty output (the device or its marker):
    // a full load of _output starts, logged; nothing while a load runs or
    // for a device that does not load.
    void loadAtPlayersClick(tez::Int _output);
    // Ends the load: timers 0, the bar hidden and emptied; then every output
    // with a product is set again with autoload, so an empty one starts the
    // next load at once.
    virtual void finishLoading();

    tez::Float getCookTime() const { return mCookTime; }
    tez::Float getCookOneTime() const { return mCookOneTime; }
    tez::Float getCookOneTimer() const { return mCookOneTimer; }
    tez::UInt getCookCount() const { return mCookCount; }
    tez::Float getLoadTime() const { return mLoadTime; }
    tez::Float getLoadOneTimer() const { return mLoadOneTimer; }
    tez::Int getLoadCount() const { return mLoadCount; }
    tez::Int getLoadingOutput() const { return mLoadingOutput; }

    // Set while a staff member goes to run the device, so that no second
    // one takes it; not saved.
    tez::Bool* getUserFlag() { return &mUserFlag; }
    void setUserFlag(const tez::Bool& _flag) { mUserFlag = _flag; }

    // The actor's step (unless a pausing tutorial tip holds the café's
    // animations); a moving device then only follows the drag, one behind
    // an upgrade preview only keeps the upgrade panel by itself; then the
    // running batch and load; an idle device offers its tutorial prompts.
    void process(tez::Float _seconds) override;

    // ---- The player at the device ----------------------------------------
    // A pick on the device reports 0 for its body and i + 1 for output i's
    // billboard.
    //
    // The café actor's hover tint.
    void hovered(const OIS::MouseEvent& _event, tez::sPickInfo& _info) override;
    // The tip, unless something else claims the pointer (a tutorial tip is
    // up, the serving-table list lies under it, the HUD or the device shop
    // claims it): shown for the output under the pointer (the body counts
    // as output 0) with that output brightened on a loading device, the
    // device's own animation brightened on another. Otherwise the tip hides
    // and no output is brightened.
    void mouseMoved(const OIS::MouseEvent& _event, tez::sPickInfo& _info) override;
    // The hover tint, the tip and every brightening go.
    void unhovered(const OIS::MouseEvent& _event, tez::sPickInfo& _info) override;
    // A press on the device. Ignored while the HUD claims the pointer, the
    // café is closed for arranging, or the serving-table list lies under
    // the pointer; while a pausing tutorial tip is up only the clicks it
    // teaches pass (and finish it). In the move regime the press picks the
    // device up (the one moved before goes back where it stood); in the sell
    // and warehouse regimes it opens the sell dialog; a moving device arms
    // its drag. Otherwise, past the tutorial's serving gate and unless it
    // cooks: a device with garbage piles hides one visible pile at once and
    // serves nothing; any other, with the café open or at its day end, puts
    // a ready portion of the output clicked into the player's hand, or
    // starts cooking or loading an empty output, or supplies its product to
    // the hand.
    void mousePressed(const OIS::MouseEvent& _event, OIS::MouseButtonID _button, tez::sPickInfo& _info) override;
    // A dragged device drops on the floor cell under it, or back on the
    // cell of the press outside the floor; the drag ends.
    void mouseReleased(const OIS::MouseEvent& _event, OIS::MouseButtonID _button, tez::sPickInfo& _info) override;
    // The tip hides once the scene stops processing.
    void sceneStateChanged() override;
    // Brightens output _output's billboard, and only it (-1: none).
    void highlightOutput(tez::Int _output);
    // The tip shows output _output's product: its small icon and its name.
    // Without a product there the tip hides. Nothing without a tip.
    void updateTipContent(tez::Int _output);
    // Finishes the tutorial tip "click_garbage" when it is up.
    void onGarbageClicked();
    // The money pop-up of a supplied component over the device (plus
    // BonusOffset); it credits nothing.
    void showComponentBonus();

    // ---- Edit regimes ----------------------------------------------------
    // Saves the pickable flag and makes the device pickable for regime
    // _regime: CanBeMoved in the move (also saving its cell) and warehouse
    // regimes, a SellPrice above 0 in the sell regime, never in another.
    void setRegime(tez::Int _regime);
    // Starts the device's move (the put-device panel opens by it, a bought
    // device being placed becomes pickable so that it can be dragged, the
    // drag is disarmed and the places
    // it may snap to are collected) or ends it (the panel closes, outside
    // the move regime the pickable flag comes back, the modal shadow hides).
    // The HUD calls it (iCafeHud::setMovingActor).
    void setMoving(tez::Bool _moving);
    tez::Bool isMoving() const { return mIsMoving; }
    // Back on the cell saved when the move started.
    void returnToSavedCell();
    // The pickable flag as an edit regime or a preview found it.
    tez::Bool getSavedHoverable() const { return mSavedHoverable; }
    // Where the device is drawn on the screen (UI units): its scene node's
    // world box, with everything hung on it, through the camera; a point at
    // its foot when the box is empty.
    tez::cRect getBodyOnScreen() const;
    // The put-device panel stands by the device (plus PutDialogOffset); the
    // tutorial then offers its tip "buy_element" pointing at the device.
    void showPutDevicePanel();
    // The apply-style panel stands by the device (plus PutDialogOffset).
    void showApplyStylePanel();
    // The upgrade panel stands by _device (plus its PutDialogOffset).
    static void placeUpgradePanel(const cGameDevice& _device);
    // With true hides the device behind a preview of the configuration
    // _configId: the café makes that device on this one's cell (not
    // mounted, with a free id; filled when it is ready on start), the
    // upgrade panel opens for this device and stands by the preview, and
    // this device is no longer pickable. With false shows the device again,
    // closes the panel and gives the pickable flag back; the preview is the
    // panel's to keep or remove.
    void setUpgrading(tez::Bool _preview, const tez::String& _configId);
    tez::Bool isUpgradePreview() const { return mIsUpgradePreview; }
    // The drag: a press armed it, and five pixels of pointer travel since
    // started it.
    tez::Bool isPressed() const { return mIsPressed; }
    tez::Bool isDragging() const { return mIsDragging; }

    // ---- Mounting, wait points and garbage -------------------------------
    // With true: registers the footprint's action points (counting the free
    // service and mount points), blocks its path cells, makes a hidden
    // garbage pile at every table and bar seat, and a flower, hinged or
    // embed decoration takes a free point of that kind on the cell it
    // stands on; answers whether new recipes became makeable (announced
    // with _notify). With false first sends off (declineSeatedVisitors)
    // every visitor seated on one of its points, so that none keeps a point
    // that is gone, then undoes all of it (unmount) and answers false.
    // Mounting twice (or unmounting twice) changes nothing.
    virtual tez::Bool mount(tez::Bool _activate, tez::Bool _notify);
    tez::Bool isMounted() const { return mIsActivated; }

    // The free service points (roles 1 to 16): the seat finders take one each.
    tez::UInt getFreeAP() const override { return mFreeAP; }
    void setFreeAP(tez::UInt _count) override { mFreeAP = _count; }
    tez::UInt getFreeFlowersPoints() const { return mFreeFlowersPoints; }
    tez::UInt getFreeHingedPoints() const { return mFreeHingedPoints; }
    tez::UInt getFreeEmbedPoints() const { return mFreeEmbedPoints; }
    // The footprint's table seats, taken or not.
    tez::Int getFreeSeatPoints() const override;

    // The café actor's, then the garbage piles follow the device; a
    // "Billboard" device turns to the camera; outside the open café the
    // local mount area is painted; the companion goes to the same cell.
    void setCellPos(tez::Int _column, tez::Int _row) override;
    // Shows or hides the device with its children, its companion and its
    // billboards (always cascading).
    void setVisible(tez::Bool _visible, tez::Bool _cascade) override;

    // Takes the first free wait point and gives its floor cell, or null
    // when all four are taken or the cell lies off the floor (which leaves
    // the point free).
    const sPoleCell* getWaitingPointByIndex();
    // Every wait point free again.
    void freeWaitPoints() override;
    const sWaitPoint& getWaitPoint(tez::UInt _index) const { return mWaitPoints[_index]; }
    // Shows the garbage pile of the seat whose action point has _index;
    // fails with the assertion "No id in garbage map" when there is none.
    void makeGarbage(tez::UInt _index) override;
    // Starts removing that pile (as staff clear it); the same failure.
    void cleanGarbage(tez::UInt _index);
    // That pile is shown, enabled and not being removed.
    tez::Bool hasGarbage(tez::UInt _index) const override;
    // No pile is shown that is not already being removed.
    tez::Bool isClean() const override;
    // The garbage piles by their seats' action-point index.
    const std::map<tez::UInt, cGarbage*>& getGarbage() const { return mGarbage; }
    // Sends away every visitor sitting at one of the device's points and
    // has the staff drop their jobs (before the device moves or is sold).
    void removeVisitorsFromDevice();

    // The cell the device stood on when moving started.
    const sPoleCell* getSavedCell() const { return mSavedCell; }
    void setSavedCell(const sPoleCell* _cell) { mSavedCell = _cell; }

    // ---- Mount-area checks -----------------------------------------------
    // A device with local mount cells may stand only where each of them
    // lies in the café's mount area (its configuration's "MountArea" lists)
    // and on no cell a related device standing already needs. A local mount
    // offset (x, y) of a device on (c, r) names the cell (c - trunc(x),
    // r - trunc(y)). Cells off the placement grid never count as inside.

    // A copy of the configuration's numbered mount area _index ("MountArea"
    // + _index); empty without a configuration or such an area.
    std::vector<sCellPoint> getMountArea(tez::UInt _index) const;
    // The mount area in the café expansion _expansion: the plain "MountArea"
    // with fewer than two numbered areas, else the numbered areas 0 to the
    // expansion's Id, in order; empty without an expansion, or for an Id
    // past the numbered areas.
    std::vector<sCellPoint> collectMountArea(const sCafeLevelInfo* _expansion) const;
    // Paints the placement grid for this device: every cell in state 0, the
    // mount area of the café's current expansion in state 1, the blocked
    // mount cells in state 2, then the local mount cells green when every
    // one of them lies in state 1 (a valid place) and red otherwise (cells
    // off the grid are not painted). Nothing without local mount cells, a
    // placement grid or a cell of its own.
    void paintLocalMountArea();
    // Appends the cells _other's local mount offsets name around _other's
    // cell (the difference truncated) to the blocked mount cells.
    void addBlockedMountCells(const cGameDevice& _other);
    void clearBlockedMountCells();
    // Adds the local mount cells of every other device of the café that is
    // related to this one (the same configuration Id, both bar seats, both
    // table-like, or the same MountZone), in the café's order; then paints.
    void collectBlockedMountCells();
    // Brings the device in line with the other placed devices related to it:
    // its blocked mount cells are cleared and collected anew (and painted).
    void syncRelatedDevices();
    const std::vector<sCellPoint>& getBlockedMountCells() const { return mBlockedMountCells; }
    // Puts the device on the first cell of the current mount area that is
    // free on the floor and where every local mount cell is in state 1 on
    // the placement grid (as the last paint left it); true when placed or
    // when the device has no local mount cells (it stays where it is), false
    // when no cell qualifies or there is no placement grid.
    tez::Bool findMountPlace();
    // The layout editor's colouring of the footprint on the placement grid:
    // cells in state 0 dark blue, the others light green-blue.
    void paintFootprint();

    // ---- Save ------------------------------------------------------------
    // The device's own section of the café save (the café writes its id,
    // configuration and cell before it): id (UInt32), configuration Id
    // (String, read and not applied), the four free-point counters
    // (UInt32), mounted (Bool), cook time and cook timer (Float), portions
    // left to cook (UInt32), the ready portions of the three outputs
    // (UInt32 each, applied without autoload). A batch read back runs on at
    // WorkSpeed / OutputCount a portion and ends with its count. A section
    // of another device's id, more free points than the footprint has
    // cells, a cook time that is negative or not a number, a cook timer that
    // is not a number (it runs below 0 after a long frame) or more than 1000
    // portions fails the archive and changes nothing.
    void serialize(iArch& _arch) override;
    // The same as typed values of the current profile, keys _prefix +
    // ".config", ".device_id", ".freeAP", ".freeFlowersPoints",
    // ".freeHingedPoints", ".freeEmbedPoints", ".isActivated", ".cookTime",
    // ".cookOneTimer", ".cookCount", ".readyCount0" to ".readyCount2",
    // ".posX", ".posY"; the prefix is "device" + the id (getProfilePrefix).
    // Loading reads back all but the configuration, id and cell; values a
    // save could not hold are logged as an error and change nothing.
    void saveToProfile(const tez::String& _prefix) override;
    void loadFromProfile(const tez::String& _prefix) override;
    tez::String getProfilePrefix() const;

protected:
    ~cGameDevice() override;

    // The café's regime; the initial one without a café.
    tez::Int cafeRegime() const;
    // The café's HUD; null without a café or a HUD.
    iCafeHud* cafeHud() const;
    // The café's windows; null without a café.
    iCafeWindows* cafeWindows() const;

    // The tip hides at once.
    void disabled() override;

private:
    // What both save formats keep of the device.
    struct sSavedState
    {
        tez::UInt mFreeAP = 0;
        tez::UInt mFreeFlowersPoints = 0;
        tez::UInt mFreeHingedPoints = 0;
        tez::UInt mFreeEmbedPoints = 0;
        tez::Bool mIsActivated = false;
        tez::Float mCookTime = 0.0f;
        tez::Float mCookOneTimer = 0.0f;
        tez::UInt mCookCount = 0;
        std::array<tez::UInt, kOutputCount> mReadyCount{};
    };
    // Why _state cannot be the device's (a time that is negative or not a
    // number, more portions than any device holds); empty when it can.
    tez::String checkSaved(const sSavedState& _state) const;
    // Takes _state over: mounts or unmounts to match, the counters (free
    // points at most one per footprint cell), the
    // batch (at WorkSpeed / OutputCount a portion; none on a device that
    // does not cook) and the ready portions without autoload.
    void restore(const sSavedState& _state);

    // The recipe a cooked portion counts for: the first in the database's
    // order without components whose main product is output 0's; null for none.
    const sRecipeConfig* cookedRecipe() const;
    void processCooking(tez::Float _seconds);
    void processLoading(tez::Float _seconds);
    // The tips of the café's first serve at this device: "take_cup" at a
    // teaching espresso machine holding a cup, "give_cruassan" at the pastry
    // case while a guest wishes something it holds.
    void offerTutorialPrompts();
    // Some visitor in the café still wishes a recipe made of output
    // _output's product.
    tez::Bool isWishedInCafe(tez::Int _output) const;
    // The first output whose product a visitor still wishes (holding a
    // ready portion, with _ready); -1 for none.
    tez::Int wishedOutput(tez::Bool _ready) const;
    // The handle of the visit's tutorial tip _id.
    sTut tutorialTip(const char* _id) const;
    // The tip, when shown, hides with its animation.
    void hideTip();
    // Whether something stands between the pointer and the device's tip.
    tez::Bool isTipBlocked() const;
    // The tutorial's pause lets the click pass (finishing its tip); the
    // serving gate of a café still learning to serve lets the taught clicks
    // pass, whose tips end when the brewing starts or the cup is taken.
    tez::Bool passesTutorialPause() const;
    tez::Bool passesServingGate() const;
    // The press of the move regime: the device _hud moved before goes
    // back, this one is picked up.
    void pickUp(iCafeHud& _hud);
    // The first visible garbage pile, in key order, hidden at once (the
    // tutorial's garbage step finished) and logged; nothing when none is
    // visible.
    void hideFirstGarbagePile();
    // A click that serves from output _output (-1: the device's body: it
    // starts the first empty output, or with every output stocked takes a
    // portion, of what a visitor wishes first).
    void serveClick(tez::Int _output);
    // The output a click on the stocked body takes from: the first whose
    // ready product a visitor wishes, else the first with a ready portion;
    // -1 for none.
    tez::Int takeableOutput() const;
    // The product of output _output in the configuration; null for none.
    const sProductConfig* outputProduct(tez::Int _output) const;
    // Where a product taken from the device flies into the hand from: its
    // screen position; (0, 0), no flight, without one.
    tez::cVector2 handStartPoint() const;
    // A ready portion of output _output goes into the player's hand when
    // the hand can take it.
    void takeIntoHand(tez::Int _output);
    // Output _output's product joins the selected finger's recipe as a
    // component (with its bonus), or with no finger selected goes into the
    // hand when it can take it.
    void supplyIntoHand(tez::Int _output);
    // One step of the drag while the device moves.
    void processDrag();
    // The drag brings the device under the pointer at _mouse (window
    // pixels): onto the nearest place it may snap to, or following the
    // floor point under the pointer. True when it snapped.
    tez::Bool dragTo(const tez::cVector2& _mouse);
    // The placement grid's floor point under _mouse (window pixels),
    // relative to the grid's corner; (0, 0, 0) without a grid or where the
    // pointer misses the floor.
    tez::Vector3 floorPointUnder(const tez::cVector2& _mouse) const;
    // The floor cell under the UI point _at, through the placement grid;
    // null without a grid or a floor, or off the grid.
    const sPoleCell* floorCellUnder(const tez::cVector2& _at) const;
    // The floor cell with the placement grid's (and the floor's) number
    // _index; null for none.
    const sPoleCell* floorCellOf(tez::Int _index) const;
    // The pointer's position in window pixels; (0, 0) without a scene host.
    tez::cVector2 mousePosition() const;
    // Undoes a mount around the cell the device stood on (the saved cell
    // while devices are moved), leaving the café's visitors alone: a device
    // going with the café's visit unmounts so. Nothing when not mounted.
    void unmount();
    // The four free-point counters at 0.
    void resetFreePoints();
    // Every visitor of the café whose seat is one of this device's points
    // declines (with its group, saying so) and so frees it.
    void declineSeatedVisitors() const;
    // Adds (or removes) the points of the footprint laid around _base and
    // blocks (or opens) its path cells.
    void mountCells(const sPoleCell& _base, tez::Bool _activate);
    // One footprint cell's point (_number: its place in the footprint),
    // counted as free, with a garbage pile at a table or bar seat.
    void addPoint(iDevicePoints& _points, const sCellPoint& _key, const sGeometryCell& _cell, tez::Int _number);
    // The hidden pile of the seat _index, _offset from the device, in the
    // café's scene; none, with an error logged, without its description.
    void createGarbage(tez::UInt _index, const tez::Vector3& _offset);
    // The pile of the seat _index; fails with the assertion "No id in
    // garbage map" from _caller when there is none.
    cGarbage& garbageAt(tez::UInt _index, const char* _caller);
    // The café's scene, or the device's own without a café.
    tez::cScene* cafeScene() const;
    // A free mount point of _role on _cell, of another device, taken for
    // this decoration and remembered; the host's counter of that role drops
    // (never below 0). Nothing for role 0 or without such a point.
    void takeHostPoint(const sPoleCell* _cell, tez::UInt _role);
    // The host point this decoration took, on _cell, free again, and its
    // host's counter of _role up; when that point has gone since (with its
    // host, or when the café was read back) the taken point of _role on
    // _cell stands for it. Nothing for a decoration that took none.
    void freeHostPoint(const sPoleCell* _cell, tez::UInt _role);
    // The free-point counter of a mount role (32, 64, 128).
    tez::UInt& freeMountPoints(tez::UInt _role);
    // Every pile still alive handed to the actor manager; the map emptied.
    void destroyGarbage();

    tez::Float mLoadTime = 0.0f;
    tez::Float mLoadOneTime = 0.0f;
    tez::Float mLoadOneTimer = 0.0f;
    tez::Int mLoadCount = 0;
    tez::UInt mId = 0;
    const sDeviceConfig* mConfig = nullptr;
    tez::UInt mFreeAP = 0;
    tez::UInt mFreeFlowersPoints = 0;
    tez::UInt mFreeHingedPoints = 0;
    tez::UInt mFreeEmbedPoints = 0;
    tez::Bool mBillboard = false;
    tez::Bool mClickable = false;
    tez::Bool mIsActivated = false;
    tez::Float mCookTime = 0.0f;
    tez::Float mCookOneTime = 0.0f;
    tez::Float mCookOneTimer = 0.0f;
    std::unique_ptr<cBillboardAnimation> mWorkAnimation;
    std::array<std::unique_ptr<cBillboardAnimation>, kOutputCount> mItemsAnimations;
    std::unique_ptr<cBillboardAnimation> mDeviceAnimation;
    std::array<sClickMask, kOutputCount> mOutputMasks;
    std::map<tez::UInt, cGarbage*> mGarbage;
    tez::Int mOutputCount = 0;
    tez::UInt mCookCount = 0;
    std::array<tez::UInt, kOutputCount> mReadyCount{};
    tez::cVector2 mPutDialogOffset{0, 0};
    tez::cVector2 mPutShadowOffset{0, 0};
    tez::cVector2 mReloadProgressOffset{0, 0};
    tez::cVector2 mNoProductOffset{0, 0};
    tez::cVector2 mBonusOffset{0, 0};
    tez::String mStartWorkingSound;
    tez::String mReadySound;
    tez::String mStartLoadingSound;
    const sPoleCell* mSavedCell = nullptr;
    tOwnedView<cDeviceTip> mTip;
    tez::cVector2 mPersonalIconOffset{0, 0};
    std::unique_ptr<iDeviceDisplays> mDisplays;
    cGameDevice* mCompanion = nullptr;
    std::list<tez::cVector2> mLocalMountArea;
    // Cells the local mount cells of related devices need (column, row).
    std::vector<sCellPoint> mBlockedMountCells;
    std::array<sWaitPoint, kWaitPointCount> mWaitPoints;
    tez::Int mLoadingOutput = 0;
    tez::Bool mUserFlag = false;
    // The host's mount point this decoration took when mounted, or null.
    sActionPoint* mHostPoint = nullptr;

    // Edit regimes and the drag; none of it is saved.
    tez::Bool mIsMoving = false;
    tez::Bool mIsUpgradePreview = false;
    tez::Bool mSavedHoverable = false;
    // The pointer (window pixels), the cell and the grid's floor point under
    // the pointer at the press, and the device's cell position then.
    tez::cVector2 mPressMousePos{0, 0};
    const sPoleCell* mPressCell = nullptr;
    tez::Vector3 mPressFloorPoint = tez::Vector3::ZERO;
    tez::Vector3 mStartPos = tez::Vector3::ZERO;
    tez::Bool mIsPressed = false;
    tez::Bool mIsDragging = false;
    // The free places of the placement grid the device may snap to, as the
    // move found them.
    tGridPlaces mPlaces;
};
