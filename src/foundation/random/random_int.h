#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "foundation/random/random.h"

namespace zarn::inline foundation {

/// A seeded source of random numbers.
class DRandom {
public:
    virtual ~DRandom() = default;

    virtual void rebase(int32_t base) = 0;
    virtual void reseed(int64_t modifier) = 0;
    virtual int32_t next(int bits) = 0;
    virtual int32_t nextInt() = 0;
    virtual int32_t nextInt(int32_t n) = 0;
    virtual std::span<uint8_t> nextBytes(std::span<uint8_t> bytes) = 0;
    virtual double nextDouble() = 0;
    virtual float nextFloat() = 0;
    virtual int32_t getBase() const = 0;

    void shuffle(auto& values) {
        seeded_draws::Shuffle(values, [this](int32_t n) { return nextInt(n); });
    }
};

/// The integers of `Random`, with fractions made of plain bits.
class RandomInt final : public DRandom {
public:
    RandomInt() = default;
    explicit RandomInt(int32_t base) : generator_(base) {}

    void rebase(int32_t base) override { generator_.Rebase(base); }
    void reseed(int64_t modifier) override { generator_.Reseed(modifier); }
    int32_t next(int bits) override { return generator_.Next(bits); }
    int32_t nextInt() override { return generator_.NextInt(); }
    int32_t nextInt(int32_t n) override { return generator_.NextInt(n); }
    std::span<uint8_t> nextBytes(std::span<uint8_t> bytes) override { return generator_.NextBytes(bytes); }
    double nextDouble() override;
    float nextFloat() override { return static_cast<float>(next(24)) * 0x1p-24f; }
    int32_t getBase() const override { return generator_.Base(); }

    std::string ToString() const;

private:
    Random generator_;
};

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
