// The quests of Data.pack against the game database: every file "game/quests.xml"
// names reads, its texts take the quest's name, and every quest can be played
// by the player it is offered to. Each task names a task type the game reports,
// with the targets that type needs, and every device, recipe, staff member,
// guest, group, expansion or exterior it names exists and is there for the
// player at the quest's level: a story quest that asks for what the player
// cannot have stops the story for good. Rewards, reminders, pictures, the
// seasonal dates and the side-job limits are checked too, and a table of
// planted faults shows that each check speaks up.
#include "generators/questIconArtGenerator.h"
#include "ogreAssetEnvironment.h"
#include "tezTestPaths.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tinyxml.h>
#include <utility>
#include <vector>

namespace questDataSetTest
{
    // How a task type's targets are read (what its progress rule matches).
    enum eTargets
    {
        TARGETS_NONE,         // no targets
        TARGETS_DRINK,        // "drinks", or a plain drink a machine brews
        TARGETS_RECIPE,       // recipes a guest wishes
        TARGETS_MIXED_RECIPE, // recipes with components, mixed by hand
        TARGETS_RECIPE_GUEST, // recipes and the guests they are served to
        TARGETS_GUEST,        // guests, "" for any guest
        TARGETS_GROUP,        // guest groups
        TARGETS_DEVICE,       // devices standing in the café
        TARGETS_BUY_DEVICE,   // devices bought again and again
        TARGETS_UPGRADE,      // device upgrades and styles
        TARGETS_STAFF,        // staff records
        TARGETS_STAFF_LEVEL,  // staff records, Additional = the shop level
        TARGETS_BARISTA,      // baristas, Additional = components of the drink
        TARGETS_HAND,         // Additional = products handed over at once
        TARGETS_EXPANSION,    // the Level of an expansion
        TARGETS_EXTERIOR      // exterior elements
    };

    // One row of kTaskTypes. checkTask() looks the row up by id and complains when reported is
    // false; checkTargets() then picks its rules by targets. A task type that gains a new kind of
    // target needs a new eTargets value and a case there.
    struct sTaskType
    {
        const char* id;
        bool reported; // the game reports its events; the others only advance when bought
        eTargets targets;
    };

    // The game's task types, in the order the game registers them.
    const sTaskType kTaskTypes[] = {
        {"client_service", true, TARGETS_NONE},
        {"make_drink_xxx", true, TARGETS_DRINK},
        {"deliver_xxx", true, TARGETS_NONE},
        {"clean", true, TARGETS_NONE},
        {"buy_device_xxx", true, TARGETS_BUY_DEVICE},
        {"upgrade_device_xxx", true, TARGETS_UPGRADE},
        {"buy_exterier_xxx", true, TARGETS_EXTERIOR},
        {"hire_personnel", true, TARGETS_STAFF},
        {"buy_recipe_xxx", false, TARGETS_NONE},
        {"customize_personnel", false, TARGETS_NONE},
        {"move_device", true, TARGETS_NONE},
        {"prolong_kontract", false, TARGETS_NONE},
        {"fill_full_depot", false, TARGETS_NONE},
        {"find_item", false, TARGETS_NONE},
        {"ask_item", false, TARGETS_NONE},
        {"expand_territory", true, TARGETS_EXPANSION},
        {"upgrde_depot", false, TARGETS_NONE},
        {"upgrade_personnel_level", true, TARGETS_STAFF_LEVEL},
        {"facebook_troll", false, TARGETS_NONE},
        {"activate_bonus", false, TARGETS_NONE},
        {"play_lottery", false, TARGETS_NONE},
        {"make_photo", true, TARGETS_NONE},
        {"make_present", false, TARGETS_NONE},
        {"sell_xxx", true, TARGETS_RECIPE},
        {"service_in_one_hand_xxx", true, TARGETS_HAND},
        {"fill_full_depot_xxx", false, TARGETS_NONE},
        {"client_service_ok_xxx", true, TARGETS_NONE},
        {"items_on_location_xxx", true, TARGETS_DEVICE},
        {"decors_on_location_xxx", false, TARGETS_NONE},
        {"change_track", false, TARGETS_NONE},
        {"get_item", false, TARGETS_NONE},
        {"visit_friend", false, TARGETS_NONE},
        {"help_friend_xxx_times", false, TARGETS_NONE},
        {"x_popularity", false, TARGETS_NONE},
        {"activate_advertise_x", false, TARGETS_NONE},
        {"invite_to_the_shop_x", false, TARGETS_NONE},
        {"give_desert_to_client", false, TARGETS_NONE},
        {"add_item", false, TARGETS_NONE},
        {"collect_recipe", false, TARGETS_NONE},
        {"take_from_friend", false, TARGETS_NONE},
        {"increase_mood", false, TARGETS_NONE},
        {"clean_friends_cafe", false, TARGETS_NONE},
        {"fill_depot_xxx", false, TARGETS_NONE},
        {"serve_drink_to_client", true, TARGETS_RECIPE_GUEST},
        {"client_service_ok", true, TARGETS_GUEST},
        {"put_item_officiant_table", true, TARGETS_NONE},
        {"take_item_from_officiant_table", true, TARGETS_NONE},
        {"group_serviced", true, TARGETS_GROUP},
        {"make_complex_drink", true, TARGETS_MIXED_RECIPE},
        {"set_personel_salary", true, TARGETS_NONE},
        {"barista_cook_x_drinks", true, TARGETS_BARISTA},
        {"musician_play", true, TARGETS_NONE},
    };

    // questElements() demands this name of each child in a list, and checkDaily() uses it to tell
    // the templates from the other children of the root.
    const char* const kQuestElement = "Quest";

    // A missing attribute reads as an empty text, so callers cannot tell the two apart. Where that
    // difference matters, as with a target's Id that may be empty on purpose, the code asks
    // Attribute() itself.
    std::string text(const TiXmlElement& _element, const char* _name)
    {
        const char* value = _element.Attribute(_name);
        return value ? value : "";
    }

    // The strict reader: false when the attribute is missing or no number, and _value then keeps
    // what the caller put there. Used where a missing number is itself a problem.
    bool hasNumber(const TiXmlElement& _element, const char* _name, int& _value)
    {
        return _element.QueryIntAttribute(_name, &_value) == TIXML_SUCCESS;
    }

    // The lenient reader: TinyXML leaves value alone when the attribute is missing or no number,
    // so the default comes back. The checks pass -1 to make a missing level fall outside the range
    // of the game.
    int number(const TiXmlElement& _element, const char* _name, int _default = 0)
    {
        int value = _default;
        _element.QueryIntAttribute(_name, &value);
        return value;
    }

    // The children of _parent in document order.
    std::vector<const TiXmlElement*> children(const TiXmlElement* _parent)
    {
        // A null parent gives an empty list, so the result of FirstChildElement() can be passed in
        // without a test. Only elements are collected; comments and text nodes are skipped.
        std::vector<const TiXmlElement*> all;
        for (const TiXmlElement* child = _parent ? _parent->FirstChildElement() : nullptr; child;
             child = child->NextSiblingElement())
            all.push_back(child);
        return all;
    }

    // What the quests need to know of the game database.
    class cDatabase
    {
    public:
        struct sDevice
        {
            int accessLevel = 0;
            // A device without the attribute counts as one the café holds once, and checkTargets()
            // rejects such a device as a target for repeated buying.
            int maxCount = 1;
            bool upgrade = false; // an upgrade stage or a style: it has a parent
            bool cooks = false;   // brews its first output
            // Filled from Output, Output1 and Output2 in that order with empty ones left out, so
            // index 0 is the first that has a value. brewedAt() depends on this order, madeAt()
            // does not.
            std::vector<std::string> outputs;
        };
        struct sRecipe
        {
            // brewedAt() accepts type 0 only.
            int type = 0;
            // The size tells plain from mixed: one entry is a plain recipe, two or more have
            // something to mix in.
            std::vector<std::string> products; // main product, then the components
        };
        struct sStaff
        {
            // checkTargets() takes type 0 for a barista.
            int type = 0;
            int unlockLevel = 0;
            // The number of LevelPrices entries. A training target has to lie from 1 to one less
            // than this, so 4 entries allow 1, 2 and 3.
            int shopLevels = 0;
        };
        struct sGuest
        {
            // 1000 stands for a guest who does not come at any level; it lies above the levels the
            // checks compare with, so no extra flag is needed.
            int firstLevel = 1000; // the first level at which the guest comes
            std::set<std::string> wishes;
        };

        // Copies what it needs out of the document, so the XML may go afterwards. The order of the
        // sections matters: guests need the top level, the recipes and the wish lists, and groups
        // need the finished guests. A section that is missing leaves its table empty, and the
        // checks then report the ids that quests look up in it.
        explicit cDatabase(const TiXmlElement& _root)
        {
            // Levels count from 0, so a list of 31 entries gives the top level 30. Without a
            // LevelList the result is -1.
            mTopLevel = int(children(_root.FirstChildElement("LevelList")).size()) - 1;
            // The devices lie one step deeper than the other lists: DeviceList holds kinds, and
            // each kind holds its devices.
            for (const TiXmlElement* kind : children(_root.FirstChildElement("DeviceList")))
                for (const TiXmlElement* item : children(kind))
                {
                    sDevice& device = mDevices[text(*item, "Id")];
                    device.accessLevel = number(*item, "AccessLevel");
                    device.maxCount = number(*item, "MaxCount", 1);
                    device.upgrade = !text(*item, "Parent").empty();
                    // Only the presence of WorkSpeed counts, not its value.
                    device.cooks = item->Attribute("WorkSpeed") != nullptr;
                    for (const char* output : {"Output", "Output1", "Output2"})
                        if (!text(*item, output).empty())
                            device.outputs.push_back(text(*item, output));
                }
            for (const TiXmlElement* item : children(_root.FirstChildElement("RecipeList")))
            {
                sRecipe& recipe = mRecipes[text(*item, "Id")];
                recipe.type = number(*item, "Type");
                for (const char* product : {"MainProduct", "Component1", "Component2", "Component3"})
                    if (!text(*item, product).empty())
                        recipe.products.push_back(text(*item, product));
            }
            // Needed only while the guests are built: it maps the id of a wish list to the names
            // of its recipes, gathered from all sublists of that wish. The guests then hold the
            // recipes directly, so wishedAt() needs no second lookup.
            std::map<std::string, std::set<std::string>> wishLists;
            for (const TiXmlElement* wish : children(_root.FirstChildElement("WishList")))
            {
                std::set<std::string>& recipes = wishLists[text(*wish, "Id")];
                for (const TiXmlElement* list : children(wish))
                    for (const TiXmlElement* recipe : children(list))
                        recipes.insert(text(*recipe, "name"));
            }
            for (const TiXmlElement* item : children(_root.FirstChildElement("CustomerList")))
            {
                sGuest& guest = mGuests[text(*item, "Id")];
                // Runs downwards and overwrites, so the lowest level with a positive share is left
                // at the end: shares at lvl7 and lvl3 give 3. Gaps between such levels are
                // ignored, and a guest without a share keeps 1000.
                for (int level = mTopLevel; level >= 0; --level)
                {
                    // Set anew for each level, because a missing attribute leaves the variable
                    // unchanged and must count as no share.
                    double share = 0.0;
                    item->QueryDoubleAttribute(("lvl" + std::to_string(level)).c_str(), &share);
                    if (share > 0.0)
                        guest.firstLevel = level;
                }
                for (const TiXmlElement* wish : children(item->FirstChildElement("WishList")))
                {
                    // The lookup creates an empty set for an id it does not know, so such a name
                    // is treated like a list without recipes.
                    const std::set<std::string>& recipes = wishLists[text(*wish, "name")];
                    // A wish list without recipes ("random", "best_3") may ask for anything.
                    if (recipes.empty())
                        for (const auto& recipe : mRecipes)
                            guest.wishes.insert(recipe.first);
                    guest.wishes.insert(recipes.begin(), recipes.end());
                }
            }
            for (const TiXmlElement* group : children(_root.FirstChildElement("CustomerGroupList")))
            {
                // A reference into the map entry, which starts at 1000 and is lowered below. A
                // group without compositions stays at 1000 and is thus never there for a quest.
                int& firstLevel = mGroups[text(*group, "Id")] = 1000;
                for (const TiXmlElement* composition : children(group->FirstChildElement("Cutomers")))
                {
                    // A composition can come once its latest member does, and the group once its
                    // earliest composition can. Guests of levels 2 and 5 in one composition and
                    // level 4 alone in another give 5 and 4, so the group comes at 4. An unknown
                    // guest counts as 1000 and rules out its composition.
                    int level = 0;
                    for (const TiXmlElement* member : children(composition))
                        level = std::max(level, guestFirstLevel(text(*member, "Customer")));
                    firstLevel = std::min(firstLevel, level);
                }
            }
            for (const TiXmlElement* item : children(_root.FirstChildElement("PersonalList")))
            {
                sStaff& staff = mStaff[text(*item, "Id")];
                staff.type = number(*item, "Type");
                staff.unlockLevel = number(*item, "UnlockLevel");
                staff.shopLevels = int(children(item->FirstChildElement("LevelPrices")).size());
            }
            for (const TiXmlElement* item : children(_root.FirstChildElement("Expansions")))
                mExpansionLevels.push_back(number(*item, "Level"));
            for (const TiXmlElement* item : children(_root.FirstChildElement("ExterierList")))
                mExteriors[text(*item, "Id")] = number(*item, "AccessLevel");
            for (const TiXmlElement* item : children(_root.FirstChildElement("RewardList")))
                mRewards.insert(text(*item, "Id"));
            for (const TiXmlElement* item : children(_root.FirstChildElement("QuestItems")))
                mQuestItems.insert(text(*item, "Id"));
            for (const TiXmlElement* item : children(_root.FirstChildElement("DepotProductList")))
                mDepotProducts.insert(text(*item, "Id"));
        }

        int topLevel() const { return mTopLevel; }
        // This and the lookups below return null for an unknown id. The pointers lead into the
        // maps, which do not change after construction, so they hold as long as the database does.
        const sDevice* device(const std::string& _id) const { return find(mDevices, _id); }
        const sRecipe* recipe(const std::string& _id) const { return find(mRecipes, _id); }
        const sStaff* staff(const std::string& _id) const { return find(mStaff, _id); }
        const sGuest* guest(const std::string& _id) const { return find(mGuests, _id); }
        const int* group(const std::string& _id) const { return find(mGroups, _id); }
        const int* exterior(const std::string& _id) const { return find(mExteriors, _id); }
        const std::vector<int>& expansionLevels() const { return mExpansionLevels; }
        bool isReward(const std::string& _id) const { return mRewards.count(_id) > 0; }
        bool isQuestItem(const std::string& _id) const { return mQuestItems.count(_id) > 0; }
        bool isDepotProduct(const std::string& _id) const { return mDepotProducts.count(_id) > 0; }

        // An unknown guest gets the same 1000 as one who does not come, so a single comparison
        // with the quest's level rejects both.
        int guestFirstLevel(const std::string& _id) const
        {
            const sGuest* found = guest(_id);
            return found ? found->firstLevel : 1000;
        }

        // Some device of the player at _level makes _product.
        bool madeAt(const std::string& _product, int _level) const
        {
            // Looks at all outputs of a device, unlike brewedAt(), which accepts the first one
            // only. A product that a machine offers as a second output is therefore makeable but
            // not brewed.
            for (const auto& [id, device] : mDevices)
                if (device.accessLevel <= _level &&
                    std::find(device.outputs.begin(), device.outputs.end(), _product) != device.outputs.end())
                    return true;
            return false;
        }

        // Every product of the recipe comes out of a device the player may have at _level.
        bool makeableAt(const std::string& _recipe, int _level) const
        {
            // The products may come from different devices. An unknown recipe is not makeable; one
            // that lists no products passes, since nothing is left to check.
            const sRecipe* found = recipe(_recipe);
            if (!found)
                return false;
            for (const std::string& product : found->products)
                if (!madeAt(product, _level))
                    return false;
            return true;
        }

        // A guest who comes by _level wishes the recipe (only _guests when not empty).
        bool wishedAt(const std::string& _recipe, int _level, const std::set<std::string>& _guests = {}) const
        {
            // An empty _guests means anyone, so a caller who wants particular guests must make
            // sure that the set is not empty, as the TARGETS_RECIPE_GUEST case does.
            for (const auto& [id, guest] : mGuests)
                if (guest.firstLevel <= _level && (_guests.empty() || _guests.count(id)) && guest.wishes.count(_recipe))
                    return true;
            return false;
        }

        // A machine brews the recipe by itself: the recipe has no component
        // and its product is the first output of a cooking device at _level.
        bool brewedAt(const std::string& _recipe, int _level) const
        {
            // The size is tested before products[0] is read, and likewise the outputs of each
            // device before outputs[0].
            const sRecipe* found = recipe(_recipe);
            if (!found || found->type != 0 || found->products.size() != 1)
                return false;
            for (const auto& [id, device] : mDevices)
                if (device.cooks && device.accessLevel <= _level && !device.outputs.empty() &&
                    device.outputs[0] == found->products[0])
                    return true;
            return false;
        }

    private:
        template <typename tValue>
        static const tValue* find(const std::map<std::string, tValue>& _map, const std::string& _id)
        {
            const auto it = _map.find(_id);
            return it == _map.end() ? nullptr : &it->second;
        }

        int mTopLevel = 0;
        std::map<std::string, sDevice> mDevices;
        std::map<std::string, sRecipe> mRecipes;
        std::map<std::string, sStaff> mStaff;
        std::map<std::string, sGuest> mGuests;
        // Maps a group's id to the first level at which one of its compositions can come complete.
        std::map<std::string, int> mGroups;
        // Maps an exterior element's id to its AccessLevel.
        std::map<std::string, int> mExteriors;
        std::vector<int> mExpansionLevels;
        std::set<std::string> mRewards;
        std::set<std::string> mQuestItems;
        std::set<std::string> mDepotProducts;
    };

    // The quest files read as the café reads them; check() lists every
    // problem found, each naming its file and quest.
    class cQuestChecker
    {
    public:
        // _hasFile tells whether the pack holds a file (pictures).
        cQuestChecker(const cDatabase& _db, std::function<bool(const std::string&)> _hasFile)
            : mDb(_db), mHasFile(std::move(_hasFile))
        {
        }

        // _additionalRoot is needed only for a NextQuest of type 2 and may be null; such a quest
        // is then reported as having no side job to start. Each check function of this class sets
        // mFile first, because problem() puts it in front of each message.
        void checkStory(const TiXmlElement& _root, const TiXmlElement* _additionalRoot)
        {
            mFile = "story";
            checkNameText(_root, "CompleteText");
            const std::vector<const TiXmlElement*> quests = questElements(_root);
            if (quests.empty() || text(*quests[0], "Id") != "story0_client_service")
                problem("", "the first story quest is not \"story0_client_service\"");
            else if (!quests[0]->FirstChildElement("Tasks") ||
                     text(*quests[0]->FirstChildElement("Tasks")->FirstChildElement(), "Id") != "client_service")
                problem("story0_client_service", "its first task does not serve guests (\"client_service\")");
            std::set<std::string> ids;
            // The highest level so far, not that of the quest before. With the levels 0, 3, 2, 2
            // both quests of level 2 are reported, since the story has already reached 3. After
            // the loop it also tells whether the story gets to the top level.
            int previousLevel = 0;
            for (size_t i = 0; i < quests.size(); ++i)
            {
                const TiXmlElement& quest = *quests[i];
                const std::string id = text(quest, "Id");
                const int level = number(quest, "StartLevel", -1);
                checkQuest(quest, level, ids);
                if (level < previousLevel)
                    problem(id, "comes after a quest of a higher level: the story waits in file order");
                previousLevel = std::max(previousLevel, level);
                if (const TiXmlElement* next = quest.FirstChildElement("NextQuest"))
                {
                    // Type 0 must name the quest that follows in the file, and type 2 must name a
                    // side job. Other values are reported, except -1, which stands for a missing
                    // or unreadable Type and passes without a message.
                    const int type = number(*next, "Type", -1);
                    const std::string target = text(*next, "Id");
                    // The test of i + 1 comes first, so when the next branch is reached with type
                    // 0 the following quest exists and can be read.
                    if (type == 0 && (i + 1 >= quests.size() || text(*quests[i + 1], "Id") != target))
                        problem(id, "its NextQuest \"" + target + "\" is not the story quest that follows it");
                    else if (type == 0 && number(*quests[i + 1], "StartLevel") > level)
                        problem(id, "its NextQuest \"" + target + "\" would start above its level");
                    else if (type == 2)
                        checkAdditionalNext(id, target, _additionalRoot);
                    else if (type != 0 && type != -1)
                        problem(id, "its NextQuest has the type " + std::to_string(type) + ", which starts nothing");
                }
            }
            if (previousLevel < mDb.topLevel())
                problem("", "no story quest for the top level " + std::to_string(mDb.topLevel()));
        }

        void checkAdditional(const TiXmlElement& _root)
        {
            mFile = "additional";
            checkNameText(_root, "CompleteText");
            checkNameText(_root, "FailText");
            const std::vector<const TiXmlElement*> limits = children(_root.FirstChildElement("MaxQuest"));
            // One entry per level counting from 0, so a top level of 30 needs at least 31 entries.
            // More are accepted.
            if (int(limits.size()) <= mDb.topLevel())
                problem("", "MaxQuest has " + std::to_string(limits.size()) + " entries for " +
                                std::to_string(mDb.topLevel() + 1) + " levels");
            // The largest limit over all levels. Single levels may have a limit of 0, but if it is
            // 0 for every one, no side job could start.
            int most = 0;
            for (const TiXmlElement* limit : limits)
            {
                int m = -1;
                if (!hasNumber(*limit, "m", m) || m < 0)
                    problem("", "a MaxQuest entry without a number m");
                most = std::max(most, m);
            }
            if (most == 0)
                problem("", "MaxQuest never lets a side job start");
            std::set<std::string> ids;
            for (const TiXmlElement* quest : questElements(*_root.FirstChildElement("Items")))
            {
                checkQuest(*quest, number(*quest, "StartLevel", -1), ids);
                checkFace(*quest);
                // Starts at -1 so that a missing Duration fails; 0 is accepted. Side jobs give
                // plain seconds here, whereas a holiday's Duration is a text with units.
                int seconds = -1;
                if (!hasNumber(*quest, "Duration", seconds) || seconds < 0)
                    problem(text(*quest, "Id"), "its Duration is not a number of seconds");
            }
        }

        void checkHoliday(const TiXmlElement& _root)
        {
            mFile = "holiday";
            checkNameText(_root, "CompleteText");
            checkNameText(_root, "FailText");
            std::set<std::string> ids;
            for (const TiXmlElement* quest : questElements(_root))
            {
                const std::string id = text(*quest, "Id");
                // A missing EndLevel becomes -1 and so falls below a valid StartLevel. A missing
                // StartLevel is left to checkQuest(), which rejects -1.
                const int first = number(*quest, "StartLevel", -1), last = number(*quest, "EndLevel", -1);
                checkQuest(*quest, first, ids);
                checkFace(*quest);
                if (last < first || last > mDb.topLevel())
                    problem(id, "its EndLevel does not lie between its StartLevel and the top level");
                // The comparison runs only when both dates were read; otherwise start and end
                // could still hold 0 and give a second, misleading message.
                long start = 0, end = 0;
                if (!date(text(*quest, "StartDate"), start) || !date(text(*quest, "EndDate"), end))
                    problem(id, "its StartDate or EndDate is not \"day month year\"");
                else if (end <= start)
                    problem(id, "it ends before it starts");
                double seconds = 0.0;
                // The sign is checked besides the result, because duration() accepts an empty text
                // and gives 0 seconds for it.
                if (!duration(text(*quest, "Duration"), seconds) || seconds <= 0.0)
                    problem(id, "its Duration \"" + text(*quest, "Duration") + "\" is no time of d, h, m and s");
            }
        }

        void checkDaily(const TiXmlElement& _root)
        {
            mFile = "daily";
            checkNameText(_root, "CompleteText");
            int most = 0;
            if (!hasNumber(_root, "MaxQuest", most))
                problem("", "no MaxQuest");
            // The ids of all templates are gathered before the groups are looked at, since group
            // entries refer to them by id. Templates and Groups are children of the same root,
            // which is why questElements() cannot be used here.
            std::set<std::string> templates;
            for (const TiXmlElement* quest : children(&_root))
                if (std::string(quest->Value()) == kQuestElement)
                {
                    templates.insert(text(*quest, "Id"));
                    checkPicture(text(*quest, "Id"), text(*quest, "Picture"));
                }
            for (const TiXmlElement* group : children(_root.FirstChildElement("Groups")))
            {
                int first = 0, last = 0;
                if (!hasNumber(*group, "start_level", first) || !hasNumber(*group, "end_level", last) || last < first)
                    problem("", "a group without its level range");
                for (const TiXmlElement* entry : children(group->FirstChildElement("quests")))
                {
                    const std::string id = text(*entry, "id");
                    if (!templates.count(id))
                        problem(id, "no daily template has this id");
                    // Tested at the lowest level of the group: what a player has there is still
                    // there at the higher levels, so one pass covers the whole range.
                    for (const TiXmlElement* task : children(entry->FirstChildElement("Tasks")))
                        checkTask(id, *task, first);
                    // Tasks and rewards are read from the group's entry, not from the template, of
                    // which only the id and the picture are checked.
                    checkRewards(id, *entry);
                }
            }
        }

        const std::vector<std::string>& problems() const { return mProblems; }

        // "d m yyyy" as a day count; false when it is no date.
        static bool date(const std::string& _text, long& _days)
        {
            std::istringstream in(_text);
            int day = 0, month = 0, year = 0;
            std::string rest;
            // Reading one more word catches trailing text. For "2027-01-01" the stream yields 2027
            // as the day and -1 as the month, so the range test turns it down.
            if (!(in >> day >> month >> year) || (in >> rest) || month < 1 || month > 12 || day < 1 || year < 1970)
                return false;
            // February has 29 days in every year here, so 29 2 2027 passes, but 31 2 2027 does
            // not.
            static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
            if (day > kDays[month - 1])
                return false;
            // Counts each month as 31 days, which keeps dates in order but makes differences
            // inexact. 31 12 2026 gives 754075 and 1 1 2027 gives 754076. Use the result for
            // comparisons only.
            _days = (long(year) * 12 + month) * 31 + day;
            return true;
        }

        // Pairs of a number and a unit d, h, m or s, as the café reads a holiday's Duration.
        static bool duration(const std::string& _text, double& _seconds)
        {
            std::istringstream in(_text);
            _seconds = 0.0;
            double amount = 0.0;
            char unit = 0;
            // Blanks between the pairs are optional, since the stream skips them: "1h30m" adds
            // 3600 and 1800 to 5400. A unit outside the table ends the reading with false, and
            // _seconds then holds only the pairs before it.
            while (in >> amount >> unit)
            {
                const std::map<char, double> factors = {{'d', 86400.0}, {'h', 3600.0}, {'m', 60.0}, {'s', 1.0}};
                const auto factor = factors.find(unit);
                if (factor == factors.end())
                    return false;
                _seconds += amount * factor->second;
            }
            // The loop also stops at text it cannot read as a number; eof() tells that case from
            // the regular end.
            return in.eof();
        }

    private:
        // Gives lines such as: story "planted": no tasks. An empty _quest leaves the quoted part
        // out, for problems of the file as a whole.
        void problem(const std::string& _quest, const std::string& _what)
        {
            mProblems.push_back(mFile + (_quest.empty() ? "" : " \"" + _quest + "\"") + ": " + _what);
        }

        // The quests of a list: children that all carry one element name, so
        // that the café reads them in document order.
        std::vector<const TiXmlElement*> questElements(const TiXmlElement& _list)
        {
            // A child with another element name is reported but stays in the result, so its
            // content is still checked in the same run.
            std::vector<const TiXmlElement*> quests = children(&_list);
            for (const TiXmlElement* quest : quests)
                if (std::string(quest->Value()) != kQuestElement)
                    problem(text(*quest, "Id"), "is a \"" + std::string(quest->Value()) + "\": quests of one list share one "
                                                "element name, or they are read out of order");
            return quests;
        }

        // A root text that takes the quest's name in place of its first "#".
        void checkNameText(const TiXmlElement& _root, const char* _name)
        {
            // A missing text reads as empty and is reported in the same way as one without the
            // sign.
            if (text(_root, _name).find('#') == std::string::npos)
                problem("", std::string(_name) + " has no \"#\" for the quest's name");
        }

        void checkPicture(const std::string& _quest, const std::string& _picture)
        {
            // The empty path is tested by itself, so a missing attribute does not depend on how
            // the archive answers for an empty name.
            if (_picture.empty() || !mHasFile(_picture))
                problem(_quest, "the picture \"" + _picture + "\" is not in the pack");
        }

        void checkFace(const TiXmlElement& _quest)
        {
            checkPicture(text(_quest, "Id"), text(_quest, "Face"));
            if (!_quest.Attribute("FacePos") || !_quest.Attribute("FaceSize"))
                problem(text(_quest, "Id"), "a face without FacePos or FaceSize");
        }

        void checkAdditionalNext(const std::string& _quest, const std::string& _target, const TiXmlElement* _additional)
        {
            // Without a root or an Items element the list is empty, and the function falls through
            // to the message at its end.
            const TiXmlElement* items = _additional ? _additional->FirstChildElement("Items") : nullptr;
            for (const TiXmlElement* quest : children(items))
                if (text(*quest, "Id") == _target)
                {
                    // The side jobs are offered in their own order too; a quest
                    // the list may start on its own can no longer be requested.
                    if (number(*quest, "StartLevel") <= mDb.topLevel())
                        problem(_quest, "its NextQuest \"" + _target + "\" is also offered by the side jobs' list");
                    return;
                }
            problem(_quest, "its NextQuest \"" + _target + "\" is no side job");
        }

        // The part that story quests, side jobs and holiday quests share. The caller owns _ids and
        // starts a new set for each file, so an id must be unique within its file but may return
        // in another.
        void checkQuest(const TiXmlElement& _quest, int _level, std::set<std::string>& _ids)
        {
            const std::string id = text(_quest, "Id");
            // insert() tells in second whether the id is new, so one expression both tests and
            // records it.
            if (id.empty() || !_ids.insert(id).second)
                problem(id, "its Id is empty or used twice");
            for (const char* field : {"Name", "Desc", "Hint"})
                if (text(_quest, field).empty())
                    problem(id, std::string("no ") + field);
            if (_level < 0 || _level > mDb.topLevel())
                problem(id, "its StartLevel is no level of the game");
            checkPicture(id, text(_quest, "Picture"));
            const std::vector<const TiXmlElement*> tasks = children(_quest.FirstChildElement("Tasks"));
            if (tasks.empty())
                problem(id, "no tasks");
            for (const TiXmlElement* task : tasks)
                checkTask(id, *task, _level);
            checkRewards(id, _quest);
            for (const TiXmlElement* reminder : children(_quest.FirstChildElement("Reminders")))
                checkReminder(id, *reminder);
        }

        // Daily entries come here directly with the first level of their group, the other quests
        // through checkQuest(). Apart from an unknown type, one fault does not stop the checks, so
        // a task can add several problems in one run.
        void checkTask(const std::string& _quest, const TiXmlElement& _task, int _level)
        {
            const std::string typeId = text(_task, "Id");
            const sTaskType* type = nullptr;
            for (const sTaskType& each : kTaskTypes)
                if (typeId == each.id)
                    type = &each;
            if (!type)
            {
                // Without a row of the table there are no rules for the targets, so the task's
                // other attributes are not examined either.
                problem(_quest, "\"" + typeId + "\" is not a task type");
                return;
            }
            if (!type->reported)
                problem(_quest, "nothing in the game reports \"" + typeId + "\": the task only ends when bought");
            int count = 0, cost = 0;
            if (!hasNumber(_task, "Count", count) || count < 1 || !hasNumber(_task, "Cost", cost) || cost < 0)
                problem(_quest, typeId + " without a Count of at least 1 and a Cost");
            if (text(_task, "Desc").empty())
                problem(_quest, typeId + " has no Desc");
            checkPicture(_quest, text(_task, "Picture"));
            // Pairs of Id and Additional. What the number means depends on the task type: a shop
            // level, a number of components or of products in one hand. Types that do not use it
            // still must give it.
            std::vector<std::pair<std::string, int>> targets;
            for (const TiXmlElement* target : children(_task.FirstChildElement("AdditionalIds")))
            {
                int kind = 0, additional = 0;
                // Asks for the attribute itself, because an empty Id is a valid target that stands
                // for any guest.
                if (!target->Attribute("Id") || !hasNumber(*target, "Type", kind) ||
                    !hasNumber(*target, "Additional", additional))
                    problem(_quest, typeId + " has a target without Id, Type or Additional");
                targets.push_back({text(*target, "Id"), additional});
            }
            // For a task with guests this means that "any guest" must be written as one target
            // with an empty Id; leaving the list out is not the same.
            if (type->targets != TARGETS_NONE && targets.empty())
                problem(_quest, typeId + " needs a target: without one it never counts");
            checkTargets(_quest, *type, targets, count, _level);
        }

        // Recipes and devices are checked as alternatives: every id must exist, but one that the
        // player can use at _level is enough. For drinks, guests, groups, staff, products in one
        // hand, expansions and exteriors each single target has to pass. A new case must choose
        // between these two readings.
        void checkTargets(const std::string& _quest, const sTaskType& _type,
                          const std::vector<std::pair<std::string, int>>& _targets, int _count, int _level)
        {
            const std::string where = std::string(_type.id) + " at level " + std::to_string(_level) + ": ";
            auto fail = [&](const std::string& _id, const std::string& _what) {
                problem(_quest, where + "\"" + _id + "\" " + _what);
            };
            switch (_type.targets)
            {
            case TARGETS_NONE:
                break;
            case TARGETS_DRINK:
                for (const auto& [id, additional] : _targets)
                    if (id != "drinks" && !mDb.brewedAt(id, _level))
                        fail(id, "is neither \"drinks\" nor a drink a machine of the player brews by itself");
                break;
            case TARGETS_RECIPE:
            case TARGETS_MIXED_RECIPE:
            {
                // Any of the recipes counts: one the player can make (and, for
                // a sale, a guest of the level wishes) is enough.
                bool playable = false;
                // An unknown or unsuitable recipe is reported by itself and does not make the task
                // playable. When it was the sole target, the message after the loop follows as
                // well. A recipe to be mixed needs no guest who wishes it; one to be sold does.
                for (const auto& [id, additional] : _targets)
                {
                    const cDatabase::sRecipe* recipe = mDb.recipe(id);
                    if (!recipe)
                        fail(id, "is no recipe");
                    else if (_type.targets == TARGETS_MIXED_RECIPE && recipe->products.size() < 2)
                        fail(id, "has nothing to mix in");
                    else
                        playable = playable || (mDb.makeableAt(id, _level) &&
                                                (_type.targets == TARGETS_MIXED_RECIPE || mDb.wishedAt(id, _level)));
                }
                if (!playable)
                    problem(_quest, where + "no guest of the level wishes a recipe of it that the player can make");
                break;
            }
            case TARGETS_RECIPE_GUEST:
            {
                // One target list mixes recipes and guests. The first pass sorts out the guests,
                // the second tries the recipes against all of them, so the order within the list
                // does not matter.
                std::set<std::string> guests;
                for (const auto& [id, additional] : _targets)
                {
                    if (mDb.guest(id))
                        guests.insert(id);
                    else if (!mDb.recipe(id))
                        fail(id, "is neither a recipe nor a guest");
                }
                bool served = false;
                // The test for an empty set is needed because wishedAt() takes one to mean any
                // guest; without it a list that names only recipes would pass.
                for (const auto& [id, additional] : _targets)
                    served = served || (mDb.recipe(id) && mDb.makeableAt(id, _level) && !guests.empty() &&
                                        mDb.wishedAt(id, _level, guests));
                if (!served)
                    problem(_quest, where + "none of its guests comes and wishes one of its recipes");
                break;
            }
            case TARGETS_GUEST:
                // The empty id stands for any guest and is skipped. An unknown id needs no
                // separate test, since its first level reads as 1000.
                for (const auto& [id, additional] : _targets)
                    if (!id.empty() && mDb.guestFirstLevel(id) > _level)
                        fail(id, "is no guest who comes by then");
                break;
            case TARGETS_GROUP:
                // The null test must stay in front of the dereference; unknown groups and late
                // ones share one message.
                for (const auto& [id, additional] : _targets)
                    if (!mDb.group(id) || *mDb.group(id) > _level)
                        fail(id, "is no group that comes by then");
                break;
            case TARGETS_DEVICE:
            case TARGETS_BUY_DEVICE:
            case TARGETS_UPGRADE:
            {
                // known keeps a list of nothing but unknown ids from drawing a second message
                // about the shop. The planted fault "MissingDevice" relies on that, as its test
                // wants exactly one problem.
                bool known = false, available = false;
                int room = 0;
                for (const auto& [id, additional] : _targets)
                {
                    const cDatabase::sDevice* device = mDb.device(id);
                    if (!device)
                    {
                        fail(id, "is no device");
                        continue;
                    }
                    known = true;
                    available = available || device->accessLevel <= _level;
                    // Adds up the limits of all known targets, because devices of each kind count
                    // towards the task. Limits of 2 and 1 give room for 3, so a Count of 4 is
                    // reported.
                    room += device->maxCount;
                    if (_type.targets == TARGETS_UPGRADE && !device->upgrade)
                        fail(id, "is no upgrade or style");
                    if (_type.targets == TARGETS_BUY_DEVICE && device->maxCount <= 1)
                        fail(id, "has MaxCount 1: bought before the quest, it can never be bought again");
                }
                if (known && !available)
                    problem(_quest, where + "none of its devices is in the shop by then");
                if (_type.targets == TARGETS_DEVICE && known && room < _count)
                    problem(_quest, where + "more devices than the café may hold");
                break;
            }
            case TARGETS_STAFF:
            case TARGETS_STAFF_LEVEL:
            case TARGETS_BARISTA:
                for (const auto& [id, additional] : _targets)
                {
                    // The first branch catches an unknown id, so the later ones may use staff. The
                    // limit of 3 for a barista matches the three component attributes that the
                    // database reads for a recipe.
                    const cDatabase::sStaff* staff = mDb.staff(id);
                    if (!staff || staff->unlockLevel > _level)
                        fail(id, "is no staff member the player may hire by then");
                    else if (_type.targets == TARGETS_STAFF_LEVEL && (additional < 1 || additional >= staff->shopLevels))
                        fail(id, "is trained to a level the staff window does not sell");
                    else if (_type.targets == TARGETS_BARISTA && (staff->type != 0 || additional > 3))
                        fail(id, "is no barista, or no drink has that many components");
                }
                break;
            case TARGETS_HAND:
                // The id plays no part here; only the number of products counts.
                for (const auto& [id, additional] : _targets)
                    if (additional < 2 || additional > 3)
                        fail(id, "asks for " + std::to_string(additional) + " products in one hand, not 2 or 3");
                break;
            case TARGETS_EXPANSION:
                // As texts "14" comes before "9", so a target of 14 would be met by an expansion
                // of Level 9 already. The last loop looks for such earlier Levels and reports each
                // one.
                for (const auto& [id, additional] : _targets)
                {
                    const std::vector<int>& levels = mDb.expansionLevels();
                    // An id that is no number leaves level at -1 or sets it to 0, so one test for
                    // level <= 0 covers both.
                    int level = -1;
                    std::istringstream(id) >> level;
                    if (level <= 0 || std::find(levels.begin(), levels.end(), level) == levels.end() || level > _level)
                        fail(id, "is not the Level of an expansion the player may buy by then");
                    // The rule compares the Levels as texts: a target at or
                    // before an earlier expansion's Level in text order counts
                    // as soon as that expansion stands.
                    for (const int earlier : levels)
                        if (earlier < level && id <= std::to_string(earlier))
                            fail(id, "counts already with the expansion of Level " + std::to_string(earlier) +
                                         " (the Levels compare as texts)");
                }
                break;
            case TARGETS_EXTERIOR:
                for (const auto& [id, additional] : _targets)
                    if (!mDb.exterior(id) || *mDb.exterior(id) > _level)
                        fail(id, "is no exterior element in the shop by then");
                break;
            }
        }

        void checkRewards(const std::string& _quest, const TiXmlElement& _quest_element)
        {
            const std::vector<const TiXmlElement*> rewards = children(_quest_element.FirstChildElement("Rewards"));
            if (rewards.empty())
                problem(_quest, "no rewards");
            for (const TiXmlElement* reward : rewards)
            {
                // Rewards spell their attributes in lower case, "id" and "itemId", while tasks and
                // targets use "Id". XML attribute names are case-sensitive, so the wrong spelling
                // reads as empty.
                const std::string id = text(*reward, "id"), item = text(*reward, "itemId");
                // The ids themselves are compared with their case too: "Real" is not "real". The
                // remaining tests are skipped for an unknown reward, so it yields one problem.
                if (!mDb.isReward(id))
                {
                    problem(_quest, "the reward \"" + id + "\" is not in the RewardList");
                    continue;
                }
                // These three must carry a positive amount; a missing one reads as 0 and is
                // reported.
                if ((id == "exp" || id == "monet" || id == "real") && number(*reward, "amount") <= 0)
                    problem(_quest, "the reward \"" + id + "\" pays nothing");
                // Rewards that hand out something have their itemId looked up in the table that
                // fits. Ids not named here count as known, so a new kind of reward that refers to
                // an item needs its own branch, or a wrong itemId passes unnoticed.
                const bool known = id == "unlock_device_xxx" || id == "device_item" || id == "discount_xxx"
                                       ? mDb.device(item) != nullptr
                                   : id == "gain_recipe_xxx"    ? mDb.recipe(item) != nullptr
                                   : id == "gain_personal"      ? mDb.staff(item) != nullptr
                                   : id == "task_item"          ? mDb.isQuestItem(item)
                                   : id == "depot_product_item" ? mDb.isDepotProduct(item)
                                                                : true;
                if (!known)
                    problem(_quest, "the reward \"" + id + "\" names \"" + item + "\", which does not exist");
            }
        }

        void checkReminder(const std::string& _quest, const TiXmlElement& _reminder)
        {
            // The tests form one chain, so a reminder gives at most one problem, and the later
            // ones only see numbers that were really read.
            int type = 0, once = 0, money = 0;
            double time = 0.0, action = 0.0;
            if (!hasNumber(_reminder, "Type", type) || _reminder.QueryDoubleAttribute("Time", &time) != TIXML_SUCCESS ||
                _reminder.QueryDoubleAttribute("ActionTime", &action) != TIXML_SUCCESS ||
                !hasNumber(_reminder, "ActivateOnce", once) || !hasNumber(_reminder, "Money", money))
                problem(_quest, "a reminder without Type, Time, ActionTime, ActivateOnce or Money");
            else if (type != 2 && type != 3)
                problem(_quest, "a reminder of type " + std::to_string(type) + ", which the open café never shows");
            else if (time <= 0.0 || action <= 0.0)
                problem(_quest, "a reminder that never waits or never shows");
            else if (type == 2 && !mDb.device(text(_reminder, "ItemId")))
                problem(_quest, "a tip about \"" + text(_reminder, "ItemId") + "\", which is no device");
        }

        // Held by reference, so the database must outlive the checker.
        const cDatabase& mDb;
        std::function<bool(const std::string&)> mHasFile;
        // The category at work, set at the start of each check function and used by problem() for
        // its messages.
        std::string mFile;
        // Grows over all check functions called on this object and is not cleared between them.
        std::vector<std::string> mProblems;
    };

    // Keeps both packs open for a whole test suite. QuestDataPlantedFault derives from it and is a
    // suite of its own, so gtest opens and closes the packs again for that one.
    class QuestDataSetTest : public ::testing::Test
    {
    protected:
        static void SetUpTestSuite()
        {
            // release() passes the archive from the smart pointer to a plain static one, which
            // makes TearDownTestSuite() responsible for unloading it.
            msData = tez::test::openZip(std::string(tez::test::kRuntimeDir) + "/Data/Data.pack").release();
            msSounds = tez::test::openZip(std::string(tez::test::kRuntimeDir) + "/Data/Sounds.pack").release();
        }

        static void TearDownTestSuite()
        {
            tez::test::sArchiveUnloader()(msData);
            tez::test::sArchiveUnloader()(msSounds);
        }

        // Never returns null. When the file is missing or does not parse, the expectation fails,
        // and the callers then assert RootElement() before they use it. Elements belong to the
        // document, so the result must be kept as long as pointers to them are in use.
        static std::unique_ptr<TiXmlDocument> parse(const std::string& _name)
        {
            auto document = std::make_unique<TiXmlDocument>(_name);
            if (msData->exists(_name))
                document->Parse(tez::test::readEntry(*msData, _name).c_str());
            EXPECT_TRUE(document->RootElement() && !document->Error())
                << _name << ": " << (msData->exists(_name) ? document->ErrorDesc() : "not in the pack");
            return document;
        }

        // For XML built in the test itself. It expects no parse error but does not look at the
        // root element, which is left to the caller.
        static std::unique_ptr<TiXmlDocument> parseText(const std::string& _xml)
        {
            auto document = std::make_unique<TiXmlDocument>();
            document->Parse(_xml.c_str());
            EXPECT_FALSE(document->Error()) << document->ErrorDesc();
            return document;
        }

        // Passed to cQuestChecker as its test for pictures. It reads msData, so it works only
        // while the suite has the pack open.
        static bool inData(const std::string& _name) { return msData->exists(_name); }

        // Static because the suite functions are static and gtest creates a new fixture object for
        // each test.
        static inline Ogre::Archive* msData = nullptr;
        static inline Ogre::Archive* msSounds = nullptr;
    };

    TEST_F(QuestDataSetTest, EveryQuestFitsTheDatabaseAndIsThereForThePlayerItIsOfferedTo)
    {
        const std::unique_ptr<TiXmlDocument> db = parse("game/gamedb.xml");
        const std::unique_ptr<TiXmlDocument> root = parse("game/quests.xml");
        ASSERT_TRUE(db->RootElement() && root->RootElement());
        for (const char* value : {"daily_quest_period", "complexity_task_delta", "complexity_reward_delta"})
        {
            double number = 0.0;
            // Only the presence and form of these numbers are tested, not their values.
            EXPECT_EQ(TIXML_SUCCESS, root->RootElement()->QueryDoubleAttribute(value, &number)) << value;
        }
        // Owns the four documents until the test ends; the checker receives references to their
        // root elements.
        std::map<std::string, std::unique_ptr<TiXmlDocument>> files;
        for (const char* category : {"story_quests", "daily_quests", "holiday_quests", "additional_quests"})
        {
            // The path comes from the attribute of quests.xml that bears the category's name. An
            // attribute that is missing gives an empty path, which then fails in parse().
            files[category] = parse(text(*root->RootElement(), category));
            ASSERT_NE(nullptr, files[category]->RootElement()) << category;
        }

        const cDatabase database(*db->RootElement());
        cQuestChecker checker(database, inData);
        checker.checkStory(*files["story_quests"]->RootElement(), files["additional_quests"]->RootElement());
        checker.checkAdditional(*files["additional_quests"]->RootElement());
        checker.checkHoliday(*files["holiday_quests"]->RootElement());
        checker.checkDaily(*files["daily_quests"]->RootElement());
        // Puts all problems into one message, so a single run shows everything that has to be
        // corrected.
        std::string all;
        for (const std::string& problem : checker.problems())
            all += "\n  " + problem;
        EXPECT_TRUE(checker.problems().empty()) << all;
    }

    // One story quest of level _level with the tasks, rewards and reminders
    // _inside, after the first quest every story needs.
    std::string storyWith(int _level, const std::string& _inside, const std::string& _completeText = "Done: #")
    {
        // Starts at level 0, so a planted quest of any valid level comes in the right order after
        // it. This quest has to pass all checks itself, otherwise every planted fault would report
        // more than one problem.
        const std::string first = R"(<Quest Id="story0_client_service" Name="n" Desc="d" Hint="h" StartLevel="0"
            Picture="icons/quests/serve.png"><Tasks><Task Id="client_service" Count="3" Cost="1" Desc="d"
            Picture="icons/quests/serve.png"/></Tasks><Rewards><Reward id="exp" amount="5"/></Rewards></Quest>)";
        return "<StoryQuests CompleteText=\"" + _completeText + "\">" + first +
               "<Quest Id=\"planted\" Name=\"n\" Desc=\"d\" Hint=\"h\" StartLevel=\"" + std::to_string(_level) +
               "\" Picture=\"icons/quests/serve.png\">" + _inside + "</Quest></StoryQuests>";
    }

    // Builds a Tasks element with one task. _targets is a list separated by blanks, each entry an
    // id with an optional ":" and the Additional number; "-" stands for an empty id. "-:4" becomes
    // Id="" with Additional="4", and "phone" gets Additional="0".
    std::string task(const std::string& _type, const std::string& _targets = "", int _count = 1)
    {
        std::string targets;
        std::istringstream in(_targets);
        for (std::string target; in >> target;)
        {
            // Without a colon find() returns npos, and substr() then takes the whole word as the
            // id.
            const size_t colon = target.find(':');
            const std::string id = target.substr(0, colon);
            const std::string additional = colon == std::string::npos ? "0" : target.substr(colon + 1);
            targets += "<Target Id=\"" + (id == "-" ? std::string() : id) + "\" Type=\"0\" Additional=\"" +
                       additional + "\"/>";
        }
        return "<Tasks><Task Id=\"" + _type + "\" Count=\"" + std::to_string(_count) +
               "\" Cost=\"1\" Desc=\"d\" Picture=\"icons/quests/serve.png\"><AdditionalIds>" + targets +
               "</AdditionalIds></Task></Tasks>";
    }

    // Must stay above kPlantedFaults: objects at namespace scope are initialised in the order of
    // their definition, and the table copies this text into its stories.
    const std::string kPay = R"(<Rewards><Reward id="monet" amount="10"/></Rewards>)";

    struct sPlantedFault
    {
        // Becomes the suffix of the test's name, so gtest requires it to be unique and free of
        // blanks and punctuation.
        const char* name;
        std::string story;
        const char* expected; // a piece of the one problem the checker reports
    };

    // Each story is sound except for one fault, and its level is chosen so that no other check
    // speaks. "FourInOneHand", for example, gives Additional 4, which fails the range 2 to 3 and
    // nothing else. The rows use ids and levels of the real database, so a change there can break
    // a row although the checker is unchanged.
    const sPlantedFault kPlantedFaults[] = {
        {"UnknownTaskType", storyWith(0, task("serve_coffee") + kPay), "is not a task type"},
        {"TaskNothingReports", storyWith(0, task("find_item") + kPay), "nothing in the game reports"},
        {"MissingDevice", storyWith(1, task("items_on_location_xxx", "fridge_mik") + kPay), "is no device"},
        {"DeviceAboveLevel", storyWith(1, task("items_on_location_xxx", "cake_case1") + kPay),
         "none of its devices is in the shop"},
        {"BuyingADeviceThereIsOneOf", storyWith(6, task("buy_device_xxx", "phone") + kPay), "MaxCount 1"},
        {"ExpansionCountedEarlyAsText", storyWith(14, task("expand_territory", "14") + kPay), "compare as texts"},
        {"DessertMadeByAMachine", storyWith(5, task("make_drink_xxx", "deserts") + kPay), "brews by itself"},
        {"HappyGuestsWithoutTarget", storyWith(0, task("client_service_ok", "", 5) + kPay), "needs a target"},
        {"RecipeNobodyWishes", storyWith(5, task("sell_xxx", "cheesecake_caramel") + kPay), "no guest of the level"},
        {"StaffBeforeUnlock", storyWith(1, task("hire_personnel", "barista1") + kPay), "may hire by then"},
        {"FourInOneHand", storyWith(1, task("service_in_one_hand_xxx", "-:4") + kPay), "not 2 or 3"},
        {"RewardIdInWrongCase",
         storyWith(0, task("clean") + R"(<Rewards><Reward id="Real" amount="1"/></Rewards>)"), "RewardList"},
        {"RewardOfMissingDevice",
         storyWith(0, task("clean") + R"(<Rewards><Reward id="unlock_device_xxx" amount="1" itemId="sofa9"/></Rewards>)"),
         "does not exist"},
        {"TipAboutNoDevice",
         storyWith(0, task("clean") + kPay +
                          R"(<Reminders><Reminder Type="2" Time="5" ActionTime="3" ActivateOnce="0" ItemId="x" Money="1"/></Reminders>)"),
         "is no device"},
        {"CompleteTextWithoutName", storyWith(0, task("clean") + kPay, "Done!"), "no \"#\""},
    };

    // Combines the fixture, which supplies the open packs and the parsers, with gtest's parameter
    // interface. TestWithParam cannot be used, because it would bring in a second Test base.
    class QuestDataPlantedFault : public QuestDataSetTest, public ::testing::WithParamInterface<sPlantedFault>
    {
    };

    TEST_P(QuestDataPlantedFault, IsTheOneProblemReported)
    {
        const std::unique_ptr<TiXmlDocument> db = parse("game/gamedb.xml");
        ASSERT_NE(nullptr, db->RootElement());
        const cDatabase database(*db->RootElement());
        cQuestChecker checker(database, inData);
        const std::unique_ptr<TiXmlDocument> story = parseText(GetParam().story);
        ASSERT_NE(nullptr, story->RootElement());
        // No planted story has a NextQuest, so the side jobs are not needed.
        checker.checkStory(*story->RootElement(), nullptr);
        // The short stories end far below the top level and draw that message as a matter of
        // course, so it is filtered out before counting.
        std::vector<std::string> relevant;
        for (const std::string& problem : checker.problems())
            if (problem.find("no story quest for the top level") == std::string::npos)
                relevant.push_back(problem);
        // An exact count shows both that the fault is noticed and that one mistake does not set
        // off further messages.
        ASSERT_EQ(1u, relevant.size()) << (relevant.empty() ? "none" : relevant[0] + "\n" + relevant.back());
        EXPECT_NE(std::string::npos, relevant[0].find(GetParam().expected)) << relevant[0];
    }

    INSTANTIATE_TEST_SUITE_P(Quests, QuestDataPlantedFault, ::testing::ValuesIn(kPlantedFaults),
                             [](const ::testing::TestParamInfo<sPlantedFault>& _info) { return _info.param.name; });

    TEST(QuestDataReaders, DurationsAndDatesReadAsTheCafeReadsThem)
    {
        double seconds = 0.0;
        EXPECT_TRUE(cQuestChecker::duration("1d 2h", seconds));
        // One day and two hours: 86400 + 7200.
        EXPECT_DOUBLE_EQ(93600.0, seconds);
        EXPECT_TRUE(cQuestChecker::duration("1h30m", seconds));
        EXPECT_DOUBLE_EQ(5400.0, seconds);
        EXPECT_FALSE(cQuestChecker::duration("5x", seconds));
        long first = 0, second = 0;
        EXPECT_TRUE(cQuestChecker::date("31 12 2026", first));
        EXPECT_TRUE(cQuestChecker::date("1 1 2027", second));
        // These neighbouring days cross a year, the place where an error in the day count would
        // most likely reverse the order.
        EXPECT_LT(first, second);
        EXPECT_FALSE(cQuestChecker::date("31 2 2027", first));
        EXPECT_FALSE(cQuestChecker::date("2027-01-01", first));
    }

    TEST_F(QuestDataSetTest, TheQuestEffectsNameWhatTheyShow)
    {
        const std::unique_ptr<TiXmlDocument> pyro = parse("game/effects/questPyro.xml");
        ASSERT_NE(nullptr, pyro->RootElement());
        EXPECT_TRUE(inData(text(*pyro->RootElement(), "PyroFile"))) << text(*pyro->RootElement(), "PyroFile");
        // Starts at 0, so a missing attribute fails the test below just like a zero; the other
        // times in this test work in the same way.
        double liveTime = 0.0;
        pyro->RootElement()->QueryDoubleAttribute("LiveTime", &liveTime);
        EXPECT_GT(liveTime, 0.0) << "an auto-killed burst needs a finite time";
        for (const char* file : {"game/effects/TaskArrow.xml", "game/effects/PartialCompletedTaskArrow.xml"})
        {
            const std::unique_ptr<TiXmlDocument> arrow = parse(file);
            ASSERT_NE(nullptr, arrow->RootElement()) << file;
            EXPECT_TRUE(inData(text(*arrow->RootElement(), "Picture"))) << file;
            double time = 0.0, period = 0.0;
            arrow->RootElement()->QueryDoubleAttribute("Time", &time);
            arrow->RootElement()->QueryDoubleAttribute("Period", &period);
            EXPECT_GT(time, 0.0) << file;
            EXPECT_GT(period, 0.0) << file;
        }
        const std::unique_ptr<TiXmlDocument> count = parse("game/ui/TaskArrowText.xml");
        ASSERT_NE(nullptr, count->RootElement());
        EXPECT_FALSE(text(*count->RootElement(), "Font").empty());
        for (const char* file : {"game/effects/flyrewardQuest.xml", "game/effects/flyrewardQuestMoney.xml"})
        {
            const std::unique_ptr<TiXmlDocument> flight = parse(file);
            ASSERT_NE(nullptr, flight->RootElement()) << file;
            double wait = 0.0;
            flight->RootElement()->QueryDoubleAttribute("WaitTime", &wait);
            EXPECT_GT(wait, 0.0) << file << ": a reward that never waits never lands";
        }
        const std::unique_ptr<TiXmlDocument> sounds = parse("Game/Sounds.xml");
        ASSERT_NE(nullptr, sounds->RootElement());
        // Collects the sound names so that the two required ones can be looked for after the loop.
        std::set<std::string> keys;
        for (const TiXmlElement* sound : children(sounds->RootElement()))
        {
            const std::string key = text(*sound, "name");
            // insert() succeeds only for the first entry of a name, so a later entry with the same
            // name is not checked against the sound pack.
            if (keys.insert(key).second && (key == "part_quest_complete" || key == "award"))
            {
                EXPECT_TRUE(msSounds->exists(text(*sound, "path"))) << text(*sound, "path");
            }
        }
        // Needed because the loop tests a path only when it meets the name; a sound left out
        // altogether would otherwise go unnoticed.
        EXPECT_TRUE(keys.count("part_quest_complete"));
        EXPECT_TRUE(keys.count("award"));
    }

    TEST(QuestIcons, EachIsARoundBadgeOfItsOwn)
    {
        // Holds the pixel bytes of the icons seen so far. A picture equal to an earlier one in
        // every byte fails to insert; the smallest difference is enough to pass.
        std::set<std::vector<uint8_t>> looks;
        for (const assetgen::sUiArtImage& image : assetgen::questIconImages())
        {
            SCOPED_TRACE(image.path);
            const assetgen::cImage picture = image.draw();
            ASSERT_EQ(assetgen::kQuestIconSize, picture.width());
            ASSERT_EQ(assetgen::kQuestIconSize, picture.height());
            const uint32_t last = assetgen::kQuestIconSize - 1;
            // A round badge leaves the corners of its square fully transparent, while the middle
            // must be fully opaque.
            for (const auto& [x, y] : {std::pair<uint32_t, uint32_t>{0, 0}, {last, 0}, {0, last}, {last, last}})
                EXPECT_EQ(0, picture.pixel(x, y).a) << "a corner";
            EXPECT_EQ(255, picture.pixel(last / 2, last / 2).a) << "the middle";
            EXPECT_TRUE(looks.insert(picture.bytes()).second) << "looks like another icon";
        }
    }
}
