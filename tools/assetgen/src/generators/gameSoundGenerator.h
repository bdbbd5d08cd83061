// The café's short sound cues, one per sound key of "Game/Sounds.xml": a
// chime when the café opens, a clink when a cup is taken, a fanfare for an
// award and the rest. Each is a few notes of a bell or a marimba, with noise
// for swishes and clinks, synthesised from fixed notes and a fixed seed.
#pragma once

#include "cGeneratorRegistry.h"
#include "cWaveform.h"

#include <string>
#include <vector>

namespace assetgen
{
    // The sound keys that get a cue, in the order they are written; each
    // becomes "sounds/<key>.wav" in the sounds pack.
    const std::vector<std::string>& gameSoundKeys();

    // The cue of a key of gameSoundKeys(): mono, silent at both ends.
    // Throws std::invalid_argument for another key.
    cWaveform synthesiseGameSound(const std::string& _key);

    void registerGameSoundGenerators(cGeneratorRegistry& _registry);
}
