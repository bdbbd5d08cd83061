// The tutorial's bobbing arrow as a player sees it on a screenshot: found by
// its own picture ("game/tutorial/arrow.png" of the generated data, drawn
// 1:1 in a window of the UI's size, mirrored to point the other ways), and
// the spot it points at.
#pragma once

#include "tezTestImageReading.h"
#include "tezTestPaths.h"

#include <OgreImage.h>

#include <cmath>
#include <string>
#include <vector>

namespace cafePlay
{
    // One sight of the arrow: where its picture's pointing corner stands
    // and which way it points (each of dirX, dirY is -1 or 1).
    struct sArrowSight
    {
        bool found = false;
        int cornerX = 0, cornerY = 0;
        int dirX = 0, dirY = 0;
    };

    class cArrowFinder
    {
    public:
        cArrowFinder()
        {
            const Ogre::Image arrow =
                tez::test::loadPng(std::string(tez::test::kStagingDir) + "/game/game/tutorial/arrow.png");
            mSize = int(arrow.getWidth());
            const auto opaque = [&](int _x, int _y) {
                return _x >= 0 && _y >= 0 && _x < mSize && _y < mSize &&
                       arrow.getColourAt(size_t(_x), size_t(_y), 0).a > 0.95f;
            };
            // Inner pixels only: a picture drawn between whole pixels blends
            // its edges with what lies behind.
            for (int y = 0; y < mSize; y += 2)
                for (int x = 0; x < mSize; x += 2)
                {
                    bool inner = true;
                    for (int dy = -2; dy <= 2 && inner; ++dy)
                        for (int dx = -2; dx <= 2 && inner; ++dx)
                            inner = opaque(x + dx, y + dy);
                    if (!inner)
                        continue;
                    const Ogre::ColourValue colour = arrow.getColourAt(size_t(x), size_t(y), 0);
                    mSamples.push_back({x, y, colour.r, colour.g, colour.b});
                }
        }

        bool ready() const { return mSamples.size() > 20; }

        // The arrow on the screenshot _shot; not found when no place shows it.
        sArrowSight find(const std::string& _shot) const
        {
            const Ogre::Image image = tez::test::loadPng(_shot);
            const int width = int(image.getWidth()), height = int(image.getHeight());
            std::vector<float> rgb(size_t(width) * size_t(height) * 3);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                {
                    const Ogre::ColourValue colour = image.getColourAt(size_t(x), size_t(y), 0);
                    float* pixel = &rgb[(size_t(y) * size_t(width) + size_t(x)) * 3];
                    pixel[0] = colour.r;
                    pixel[1] = colour.g;
                    pixel[2] = colour.b;
                }
            const int allowed = int(mSamples.size()) / 10;
            int bestMisses = allowed + 1;
            sArrowSight best;
            // The picture points down and left; mirrored it points the other ways.
            for (int mirror = 0; mirror < 4; ++mirror)
            {
                const bool mirrorX = (mirror & 1) != 0, mirrorY = (mirror & 2) != 0;
                for (int top = 0; top + mSize <= height; ++top)
                    for (int left = 0; left + mSize <= width; ++left)
                    {
                        int misses = 0;
                        for (const sSample& sample : mSamples)
                        {
                            const int x = left + (mirrorX ? mSize - 1 - sample.x : sample.x);
                            const int y = top + (mirrorY ? mSize - 1 - sample.y : sample.y);
                            const float* pixel = &rgb[(size_t(y) * size_t(width) + size_t(x)) * 3];
                            if (std::fabs(pixel[0] - sample.r) > kTolerance || std::fabs(pixel[1] - sample.g) > kTolerance ||
                                std::fabs(pixel[2] - sample.b) > kTolerance)
                                if (++misses >= bestMisses)
                                    break;
                        }
                        if (misses >= bestMisses)
                            continue;
                        bestMisses = misses;
                        best.found = true;
                        best.dirX = mirrorX ? 1 : -1;
                        best.dirY = mirrorY ? -1 : 1;
                        best.cornerX = left + (best.dirX > 0 ? mSize : 0);
                        best.cornerY = top + (best.dirY > 0 ? mSize : 0);
                    }
            }
            return best;
        }

    private:
        struct sSample
        {
            int x, y;
            float r, g, b;
        };
        static constexpr float kTolerance = 0.1f;
        int mSize = 0;
        std::vector<sSample> mSamples;
    };

    // Of several sights of one bobbing arrow, the one nearest what it points
    // at (its swing brings the corner onto the spot once a period); not
    // found when they disagree on the way it points or none was found.
    inline sArrowSight nearestSight(const std::vector<sArrowSight>& _sights)
    {
        sArrowSight nearest;
        for (const sArrowSight& sight : _sights)
        {
            if (!sight.found)
                continue;
            if (!nearest.found)
            {
                nearest = sight;
                continue;
            }
            if (sight.dirX != nearest.dirX || sight.dirY != nearest.dirY)
                return sArrowSight();
            if ((sight.cornerX - nearest.cornerX) * sight.dirX + (sight.cornerY - nearest.cornerY) * sight.dirY > 0)
                nearest = sight;
        }
        return nearest;
    }
}
