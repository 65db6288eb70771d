#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/math.h"

namespace zarn::inline engine {

/// A small fast generator for outcomes that need not match anyone else's sequence.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed) : state_(seed) {}

    /// The main thread's generator. The engine seeds it, with a fixed seed in tests and scripts.
    static RandomSource& Shared();
    /// A seed for a generator of its own: the operating system's, or the next of a sequence that follows from a fixed
    /// seed given to `SetFreshSeeds`, so that a game on a fixed seed makes the same draws every time it is played.
    static uint64_t FreshSeed();
    /// Fresh seeds follow from `seed` from now on, or, without one, come from the operating system again.
    static void SetFreshSeeds(std::optional<uint64_t> seed);

    uint64_t Next();
    /// In [0, 1).
    float Value();
    /// `max` is excluded; gives `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max) { return min + (max - min) * Value(); }
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

private:
    uint64_t state_;
};

}  // namespace zarn::inline engine
