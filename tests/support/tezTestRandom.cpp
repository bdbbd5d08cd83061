/*
 * Answers from the front of the script until it is empty, then counts and draws each further
 * value.
 */
#include "tezTestRandom.h"

namespace tez::test
{
    Ogre::Real cScriptedRandom::getRandomUnit()
    {
        if (!mScript.empty())
        {
            const float value = mScript.front();
            mScript.pop_front();
            return value;
        }
        ++mUnscripted;
        return std::uniform_real_distribution<float>(0.0f, 1.0f)(mGenerator);
    }
}
