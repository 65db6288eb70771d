/*
 * Renders a recipe by adding each note into one shared buffer, running the echo over the sum and
 * scaling the result to the recipe's volume. A note goes from an oscillator through an optional
 * low-pass filter, and is then shaped by its decay and its gate. Positions past the buffer's end
 * wrap round to its start, which is what closes a loop. The buffer and the random source belong to
 * one call, so nothing is carried over to the next.
 */
#include "engine/audio/synthesizer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"
#include "engine/core/random_source.h"

namespace zarn::inline engine {
namespace {

constexpr float kSampleTime = 1.f / kSampleRate;
constexpr float kTurn = 2 * kPi;
/// Pitch changes slowly enough to be worked out once in this many samples.
constexpr size_t kPitchInterval = 16;
// 14,400 hertz. At half the sample rate, 16,000, the tangent in Filter::Tune would run to
// infinity.
constexpr float kHighestFrequency = 0.45f * kSampleRate;
constexpr float kEchoCutoff = 3000;

size_t SampleCount(float seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

// Phases are counted in turns, from 0 up to 1. Negative ones wrap as well: -0.25 becomes 0.75.
float Wrapped(float phase) {
    return phase - std::floor(phase);
}

/// What a level is multiplied by at each sample.
float DecayFactor(float seconds) {
    // After `seconds` a level is down to 1/e, about 0.37. Zero gives a factor of 1, which
    // sustains.
    return seconds > 0 ? std::exp(-kSampleTime / seconds) : 1;
}

/// Rounds off a wave's jump over two samples, since a sharp one aliases into a harsh whistle.
float EdgeCorrection(float phase, float advance) {
    const auto squared = [](float x) { return x * x; };
    // Saw subtracts this. Just after the jump its -1 is raised to 0, and just before it its 1 is
    // lowered to 0, so both sides meet in the middle.
    if (phase < advance) return -squared(1 - phase / advance);
    if (phase > 1 - advance) return squared(1 + (phase - 1) / advance);
    return 0;
}

/// A two-pole state-variable filter, stable while it is being retuned.
class Filter {
public:
    struct Output {
        float low;
        float band;
    };

    void Tune(float frequency, float resonance) {
        gain_ = std::tan(kPi * std::min(frequency, kHighestFrequency) * kSampleTime);
        scale_ = 1 / (1 + gain_ * (gain_ + 1 / resonance));
    }

    Output Run(float input) {
        const float band = scale_ * (first_ + gain_ * (input - second_));
        const float low = second_ + gain_ * band;
        // The states move on last, since both outputs are made from the old ones. Tune leaves them
        // alone, so a new pitch doesn't break the wave.
        first_ = 2 * band - first_;
        second_ = 2 * low - second_;
        return {low, band};
    }

private:
    float gain_ = 0;
    float scale_ = 0;
    float first_ = 0;
    float second_ = 0;
};

// Makes one note's raw wave, a sample for each call of Next. SetFrequency has to come first, or
// the phase stands still. The timbre and the random source are held by reference and must outlive
// it.
class Oscillator {
public:
    Oscillator(const Timbre& timbre, RandomSource& noise)
        : timbre_(timbre), noise_(noise), fmDepth_(timbre.fm / kTurn), fmFactor_(DecayFactor(timbre.fmDecay)) {}

    void SetFrequency(float frequency) {
        // In turns a sample: 440 hertz advance by 0.01375.
        advance_ = std::min(frequency, kHighestFrequency) * kSampleTime;
        if (timbre_.wave != Waveform::Noise) return;
        band_.Tune(frequency, timbre_.resonance);
        // Keeps a band about as loud as a tone, whatever its pitch and width.
        noiseGain_ = 0.5f / std::sqrt(advance_ * timbre_.resonance);
    }

    float Next() {
        if (timbre_.wave == Waveform::Noise) return band_.Run(noise_.Range(-1.f, 1.f)).band * noiseGain_;
        phase_ = Wrapped(phase_ + advance_);
        if (timbre_.fm == 0) return Shape(phase_);
        fmPhase_ = Wrapped(fmPhase_ + advance_ * timbre_.fmRatio);
        // With a decay set the modulation fades over the note, which starts bright and mellows.
        fmDepth_ *= fmFactor_;
        return Shape(Wrapped(phase_ + fmDepth_ * std::sin(kTurn * fmPhase_)));
    }

private:
    float Shape(float phase) const {
        switch (timbre_.wave) {
            // Starts at 0 like the sine, with 1 at a phase of 0.25 and -1 at 0.75.
            case Waveform::Triangle: return 4 * std::abs(Wrapped(phase + 0.75f) - 0.5f) - 1;
            // Two saws half a turn apart differ by 1 in the first half and by -1 in the second,
            // and bring their rounded edges along.
            case Waveform::Square: return Saw(Wrapped(phase + 0.5f)) - Saw(phase);
            case Waveform::Saw: return Saw(phase);
            default: return std::sin(kTurn * phase);
        }
    }

    float Saw(float phase) const { return 2 * phase - 1 - EdgeCorrection(phase, advance_); }

    const Timbre& timbre_;
    RandomSource& noise_;
    Filter band_;
    float noiseGain_ = 0;
    float advance_ = 0;
    float phase_ = 0;
    float fmPhase_ = 0;
    float fmDepth_;
    float fmFactor_;
};

// A slide of 12 stands at 6 semitones halfway, a factor of about 1.41, and stays at 12 once its
// time is over.
float FrequencyAt(float time, const Note& note, const Timbre& timbre) {
    const float slid = timbre.slide * Clamp01(time / (timbre.slideTime > 0 ? timbre.slideTime : note.length));
    return note.frequency * std::exp2((slid + timbre.vibrato * std::sin(kTurn * timbre.vibratoRate * time)) / 12);
}

float GateAt(float time, const Note& note, const Timbre& timbre) {
    // Attack and release take at least one sample, which also keeps a 0 from being divided by.
    const float rising = Clamp01(time / std::max(timbre.attack, kSampleTime));
    const float falling = 1 - Clamp01((time - note.length) / std::max(timbre.release, kSampleTime));
    // Squared, the release drops quickly and ends softly: halfway through it the gate is at 0.25.
    return rising * falling * falling;
}

void AddNote(Samples& samples, const Note& note, const Timbre& timbre, RandomSource& noise) {
    constexpr float kFlatResonance = 0.707f;
    constexpr float kInaudible = 1e-4f;
    Oscillator oscillator(timbre, noise);
    Filter tone;
    tone.Tune(timbre.cutoff, kFlatResonance);

    const size_t first = SampleCount(note.start);
    const size_t count = SampleCount(note.length + timbre.release);
    const float decay = DecayFactor(timbre.decay);
    float level = timbre.gain;
    // Ends early once the decay has made the note inaudible. A gain of 0 renders nothing.
    for (size_t i = 0; i < count && level > kInaudible; ++i, level *= decay) {
        const float time = i * kSampleTime;
        if (i % kPitchInterval == 0) oscillator.SetFrequency(FrequencyAt(time, note, timbre));
        const float value = timbre.cutoff > 0 ? tone.Run(oscillator.Next()).low : oscillator.Next();
        // In a loop of 32,000 samples, what falls on 32,100 is added to sample 100.
        samples[(first + i) % samples.size()] += value * level * GateAt(time, note, timbre);
    }
}

void AddEcho(Samples& samples, const SoundRecipe& recipe) {
    Samples line(std::max<size_t>(1, SampleCount(recipe.echoTime)));
    Filter damping;
    damping.Tune(kEchoCutoff, 0.5f);
    size_t head = 0;
    // Captures by reference, so that the two passes below share the line, its head and the filter.
    const auto withEcho = [&](float dry) {
        // The slot still holds what went in one echo time ago. It is filtered on each trip round
        // the line, so every return is duller than the last.
        line[head] = dry + recipe.echo * damping.Run(line[head]).low;
        return line[std::exchange(head, (head + 1) % line.size())];
    };

    // A loop begins with the echoes of its own end.
    if (recipe.loop) std::ranges::for_each(samples, withEcho);
    // The extra pass over a loop only fills the line; the samples are changed here.
    std::ranges::transform(samples, samples.begin(), withEcho);
}

void ScaleToPeak(Samples& samples, float volume) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    // Silence stays as it is, since there is no peak to divide by.
    if (peak == 0) return;
    for (float& sample : samples) sample *= volume / peak;
}

}  // namespace

Samples Synthesize(const SoundRecipe& recipe) {
    // Never empty, because AddNote takes positions modulo the size.
    Samples samples(std::max<size_t>(1, SampleCount(recipe.length)));
    RandomSource noise(1);
    for (const SoundLayer& layer : recipe.layers) {
        for (const Note& note : layer.notes) AddNote(samples, note, layer.timbre, noise);
    }
    // Goes before the scaling, since echoes can raise the peak.
    if (recipe.echo > 0) AddEcho(samples, recipe);
    ScaleToPeak(samples, recipe.volume);
    return samples;
}

}  // namespace zarn::inline engine
