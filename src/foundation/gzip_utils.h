#pragma once

#include "foundation/bytes.h"

namespace zarn::inline foundation {

/// Whole arrays to and from gzip. Any thread may use it.
struct GZipUtils {
    /// Far above any message or table, and far below what a hostile kilobyte can unpack to.
    static constexpr size_t kMaxUnzippedSize = 64 << 20;

    static Bytes GZip(ByteSpan rawData);
    /// Throws when the data is not gzip, is cut short, or holds more than `maxSize` bytes.
    static Bytes GUnzip(ByteSpan zippedData, size_t maxSize = kMaxUnzippedSize);
};

}  // namespace zarn::inline foundation
