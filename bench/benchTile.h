// The picture the UI frame benchmarks draw: a 64 x 64 warm rounded token on a
// transparent ground, saved as a PNG file in a folder of the caller's that
// becomes a location of a resource group, so that each side then loads it
// from the file as the game loads its pictures.
#pragma once

#include <OgreImage.h>
#include <OgreResourceGroupManager.h>
#include <string>
#include <vector>

inline const char* const kBenchTileName = "bench_tile.png";

// Writes the tile into _folder (which must exist) and adds the folder to
// _group.
inline void benchSaveTile(const std::string& _folder, const std::string& _group)
{
    std::vector<Ogre::uint8> pixels(64 * 64 * 4);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
        {
            const int dx = x - 32, dy = y - 32;
            Ogre::uint8* p = &pixels[size_t(y * 64 + x) * 4];
            p[0] = 196;
            p[1] = Ogre::uint8(120 + y);
            p[2] = 64;
            p[3] = dx * dx + dy * dy < 30 * 30 ? 255 : 0;
        }
    Ogre::Image image;
    image.loadDynamicImage(pixels.data(), 64, 64, 1, Ogre::PF_BYTE_RGBA);
    image.save(_folder + "/" + kBenchTileName);
    Ogre::ResourceGroupManager::getSingleton().addResourceLocation(_folder, "FileSystem", _group);
}
