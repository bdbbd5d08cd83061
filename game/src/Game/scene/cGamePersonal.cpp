/*
 * Loads a café staff member from its XML description and runs its frames, its dragging by the
 * player and its tips and bubbles. Loading fills the animation, speed and sound fields, takes the
 * starting pay from the record set beforehand, and creates the displays that the notice, tip and
 * bubble methods forward to. A press records where the pointer, cell and floor point were, each
 * later frame moves the member from those values, and the release settles it on a cell and asks
 * for a job. Much of this tolerates absence: without a grid, a pole, displays or a tutorial the
 * methods skip that part or fall back.
 */
#include "Game/scene/cGamePersonal.h"

#include "Base/iPanelHost.h"
#include "Data/sPersonalConfig.h"
#include "Data/sPoleCell.h"
#include "Game/cCafeRegime.h"
#include "Game/cCafeVisit.h"
#include "Game/cTutorial.h"
#include "Game/scene/cGamePole.h"
#include "Game/scene/iCafe.h"
#include "Game/scene/iCafeViews.h"
#include "Game/scene/iStaffDisplays.h"
#include "Game/ui/cGrid.h"
#include "utils/tezXmlManager.h"
#include "scene/sceneHost.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"
#include "utils/tezXmlResource.h"

#include <OgreMath.h>
#include <OgreResourceGroupManager.h>

const char* const cGamePersonal::kNeedMoneyTipFile = "game/tips/NeedMoneyTip.xml";
const char* const cGamePersonal::kSalverProductsFile = "game/personal/SalverProducts.xml";
const char* const cGamePersonal::kSalaryEffectFile = "game/effects/SalaryEffect.xml";
const char* const cGamePersonal::kSalarySound = "personal_salary";

namespace
{
    void readString(const tez::iXml& _xml, const char* _name, tez::String& _value)
    {
        // An empty attribute leaves the field as it was, so a description can omit a name and keep
        // the default, but cannot blank a name already set.
        const tez::String& text = _xml.getAttribute(_name);
        if (!text.empty())
            _value = text;
    }

    void readFloat(const tez::iXml& _xml, const char* _name, tez::Float& _value)
    {
        tez::fromString(_value, _xml.getAttribute(_name));
    }

    tez::Bool regimeIs(const cCafeVisit& _visit, tez::Int _regime)
    {
        const iCafe& cafe = _visit.get<iCafe>();
        return cafe.getRegime().get() == _regime;
    }
}

cGamePersonal::cGamePersonal(const tez::String& _name, cCafeVisit& _visit) : cGamePersonage(_name, _visit)
{
}

// Defaulted here and not in the header because mDisplays is a unique_ptr to a type the header only
// forward-declares; destroying it needs the full iStaffDisplays included above.
cGamePersonal::~cGamePersonal() = default;

tez::UInt cGamePersonal::getType() const
{
    return TYPE_PERSONAL;
}

void cGamePersonal::loadXML(tez::iXml* _xml)
{
    try
    {
        cGamePersonage::loadXML(_xml);
        readFloat(*_xml, "Speed", mSpeed);
        // The attribute is in degrees while the field is kept in radians, so "180" is stored as
        // about 3.14. The current value is turned into degrees first, so that readFloat starts
        // from the same unit it reads.
        tez::Float rotSpeed = Ogre::Math::RadiansToDegrees(mRotSpeed);
        readFloat(*_xml, "RotSpeed", rotSpeed);
        mRotSpeed = Ogre::Math::DegreesToRadians(rotSpeed);
        readFloat(*_xml, "RapidSpeed", mRapidSpeed);
        readFloat(*_xml, "RapidRotSpeed", mRapidRotSpeed);
        readString(*_xml, "PlayAnimation", mPlayAnimation);
        readString(*_xml, "HelloAnimation", mHelloAnimation);
        readString(*_xml, "GetOrderAnimation", mGetOrderAnimation);
        readString(*_xml, "RunMachineAnimation", mRunMachineAnimation);
        readString(*_xml, "WaitMachineAnimation", mWaitMachineAnimation);
        readString(*_xml, "GetThingAnimation", mGetThingAnimation);
        readString(*_xml, "ReloadAnimation", mReloadAnimation);
        readString(*_xml, "DropTableAnimation", mDropTableAnimation);
        readString(*_xml, "TakeTableAnimation", mTakeTableAnimation);
        readString(*_xml, "GiveAnimation", mGiveAnimation);
        readString(*_xml, "CleanAnimation", mCleanAnimation);
        readString(*_xml, "LearningAnimation", mLearningAnimation);
        readString(*_xml, "MoveSalverAnimation", mMoveSalverAnimation);
        readString(*_xml, "MoveOrderAnimation", mMoveOrderAnimation);
        readFloat(*_xml, "AnimationAngle", mAnimationAngle);
        // The record supplies the starting pay: the first salary step, cut to a whole number, and
        // a full salary period on the timer. Without a record the field defaults stay, a salary of
        // 0 and a timer of 300 seconds.
        if (mConfig)
        {
            if (!mConfig->mSalaryLevels.empty())
                mSalary = tez::Int(mConfig->mSalaryLevels.front().mSalary);
            mSalaryTimer = mConfig->mSalaryTime;
        }
        // Until this point mDisplays is null and the tip, notice and bubble methods take their
        // no-display paths. The displays receive the member before its instrument, salary effect
        // and salver fields are read, so making them must not depend on those.
        iCafeViews& views = visit().get<iCafeViews>();
        mDisplays = views.makeStaffDisplays(*this);
        tez::iXml* instrument = nullptr;
        if (_xml->getChild("Instrument", instrument))
        {
            readString(*instrument, "Mesh", mInstrumentMesh);
            readString(*instrument, "Material", mInstrumentMaterial);
            readString(*instrument, "Bone", mInstrumentBone);
        }
        tez::iXml* salary = nullptr;
        if (_xml->getChild("SalaryEffect", salary))
        {
            tez::fromString(mSalaryEffectEnd, salary->getAttribute("end_pos"));
            tez::fromString(mSalaryEffectArc, salary->getAttribute("max_arc"));
        }
        // getKind gives -1 without a record, so such a member skips the salver and order sounds.
        const tez::Int kind = getKind();
        if (kind == sPersonalConfig::KIND_BARISTA || kind == sPersonalConfig::KIND_WAITER)
        {
            if (mConfig && mConfig->mSalaryTime <= 0.0f)
                tez::log::warning("Staff member '" + mConfig->mId + "' has no salary_time: it is never paid");
            readString(*_xml, "SalverMeshName", mSalverMeshName);
            readString(*_xml, "SalverMaterialName", mSalverMaterialName);
            readString(*_xml, "NoProductSound", mNoProductSound);
            readString(*_xml, "GetOrderSound", mGetOrderSound);
            readString(*_xml, "OkOrderSound", mOkOrderSound);
            readString(*_xml, "NewOrderSound", mNewOrderSound);
            loadSalverProducts();
        }
        setPickable(true, true);
        // Must follow the reading of Speed and RotSpeed: these copies are the values kept as
        // normal while the rapid mode is separate, with the rotation already in radians.
        mNormalSpeed = mSpeed;
        mNormalRotSpeed = mRotSpeed;
    }
    catch (...)
    {
        tez::rethrowTraced("cGamePersonal::loadXML");
    }
}

void cGamePersonal::loadSalverProducts()
{
    tez::XmlResourcePtr file;
    // Existence is checked first so that an absent file leaves the pointer null and ends in the
    // warning below, together with a file that has no ProductMap. Loading the member goes on
    // either way, with no products added.
    if (Ogre::ResourceGroupManager::getSingleton().resourceExistsInAnyGroup(kSalverProductsFile))
        file = tez::cXmlManager::getXmlResource(kSalverProductsFile);
    tez::iXml* map = nullptr;
    if (!file || !file->getXml() || !file->getXml()->getChild("ProductMap", map))
    {
        tez::log::warning(getName() + " finds no \"ProductMap\" in " + kSalverProductsFile +
                          ": it carries nothing on its salver");
        return;
    }
    tez::iXml* entry = nullptr;
    // Children are taken by index until getChild reports none. An entry with an empty Recipe is
    // skipped without ending the loop, and when a recipe appears twice the later entry replaces
    // the earlier one.
    for (tez::UInt i = 0; map->getChild(i, entry); ++i)
    {
        const tez::String& recipe = entry->getAttribute("Recipe");
        if (!recipe.empty())
            mSalverProducts[recipe] = sSalverProduct{entry->getAttribute("Mesh"), entry->getAttribute("Material")};
    }
}

void cGamePersonal::process(tez::Float _seconds)
{
    try
    {
        const cTutorial* tutorial = visit().askAfter<cTutorial>();
        if (tutorial && tutorial->isPaused())
        {
            // Calls the tez::cEntityActor level directly with zero time, bypassing cGameActor. The
            // return also keeps the drag and the salary from advancing during the pause.
            tez::cEntityActor::process(0.0f);
            return;
        }
        cGameActor::process(_seconds);
        // Runs after the actor's processing, so that a dragged member's position is set over
        // whatever that step gave it this frame.
        processDrag();
        if (regimeIs(visit(), cCafeRegime::REGIME_OPEN) || regimeIs(visit(), cCafeRegime::REGIME_DAY_END))
            processSalary(_seconds);
    }
    catch (...)
    {
        tez::rethrowTraced("cGamePersonal::process");
    }
}

// ---- Dragging --------------------------------------------------------------

tez::Bool cGamePersonal::floorUnderPointer(tez::Vector3& _point) const
{
    const cGrid* grid = visit().askAfter<cGrid>();
    const tez::iSceneHost& host = visit().get<tez::iSceneHost>();
    if (!grid)
        return false;
    // The cell index is only an output screenToFloor requires and is ignored here. With a grid the
    // result is therefore true whatever cell comes back; without one, _point is left untouched.
    tez::Int cell = -1;
    _point = grid->screenToFloor(host.getMousePosition(), cell);
    return true;
}

void cGamePersonal::processDrag()
{
    if (!mDragPending)
        return;
    const tez::iSceneHost& host = visit().get<tez::iSceneHost>();
    const tez::cVector2 pointer = host.getMousePosition();
    const tez::Float dx = mPressPointer.x - pointer.x;
    const tez::Float dy = mPressPointer.y - pointer.y;
    // Both sides are squared pixels, which avoids a square root. With the threshold of 40, a move
    // of 6 by 1 gives 37 and still counts as a click, while 6 by 2 gives 40 and starts the drag.
    // Once started, the drag continues even if the pointer returns to where it was pressed.
    if (dx * dx + dy * dy < tez::Float(mDragThreshold) && !mDragging)
        return;
    mDragging = true;
    tez::Vector3 floor;
    // Only the floor point's travel since the press is added to the starting offset, so the member
    // does not jump to centre itself under the pointer when the drag begins.
    if (floorUnderPointer(floor))
        setPosition(mPressOffset + getOffset() + (floor - mPressFloorPoint));
}

void cGamePersonal::mousePressed(const OIS::MouseEvent& _event, OIS::MouseButtonID _button, tez::sPickInfo& _info)
{
    try
    {
        cGameActor::mousePressed(_event, _button, _info);
        // The base class has already seen the press; during a tutorial pause the member just
        // records nothing, so no drag or hold begins.
        const cTutorial* tutorial = visit().askAfter<cTutorial>();
        if (tutorial && tutorial->isPaused())
            return;
        if (!mDraggable)
        {
            mHeld = true;
            return;
        }
        const tez::iSceneHost& host = visit().get<tez::iSceneHost>();
        // Everything processDrag and mouseReleased measure from is captured here, before
        // mDragPending lets processDrag use it. mPressCell is also the fallback for a drop on an
        // unusable cell.
        mPressPointer = host.getMousePosition();
        mPressCell = getCellPos();
        mPressOffset = getOffsetFromStart();
        floorUnderPointer(mPressFloorPoint);
        mDragPending = true;
        mDragging = false;
    }
    catch (...)
    {
        tez::rethrowTraced("cGamePersonal::mousePressed");
    }
}

void cGamePersonal::mouseReleased(const OIS::MouseEvent& _event, OIS::MouseButtonID _button, tez::sPickInfo& _info)
{
    try
    {
        cGameActor::mouseReleased(_event, _button, _info);
        if (!mDraggable)
        {
            mHeld = false;
            return;
        }
        if (mDragging)
        {
            // A member is put down only on a free cell: dropped anywhere else
            // it goes back where the drag began.
            const cGamePole* pole = visit().askAfter<cGamePole>();
            // A missing pole or a position over no cell gives null here, which leads to the press
            // cell just as an occupied cell does. If that is null too, the member stays where it
            // was dragged.
            const sPoleCell* under = pole ? pole->getCellByPos(getPosition()) : nullptr;
            const sPoleCell* cell = under && under->mState == sPoleCell::STATE_FREE ? under : mPressCell;
            if (cell)
                setCellPos(cell->mColumn, cell->mRow);
            // A walk under way ends where the member was put down.
            getMoveSpline().endAt(getCellPos());
            // Comes last, so the job is chosen from the cell the member now stands on and with its
            // old walk already ended.
            checkJob();
        }
        // Cleared even when the pointer never passed the threshold; otherwise the member would
        // start following the pointer after a plain click.
        mDragPending = false;
        mDragging = false;
    }
    catch (...)
    {
        tez::rethrowTraced("cGamePersonal::mouseReleased");
    }
}

// ---- Displays --------------------------------------------------------------

void cGamePersonal::showFiredNotice()
{
    // Checked before the scene is disabled: it is closing the notice that gives the scene back, so
    // without displays the scene would stay stopped.
    if (!mDisplays)
        return;
    if (iPanelHost* host = visit().askAfter<iPanelHost>())
        host->setSceneEnabled(false, nullptr);
    mDisplays->showFiredNotice();
}

tez::Bool cGamePersonal::pressFiredNoticeOk()
{
    return mDisplays && mDisplays->pressFiredNoticeOk();
}

void cGamePersonal::showNeedMoneyTip()
{
    if (mDisplays)
        mDisplays->showNeedMoney();
}

void cGamePersonal::hideNeedMoneyTip()
{
    if (mDisplays)
        mDisplays->hideNeedMoney();
}

tez::Bool cGamePersonal::isNeedMoneyTipShown() const
{
    return mDisplays && mDisplays->isNeedMoneyShown();
}

void cGamePersonal::makeChangeBubble()
{
    // Takes the previous bubble's callback away without running it, so a replaced bubble never
    // reports that it closed.
    discardChangeBubble();
    mChangeBubble = true;
}

void cGamePersonal::showChangeBubble(const sRecipeConfig& _recipe, tez::Bool _missing,
                                     fChangeBubbleClosed _onClosed)
{
    try
    {
        // Has to come before the callback is stored, because it resets mChangeBubbleClosed.
        // Without displays the callback runs before this method returns.
        makeChangeBubble();
        mChangeBubbleClosed = _onClosed;
        if (mDisplays)
            mDisplays->showChangeBubble(_recipe, _missing);
        else
            onChangeBubbleClosed();
    }
    catch (...)
    {
        tez::rethrowTraced("cGamePersonal::showChangeBubble");
    }
}

void cGamePersonal::onChangeBubbleClosed()
{
    // The callback is copied and the field cleared before the call. A second close then does
    // nothing, and a callback that shows another bubble keeps the new callback it sets.
    const fChangeBubbleClosed closed = mChangeBubbleClosed;
    mChangeBubbleClosed = nullptr;
    if (closed)
        closed(*this);
}

void cGamePersonal::discardChangeBubble()
{
    if (mDisplays)
        mDisplays->discardChangeBubble();
    // Resets the flags and the callback but not the replaced and replacement wishes, which remain
    // until setReplacedWishes is called again.
    mChangeBubble = false;
    mChangeBubbleDone = false;
    mChangeBubbleClosed = nullptr;
}

tez::Int cGamePersonal::getKind() const
{
    return mConfig ? mConfig->mType : -1;
}
