// A registry of the live instances of an actor (or view) class, mixed in between the
// class and the classes built on it: cStorage<cEntityActor, 0> is an entity
// actor that is listed while it exists. The list is ordered by creation, the
// same in every run; copies join it too. N tells registries of one class apart.
#pragma once

#include "utils/tezTypes.h"
#include <cstdint>
#include <map>

namespace tez
{
    template <typename T, int N>
    class cStorage : public T
    {
    public:
        // Instances by creation serial.
        typedef std::map<uint64_t, cStorage*> Instances;

        explicit cStorage(const String& _name) : T(_name) { add(); }
        // For classes made under a parent (views).
        template <typename P>
        explicit cStorage(P* _parent) : T(_parent) { add(); }
        cStorage(const cStorage& _other) : T(_other) { add(); }

        // The live instances, oldest first.
        static const Instances& getInstances() { return registry(); }

    protected:
        // Leaves the registry before the actor itself goes.
        ~cStorage() override { registry().erase(mSerial); }

    private:
        void add()
        {
            static uint64_t nextSerial = 0;
            mSerial = nextSerial++;
            registry()[mSerial] = this;
        }

        // Never destroyed, so instances deleted late in the program's
        // shut-down still find it.
        static Instances& registry()
        {
            static Instances& instances = *new Instances();
            return instances;
        }

        uint64_t mSerial = 0;
    };
}
