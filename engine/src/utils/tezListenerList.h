// An ordered set of listeners of one kind (not owned): each listener at most
// once, kept in registration order. Misuse raises the rendering library's
// item-identity exceptions with the texts given at construction.
#pragma once

#include "utils/tezTypes.h"
#include <OgreException.h>
#include <algorithm>
#include <vector>

namespace tez
{
    // The texts of one kind's misuse errors.
    struct sListenerListTexts
    {
        const char* alreadyRegistered;  // description when adding a listener twice
        const char* notRegistered;      // description when removing an absent listener
        const char* addSource;          // source of the first error
        const char* removeSource;       // source of the second error
        const char* file;               // file named by both errors
    };

    template <typename T>
    class tListenerList
    {
    public:
        explicit tListenerList(const sListenerListTexts& _texts) : mTexts(_texts) {}

        // Appends; throws the duplicate-item error when the listener is present.
        void add(T* _listener)
        {
            if (contains(_listener))
                raise(Ogre::Exception::ERR_DUPLICATE_ITEM, mTexts.alreadyRegistered, mTexts.addSource);
            mListeners.push_back(_listener);
        }

        // Removes; throws the item-not-found error when the listener is absent.
        void remove(T* _listener)
        {
            auto it = std::find(mListeners.begin(), mListeners.end(), _listener);
            if (it == mListeners.end())
                raise(Ogre::Exception::ERR_ITEM_NOT_FOUND, mTexts.notRegistered, mTexts.removeSource);
            mListeners.erase(it);
        }

        Bool contains(T* _listener) const
        {
            return std::find(mListeners.begin(), mListeners.end(), _listener) != mListeners.end();
        }

        Bool empty() const { return mListeners.empty(); }

        // Calls _call with every listener registered when the call starts, in
        // registration order. Listeners may add or remove listeners meanwhile:
        // the change counts from the next call on.
        template <typename F>
        void forEach(F _call) const
        {
            const std::vector<T*> snapshot = mListeners;
            for (T* listener : snapshot)
                _call(*listener);
        }

    private:
        [[noreturn]] void raise(Ogre::Exception::ExceptionCodes _code, const char* _description,
                                const char* _source) const
        {
            Ogre::ExceptionFactory::throwException(_code, _description, _source, mTexts.file, __LINE__);
        }

        sListenerListTexts mTexts;
        std::vector<T*> mListeners;
    };
}
