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

}  // namespace zarn::inline foundation
