// One published instance per type T. T is the type users reach the service
// through, often its interface: cTime derives from cSingleton<iTime>.
#pragma once

#include <OgreException.h>

namespace tez
{
    template <typename T>
    class cSingleton
    {
    public:
        // Throws "Object already exist." when an instance of T is published;
        // the existing instance stays in place.
        cSingleton()
        {
            if (msInstance)
                OGRE_EXCEPT(Ogre::Exception::ERR_DUPLICATE_ITEM, "Object already exist.",
                            "cSingleton::cSingleton()");
            // The derived object does not exist yet: keep the base pointer and
            // cast when it is asked for.
            msInstance = this;
        }

        // Clears the published pointer, so a new instance may be built later.
        virtual ~cSingleton() { msInstance = nullptr; }

        // The published instance, or null when none exists.
        static T* getInstance() { return static_cast<T*>(msInstance); }

        cSingleton(const cSingleton&) = delete;
        cSingleton& operator=(const cSingleton&) = delete;

    private:
        static inline cSingleton* msInstance = nullptr;
    };
}
