// An ordered set of object pointers, each held under the key its object gives
// (KeyOf::of): a creation serial, or a depth and a serial. An object is held at
// most once and walks visit objects in key order.
//
// The set never reads an object through a pointer it holds: an object deleted
// while a set still holds it can be erased by its key, and a walk that skips
// it never touches it.
#pragma once

#include <cstddef>
#include <map>

namespace tez
{
    template <typename Key, typename T, typename KeyOf>
    class tKeyedSet
    {
    public:
        typedef std::map<Key, T*> Items;

        // Visits the objects in key order.
        class const_iterator
        {
        public:
            explicit const_iterator(typename Items::const_iterator _it) : mIt(_it) {}
            T* operator*() const { return mIt->second; }
            const Key& key() const { return mIt->first; }
            const_iterator& operator++()
            {
                ++mIt;
                return *this;
            }
            bool operator==(const const_iterator& _other) const { return mIt == _other.mIt; }
            bool operator!=(const const_iterator& _other) const { return mIt != _other.mIt; }

        private:
            typename Items::const_iterator mIt;
        };

        // False when the object is held already.
        bool insert(T* _object) { return mItems.emplace(KeyOf::of(_object), _object).second; }
        bool insertKeyed(const Key& _key, T* _object) { return mItems.emplace(_key, _object).second; }
        // The object must be alive: its key is read from it.
        std::size_t erase(const T* _object) { return mItems.erase(KeyOf::of(_object)); }
        std::size_t eraseKey(const Key& _key) { return mItems.erase(_key); }
        bool contains(const T* _object) const { return mItems.count(KeyOf::of(_object)) != 0; }
        bool containsKey(const Key& _key) const { return mItems.count(_key) != 0; }

        bool empty() const { return mItems.empty(); }
        std::size_t size() const { return mItems.size(); }
        void clear() { mItems.clear(); }
        // The object with the smallest key; the set must not be empty.
        T* front() const { return mItems.begin()->second; }

        const_iterator begin() const { return const_iterator(mItems.begin()); }
        const_iterator end() const { return const_iterator(mItems.end()); }

        // Calls _visit(object) for every object in key order. The visited code
        // may insert and erase (the current object included): the walk goes
        // on with the first key above the current one.
        template <typename F>
        void forEach(F _visit) const
        {
            typename Items::const_iterator it = mItems.begin();
            while (it != mItems.end())
            {
                const Key key = it->first;
                _visit(it->second);
                it = mItems.upper_bound(key);
            }
        }

    private:
        Items mItems;
    };
}
