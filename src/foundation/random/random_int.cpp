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

}  // namespace zarn::inline foundation
