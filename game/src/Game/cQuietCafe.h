// The café of a visit before the café is made (or without one, in a test of
// single actors): empty, in no scene and with no HUD, at no expansion
// (-1), in its first regime; it adds, makes, finds and keeps nothing, and
// its windows are quiet.
#pragma once

#include "Game/cCafeRegime.h"
#include "Game/ui/cNoCafeWindows.h"
#include "Game/scene/iCafe.h"

class cQuietCafe : public iCafe
{
public:
    cGameDevice* createBaseDevice(const tez::String&, const sCellPoint&, tez::Bool, tez::Int) override { return nullptr; }
    // The device passed in is neither kept nor deleted, and the null result tells the caller that
    // it was not taken.
    cGameDevice* addDevice(const sCellPoint&, cGameDevice*) override { return nullptr; }
    const std::vector<cGameDevice*>& getDevices() const override { return mDevices; }
    cGameDevice* findDeviceWithId(tez::UInt) const override { return nullptr; }
    cGameDevice* findDeviceByConfigName(const tez::String&) const override { return nullptr; }
    cGameDevice* findDeviceWithProduct(const sProductConfig*) const override { return nullptr; }
    cGameDevice* findDeviceToRun() const override { return nullptr; }
    const std::vector<cGameActor*>& getCompanionActors() const override { return mCompanions; }
    // As with addDevice, the actor is not taken over.
    cGameActor* addCompanionActor(cGameActor*) override { return nullptr; }
    void removeCompanionActor(cGameActor*) override {}
    tez::Bool checkRecipes(tez::Bool) override { return false; }
    const std::vector<const sRecipeConfig*>& getCafeRecipes() const override { return mRecipes; }
    void addCafeRecipe(const sRecipeConfig*) override {}
    void unlockDevice(const sDeviceConfig*) override {}
    void addDeviceAsNew(const sDeviceConfig*) override {}
    const cCafeRegime& getRegime() const override { return mRegime; }
    // Gives the same object as the const getter, so a change made here is seen through both.
    cCafeRegime& getRegime() override { return mRegime; }
    void updateLevelConfig() override {}
    void save() override {}
    tez::cScene* getScene() const override { return nullptr; }
    tez::Int getExpansion() const override { return -1; }
    const sCafeLevelInfo* getCurrentCafeLevelInfo() const override { return nullptr; }
    void setExpansion(tez::Int, tez::Bool) override {}
    tez::UInt getPlayerLevel() const override { return 0; }
    tez::Int getGameMode() const override { return 0; }
    iCafeHud* getHud() const override { return nullptr; }
    iCafeWindows& windows() const override { return mWindows; }
    const std::vector<cGamePersonal*>& getPersonal() const override { return mPersonal; }
    // Shares one list with getPersonal, which works because it stays empty.
    const std::vector<cGamePersonal*>& getPersonalOnScene() const override { return mPersonal; }
    cGamePersonal* findPersonalByConfig(const tez::String&) const override { return nullptr; }
    tez::Bool hasPersonal(const tez::String&) const override { return false; }
    void addPersonalToScene(const tez::String&) override {}
    void removePersonalFromScene(const tez::String&) override {}
    tez::Bool keepPersonalApart(cGamePersonal*) override { return false; }
    void processPersonal() override {}
    // The interface wants a reference, so a member stands behind it; a reference to a literal
    // false would dangle.
    const tez::Bool& isPersonalAway() const override { return mPersonalAway; }
    const std::vector<cGameVisitor*>& getVisitors() const override { return mVisitors; }
    tez::Bool removeVisitorActor(cGamePersonage*) override { return false; }
    tLastWishes& getLastWishes() override { return mLastWishes; }
    tez::Int& seatsLeft() override { return mSeatsLeft; }
    tez::Int& handHints() override { return mHandHints; }
    void allowNextVisitor(const tez::Bool&) override {}
    tez::Bool isVisitorAhead(cGameVisitor*) override { return false; }
    tez::String generateOrderName() override { return tez::String(); }

private:
    // The lists are const, so they stay empty and references to them hold as long as this object.
    const std::vector<cGameDevice*> mDevices;
    const std::vector<cGameActor*> mCompanions;
    const std::vector<const sRecipeConfig*> mRecipes;
    const std::vector<cGamePersonal*> mPersonal;
    const std::vector<cGameVisitor*> mVisitors;
    cCafeRegime mRegime;
    // Mutable because windows() is const but returns a reference that can be changed.
    mutable cNoCafeWindows mWindows;
    const tez::Bool mPersonalAway = false;
    // The braces give it a defined starting value even if the type is plain data.
    tLastWishes mLastWishes{};
    tez::Int mSeatsLeft = 0;
    tez::Int mHandHints = 0;
};
