#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/core/math.h"
#include "foundation/random/seeded_draws.h"

namespace zarn::inline foundation {

/// A 48-bit linear congruential generator. One base gives one sequence on every device, which is what lets a recorded
/// rival meet the same obstacles as the player.
class Random {
public:
    static constexpr uint64_t Multiplier = 0x5DEECE66D;
    static constexpr uint64_t Addend = 0xB;
    static constexpr uint64_t Mask = 0xFFFF'FFFF'FFFF;
    // Primes: the moduli of the fractional draws.
    static constexpr int32_t MaxDouble = 982451653;
    static constexpr int32_t MaxFloat = 15485863;

    Random() = default;
    explicit Random(int32_t base) { Rebase(base); }

    void Rebase(int32_t baseValue);
    /// Starts another sequence of the same base; 0 gives the base's own again.
    void Reseed(int64_t modifier);
    int32_t Base() const { return baseValue_; }
    uint64_t Seed() const { return seed_; }

    /// From 1 to 32 random bits.
    int32_t Next(int bits);
    int32_t NextInt() { return Next(32); }
    /// In [0, n). Throws unless `n` is positive.
    int32_t NextInt(int32_t n);
    bool NextBool() { return (NextInt() & 1) == 0; }
    double NextDouble() { return NextInt(MaxDouble) / static_cast<double>(MaxDouble); }
    /// In [0, limit).
    float NextFloat(float limit = 1);
    float NextFloat(float min, float max) { return NextFloat(max - min) + min; }
    Vector3 NextUnitVector();
    std::span<uint8_t> NextBytes(std::span<uint8_t> bytes);

    void Shuffle(auto& values) {
        seeded_draws::Shuffle(values, [this](int32_t n) { return NextInt(n); });
    }

    std::string ToString() const;

private:
    static constexpr uint64_t InitialScramble(int64_t seed) {
        return (static_cast<uint64_t>(seed) & Mask) ^ Multiplier;
    }

    int32_t baseValue_ = 0;
    uint64_t seed_ = 0;
};

}  // namespace zarn::inline foundation
