#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zarn::inline foundation {

using Bytes = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;

/// Bytes as big-endian numbers and as hexadecimal text. Whatever is left over at the end is ignored.
struct ByteArray {
    static std::vector<int16_t> toShortArray(ByteSpan buffer);
    static std::vector<int32_t> toIntArray(ByteSpan buffer);
    static Bytes fromShortArray(std::span<const int16_t> numbers);
    static Bytes fromIntArray(std::span<const int32_t> numbers);

    /// Upper case.
    static std::string bytesToHex(ByteSpan bytes);
    static std::string bytesToHex(ByteSpan bytes, size_t offset, size_t length);
    /// Reads either case, and throws at anything else.
    static Bytes hexToBytes(std::string_view hexDump);
};

struct BitConverterUtils {
    static constexpr int64_t DoubleToInt64Bits(double v) { return std::bit_cast<int64_t>(v); }
    static constexpr double Int64BitsToDouble(int64_t v) { return std::bit_cast<double>(v); }
    static constexpr int32_t FloatToInt32Bits(float v) { return std::bit_cast<int32_t>(v); }
    static constexpr float Int32BitsToFloat(int32_t v) { return std::bit_cast<float>(v); }
};

}  // namespace zarn::inline foundation
