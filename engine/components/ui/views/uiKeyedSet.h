// An ordered set of object pointers, each held under the key its object gives
// (KeyOf::of): a creation serial, or a depth and a serial. An object is held at
// most once and walks visit objects in key order. Every change of the held
// objects moves the set's version on; getOrder hands out a flat copy of the
// order, made again only when the set has changed since the last copy.
//
// The set never reads an object through a pointer it holds: an object deleted
// while a set still holds it can be erased by its key, and a walk that skips
// it never touches it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace tez
{
    template <typename Key, typename T, typename KeyOf>
    class tKeyedSet
    {
    public:
        typedef std::map<Key, T*> Items;
        typedef std::vector<std::pair<Key, T*>> Order;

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
        bool insert(T* _object) { return counted(mItems.emplace(KeyOf::of(_object), _object).second); }
        bool insertKeyed(const Key& _key, T* _object) { return counted(mItems.emplace(_key, _object).second); }
        // The object must be alive: its key is read from it.
        std::size_t erase(const T* _object) { return counted(mItems.erase(KeyOf::of(_object))); }
        std::size_t eraseKey(const Key& _key) { return counted(mItems.erase(_key)); }
        bool contains(const T* _object) const { return mItems.count(KeyOf::of(_object)) != 0; }
        bool containsKey(const Key& _key) const { return mItems.count(_key) != 0; }

        bool empty() const { return mItems.empty(); }
        std::size_t size() const { return mItems.size(); }
        void clear()
        {
            counted(mItems.size());
            mItems.clear();
        }
        // The object with the smallest key; the set must not be empty.
        T* front() const { return mItems.begin()->second; }
        // Moves on with every insertion and erasure that changed the set.
        uint64_t getVersion() const { return mVersion; }

        // The objects with their keys in key order, as of the current version.
        // The copy stays as it is while the set changes, until the next call.
        const Order& getOrder() const
        {
            if (mOrderMade && mOrderVersion == mVersion)
                return mOrder;
            mOrder.assign(mItems.begin(), mItems.end());
            mOrderMade = true;
            mOrderVersion = mVersion;
            return mOrder;
        }

        const_iterator begin() const { return const_iterator(mItems.begin()); }
        const_iterator end() const { return const_iterator(mItems.end()); }

        // Calls _visit(object) for every object in key order. The visited code
        // may insert and erase (the current object included): the walk goes
        // on with the first key above the current one.
        template <typename F>
        void forEach(F _visit) const
        {
            walkFrom(mItems.begin(), _visit);
        }

        // forEach over the objects whose keys lie above _key.
        template <typename F>
        void forEachAbove(const Key& _key, F _visit) const
        {
            walkFrom(mItems.upper_bound(_key), _visit);
        }

    private:
        template <typename F>
        void walkFrom(typename Items::const_iterator _it, F& _visit) const
        {
            while (_it != mItems.end())
            {
                const Key key = _it->first;
                _visit(_it->second);
                _it = mItems.upper_bound(key);
            }
        }

        template <typename N>
        N counted(N _changed)
        {
            if (_changed)
                ++mVersion;
            return _changed;
        }

        Items mItems;
        uint64_t mVersion = 0;
        mutable Order mOrder;
        mutable bool mOrderMade = false;
        mutable uint64_t mOrderVersion = 0;
    };
}
