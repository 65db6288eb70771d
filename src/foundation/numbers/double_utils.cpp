/*
 * Packs a double into 16 bits as ten-thousandths: 1.5 becomes 15000, and 3.3 throws.
 */
#include "foundation/numbers/double_utils.h"

#include "engine/core/error.h"
#include "engine/core/format.h"

namespace zarn::inline foundation {

int16_t DoubleUtils::PackToShort(double v) {
    if (const auto packed = TryRound<int16_t>(v * ShortNormalizer)) return *packed;
    throw Error(ToText(v));
}

}  // namespace zarn::inline foundation
