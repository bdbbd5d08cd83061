// The pile of leftovers a visitor leaves on a seat, or a dead order on its
// serving place. Its owner (the seat's device, or the order) creates it
// hidden, shows it when leftovers are left and keeps it for its own life.
//
// While shown, the pile offers the tutorial tip "click_garbage" and raises a
// pointing arrow every "ArrowTime" seconds (0: never). A click, or a staff
// member through the device, starts its removal: it reports "clean" to the
// quests, plays the sound "clean", then grows by "clean_scale_coef" on every
// axis and fades by "clean_fade_coef" a second; when it has faded out it
// counts towards the garbage award and is hidden and disabled again, at its
// own scale and full alpha, ready to be shown once more.
//
// XML, read after the café actor's: "ArrowTime", "clean_scale_coef",
// "clean_fade_coef" (Float; absent: 0, 1, 1).
#pragma once

#include "Game/scene/cGameActor.h"

class cGarbage : public cGameActor
{
public:
    static constexpr tez::UInt TYPE_GARBAGE = 40;
    // The render queue group of the pile's entity, one over the café's own.
    static constexpr tez::UInt kRenderQueue = 51;
    // The quest event and the sound of a removal, and the tutorial tip.
    static const char* const kCleanEvent;
    static const char* const kCleanSound;
    static const char* const kTutorialTip;
    // The layout of the pointing arrow.
    static const char* const kArrowFile;

    // A pile named _name (owners take "g" + a running number); the owner
    // loads it, places it and adds it to the café scene.
    explicit cGarbage(const tez::String& _name, cCafeVisit& _visit);

    tez::UInt getType() const override;
    // loadXML(_xml, 0).
    void loadXML(tez::iXml* _xml) override;
    // The café actor's XML, then the pile's attributes; the arrow timer
    // starts at "ArrowTime"; the scale as it now stands is the pile's own;
    // the entity draws in kRenderQueue. _actionPointId (the seat's, or 0)
    // is not kept.
    void loadXML(tez::iXml* _xml, tez::Int _actionPointId);

    // The café actor's step; while shown, the tutorial tip and the arrows
    // (none during a removal); the removal's growth and fade, and its end.
    void process(tez::Float _seconds) override;
    // A click: the removal starts (and is logged) unless one runs; every
    // pointing arrow of the game goes, and the tutorial step "click_garbage"
    // ends when it is the current one.
    void mousePressed(const OIS::MouseEvent& _event, OIS::MouseButtonID _button, tez::sPickInfo& _info) override;
    // A new arrow over the pile in place of the one it had.
    void showTutorialArrow() override;

    // Reports "clean", plays its sound and starts (or, running, goes on
    // with) the removal; a shown arrow goes and the arrow timer restarts.
    void startRemoving();
    tez::Bool isRemoving() const { return mIsRemoving; }

    // Where the owner keeps the pile, from its own position.
    const tez::Vector3& getOwnerOffset() const { return mOwnerOffset; }
    void setOwnerOffset(const tez::Vector3& _offset) { mOwnerOffset = _offset; }

    tez::Float getFade() const { return mFade; }
    tez::Float getScaleAdd() const { return mScaleAdd; }
    const tez::Vector3& getBaseScale() const { return mBaseScale; }
    tez::Float getCleanScaleCoef() const { return mCleanScaleCoef; }
    tez::Float getCleanFadeCoef() const { return mCleanFadeCoef; }
    tez::Float getArrowTime() const { return mArrowTime; }
    tez::Float getArrowTimer() const { return mArrowTimer; }
    // The pile's private material, made at its first removal; empty before.
    const Ogre::MaterialPtr& getFadeMaterial() const { return mFadeMaterial; }

protected:
    // Removes the private material, then the café actor goes.
    ~cGarbage() override;

private:
    void processArrows(tez::Float _seconds);
    void processRemoval(tez::Float _seconds);
    // The pile at its base scale plus the growth and at the fade's alpha.
    void applyMaterialChanges();
    // The private material: a clone of the entity's, made once and set on
    // the whole entity; empty for a pile without an entity.
    const Ogre::MaterialPtr& fadeMaterial();

    tez::Vector3 mOwnerOffset = tez::Vector3::ZERO;
    tez::Bool mIsRemoving = false;
    tez::Float mFade = 1.0f;
    tez::Float mScaleAdd = 0.0f;
    tez::Vector3 mBaseScale = tez::Vector3::UNIT_SCALE;
    tez::Float mCleanScaleCoef = 1.0f;
    tez::Float mCleanFadeCoef = 1.0f;
    Ogre::MaterialPtr mFadeMaterial;
    tez::Float mArrowTime = 0.0f;
    tez::Float mArrowTimer = 0.0f;
};
