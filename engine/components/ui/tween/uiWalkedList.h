// A list of pointers, in the order they were appended, that stays safe to
// change while it is walked: during a walk, entries may be appended (an entry
// appended while the walk has not yet reached the end is visited) and any
// entry may be removed (a removed entry that was not reached yet is skipped).
// Walks may nest.
#pragma once

#include "uiTweenTypes.h"
#include <algorithm>
#include <list>
#include <vector>

namespace tween
{
    template <typename T>
    class tWalkedList
    {
    public:
        typedef typename std::list<T*>::const_iterator const_iterator;

        tWalkedList() = default;
        tWalkedList(const tWalkedList&) = delete;
        tWalkedList& operator=(const tWalkedList&) = delete;

        void push_back(T* _item) { mItems.push_back(_item); }

        // Removes every entry equal to _item; walks in progress move past it.
        void remove(T* _item)
        {
            for (typename std::list<T*>::iterator it = mItems.begin(); it != mItems.end();)
            {
                if (*it != _item)
                {
                    ++it;
                    continue;
                }
                for (typename std::list<T*>::iterator* next : mWalks)
                    if (*next == it)
                        ++*next;
                it = mItems.erase(it);
            }
        }

        Bool contains(const T* _item) const
        {
            return std::find(mItems.begin(), mItems.end(), _item) != mItems.end();
        }

        // Calls _visit with every entry in order (see above for changes made
        // meanwhile).
        template <typename F>
        void forEach(F _visit)
        {
            typename std::list<T*>::iterator next = mItems.begin();
            sWalk walk(mWalks, next);
            while (next != mItems.end())
            {
                T* item = *next;
                ++next;
                _visit(item);
            }
        }

        size_t size() const { return mItems.size(); }
        Bool empty() const { return mItems.empty(); }
        const_iterator begin() const { return mItems.begin(); }
        const_iterator end() const { return mItems.end(); }

    private:
        typedef std::vector<typename std::list<T*>::iterator*> tWalks;

        // Registers a walk's next position for its lifetime.
        struct sWalk
        {
            sWalk(tWalks& _walks, typename std::list<T*>::iterator& _next) : walks(_walks)
            {
                walks.push_back(&_next);
            }
            ~sWalk() { walks.pop_back(); }
            tWalks& walks;
        };

        std::list<T*> mItems;
        tWalks mWalks;
    };
}
