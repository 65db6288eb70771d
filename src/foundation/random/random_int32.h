#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "foundation/random/seeded_draws.h"

namespace zarn::inline foundation {

/// A 32-bit linear congruential generator, from which the authentication cipher draws its key.
class RandomInt32 {
public:
    static constexpr uint32_t a = 1103515245;
    static constexpr uint32_t c = 12345;

    RandomInt32() = default;
    explicit RandomInt32(int32_t baseValue) : baseValue_(baseValue), seed_(initialScramble(baseValue)) {}
    virtual ~RandomInt32() = default;

    static constexpr int32_t initialScramble(int32_t seed) { return seed ^ static_cast<int32_t>(c); }

    virtual void rebase(int32_t baseValue) { seed_ = initialScramble(baseValue_ = baseValue); }
    virtual void reseed(int32_t modifier) { seed_ = initialScramble(modifier ^ baseValue_); }
    /// Every other draw goes through this one.
    virtual int32_t nextInt() { return seed_ = static_cast<int32_t>(static_cast<uint32_t>(seed_) * a + c); }
    /// In (-n, n): a raw value just below zero comes through as it is.
    virtual int32_t nextInt(int32_t n);
    virtual std::span<uint8_t> nextBytes(std::span<uint8_t> bytes);
    /// In [0, 1], both ends included.
    virtual double nextDouble() { return static_cast<uint32_t>(nextInt()) / static_cast<double>(UINT32_MAX); }

    void shuffle(auto& values) {
        seeded_draws::Shuffle(values, [this](int32_t n) { return nextInt(n); });
    }

    std::string ToString() const;

protected:
    virtual int32_t next(int bits) {
        return static_cast<int32_t>(static_cast<uint32_t>(nextInt()) >> ((32 - bits) & 31));
    }

private:
    int32_t baseValue_ = 0;
    int32_t seed_ = 0;
};

}  // namespace zarn::inline foundation
