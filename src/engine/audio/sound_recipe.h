#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"

// Sounds and music are described rather than recorded; docs/audio.md explains the notation. Times are seconds.

namespace zarn::inline engine {

ZARN_ENUM(Waveform, Sine, Triangle, Square, Saw, Noise);

/// How every note of a layer sounds.
struct Timbre {
    Waveform wave = Waveform::Sine;  ///< Noise is a band around the note's pitch.
    float gain = 1;                  ///< Relative to the other layers.
    float attack = 0.004f;
    float decay = 0;  ///< The time to fall to about a third; 0 sustains.
    float release = 0.04f;
    float slide = 0;      ///< Semitones.
    float slideTime = 0;  ///< 0 takes as long as the note is held.
    float vibrato = 0;    ///< Semitones each way.
    float vibratoRate = 6;
    float fm = 0;       ///< Depth of phase modulation in radians: more is brighter.
    float fmRatio = 1;  ///< Whole numbers give wood and brass, others bells and metal.
    float fmDecay = 0;
    float cutoff = 0;     ///< Hertz; 0 leaves the tone unfiltered.
    float resonance = 1;  ///< How narrow a band of noise is.
};

struct Note {
    float start = 0;
    float length = 0;
    float frequency = 0;
};

struct SoundLayer {
    Timbre timbre;
    std::vector<Note> notes;
};

struct SoundRecipe {
    std::vector<SoundLayer> layers;
    float volume = 0.5f;  ///< The peak that the finished sound is scaled to.
    float jitter = 0;     ///< Semitones of random detuning, so that repeats don't drill.
    float echo = 0;       ///< The share that comes back each time.
    float echoTime = 0.12f;
    bool loop = false;
    float length = 0;  ///< With the last note's ring, or exactly one turn of a loop.
};

/// Recipes by name.
struct SoundLibrary {
    using Recipes = std::map<std::string, SoundRecipe, std::less<>>;

    Recipes sounds;
    Recipes playlists;

    /// Reads every file of "assets/sounds". A faulty recipe is a console error and is left out.
    static SoundLibrary Load();
    /// From the texts of such files. Any of them may use the instruments of another.
    static SoundLibrary Parse(const std::vector<std::string>& files);
};

}  // namespace zarn::inline engine
