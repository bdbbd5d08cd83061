// The running café as café actors see it in these tests: the devices and
// recipes a test lists, the staff (found by their records) and the visitors a test lists,
// and every character it was asked to
// take out (a listed visitor leaves the list; any other counts as a
// visitor when mIsVisitor says so); the regime and the scene a test sets,
// and every rebuild of the recipes.
#pragma once

#include "Data/sPersonalConfig.h"
#include "Game/cCafeRegime.h"
#include "Game/iCafeHud.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGamePersonal.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/iCafe.h"
#include "tezTestCafeWindows.h"

#include <algorithm>
#include <string>
#include <vector>

namespace actor_test
{
    // The café's HUD as a record of what it was told: "money <delta>",
    // "experience <amount>" and "shown <money> + <tip>" for a pop-up. The
    // pointer is on its buttons while mMouseOn says so; it moves devices as
    // the game's HUD does.
    class cRecordingHud : public iCafeHud
    {
    public:
        tez::Bool isHudEnabled() const override { return true; }
        tez::UInt getPlayerLevel() const override { return 1; }
        void setStartMoney(tez::Int, tez::Int) override {}
        void initDefault() override {}
        void resetPlayerLevel() override {}
        iSaveSection& getSaveSection(eSection) override { throw tez::String("no sections"); }
        void addMoney(tez::Int _delta) override { mCalls.push_back("money " + std::to_string(_delta)); }
        void addExperience(tez::UInt _amount) override { mCalls.push_back("experience " + std::to_string(_amount)); }
        void showPayment(const cGameActor&, const tez::cVector2&, tez::Int _money, tez::Int _tip) override
        {
            mCalls.push_back("shown " + std::to_string(_money) + " + " + std::to_string(_tip));
        }

        tez::Bool isMouseOn() const override { return mMouseOn; }
        void setMovingActor(cGameDevice* _device) override
        {
            cGameDevice* ending = _device ? nullptr : mMoving;
            mMoving = _device;
            if (_device)
                _device->setMoving(true);
            else if (ending)
                ending->setMoving(false);
        }
        cGameDevice* getMovingActor() const override { return mMoving; }

        std::vector<std::string> mCalls;
        bool mMouseOn = false;
        cGameDevice* mMoving = nullptr;
    };

    class cFakeCafe : public iCafe
    {
    public:
        cGameDevice* createBaseDevice(const tez::String&, const sCellPoint&, tez::Bool, tez::Int) override
        {
            return nullptr;
        }
        cGameDevice* addDevice(const sCellPoint&, cGameDevice* _device) override { return _device; }
        const std::vector<cGameDevice*>& getDevices() const override { return mDevices; }
        cGameDevice* findDeviceWithId(tez::UInt) const override { return nullptr; }
        cGameDevice* findDeviceByConfigName(const tez::String&) const override { return nullptr; }
        cGameDevice* findDeviceWithProduct(const sProductConfig*) const override { return nullptr; }
        cGameDevice* findDeviceToRun() const override { return nullptr; }
        tez::Int& seatsLeft() override { return mSeatsLeft; }
        tez::Int& handHints() override { return mHandHints; }
        const std::vector<const sRecipeConfig*>& getCafeRecipes() const override { return mRecipes; }
        void addCafeRecipe(const sRecipeConfig* _recipe) override { mRecipes.push_back(_recipe); }
        void unlockDevice(const sDeviceConfig*) override {}
        void addDeviceAsNew(const sDeviceConfig*) override {}
        tez::Int getExpansion() const override { return mExpansion; }
        tez::UInt getPlayerLevel() const override { return 0; }
        tez::Int getGameMode() const override { return mGameMode; }
        iCafeHud* getHud() const override { return mHud; }
        iCafeWindows& windows() const override { return mWindows; }
        const std::vector<cGamePersonal*>& getPersonal() const override { return mStaff; }
        tLastWishes& getLastWishes() override { return mLastWishes; }
        tez::Bool checkRecipes(tez::Bool _notify) override
        {
            mRecipeChecks.push_back(_notify);
            return _notify && mNewRecipes;
        }
        const cCafeRegime& getRegime() const override { return mRegime; }
        cCafeRegime& getRegime() override { return mRegime; }
        void updateLevelConfig() override {}
        void save() override {}
        const sCafeLevelInfo* getCurrentCafeLevelInfo() const override { return nullptr; }
        void setExpansion(tez::Int, tez::Bool) override {}
        void processPersonal() override {}
        const std::vector<cGameActor*>& getCompanionActors() const override { return mCompanions; }
        cGameActor* addCompanionActor(cGameActor* _actor) override { return _actor; }
        void removeCompanionActor(cGameActor*) override {}
        std::vector<cGameActor*> mCompanions;
        tez::cScene* getScene() const override { return mScene; }
        const std::vector<cGamePersonal*>& getPersonalOnScene() const override { return mStaff; }
        cGamePersonal* findPersonalByConfig(const tez::String& _configId) const override
        {
            const auto found = std::find_if(mStaff.begin(), mStaff.end(), [&_configId](const cGamePersonal* _member) {
                return _member->getConfig() && _member->getConfig()->mId == _configId;
            });
            return found == mStaff.end() ? nullptr : *found;
        }
        tez::Bool hasPersonal(const tez::String&) const override { return false; }
        void addPersonalToScene(const tez::String&) override {}
        void removePersonalFromScene(const tez::String&) override {}
        tez::Bool keepPersonalApart(cGamePersonal*) override { return false; }
        const tez::Bool& isPersonalAway() const override { return mPersonalAway; }
        const std::vector<cGameVisitor*>& getVisitors() const override { return mVisitors; }
        tez::Bool removeVisitorActor(cGamePersonage* _character) override
        {
            mAsked.push_back(_character);
            const auto listed = std::find(mVisitors.begin(), mVisitors.end(), _character);
            if (listed == mVisitors.end())
                return mIsVisitor;
            mVisitors.erase(listed);
            return true;
        }

        tez::Bool isVisitorAhead(cGameVisitor*) override { return false; }
        tez::String generateOrderName() override { return "visitor_order" + std::to_string(++mOrderNames); }
        void allowNextVisitor(const tez::Bool& _allowed) override { mNextVisitorAllowed.push_back(_allowed); }

        std::vector<cGameVisitor*> mVisitors;
        // The placed devices a test lists, in the café's order.
        std::vector<cGameDevice*> mDevices;
        int mOrderNames = 0;
        // Every change of whether the next visitor may come in.
        std::vector<bool> mNextVisitorAllowed;
        std::vector<cGamePersonal*> mStaff;
        tez::Bool mPersonalAway = false;
        bool mIsVisitor = false;
        std::vector<cGamePersonage*> mAsked;
        cCafeRegime mRegime;
        // Each rebuild of the recipes, by whether it was to tell the player;
        // whether there are new ones to tell.
        std::vector<bool> mRecipeChecks;
        bool mNewRecipes = false;
        tez::cScene* mScene = nullptr;
        // The seated visitors that got up.
        tez::Int mSeatsLeft = 0;
        // The hand's hints at a full finger.
        tez::Int mHandHints = 0;
        tez::Int mGameMode = 0;
        // The café's expansion index.
        tez::Int mExpansion = 0;
        iCafeHud* mHud = nullptr;
        // The windows, read back by the tests.
        mutable tez::test::cRecordingCafeWindows mWindows;

        // The recipes the café makes, in their order.
        std::vector<const sRecipeConfig*> mRecipes;

    private:
        tLastWishes mLastWishes{};
    };
}
