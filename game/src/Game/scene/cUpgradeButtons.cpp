/*
 * Builds, refreshes and tears down the set of buttons for the café's next expansion. A rebuild
 * first removes the old set, then takes the expansion one Id above the current one and makes an
 * actor for every child of its list in the XML. The vector holds bare pointers to actors that also
 * stand in the scene, so a removal has to clear the café, the scene and the vector together. A
 * purchase reaches the set through a callback the buttons share and only hides them; the next
 * removal or rebuild destroys them.
 */
#include "Game/scene/cUpgradeButtons.h"

#include "Data/cGameDb.h"
#include "Data/sCafeLevelInfo.h"
#include "Game/cCafeVisit.h"
#include "Game/cafeActors.h"
#include "Game/scene/cCafeeUpgradeButton.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGamePersonage.h"
#include "Game/scene/cGamePole.h"
#include "Game/scene/iCafe.h"
#include "scene/sceneScene.h"
#include "utils/tezCallStack.h"
#include "utils/tezXml.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

#include <algorithm>

namespace
{
    // Where the spots of each expansion are described.
    const char* const kSpotsFile = "game/pole.xml";
}

cUpgradeButtons::cUpgradeButtons(cCafeVisit& _visit) : mVisit(_visit)
{
    // The callback belongs to the button class, not to one button, and captures this, so it must
    // not outlive this object.
    cCafeeUpgradeButton::setOnBought([this] { onBought(); });
}

// An empty callback replaces the one that captured this; a purchase confirmed later would
// otherwise call into a destroyed object.
cUpgradeButtons::~cUpgradeButtons()
{
    // The café goes with its builder: the buttons, actors of its scene, go
    // with the scene.
    cCafeeUpgradeButton::setOnBought(cCafeeUpgradeButton::fOnBought());
}

void cUpgradeButtons::removeUpgradeButtons()
{
    iCafe& cafe = mVisit.get<iCafe>();
    for (cCafeeUpgradeButton* button : mUpgradeButtons)
    {
        button->setVisible(false, true);
        button->setEnabled(false, true);
        // A café cleared since holds the devices no more.
        for (cGameDevice* device : {button->getScreenDevice(), button->getThrashDevice()})
        {
            if (!device)
                continue;
            // The device pointer is only compared with the list until it is found there, so one
            // the café has already dropped is never dereferenced.
            const std::vector<cGameActor*>& companions = cafe.getCompanionActors();
            if (std::find(companions.begin(), companions.end(), device) == companions.end())
                continue;
            device->mount(false, false);
            cafe.removeCompanionActor(device);
        }
        // Out of the scene now: the next buttons may take the same names.
        if (tez::cScene* scene = button->getScene())
            scene->removeActor(button);
        cafeActors::discard(button);
    }
    mUpgradeButtons.clear();
}

void cUpgradeButtons::recreateUpgradeButtons()
{
    try
    {
        // This comes before the checks below, so each early return leaves an empty set and no
        // buttons of a past expansion.
        removeUpgradeButtons();
        iCafe& cafe = mVisit.get<iCafe>();
        const cGameDb* db = mVisit.askAfter<cGameDb>();
        const sCafeLevelInfo* current = cafe.getCurrentCafeLevelInfo();
        // Only a café standing in its scene has spots.
        if (!db || !current || current->mId < 0 || !cafe.getScene())
            return;
        // With the current Id 2 this asks for record 3, and the spots are then child number 3 of
        // "UpgradeButtons". No record means there is nothing left to expand to.
        const sCafeLevelInfo* next = db->getCafeLevelInfo(tez::UInt(current->mId + 1));
        if (!next)
            return;
        tez::XmlResourcePtr resource = tez::cXmlManager::getXmlResource(kSpotsFile);
        tez::iXml* lists = nullptr;
        tez::iXml* list = nullptr;
        if (!resource->getXml()->getChild("UpgradeButtons", lists) || !lists->getChild(tez::UInt(next->mId), list))
            return;
        tez::iXml* element = nullptr;
        for (tez::UInt index = 0; list->getChild(index, element); ++index)
        {
            // A spot named "spot" gets the name "spot41" while the counter stands at 41.
            const tez::String name =
                element->getAttribute("name") + std::to_string(cGamePersonage::getInstanceCounter());
            cCafeeUpgradeButton* button = new cCafeeUpgradeButton(name, mVisit);
            // Stored before it loads: if loadXML throws, the button is already in the list and the
            // next removal can destroy it. Such a button has no scene yet, which the removal
            // allows for.
            mUpgradeButtons.push_back(button);
            button->loadXML(element);
            // The element's "name" would rename it: each keeps its own.
            button->setActorName(name);
            button->setVisible(true, true);
            button->setEnabled(true, true);
            if (tez::cScene* scene = cafe.getScene())
                scene->addActor(button);
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cUpgradeButtons::recreateUpgradeButtons");
    }
}

void cUpgradeButtons::updateUpgradeButtons()
{
    try
    {
        for (cCafeeUpgradeButton* button : mUpgradeButtons)
            button->update();
    }
    catch (...)
    {
        tez::rethrowTraced("cUpgradeButtons::updateUpgradeButtons");
    }
}

void cUpgradeButtons::showUpgradeButtons(tez::Bool _show)
{
    for (cCafeeUpgradeButton* button : mUpgradeButtons)
        button->enableBuyButton(_show);
}

void cUpgradeButtons::onBought()
{
    // front() below needs at least one button.
    if (mUpgradeButtons.empty())
        return;
    // Only the first spot is asked, because this call also buys the expansion and must run once
    // for the whole set.
    mUpgradeButtons.front()->hideThrashObject();
    for (cCafeeUpgradeButton* button : mUpgradeButtons)
        button->setVisible(false, true);
}
