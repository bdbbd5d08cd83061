#include "generators/gameSoundGenerator.h"

#include "generators/musicGenerator.h"
#include "synth.h"
#include "wavEncoder.h"

#include <algorithm>
#include <stdexcept>

namespace assetgen
{
    namespace
    {
        const uint32_t kCueSeed = 0x00cafe17;
        const float kCuePeak = 0.7f;
        // Silence before the first sound and after the last, so a cue never
        // clicks and never wraps into its start.
        const double kLead = 0.01;
        const double kTail = 0.1;

        // A small bell: a pure tone with a few bright partials, ringing out.
        const synth::sTimbre kBell = {{1.0, 0.0, 0.35, 0.0, 0.15, 0.0, 0.05}, 0.002, 0.35, 2.0, 0.25};
        // A wooden marimba bar: round and short.
        const synth::sTimbre kMarimba = {{1.0, 0.25, 0.08}, 0.003, 0.12, 3.0, 0.08};

        struct sCueNote
        {
            double start;
            double length;
            int pitch;
            double level;
        };

        struct sCueNoise
        {
            double start;
            double decay;
            double length;
            double level;
        };

        struct sCue
        {
            const char* key;
            const synth::sTimbre* timbre;
            std::vector<sCueNote> notes;
            std::vector<sCueNoise> noise;
        };

        // Two trills of 0.6 s each, 0.4 s apart, the bell striking two
        // pitches by turns 20 times a second.
        std::vector<sCueNote> phoneTrill()
        {
            std::vector<sCueNote> notes;
            for (int burst = 0; burst < 2; ++burst)
                for (int strike = 0; strike < 12; ++strike)
                    notes.push_back({burst * 1.0 + strike * 0.05, 0.05, strike % 2 ? 84 : 88, 0.45});
            return notes;
        }

        const std::vector<sCue>& cues()
        {
            static const std::vector<sCue> table = {
                // A tray slides into the cake counter.
                {"load_cake", &kMarimba, {{0.05, 0.12, 55, 0.8}, {0.15, 0.15, 62, 0.6}}, {{0.0, 0.04, 0.18, 0.3}}},
                // A scoop drops into the freezer: a cool, rising ping.
                {"load_icecream", &kBell, {{0.0, 0.08, 81, 0.6}, {0.08, 0.2, 88, 0.5}}, {}},
                // A cloth wipes the table.
                {"clean", &kMarimba, {}, {{0.0, 0.05, 0.12, 0.6}, {0.1, 0.05, 0.12, 0.5}, {0.2, 0.06, 0.15, 0.4}}},
                // The café grows: a bright rising arpeggio.
                {"buy_extension", &kBell, {{0.0, 0.12, 60, 0.7}, {0.1, 0.12, 64, 0.7}, {0.2, 0.12, 67, 0.7},
                                           {0.3, 0.5, 72, 0.8}}, {}},
                // The door bell as the sign turns to open.
                {"click_open", &kBell, {{0.0, 0.2, 84, 0.8}, {0.22, 0.5, 79, 0.7}}, {}},
                // Closing time: a falling three-note chime.
                {"close_cafe", &kBell, {{0.0, 0.2, 79, 0.7}, {0.2, 0.2, 74, 0.7}, {0.4, 0.6, 67, 0.7}}, {}},
                // Three products at once: sparkle.
                {"give3_products_bonus", &kBell, {{0.0, 0.08, 79, 0.6}, {0.07, 0.08, 83, 0.6}, {0.14, 0.08, 86, 0.6},
                                                  {0.21, 0.4, 91, 0.7}}, {}},
                // A cup clinks on the saucer.
                {"take_put_unit", &kBell, {{0.0, 0.03, 93, 0.5}}, {{0.0, 0.004, 0.02, 0.4}}},
                // A component added: a cheerful step up.
                {"add_component_bonus", &kMarimba, {{0.0, 0.1, 72, 0.7}, {0.1, 0.2, 76, 0.7}}, {}},
                // Wages paid: coins dropping.
                {"personal_salary", &kBell, {{0.0, 0.05, 91, 0.5}, {0.09, 0.05, 88, 0.5}, {0.16, 0.05, 93, 0.4}},
                 {{0.0, 0.005, 0.03, 0.3}, {0.09, 0.005, 0.03, 0.3}, {0.16, 0.005, 0.03, 0.25}}},
                // The day is over: a slow, gentle cadence.
                {"day_end", &kBell, {{0.0, 0.3, 72, 0.6}, {0.3, 0.3, 69, 0.6}, {0.6, 0.3, 65, 0.6},
                                     {0.9, 0.9, 60, 0.7}}, {}},
                // Part of a quest done.
                {"part_quest_complete", &kMarimba, {{0.0, 0.1, 67, 0.7}, {0.1, 0.1, 72, 0.7}, {0.2, 0.3, 76, 0.8}}, {}},
                // An award: a small fanfare.
                {"award", &kBell, {{0.0, 0.1, 60, 0.6}, {0.1, 0.1, 64, 0.6}, {0.2, 0.1, 67, 0.6},
                                   {0.3, 0.15, 72, 0.7}, {0.45, 0.7, 76, 0.8}}, {}},
                // The till: a drawer's clack and two bright coins.
                {"cashier", &kBell, {{0.04, 0.06, 88, 0.55}, {0.1, 0.12, 95, 0.5}},
                 {{0.0, 0.01, 0.05, 0.45}, {0.04, 0.004, 0.02, 0.25}, {0.1, 0.004, 0.02, 0.2}}},
                // A new level: a marimba run up to a ringing bell chord.
                {"level_up", &kMarimba, {{0.0, 0.08, 67, 0.6}, {0.07, 0.08, 71, 0.6}, {0.14, 0.08, 74, 0.6},
                                         {0.21, 0.08, 79, 0.7}, {0.3, 0.6, 83, 0.8}, {0.3, 0.6, 86, 0.6}}, {}},
                // The visitors' voices: short sung syllables in the bell's timbre.
                // A click on a visitor: a quick "hm?".
                {"visitor_click", &kMarimba, {{0.0, 0.08, 74, 0.6}, {0.07, 0.1, 79, 0.6}}, {}},
                // "Hello!": up a fourth.
                {"visitor_hello", &kBell, {{0.0, 0.1, 72, 0.6}, {0.1, 0.2, 77, 0.7}}, {}},
                // Ordering: three chatty notes.
                {"visitor_order", &kMarimba, {{0.0, 0.07, 72, 0.6}, {0.08, 0.07, 76, 0.6}, {0.16, 0.12, 74, 0.6}}, {}},
                // "Thank you!": down and up again.
                {"visitor_thanks", &kBell, {{0.0, 0.1, 79, 0.6}, {0.1, 0.1, 76, 0.6}, {0.2, 0.2, 81, 0.7}}, {}},
                // "Bye!": a falling third.
                {"visitor_bye", &kBell, {{0.0, 0.12, 76, 0.6}, {0.12, 0.25, 72, 0.6}}, {}},
                // A grumble: low notes sliding down.
                {"visitor_unhappy", &kMarimba, {{0.0, 0.15, 55, 0.7}, {0.15, 0.2, 52, 0.7}}, {}},
                // Declining: a flat "no-no".
                {"visitor_decline", &kMarimba, {{0.0, 0.08, 60, 0.6}, {0.12, 0.12, 58, 0.6}}, {}},
                // The staff at the counter: an order taken, an order ready, a new
                // order for the kitchen and a product that ran out.
                {"get_order", &kMarimba, {{0.0, 0.06, 79, 0.6}, {0.06, 0.1, 84, 0.6}}, {}},
                {"ok_order", &kBell, {{0.0, 0.1, 84, 0.6}, {0.1, 0.25, 88, 0.6}}, {}},
                {"new_order", &kBell, {{0.0, 0.08, 81, 0.6}, {0.1, 0.08, 81, 0.6}}, {}},
                {"no_product", &kMarimba, {{0.0, 0.12, 64, 0.6}, {0.14, 0.2, 60, 0.6}}, {}},
                // An order on the serving table spoils: three low notes sagging,
                // with a soft splat.
                {"order_spoilt", &kMarimba, {{0.0, 0.12, 60, 0.6}, {0.12, 0.12, 56, 0.6}, {0.24, 0.3, 51, 0.6}},
                 {{0.24, 0.03, 0.1, 0.3}}},
                // The devices at work. A machine starts brewing: a click of the
                // lever and a long soft hiss of steam.
                {"device_brew", &kMarimba, {{0.0, 0.05, 50, 0.5}},
                 {{0.04, 0.15, 0.6, 0.45}, {0.3, 0.12, 0.5, 0.3}}},
                // The batch is ready: a clear ding.
                {"device_ready", &kBell, {{0.0, 0.5, 88, 0.8}, {0.0, 0.5, 95, 0.3}}, {}},
                // A counter is restocked: bottles and jugs clink into place.
                {"device_load", &kBell, {{0.0, 0.04, 86, 0.5}, {0.1, 0.04, 89, 0.45}, {0.2, 0.1, 84, 0.5}},
                 {{0.0, 0.004, 0.02, 0.3}, {0.1, 0.004, 0.02, 0.3}, {0.2, 0.004, 0.02, 0.3}}},
                // The phone rings: two bursts of a small bell's trill, then a
                // breath of quiet before the loop starts them again.
                {"phone_ring", &kBell, phoneTrill(), {}},
            };
            return table;
        }

        const sCue& findCue(const std::string& _key)
        {
            for (const sCue& cue : cues())
                if (_key == cue.key)
                    return cue;
            throw std::invalid_argument("no sound cue for the key " + _key);
        }

        double cueSeconds(const sCue& _cue)
        {
            double end = 0.0;
            for (const sCueNote& note : _cue.notes)
                end = std::max(end, note.start + note.length + _cue.timbre->release);
            for (const sCueNoise& hit : _cue.noise)
                end = std::max(end, hit.start + hit.length);
            return kLead + end + kTail;
        }
    }

    const std::vector<std::string>& gameSoundKeys()
    {
        static const std::vector<std::string> keys = [] {
            std::vector<std::string> found;
            for (const sCue& cue : cues())
                found.push_back(cue.key);
            return found;
        }();
        return keys;
    }

    cWaveform synthesiseGameSound(const std::string& _key)
    {
        const sCue& cue = findCue(_key);
        cWaveform sound(1, kSoundSampleRate, size_t(cueSeconds(cue) * kSoundSampleRate));
        for (const sCueNote& cueNote : cue.notes)
        {
            synth::sNote note;
            note.start = kLead + cueNote.start;
            note.length = cueNote.length;
            note.frequency = synth::noteFrequency(cueNote.pitch);
            note.level = cueNote.level;
            synth::addNote(sound, *cue.timbre, note);
        }
        cRandom random(kCueSeed);
        for (const sCueNoise& cueHit : cue.noise)
        {
            synth::sNoiseHit hit;
            hit.start = kLead + cueHit.start;
            hit.decay = cueHit.decay;
            hit.length = cueHit.length;
            hit.level = cueHit.level;
            synth::addNoiseHit(sound, hit, random);
        }
        synth::normalise(sound, kCuePeak);
        return sound;
    }

    void registerGameSoundGenerators(cGeneratorRegistry& _registry)
    {
        for (const std::string& key : gameSoundKeys())
            _registry.add({"sounds", "sounds/" + key + ".wav", [key] { return encodeWav(synthesiseGameSound(key)); }});
    }
}
