// The access point of a window that its owner makes on first use
// (tLazyView), under one of the window's types: the window itself or a face
// of it that a caller knows without seeing the window's header.
//
// tLazyAccess<X>::obtain() is for callers that open or point into the
// window: the window as it exists, else made now by its living owner; null
// when neither (no café runs). X::getInstance() stays the way to ask "is it
// there?": it never makes the window, and its null reads as "not open".
//
// X is the window's class, with a singleton of its own that obtain() asks
// first, or a face of it, which has none: only the owner answers for a face.
#pragma once

#include <OgreException.h>
#include <functional>
#include <type_traits>
#include <utility>

// Whether X has a singleton of its own.
template <typename X, typename = void>
struct tHasSingleton : std::false_type
{
};

template <typename X>
struct tHasSingleton<X, std::void_t<decltype(&X::getInstance)>> : std::true_type
{
};

template <typename X>
class tLazyAccess
{
public:
    static X* obtain()
    {
        if constexpr (tHasSingleton<X>::value)
            if (X* made = X::getInstance())
                return made;
        return msOwner ? msOwner->mMake() : nullptr;
    }

protected:
    tLazyAccess() = default;
    ~tLazyAccess()
    {
        if (msOwner == this)
            msOwner = nullptr;
    }

    tLazyAccess(const tLazyAccess&) = delete;
    tLazyAccess& operator=(const tLazyAccess&) = delete;

    // This owner answers obtain() from now on with _make. A second living
    // owner raises "Object already exist.".
    void publish(std::function<X*()> _make)
    {
        if (msOwner && msOwner != this)
            OGRE_EXCEPT(Ogre::Exception::ERR_DUPLICATE_ITEM, "Object already exist.", "tLazyAccess::publish");
        mMake = std::move(_make);
        msOwner = this;
    }

private:
    static inline tLazyAccess* msOwner = nullptr;
    std::function<X*()> mMake;
};
