#pragma once

#include "engine/core/text.h"
#include "foundation/bytes.h"

namespace zarn {

/// Bytes written as hexadecimal digits, with blanks wherever they help the reader.
inline Bytes Hex(std::string_view digits) {
    return ByteArray::hexToBytes(ReplaceAll(digits, " ", ""));
}

}  // namespace zarn
