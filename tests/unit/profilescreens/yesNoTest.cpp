// The yes/no dialog: its layout, its modality towards an owner (and leaving an
// owner alone once that is gone), the delay of the yes button and the choices.
#include "profileScreenFixture.h"

#include "tezTestDiscard.h"
#include "ui/uiScavenger.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiTextAnimButton.h"
#include "ui/views/uiYesNo.h"
#include <cstddef>
#include <functional>

using namespace tez;
using namespace tez::test;

namespace
{
    typedef cProfileScreenTest YesNo;

    std::vector<cView*> gChoices;

    void noteChoice(cView* _dialog)
    {
        gChoices.push_back(_dialog);
    }

    // A root view, shown and enabled.
    template <typename T>
    T* shownRoot(T* _view)
    {
        _view->show();
        _view->enable();
        return _view;
    }

    // A probe view that is always made in the same block, as an allocator
    // gives a freed block to the next view.
    class cReusedView : public cProbeView
    {
    public:
        using cProbeView::cProbeView;
        static void* operator new(std::size_t _size);
        static void operator delete(void*) {}

    protected:
        ~cReusedView() override = default;
    };

    alignas(cReusedView) unsigned char gReusedBlock[sizeof(cReusedView)];

    void* cReusedView::operator new(std::size_t)
    {
        return gReusedBlock;
    }
}

TEST_F(YesNo, LoadsTheEngineLayoutWithItsPictureFromBackground)
{
    cYesNo* dialog = new cYesNo(nullptr);
    EXPECT_EQ(nullptr, dialog->getParent()) << "a root view";
    EXPECT_EQ(VT_PICTURE, dialog->getType());
    EXPECT_EQ(cVector2(512, 384), dialog->getPosition());
    EXPECT_EQ(cVector2(460, 230), dialog->getSize());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->isEnabledInChain());
    EXPECT_FLOAT_EQ(0.5f, dialog->getPauseYes());
    EXPECT_EQ(utf("Yes"), dialog->getYesButton()->getCaption()->getString());
    EXPECT_EQ(utf("No"), dialog->getNoButton()->getCaption()->getString());
    EXPECT_EQ(dialog, dialog->getText()->getParent());

    cYesNo* named = new cYesNo(nullptr, kPlainDialog);
    EXPECT_EQ(cVector2(500, 300), named->getPosition());
    EXPECT_FLOAT_EQ(0, named->getPauseYes());
}

TEST_F(YesNo, SetTextBuildsTheQuestionAtOnce)
{
    cYesNo* dialog = new cYesNo(nullptr, kPlainDialog);
    dialog->setText(utf("Really?"));
    ASSERT_EQ(1u, dialog->getText()->getLines().size());
    EXPECT_EQ(utf("Really?"), dialog->getText()->getLines()[0]->getString());
}

TEST_F(YesNo, HoldsItsOwnerDisabledAndGivesItBackWhenItEnds)
{
    // Every way the dialog can end gives the owner back its enabled flag.
    const std::vector<std::pair<const char*, std::function<void(cYesNo*)>>> endings = {
        {"disable", [](cYesNo* _dialog) { _dialog->disable(); }},
        {"hide", [](cYesNo* _dialog) { _dialog->hide(); }},
        {"discard", [this](cYesNo* _dialog) {
             discard(_dialog);
             frames(1);
         }},
        {"freed at once", [](cYesNo* _dialog) { discardNow(_dialog); }},
    };
    for (const auto& ending : endings)
    {
        SCOPED_TRACE(ending.first);
        cProbeView* owner = shownRoot(new cProbeView(nullptr));
        cYesNo* dialog = new cYesNo(owner, kPlainDialog);
        EXPECT_EQ(owner, dialog->getOwner());
        EXPECT_FALSE(owner->isOwnEnabled()) << "disabled while the dialog is enabled";

        // Enabled behind the dialog's back, disabled again by its next frame.
        owner->enable();
        frames(1);
        EXPECT_FALSE(owner->isOwnEnabled());

        ending.second(dialog);
        EXPECT_TRUE(owner->isOwnEnabled());
        EXPECT_TRUE(owner->isEnabledInChain());
        frames(1);
        EXPECT_TRUE(owner->isOwnEnabled()) << "the ended dialog does not take it again";
        discardNow(owner);
    }
}

TEST_F(YesNo, WithoutOwnerDisablesNothing)
{
    cProbeView* bystander = shownRoot(new cProbeView(nullptr));
    cYesNo* dialog = new cYesNo(nullptr, kPlainDialog);
    EXPECT_EQ(nullptr, dialog->getOwner());
    frames(2);
    dialog->disable();
    EXPECT_TRUE(bystander->isOwnEnabled());
    EXPECT_EQ(0, bystander->count("disabled"));
}

TEST_F(YesNo, AnOwnerThatIsGoneIsNeverTouched)
{
    // The owner's memory is taken by another view after the owner is deleted,
    // as an allocator would do: the dialog must tell the two apart.
    cProbeView* owner = shownRoot(new cReusedView(nullptr));
    cYesNo* dialog = new cYesNo(owner, kPlainDialog);
    const uint64_t dialogSerial = dialog->getSerial();
    ASSERT_FALSE(owner->isOwnEnabled());
    discardNow(owner);
    cProbeView* stranger = shownRoot(new cReusedView(nullptr));
    ASSERT_EQ(static_cast<cView*>(stranger), static_cast<cView*>(owner));
    EXPECT_EQ(nullptr, dialog->getOwner());

    // Processing does not disable it, ending the dialog does not enable it.
    frames(2);
    EXPECT_TRUE(stranger->isOwnEnabled());
    stranger->disable();
    stranger->clearEvents();
    dialog->disable();
    dialog->enable();
    discard(dialog);
    frames(1);
    EXPECT_FALSE(alive(dialogSerial));
    EXPECT_FALSE(stranger->isOwnEnabled());
    EXPECT_EQ(0, stranger->count("enabled"));
}

TEST_F(YesNo, OwnerAndDialogDiscardedInTheSameFrame)
{
    // The owner, made first, is freed first; the dialog's destructor must not
    // reach it.
    cProbeView* owner = shownRoot(new cProbeView(nullptr));
    bool ownerDeleted = false;
    owner->onDestroy = [&ownerDeleted] { ownerDeleted = true; };
    cYesNo* dialog = new cYesNo(owner, kPlainDialog);
    const uint64_t dialogSerial = dialog->getSerial();
    discard(owner);
    discard(dialog);
    frames(1);
    EXPECT_TRUE(ownerDeleted);
    EXPECT_FALSE(alive(dialogSerial));
}

TEST_F(YesNo, YesStaysDisabledForPauseYesAfterEveryShow)
{
    cYesNo* dialog = new cYesNo(nullptr, kSlowDialog);
    EXPECT_FLOAT_EQ(2, dialog->getPauseYes());
    cTextAnimButton* yes = dialog->getYesButton();
    EXPECT_FALSE(yes->isOwnEnabled()) << "held from the layout's own appearance on";
    for (int appearance = 0; appearance < 2; ++appearance)
    {
        SCOPED_TRACE(appearance);
        // Frames of 0.5 s: disabled through 2 s of frame time, enabled after.
        for (const bool expected : {false, false, false, false, true, true})
        {
            frames(1, 0.5f);
            EXPECT_EQ(expected, yes->isOwnEnabled()) << "left " << dialog->getPauseLeft();
        }
        EXPECT_FALSE(dialog->getNoButton()->getState() == BS_DISABLED) << "the no button is never held";
        dialog->hide();
        dialog->show();
        EXPECT_FALSE(yes->isOwnEnabled()) << "a new appearance restarts the delay";
    }
}

TEST_F(YesNo, WithoutPauseYesTheYesButtonIsLeftAlone)
{
    cYesNo* dialog = new cYesNo(nullptr, kPlainDialog);
    cTextAnimButton* yes = dialog->getYesButton();
    EXPECT_TRUE(yes->isOwnEnabled());
    yes->disable();
    frames(3);
    EXPECT_FALSE(yes->isOwnEnabled());
    yes->enable();
    frames(3);
    EXPECT_TRUE(yes->isOwnEnabled());
}

TEST_F(YesNo, ChoicesCallTheCallbacksWithTheDialog)
{
    gChoices.clear();
    // Default choices discard the dialog at the end of the UI frame.
    for (bool yes : {true, false})
    {
        cYesNo* dialog = new cYesNo(nullptr, kPlainDialog);
        const uint64_t serial = dialog->getSerial();
        click(yes ? dialog->getYesButton() : dialog->getNoButton());
        EXPECT_TRUE(alive(serial)) << "still there in this frame";
        frames(1);
        EXPECT_FALSE(alive(serial)) << (yes ? "yes" : "no");
    }

    cYesNo* dialog = new cYesNo(nullptr, kPlainDialog);
    dialog->setOnYes(&noteChoice);
    dialog->setOnNo(&noteChoice);
    click(dialog->getYesButton());
    click(dialog->getNoButton());
    EXPECT_EQ(std::vector<cView*>({dialog, dialog}), gChoices);

    // A null choice does nothing.
    dialog->setOnYes(nullptr);
    click(dialog->getYesButton());
    frames(1);
    EXPECT_EQ(2u, gChoices.size());
    EXPECT_TRUE(alive(dialog->getSerial()));
}
