#include "foundation/random/random_int.h"

#include "engine/core/format.h"

namespace zarn::inline foundation {

double RandomInt::nextDouble() {
    const int64_t high = next(26);
    return static_cast<double>((high << 27) + next(27)) * 0x1p-53;
}

std::string RandomInt::ToString() const {
    return Format("RandomInt(baseValue=0x{0:X}, seed=0x{1:X})", getBase(), generator_.Seed());
}

int32_t RandomInt32::nextInt(int32_t n) {
    seeded_draws::RequirePositive(n);
    return seeded_draws::Remainder(n, [this] { return nextInt(); });
}

std::span<uint8_t> RandomInt32::nextBytes(std::span<uint8_t> bytes) {
    seeded_draws::Fill(bytes, [this] { return nextInt(); });
    return bytes;
}

std::string RandomInt32::ToString() const {
    return Format("RandomInt{{base={0}, seed={1}}}", baseValue_, seed_);
}

}  // namespace zarn::inline foundation
