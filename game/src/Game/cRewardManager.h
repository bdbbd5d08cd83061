// Grants one reward to the café of a visit: crystals ("real"), experience
// ("exp"), money ("monet", its counter redrawn when the reward flying to it
// lands), a device unlocked and marked new in the shop, a recipe the café
// can make, a discount, a staff member who joins the café, an item for the
// inventory (only logged while the café has none). The crystals, the
// experience and the money go through _views, the HUD the quests show in,
// and the shop button shows an unlocked device there; without a HUD (null)
// they are not granted. The café, the game database and the price
// discounter are those of _visit; a reward whose part the visit lacks is not
// granted. Ids compare exactly; an id of no kind, or one whose item the game
// does not know, grants nothing.
#pragma once

class cCafeVisit;
class iQuestViews;
struct sRewardInfo;

class cRewardManager
{
public:
    static void applyReward(const sRewardInfo& _reward, iQuestViews* _views, const cCafeVisit& _visit);
};
