/*
 * Lays the current quest out on one modal dialog, arranged by how many tasks it has. loadXML reads
 * the configurations, the reward places and the face's defaults; updateContent then writes the
 * texts, starts or hides the countdown and calls applyLayout, which places the children and
 * rebuilds the rows, while refreshRows only updates rows that stand already. The closing paths all
 * end in forgetQuest, so the dialog may still be fading when no quest is current. startTransform
 * stops the HUD, the scene and the device shop, and endTransform gives them back after a hide.
 */
#include "Quests/cQuestDlg.h"

#include "Base/cClipPicture.h"
#include "Base/cGamePanel.h"
#include "Base/cTipBase.h"
#include "Data/sQuest.h"
#include "Game/cQuestManager.h"
#include "Hud/iGameHud.h"
#include "Hud/uiInputBinding.h"
#include "Quests/cQuestTimer.h"
#include "Quests/cTaskView.h"
#include "resources/tezResourceManager.h"
#include "utils/tezXmlResource.h"
#include "ui/uiScavenger.h"
#include "ui/views/uiAnimButton.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiPicture.h"
#include "ui/views/uiTextAnimButton.h"
#include "ui/views/uiTextLine.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"

#include <algorithm>

using namespace tez;

const char* const cQuestDlg::LAYOUT = "game/ui/questdlg.xml";

namespace
{
    cVector2 readVector(iXml& _xml, const char* _name)
    {
        cVector2 value;
        fromString(value, _xml.getAttribute(_name));
        return value;
    }
}

void cQuestDlg::sConfig::loadXML(iXml& _xml)
{
    mBackPicture = _xml.getAttribute("back_picture");
    mBackPos = readVector(_xml, "back_pos");
    mBackSize = readVector(_xml, "back_size");
    mNamePos = readVector(_xml, "name_pos");
    mDescPos = readVector(_xml, "desc_pos");
    mCaptionPos = readVector(_xml, "caption_pos");
    mCaptionBackPos = readVector(_xml, "caption_back_pos");
    mFacePos = readVector(_xml, "face_pos");
    mDescBackPos = readVector(_xml, "desc_back_pos");
    mOkBtnPos = readVector(_xml, "ok_btn_pos");
    mExitBtnPos = readVector(_xml, "exit_btn_pos");
    mDecorationUpPos = readVector(_xml, "decoration_up_pos");
    mDecorationDownPos = readVector(_xml, "decoration_down_pos");
    mRewardPos = readVector(_xml, "reward_pos");
    iXml* places = nullptr;
    // Without places the list stays empty, which applyLayout allows for when it sets the rows.
    if (!_xml.getChild("tasks_places", places))
        return;
    iXml* place = nullptr;
    // The order of the children counts: child 0 places row 0, child 1 places row 1, until getChild
    // finds no more.
    for (UInt i = 0; places->getChild(i, place); ++i)
        mTasksPlaces.push_back(readVector(*place, "pos"));
}

// mTaskProto alone is made without a parent: it is a pattern that applyLayout copies for each row,
// and the destructor discards it.
cQuestDlg::cQuestDlg(cWidgetKit& _kit)
    : cGamePanel(nullptr, _kit),
      mCaption(new cMultilineText(this)),
      mCaptionBack(new cPicture(this)),
      mName(new cTextLine(this)),
      mDesc(new cMultilineText(this)),
      mDescBack(new cPicture(this)),
      mFace(new cPicture(this)),
      mTaskProto(new cTaskView()),
      mRewardView(new cRewardView(this)),
      mOkButton(new cTextAnimButton(this)),
      mExitButton(new cAnimButton(this)),
      mTip(new cTipBase(this, _kit)),
      mCountdown(new cQuestTimer(this, kit()))
{
    try
    {
        mExitButton->setOnClick(&cQuestDlg::onClose);
        loadLayout(LAYOUT);
        mTaskProto->hide();
        mCountdown->hide();
        // Has to follow loadLayout, which fills mTimerPosition by way of loadXML.
        mCountdown->setPosition(mTimerPosition);
        mCountdown->setDeep(getDeep() + 1);
        mOkButton->setOnClick(&cQuestDlg::onClose);
        hide();
        disable();
    }
    catch (...)
    {
        rethrowTraced("cQuestDlg::cQuestDlg()");
    }
}

cQuestDlg::~cQuestDlg()
{
    // Unbound here as well as in disabled(), which base destructors can no longer reach in this
    // class.
    uiInputBinding::setKeyPress(this, &cQuestDlg::onKeyPressed, false);
    discard(mTaskProto);
}

void cQuestDlg::loadXML(iXml* _xml)
{
    try
    {
        cGamePanel::loadXML(_xml);
        bindChildren(_xml, {{"Name", mName, REQUIRED},
                            {"Desc", mDesc, REQUIRED},
                            {"TaskProto", mTaskProto, REQUIRED},
                            {"RewardView", mRewardView, REQUIRED},
                            {"OkBtn", mOkButton, REQUIRED},
                            {"Tip", mTip, OPTIONAL},
                            {"Caption", mCaption, OPTIONAL},
                            {"CaptionBack", mCaptionBack, OPTIONAL},
                            {"DescBack", mDescBack, OPTIONAL},
                            {"Face", mFace, OPTIONAL},
                            {"ExitBtn", mExitButton, OPTIONAL}});
        fromString(mTimerPosition, _xml->getAttribute("TimerPosition"));
        const String timerLayout = _xml->getAttribute("TimerXml");

        iXml* list = nullptr;
        iXml* child = nullptr;
        if (_xml->getChild("Configs", list))
            for (UInt i = 0; list->getChild(i, child); ++i)
            {
                // The entry is made first and then read in place, so no filled configuration is
                // copied in. The order in the layout matters, since configIndex picks by position.
                mConfigs.emplace_back();
                mConfigs.back().loadXML(*child);
            }
        if (_xml->getChild("RewardConfigs", list))
            for (UInt i = 0; list->getChild(i, child); ++i)
                mRewardPlaces.push_back({readVector(*child, "icon_pos"), readVector(*child, "count_text_pos")});

        if (!timerLayout.empty())
        {
            // The pointer holds the resource while the countdown reads from its tree.
            XmlResourcePtr timer(iResourceManager::getInstance()->getXmlResource(timerLayout));
            mCountdown->loadXML(timer->getXml());
        }
        // Taken after bindChildren has read the face and before a quest replaces it; applyLayout
        // goes back to these for a quest without a face of its own.
        mDefaultFacePicture = mFace->getPictureName();
        mDefaultFaceSize = mFace->getSize();
    }
    catch (...)
    {
        rethrowTraced("void cQuestDlg::loadXML(tez::iXml* _xml)");
    }
}

void cQuestDlg::enabled()
{
    cGamePanel::enabled();
    uiInputBinding::setKeyPress(this, &cQuestDlg::onKeyPressed, true);
}

void cQuestDlg::disabled()
{
    cGamePanel::disabled();
    uiInputBinding::setKeyPress(this, &cQuestDlg::onKeyPressed, false);
}

// Runs at the start of a hide as well as of a show, so the HUD and the scene stay stopped through
// the whole fade-out, until endTransform.
void cQuestDlg::startTransform(Bool _show)
{
    try
    {
        cGamePanel::startTransform(_show);
        if (iGameHud* hud = iGameHud::getInstance())
        {
            hud->disableInterface();
            hud->setSceneEnabled(false, nullptr);
        }
        typedef iCafeWindows::eWindow eWindow;
        mWindows->setShownEnabled(eWindow::DeviceShop, false);
        // A confirmation that stands by a device is cancelled as by its player.
        for (const eWindow panel : {eWindow::UpgradeDevice, eWindow::PutDevice, eWindow::ApplyStyle})
            mWindows->close(panel);
    }
    catch (...)
    {
        rethrowTraced("void cQuestDlg::startTransform(tez::Bool _show)");
    }
}

void cQuestDlg::endTransform(Bool _shown)
{
    try
    {
        cGamePanel::endTransform(_shown);
        if (_shown)
            return;
        log::info("Quest dialog closed");
        if (iGameHud* hud = iGameHud::getInstance())
        {
            hud->enableInterface();
            hud->setSceneEnabled(true, nullptr);
        }
        mWindows->setShownEnabled(iCafeWindows::eWindow::DeviceShop, true);
    }
    catch (...)
    {
        rethrowTraced("void cQuestDlg::endTransform(tez::Bool _shown)");
    }
}

// Called as soon as a hide is asked for, not when it ends, so code that runs during the fade must
// allow for a null current quest, as refreshRows does.
void cQuestDlg::forgetQuest()
{
    mCountdown->setRunning(false);
    if (cQuestManager* quests = cQuestManager::getInstance())
        quests->setActiveNextQuest("");
}

void cQuestDlg::close()
{
    // The HUD is not given back here by hand: the animated hide ends at once for a dialog already
    // hidden, and that end runs endTransform.
    hide();
    hideAnimated();
    forgetQuest();
}

void cQuestDlg::close(Bool _atOnce)
{
    try
    {
        // This branch starts no animated hide whose end would give the HUD and the scene back, so
        // it does that itself.
        if (_atOnce)
        {
            hide();
            disable();
            if (iGameHud* hud = iGameHud::getInstance())
            {
                hud->enableInterface();
                hud->setSceneEnabled(true, nullptr);
            }
        }
        else
            hideAnimated();
        forgetQuest();
    }
    catch (...)
    {
        rethrowTraced("void cQuestDlg::close(tez::Bool _atOnce)");
    }
}

void cQuestDlg::onClose(cView* _sender)
{
    // The dialog is found as the sender's direct parent; a button placed deeper, inside another
    // view, would fail the cast and close nothing.
    cQuestDlg* dialog = dynamic_cast<cQuestDlg*>(_sender->getParent());
    if (!dialog)
        return;
    dialog->hideAnimated();
    dialog->forgetQuest();
}

Bool cQuestDlg::onKeyPressed(cView*, const OIS::KeyEvent& _event)
{
    cQuestDlg* dialog = getInstance();
    if (dialog && (_event.key == OIS::KC_ESCAPE || _event.key == OIS::KC_RETURN))
    {
        dialog->hideAnimated();
        dialog->forgetQuest();
    }
    return true;
}

void cQuestDlg::updateContent()
{
    try
    {
        const sQuest* quest = cQuestManager::getInstance()->getCurrentQuest();
        // Returning here leaves the texts and rows of the previous quest as they were.
        if (!quest)
        {
            log::warning("The quest dialog has no current quest to show");
            return;
        }
        mName->setString(UTFString(quest->mName));
        mDesc->setString(UTFString(quest->mDesc), true);
        if (quest->mTimed == 1)
        {
            // The time left is the duration less the time since the start: with a duration of 300,
            // a start at 1000 and now 1120, 180 remain. Past the end the value is negative.
            const double remaining = quest->mDuration - double(questNow() - quest->mStartTime);
            mCountdown->start(remaining);
            mCountdown->show();
        }
        else
            mCountdown->hide();
        // Rebuilds mRows, so the log text below is gathered only after it.
        applyLayout();
        String rows;
        for (const cTaskView* row : mRows)
            rows += " " + row->getProgress()->getString().asUTF8();
        log::info("Quest dialog: '" + quest->mId + "', " + std::to_string(mRows.size()) + " rows:" + rows);
    }
    catch (...)
    {
        rethrowTraced("void cQuestDlg::updateContent()");
    }
}

size_t cQuestDlg::configIndex(size_t _tasks, size_t _configs)
{
    // With 4 configurations, 2 tasks give k = 2 and index 1, and 6 tasks give k = 4 and index 3,
    // the last. Zero is handled apart because k - 1 would wrap round to a huge unsigned number.
    const size_t k = std::min(_tasks, _configs);
    return k == 0 ? 0 : k - 1;
}

void cQuestDlg::applyLayout()
{
    try
    {
        const sQuest* quest = cQuestManager::getInstance()->getCurrentQuest();
        if (!quest || mConfigs.empty())
            return;
        const size_t tasks = quest->mTasks.size();
        // Only noted in the log: the layout goes on with the last configuration.
        if (tasks > mConfigs.size())
            log::info("No config exists for this number of task.");
        // k is also the number of rows: 5 tasks with 3 configurations use the last configuration
        // and get 3 rows, for tasks 0 to 2.
        const size_t k = std::min(tasks, mConfigs.size());
        const sConfig& config = mConfigs[configIndex(tasks, mConfigs.size())];

        if (!config.mBackPicture.empty())
            setPicture(config.mBackPicture);
        setSize(config.mBackSize);
        // The countdown is the dialog's child: it keeps its place on the dialog.
        setPosition(config.mBackPos);
        setRestPosition(config.mBackPos);
        mName->setPosition(config.mNamePos);
        mDesc->setPosition(config.mDescPos);
        mExitButton->setPosition(config.mExitBtnPos);
        // The decorations are optional: a panel without a sub-picture of that tag skips the step.
        if (cClipPicture* up = getSubPicture("DecorationUp"))
            up->setPosition(config.mDecorationUpPos);
        if (cClipPicture* down = getSubPicture("DecorationDown"))
            down->setPosition(config.mDecorationDownPos);

        // The list holds plain pointers, so each row is discarded before clear, which alone would
        // only forget them.
        for (cTaskView* row : mRows)
            discard(row);
        mRows.clear();
        for (size_t i = 0; i < k; ++i)
        {
            cTaskView* row = new cTaskView(*mTaskProto);
            row->setParent(this);
            // A configuration may list fewer places than there are rows: with 3 rows and 2 places,
            // row 2 falls back to mBackPos.
            row->setPosition(i < config.mTasksPlaces.size() ? config.mTasksPlaces[i] : config.mBackPos);
            cTaskView::init(row, UInt(i));
            // The row is copied from a prototype that the constructor hid, so it is shown
            // explicitly.
            row->show();
            mRows.push_back(row);
        }

        mRewardView->setPosition(config.mRewardPos);
        cRewardView::init(mRewardPlaces, mRewardView);

        mOkButton->setPosition(config.mOkBtnPos);
        mCaption->setPosition(config.mCaptionPos);
        mCaptionBack->setPosition(config.mCaptionBackPos);
        mDescBack->setPosition(config.mDescBackPos);
        mFace->setPosition(config.mFacePos);
        // A quest's own face brings picture, place and size together, and its place overrides the
        // configuration's, set just above.
        if (!quest->mFace.empty())
        {
            mFace->setPicture(quest->mFace);
            mFace->setPosition(quest->mFacePos);
            mFace->setSize(quest->mFaceSize);
        }
        else
        {
            // Puts back the picture and size that an earlier quest's face may have changed; the
            // place is already the configuration's.
            if (!mDefaultFacePicture.empty())
                mFace->setPicture(mDefaultFacePicture);
            mFace->setSize(mDefaultFaceSize);
        }
    }
    catch (...)
    {
        rethrowTraced("void cQuestDlg::applyLayout()");
    }
}

void cQuestDlg::refreshRows()
{
    const sQuest* quest = cQuestManager::getInstance()->getCurrentQuest();
    // A quest completed while the dialog fades out is current no more.
    if (!quest)
        return;
    // Rows are matched by the task index they hold, and none is added or removed. The bounds check
    // covers a current quest with fewer tasks than there are rows: with 3 rows and 1 task, rows 1
    // and 2 keep what they show.
    for (cTaskView* row : mRows)
    {
        const UInt index = UInt(row->getTaskIndex());
        if (index < quest->mTasks.size())
            cTaskView::update(quest->mTasks[index].mCount, row, quest->mTasks[index].mCounter);
    }
}
