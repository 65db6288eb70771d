#include "foundation/random/random_int32.h"

#include "engine/core/format.h"

namespace zarn::inline foundation {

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
