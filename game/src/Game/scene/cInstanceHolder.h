// A mix-in that lists the live objects of one class, in the order they were
// constructed: an object joins the list when it is constructed and leaves it
// when it is destroyed. The class picks its current object from the list
// (the most recent one by default); the list owns none of them.
#pragma once

#include <algorithm>
#include <vector>

template <typename T>
class cInstanceHolder
{
public:
    typedef std::vector<T*> tInstanceList;

    // The live objects, the oldest first.
    static const tInstanceList& getInstances() { return instances(); }
    // The most recently constructed live object, or null.
    static T* getLatest() { return instances().empty() ? nullptr : instances().back(); }

    cInstanceHolder(const cInstanceHolder&) = delete;
    cInstanceHolder& operator=(const cInstanceHolder&) = delete;

protected:
    // _self: the object that derives from the holder (its `this`).
    explicit cInstanceHolder(T* _self) : mSelf(_self) { instances().push_back(mSelf); }
    ~cInstanceHolder()
    {
        tInstanceList& list = instances();
        list.erase(std::remove(list.begin(), list.end(), mSelf), list.end());
    }

private:
    static tInstanceList& instances()
    {
        static tInstanceList list;
        return list;
    }

    T* const mSelf;
};
