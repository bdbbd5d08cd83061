// One binding table of the UI input router: for each owner view, the handlers
// of one kind it bound, in binding order, each at most once. Views are ordered
// by creation serial, so delivery order does not depend on memory layout.
#pragma once

#include "utils/tezTypes.h"
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace tez
{
    class cView;

    // Orders views by their creation serial.
    struct sViewSerialOrder
    {
        bool operator()(const cView* _a, const cView* _b) const;
    };

    template <typename Handler>
    class tHandlerTable
    {
    public:
        typedef std::vector<std::pair<cView*, Handler>> tSnapshot;

        // Appends _handler to _owner's list unless it is there already.
        void bind(cView* _owner, Handler _handler)
        {
            std::vector<Handler>& handlers = mTable[_owner];
            if (std::find(handlers.begin(), handlers.end(), _handler) == handlers.end())
                handlers.push_back(_handler);
        }

        // Removes _handler from _owner's list; an emptied list loses its entry.
        // Unbinding what is not bound does nothing.
        void unbind(cView* _owner, Handler _handler)
        {
            auto entry = mTable.find(_owner);
            if (entry == mTable.end())
                return;
            std::vector<Handler>& handlers = entry->second;
            auto it = std::find(handlers.begin(), handlers.end(), _handler);
            if (it != handlers.end())
                handlers.erase(it);
            if (handlers.empty())
                mTable.erase(entry);
        }

        Bool isBound(cView* _owner, Handler _handler) const
        {
            auto entry = mTable.find(_owner);
            return entry != mTable.end() &&
                   std::find(entry->second.begin(), entry->second.end(), _handler) != entry->second.end();
        }

        Bool empty() const { return mTable.empty(); }

        // Every (owner, handler) pair bound now: owners in order, each owner's
        // handlers in binding order.
        tSnapshot snapshot() const
        {
            tSnapshot pairs;
            for (const auto& entry : mTable)
                for (Handler handler : entry.second)
                    pairs.emplace_back(entry.first, handler);
            return pairs;
        }

        // Calls _call(owner, handler) for every pair of a snapshot taken first,
        // whatever earlier calls returned or bound; returns the OR of the results.
        template <typename F>
        Bool dispatch(F _call) const
        {
            Bool consumed = false;
            for (const auto& pair : snapshot())
                consumed = _call(pair.first, pair.second) || consumed;
            return consumed;
        }

    private:
        std::map<cView*, std::vector<Handler>, sViewSerialOrder> mTable;
    };
}
