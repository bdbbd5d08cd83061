/*
 * Sells the café's next expansion at a spot in the scene. loadXML builds the price, the buy
 * button, the devices and the effects, process keeps the two views over the spot, and update sets
 * their values and shows them while the café is closed. A click runs onBuyPressed, which asks a
 * yes/no question; onSelectYes checks level and money and then only runs the handler given to
 * setOnBought. The expansion and its payment happen in hideThrashObject. The static callbacks
 * receive just a view, so tVisitView carries the visit along.
 */
#include "Game/scene/cCafeeUpgradeButton.h"

#include "Base/cExperienceDependentButton.h"
#include "Base/cGamePanelYesNo.h"
#include "Base/cGamePrice.h"
#include "Base/iPanelHost.h"
#include "Data/cGameDb.h"
#include "Data/gameDbXml.h"
#include "Data/sCafeLevelInfo.h"
#include "Data/sCellPoint.h"
#include "Effects/cArrowEffect.h"
#include "Game/cCafeVisit.h"
#include "Game/cCafeRegime.h"
#include "Game/iCafeHud.h"
#include "Game/iQuestEvents.h"
#include "Game/playDbSound.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/iCafe.h"
#include "Game/scene/iCafeViews.h"
#include "Game/ui/iCafeWindows.h"
#include "Game/visitProgress.h"
#include "scene/particles/pyroEffect.h"
#include "scene/sceneScene.h"
#include "ui/uiScavenger.h"
#include "utils/tezCallStack.h"
#include "utils/tezGlobals.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"

#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgreSubEntity.h>

#include <string>
#include <utility>

namespace
{
    // What a confirmed purchase does with the spots.
    cCafeeUpgradeButton::fOnBought& boughtHandler()
    {
        // One handler serves every spot and visit. It stays set until setOnBought replaces it, so
        // whatever it refers to has to live that long.
        static cCafeeUpgradeButton::fOnBought handler;
        return handler;
    }

    // A view of a spot's (its buy button, its question) that knows the visit
    // the spot was made in, for the static callbacks it runs.
    template <typename tView>
    class tVisitView : public tView
    {
    public:
        template <typename... tArgs>
        explicit tVisitView(cCafeVisit& _visit, tArgs&&... _args) : tView(std::forward<tArgs>(_args)...), mVisit(_visit)
        {
        }

        cCafeVisit& getVisit() const { return mVisit; }

    protected:
        // Protected, so a view cannot be deleted directly or put on the stack; it goes through
        // tez::discard.
        ~tVisitView() override = default;

    private:
        // A plain reference: the visit has to outlive the view.
        cCafeVisit& mVisit;
    };
    typedef tVisitView<cExperienceDependentButton> cBuyButton;
    typedef tVisitView<cGamePanelYesNo> cQuestion;

    // The visit _view (a spot's tView) knows; null for another view.
    template <typename tView>
    cCafeVisit* visitOf(tez::cView* _view)
    {
        // The cast succeeds only for the wrapped type: a plain button, a question asked for as a
        // button, or a null view gives null, which the callbacks test.
        const tVisitView<tView>* known = dynamic_cast<const tVisitView<tView>*>(_view);
        return known ? &known->getVisit() : nullptr;
    }
}

const char* const cCafeeUpgradeButton::kQuestionLayout = "game/ui/expandyesno.xml";
const char* const cCafeeUpgradeButton::kBuySound = "buy_extension";
const char* const cCafeeUpgradeButton::kExpandEvent = "expand_territory";

cCafeeUpgradeButton::cCafeeUpgradeButton(const tez::String& _name, cCafeVisit& _visit) : cGameActor(_name, _visit)
{
}

cCafeeUpgradeButton::~cCafeeUpgradeButton()
{
    // The devices are left alone here, as placeDevice has added them to the café; the views,
    // unplayed effects and material clone are the spot's to release.
    if (mPrice)
        tez::discard(mPrice);
    if (mBuyButton)
        tez::discard(mBuyButton);
    if (mThrashMaterial)
        Ogre::MaterialManager::getSingleton().remove(mThrashMaterial);
    // Played effects end themselves; those never played go with the button.
    for (tez::cPyroEffect* effect : mEffects)
        tez::discard(effect);
}

tez::UInt cCafeeUpgradeButton::getType() const
{
    return TYPE_UPGRADE_BUTTON;
}

const sCafeLevelInfo* cCafeeUpgradeButton::nextExpansion(const iCafe* _cafe, const cGameDb* _db)
{
    const sCafeLevelInfo* current = _cafe ? _cafe->getCurrentCafeLevelInfo() : nullptr;
    // A negative id is refused before the addition and cast: -1 would otherwise ask for level 0.
    if (!_db || !current || current->mId < 0)
        return nullptr;
    // Levels are taken to follow one another by id, so 3 leads to 4. The callers treat null as
    // nothing to buy.
    return _db->getCafeLevelInfo(tez::UInt(current->mId + 1));
}

cGameDevice* cCafeeUpgradeButton::placeDevice(tez::iXml& _element)
{
    iCafe& cafe = visit().get<iCafe>();
    tez::String id;
    sCellPoint cell;
    tez::UInt orientation = 0;
    gamedb::readRaw(_element, "id", id);
    gamedb::read(_element, "x", cell.mX);
    gamedb::read(_element, "y", cell.mY);
    gamedb::read(_element, "orientation", orientation);
    cGameDevice* device = cafe.createBaseDevice(id, cell, true, -1);
    // An unknown id costs only this device: loadXML goes on with a null pointer.
    if (!device)
    {
        tez::log::warning("The expansion spot's device '" + id + "' is not in the game database");
        return nullptr;
    }
    cafe.addCompanionActor(device);
    return device;
}

void cCafeeUpgradeButton::giveThrashItsMaterial()
{
    Ogre::Entity* entity = mThrashDevice->getEntity();
    if (!entity || entity->getNumSubEntities() == 0)
        return;
    // The first part's material is cloned and then set on the whole entity, so parts with other
    // materials end up with this one too. Changes to the clone do not reach other objects that use
    // the source.
    const Ogre::MaterialPtr& source = entity->getSubEntity(0)->getMaterial();
    if (!source)
        return;
    mThrashMaterial = source->clone("thrash_cloned" + tez::nameGenerator(tez::NG_GENERIC).generate());
    entity->setMaterialName(mThrashMaterial->getName(), mThrashMaterial->getGroup());
}

void cCafeeUpgradeButton::loadXML(tez::iXml* _xml)
{
    try
    {
        cGameActor::loadXML(_xml);
        tez::iXml* child = nullptr;
        // Each child element is optional; an absent price or button leaves its pointer null, and
        // update, process and the destructor test for that.
        if (_xml->getChild("Billboard", child))
        {
            mThrashDevice = placeDevice(*child);
            if (mThrashDevice)
                giveThrashItsMaterial();
        }
        if (_xml->getChild("Price", child))
        {
            mPrice = new cGamePrice(nullptr);
            mPrice->loadXML(child);
            // process overwrites the view's position, so the position from the XML is kept apart
            // as the offset from the spot.
            mPriceOffset = mPrice->getPosition();
            mPrice->setMoneyState();
        }
        if (_xml->getChild("BuyButton", child))
        {
            mBuyButton = new cBuyButton(visit(), nullptr, visit().get<cWidgetKit>());
            mBuyButton->loadXML(child);
            mBuyButtonOffset = mBuyButton->getPosition();
            mBuyButton->setOnClick(&cCafeeUpgradeButton::onBuyPressed);
            mBuyButton->onLockedClick = [](tez::cView* _sender) {
                const cCafeVisit* visit = visitOf<cExperienceDependentButton>(_sender);
                if (visit)
                    visit->get<iCafeViews>().pulsePlayerLevel();
            };
        }
        if (_xml->getChild("Screen", child))
            mScreenDevice = placeDevice(*child);
        if (_xml->getChild("Effects", child))
        {
            tez::iXml* entry = nullptr;
            for (tez::UInt index = 0; child->getChild(index, entry); ++index)
            {
                tez::cPyroEffect* effect = new tez::cPyroEffect(nullptr, "");
                // Listed before it is loaded, so that an effect whose loadXML throws is still
                // released by the destructor.
                mEffects.push_back(effect);
                effect->loadXML(entry);
            }
        }
        const iCafe& cafe = visit().get<iCafe>();
        if (const tez::cScene* scene = cafe.getScene())
        {
            // The spot takes the camera's orientation as it is at load time; later camera turns
            // are not followed here.
            const auto camera = scene->getActors().find("Camera");
            if (camera != scene->getActors().end())
                setOrientation(camera->second->getOrientation());
        }
        update();
    }
    catch (...)
    {
        tez::rethrowTraced("cCafeeUpgradeButton::loadXML");
    }
}

void cCafeeUpgradeButton::update()
{
    try
    {
        // Without a price the buy button is not updated either.
        if (!mPrice)
            return;
        const iCafe& cafe = visit().get<iCafe>();
        const sCafeLevelInfo* next = nextExpansion(&cafe, visit().askAfter<cGameDb>());
        if (!next)
        {
            mPrice->hide();
            if (mBuyButton)
                mBuyButton->hide();
            return;
        }
        if (mBuyButton)
        {
            mBuyButton->setRequiredLevel(next->mLevel);
            mBuyButton->setRequiredMoney(next->mPrice);
        }
        mPrice->setString(std::to_string(next->mPrice));
        // A price of 500 is grey with 499 money and normal with exactly 500, the same limit
        // onSelectYes uses.
        mPrice->setGray(next->mPrice > visitProgress::getMoney(visit()));
        const tez::Bool closed = cafe.getRegime().get() == cCafeRegime::REGIME_CLOSED;
        for (tez::cView* view : {static_cast<tez::cView*>(mPrice), static_cast<tez::cView*>(mBuyButton)})
        {
            if (!view)
                continue;
            if (closed)
                view->show();
            else
                view->hide();
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cCafeeUpgradeButton::update");
    }
}

void cCafeeUpgradeButton::enableBuyButton(tez::Bool _enable)
{
    if (!mBuyButton)
        return;
    if (_enable)
        mBuyButton->enable();
    else
        mBuyButton->disable();
}

void cCafeeUpgradeButton::process(tez::Float _seconds)
{
    try
    {
        cGameActor::process(_seconds);
        if (!mPrice || !hasScreenPos())
            return;
        const tez::cVector2 at = getScreenPos();
        // Built from the stored offset, not the current position, so the steps do not add up:
        // offset (10, -40) and spot (300, 200) give (310, 160) each time.
        mPrice->setPosition(mPriceOffset + at);
        if (mBuyButton)
            mBuyButton->setPosition(mBuyButtonOffset + at);
    }
    catch (...)
    {
        tez::rethrowTraced("cCafeeUpgradeButton::process");
    }
}

// Deliberately empty: a click on the spot itself starts no purchase, the button over it does.
void cCafeeUpgradeButton::mousePressed(const OIS::MouseEvent& /*_event*/, OIS::MouseButtonID /*_button*/,
                                       tez::sPickInfo& /*_info*/)
{
}

void cCafeeUpgradeButton::onBuyPressed(tez::cView* _sender)
{
    try
    {
        cCafeVisit* visit = visitOf<cExperienceDependentButton>(_sender);
        if (!visit)
            return;
        cWidgetKit& kit = static_cast<cExperienceDependentButton*>(_sender)->kit();
        const iCafe& cafe = visit->get<iCafe>();
        const iCafeHud* hud = cafe.getHud();
        // While the mouse is over the HUD, a click does not count for the button below it.
        if (hud && hud->isMouseOn())
            return;
        // The place-device panel and the layout editor stand in the way too
        // once their windows are made.
        if (cafe.windows().isOpen(iCafeWindows::eWindow::DeviceShop))
            return;
        cArrowEffect::removeAllArrows();
        const sCafeLevelInfo* next = nextExpansion(&cafe, visit->askAfter<cGameDb>());
        // A level equal to the required one is enough. The money is not looked at here;
        // onSelectYes does that after the answer.
        if (!next || next->mLevel > visitProgress::getLevel(*visit))
            return;
        cGamePanelYesNo* panel = new cQuestion(*visit, kit, kQuestionLayout);
        // Hidden first, so that the panel appears only through showAnimated, once its callbacks
        // and price are in place.
        panel->hide();
        panel->onYes = &cCafeeUpgradeButton::onSelectYes;
        panel->onNo = &cCafeeUpgradeButton::onSelectNo;
        panel->setTextValue(next->mPrice);
        panel->showAnimated(true);
        if (iPanelHost* host = visit->askAfter<iPanelHost>())
        {
            host->disableInterface();
            host->setSceneEnabled(false, nullptr);
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cCafeeUpgradeButton::onBuyPressed");
    }
}

void cCafeeUpgradeButton::onSelectNo(cGamePanelYesNo* _panel)
{
    try
    {
        // The answer has hidden the question; it is not asked again.
        tez::discard(_panel);
    }
    catch (...)
    {
        tez::rethrowTraced("cCafeeUpgradeButton::onSelectNo");
    }
}

void cCafeeUpgradeButton::onSelectYes(cGamePanelYesNo* _panel)
{
    try
    {
        // The visit is read before discard, as the panel that holds the reference must not be
        // touched afterwards.
        const cCafeVisit* visit = visitOf<cGamePanelYesNo>(_panel);
        tez::discard(_panel);
        if (!visit)
            return;
        // The money or the level may have changed while the question was up.
        const sCafeLevelInfo* next = nextExpansion(&visit->get<iCafe>(), visit->askAfter<cGameDb>());
        if (!next)
            return;
        if (next->mLevel > visitProgress::getLevel(*visit) || next->mPrice > visitProgress::getMoney(*visit))
        {
            tez::log::warning("The expansion " + std::to_string(next->mId) + " is not bought: it needs level " +
                              std::to_string(next->mLevel) + " and " + std::to_string(next->mPrice) +
                              " money, the player has level " + std::to_string(visitProgress::getLevel(*visit)) +
                              " and " + std::to_string(visitProgress::getMoney(*visit)));
            return;
        }
        playDbSound(visit->askAfter<tez::iSoundManager>(), visit->askAfter<cGameDb>(), kBuySound);
        // The sound plays even without a handler. Nothing is paid yet: the money goes in
        // hideThrashObject.
        if (boughtHandler())
            boughtHandler()();
    }
    catch (...)
    {
        tez::rethrowTraced("cCafeeUpgradeButton::onSelectYes");
    }
}

void cCafeeUpgradeButton::setOnBought(fOnBought _onBought)
{
    // An empty handler is allowed and makes onSelectYes skip the call.
    boughtHandler() = std::move(_onBought);
}

void cCafeeUpgradeButton::hideThrashObject()
{
    try
    {
        setVisible(false, true);
        const tez::cVector2 at = hasScreenPos() ? getScreenPos() : tez::cVector2();
        for (tez::cPyroEffect* effect : mEffects)
        {
            // The loaded position is an offset from the spot and is moved in place, which works
            // once per effect; clearing the list below keeps a second call from shifting it again.
            effect->setPosition(effect->getPosition() + at);
            effect->start(true, 0.0f, nullptr, nullptr);
            effect->show();
        }
        // The effects end themselves; this button goes with the next step.
        mEffects.clear();
        iCafe& cafe = visit().get<iCafe>();
        // Looked up before setExpansion, since the answer depends on the café's current level.
        // With level 2 current, level 3 is the one set, paid for and reported to the quests.
        const sCafeLevelInfo* next = nextExpansion(&cafe, visit().askAfter<cGameDb>());
        if (!next)
            return;
        const tez::Int price = next->mPrice;
        cafe.setExpansion(next->mId, false);
        // A price of 500 goes to the HUD as -500. Level and money are not checked again here.
        if (iCafeHud* hud = cafe.getHud())
            hud->addMoney(-price);
        visit().get<iQuestEvents>().incrementTask(kExpandEvent, next, 0);
    }
    catch (...)
    {
        tez::rethrowTraced("cCafeeUpgradeButton::hideThrashObject");
    }
}
