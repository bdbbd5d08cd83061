/*
 * Keeps one map per handler type, from task type id to function pointer, and offers adding,
 * replacing and lookup on them. Hints may be set before or after the types are registered, because
 * registration never overwrites an entry.
 */
#include "Data/questTaskHandlers.h"

#include <map>

namespace
{
    // The function type selects the map, so the three handler types must keep different
    // signatures; two identical ones would share a map.
    template <typename tFunc>
    std::map<tez::String, tFunc>& table()
    {
        static std::map<tez::String, tFunc> handlers;
        return handlers;
    }

    template <typename tFunc>
    tFunc find(const tez::String& _id)
    {
        const auto& handlers = table<tFunc>();
        const auto it = handlers.find(_id);
        // Null means either an unknown id or an entry stored as null.
        return it == handlers.end() ? nullptr : it->second;
    }
}

void addQuestTaskHandlers(const tez::String& _id, tTaskHintFunc _hint, tTaskProgressFunc _progress,
                          tTaskConditionFunc _condition)
{
    table<tTaskHintFunc>().emplace(_id, _hint);
    table<tTaskProgressFunc>().emplace(_id, _progress);
    table<tTaskConditionFunc>().emplace(_id, _condition);
}

void setQuestTaskHint(const tez::String& _id, tTaskHintFunc _hint)
{
    table<tTaskHintFunc>()[_id] = _hint;
}

tTaskHintFunc findTaskHintHandler(tez::String _id)
{
    return find<tTaskHintFunc>(_id);
}

tTaskProgressFunc findTaskProgressHandler(tez::String _id)
{
    return find<tTaskProgressFunc>(_id);
}

tTaskConditionFunc findTaskConditionHandler(tez::String _id)
{
    return find<tTaskConditionFunc>(_id);
}
