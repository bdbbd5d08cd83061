/*
 * Passes the café's requests on to the HUD's parts: those given by reference at construction, and
 * the money and experience counters, which are looked up through their singletons at each call.
 * Without its counter a reading gives 0 and a change does nothing, but getSaveSection throws
 * instead, since it has to return a reference. Only the payments keep something here, a prototype
 * that is built once and copied for each pop-up.
 */
#include "Hud/cCafeHudLink.h"

#include "Effects/cFlyMoney.h"
#include "Game/scene/cGameActor.h"
#include "Hud/cGameExperience.h"
#include "Hud/cGameMoney.h"
#include "Hud/cHudButtonSave.h"
#include "Hud/cHudDeviceMover.h"
#include "Hud/iHudView.h"
#include "utils/tezCallStack.h"

namespace
{
    // The counter the café save needs; raises an error naming it when there
    // is none.
    template <typename T>
    T& savedCounter(const char* _name)
    {
        T* instance = T::getInstance();
        if (!instance)
            throw tez::String("The café save needs the ") + _name;
        return *instance;
    }
}

cCafeHudLink::cCafeHudLink(iHudView& _hud, cWidgetKit& _kit, cHudButtonSave& _buttonSave,
                           cHudDeviceMover& _mover)
    : mHud(_hud), mKit(_kit), mButtonSave(_buttonSave), mMover(_mover)
{
}

// Defaulted here, where cFlyMoney is a complete type; the header only declares it forward.
cCafeHudLink::~cCafeHudLink() = default;

tez::Bool cCafeHudLink::isHudEnabled() const
{
    return mHud.getView().isEnabledInChain();
}

tez::UInt cCafeHudLink::getPlayerLevel() const
{
    const cGameExperience* experience = cGameExperience::getInstance();
    // A result of 0 means either level 0 or no counter; the caller cannot tell them apart.
    return experience ? experience->getLevel() : 0;
}

void cCafeHudLink::setStartMoney(tez::Int _money, tez::Int _crystals)
{
    if (cGameMoney* money = cGameMoney::getInstance())
    {
        money->setMoney(_money, true);
        money->setCrystals(_crystals);
    }
}

void cCafeHudLink::initDefault()
{
    mButtonSave.initDefault();
}

void cCafeHudLink::resetPlayerLevel()
{
    if (cGameExperience* experience = cGameExperience::getInstance())
    {
        experience->setLevel(0);
        experience->setExperience(0);
    }
}

void cCafeHudLink::addMoney(tez::Int _delta)
{
    if (cGameMoney* money = cGameMoney::getInstance())
        money->addMoney(_delta, true);
}

void cCafeHudLink::addExperience(tez::UInt _amount)
{
    if (cGameExperience* experience = cGameExperience::getInstance())
        experience->addExperience(_amount, false);
}

void cCafeHudLink::showPayment(const cGameActor& _payer, const tez::cVector2& _offset, tez::Int _money,
                               tez::Int _tip)
{
    try
    {
        const tez::cVector2 screen = _payer.getScreenPos();
        // The offset is in screen units: an actor at (400, 300) with an offset of (10, -50) pays
        // at (410, 250).
        const tez::cVector2 point(screen.x + _offset.x, screen.y + _offset.y);
        // Built without a parent, so the prototype itself stays out of the HUD's view tree; only
        // its copies are attached there.
        if (!mFlyMoney)
            mFlyMoney.reset(new cFlyMoney(cFlyMoney::LAYOUT, nullptr, mKit));
        cFlyMoney* popUp = new cFlyMoney(*mFlyMoney);
        popUp->setParent(&mHud.getView());
        // Any tip other than 0 takes the two-sum form. The two calls order their arguments
        // differently: the point comes third here and first below.
        if (_tip != 0)
            popUp->startWithTip(_money, _tip, point, kPaymentDelay);
        else
            popUp->start(point, _money, kPaymentDelay);
    }
    catch (...)
    {
        tez::rethrowTraced("cCafeHudLink::showPayment");
    }
}

tez::Bool cCafeHudLink::isMouseOn() const
{
    return mHud.isMouseOn();
}

void cCafeHudLink::setMovingActor(cGameDevice* _device)
{
    mMover.setMovingActor(_device);
}

cGameDevice* cCafeHudLink::getMovingActor() const
{
    return mMover.getMovingActor();
}

iSaveSection& cCafeHudLink::getSaveSection(eSection _section)
{
    switch (_section)
    {
    case SECTION_EXPERIENCE:
        return savedCounter<cGameExperience>("experience");
    case SECTION_MONEY:
        return savedCounter<cGameMoney>("money");
    case SECTION_BUTTONS:
        break;
    }
    // Serves SECTION_BUTTONS, which breaks out of the switch, and also any value without a case,
    // so every path returns a section.
    return mButtonSave;
}
