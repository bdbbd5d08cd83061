// The rendering library's random source for tests: scripted values first
// (fractions from 0 to 1, each answered once, in order), then a seeded
// sequence. A test installs it with Ogre::Math::SetRandomValueProvider, so
// that randomInt and randomRange draw from it.
#pragma once

#include <OgreMath.h>

#include <deque>
#include <random>

namespace tez::test
{
    class cScriptedRandom : public Ogre::Math::RandomValueProvider
    {
    public:
        Ogre::Real getRandomUnit() override;

        std::deque<float> mScript;
        std::mt19937 mGenerator{20261214};
        // How many values came from the seeded sequence.
        int mUnscripted = 0;
    };
}
