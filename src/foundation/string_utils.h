#pragma once

#include <string>
#include <string_view>

#include "engine/core/text.h"
#include "foundation/bytes.h"

namespace zarn::inline foundation {

/// Text to and from its UTF-8 bytes. Any thread may use it.
struct StringUtils {
    /// A view of the text itself, valid for as long as the text is.
    static ByteSpan GetBytes(std::string_view text) {
        return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
    }
    /// A malformed sequence gives U+FFFD.
    static std::string GetString(ByteSpan bytes);
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return engine::EqualsIgnoreCase(a, b); }
    /// Shortens a text to `maxLength` characters, of which the last three are dots.
    static std::string Ellispsize(std::string_view fullString, int maxLength);
};

}  // namespace zarn::inline foundation
