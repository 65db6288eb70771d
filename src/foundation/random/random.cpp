#include "foundation/random/random.h"

#include <bit>
#include <cmath>

#include "engine/core/format.h"

namespace zarn::inline foundation {

void Random::Rebase(int32_t baseValue) {
    baseValue_ = baseValue;
    Reseed(0);
}

void Random::Reseed(int64_t modifier) {
    seed_ = InitialScramble(modifier ^ baseValue_);
}

int32_t Random::Next(int bits) {
    seed_ = (seed_ * Multiplier + Addend) & Mask;
    return static_cast<int32_t>(seed_ >> (48 - bits));
}

int32_t Random::NextInt(int32_t n) {
    seeded_draws::RequirePositive(n);
    if (std::has_single_bit(static_cast<uint32_t>(n))) return static_cast<int32_t>(int64_t{n} * Next(31) >> 31);
    return seeded_draws::Remainder(n, [this] { return Next(31); });
}

float Random::NextFloat(float limit) {
    return static_cast<float>(NextInt(MaxFloat)) * limit / static_cast<float>(MaxFloat);
}

Vector3 Random::NextUnitVector() {
    const double phi = NextFloat(2 * kPi);
    const double theta = std::acos(static_cast<double>(NextFloat(-1, 1)));
    return {std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta)};
}

std::span<uint8_t> Random::NextBytes(std::span<uint8_t> bytes) {
    seeded_draws::Fill(bytes, [this] { return NextInt(); });
    return bytes;
}

std::string Random::ToString() const {
    return Format("RandomLong{{baseValue=0x{0:X}, seed=0x{1:X}}}", baseValue_, seed_);
}

}  // namespace zarn::inline foundation
