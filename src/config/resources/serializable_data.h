#pragma once

#include <bit>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "foundation/bytes.h"

namespace zarn::config {

/// Collects the bytes of one block of a digest: little-endian numbers, and texts after their length.
class BlockWriter {
public:
    template <class Number>
        requires std::is_arithmetic_v<Number>
    void Write(Number value) {
        static_assert(std::endian::native == std::endian::little);
        const auto* first = reinterpret_cast<const uint8_t*>(&value);
        bytes_.insert(bytes_.end(), first, first + sizeof value);
    }

    /// The length takes seven bits a byte, lowest first; the top bit says that more follow.
    void Write(std::string_view text) {
        size_t length = text.size();
        for (; length >= 0x80; length >>= 7) bytes_.push_back(static_cast<uint8_t>(length | 0x80));
        bytes_.push_back(static_cast<uint8_t>(length));
        bytes_.insert(bytes_.end(), text.begin(), text.end());
    }

    void WriteAll(const auto&... values) { (Write(values), ...); }
    ByteSpan Written() const { return bytes_; }

private:
    Bytes bytes_;
};

/// A table row that counts towards the digest of the shipped data.
class ISerializableData {
public:
    virtual ~ISerializableData() = default;
    virtual int16_t GetId() const = 0;
    virtual void Serialize(BlockWriter& writer) const = 0;
};

}  // namespace zarn::config
