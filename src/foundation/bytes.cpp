/*
 * Converts between bytes and big-endian integers, and between bytes and hexadecimal text. The
 * public number methods forward to two templates, which take the width from the number type. Every
 * call builds a new container and keeps no state.
 */
#include "foundation/bytes.h"

#include <charconv>

#include "engine/core/error.h"
#include "engine/core/format.h"

namespace zarn::inline foundation {
namespace {

// Gathers bits in 32 unsigned bits, so Number can be at most four bytes wide. The final cast
// restores the sign: FF FE becomes 0xFFFE, which as int16_t is -2. Five bytes read as int16_t give
// two numbers.
template <class Number>
std::vector<Number> ReadBigEndian(ByteSpan buffer) {
    std::vector<Number> numbers(buffer.size() / sizeof(Number));
    for (size_t i = 0; i < numbers.size(); ++i) {
        uint32_t bits = 0;
        for (const uint8_t byte : buffer.subspan(i * sizeof(Number), sizeof(Number))) bits = bits << 8 | byte;
        numbers[i] = static_cast<Number>(bits);
    }
    return numbers;
}

template <class Number>
Bytes WriteBigEndian(std::span<const Number> numbers) {
    Bytes bytes;
    bytes.reserve(numbers.size_bytes());
    for (const Number number : numbers) {
        // Highest byte first: 0x1234 gives 0x12 at i = 1, then 0x34 at i = 0. The index is signed
        // so that the loop can end below zero.
        for (int i = sizeof(Number) - 1; i >= 0; --i) bytes.push_back(static_cast<uint8_t>(number >> 8 * i));
    }
    return bytes;
}

}  // namespace

std::vector<int16_t> ByteArray::toShortArray(ByteSpan buffer) {
    return ReadBigEndian<int16_t>(buffer);
}

std::vector<int32_t> ByteArray::toIntArray(ByteSpan buffer) {
    return ReadBigEndian<int32_t>(buffer);
}

Bytes ByteArray::fromShortArray(std::span<const int16_t> numbers) {
    return WriteBigEndian(numbers);
}

Bytes ByteArray::fromIntArray(std::span<const int32_t> numbers) {
    return WriteBigEndian(numbers);
}

std::string ByteArray::bytesToHex(ByteSpan bytes) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string text;
    text.reserve(2 * bytes.size());
    for (const uint8_t byte : bytes) text.append({kDigits[byte >> 4], kDigits[byte & 0xF]});
    return text;
}

std::string ByteArray::bytesToHex(ByteSpan bytes, size_t offset, size_t length) {
    // Subtracting avoids the overflow that offset + length could have. An offset equal to the size
    // passes with length 0 and gives empty text.
    if (offset > bytes.size() || length > bytes.size() - offset) {
        throw Error(Format("{0} bytes from {1} are out of a range of {2}", length, offset, bytes.size()));
    }
    return bytesToHex(bytes.subspan(offset, length));
}

Bytes ByteArray::hexToBytes(std::string_view hexDump) {
    Bytes bytes(hexDump.size() / 2);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char* pair = hexDump.data() + 2 * i;
        // Both characters must be consumed: "4G" stops after the 4 and throws. A lone last
        // character is never looked at, so "ABC" gives just 0xAB.
        if (std::from_chars(pair, pair + 2, bytes[i], 16).ptr != pair + 2) {
            throw Error(Format("\"{0}\" is not a hexadecimal byte", std::string_view(pair, 2)));
        }
    }
    return bytes;
}

}  // namespace zarn::inline foundation
