/*
 * Scales and rounds floats into 16-bit or 8-bit integers, with the range check left to the shared
 * rounding helpers.
 */
#include "foundation/numbers/floats.h"

#include "engine/core/error.h"
#include "engine/core/format.h"
#include "foundation/numbers/rounding.h"

namespace zarn::inline foundation {

int32_t Floats::Round(float value) {
    return RoundSaturating<int32_t>(value);
}

int16_t Floats::PackToShort(float v, int16_t normalizer) {
    if (const auto packed = TryRound<int16_t>(normalizer * v)) return *packed;
    throw Error(ToText(v));
}

// NaN gives the fallback too.
int16_t Floats::PackToShortSafe(float v, int16_t fallbackValue, int16_t normalizer) {
    return TryRound<int16_t>(normalizer * v).value_or(fallbackValue);
}

// The limit is that of int8_t, so 1.2 still packs, to 120, while 1.3 throws.
int8_t Floats::PackUnitToByte(float v) {
    if (const auto packed = TryRound<int8_t>(v * ByteNormalizer)) return *packed;
    throw Error(Format("Float {0} is too large! Expected [-1..1] values!", v));
}

}  // namespace zarn::inline foundation
