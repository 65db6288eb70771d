#include "foundation/string_utils.h"

#include <algorithm>

namespace zarn::inline foundation {

std::string StringUtils::GetString(ByteSpan bytes) {
    std::string text(bytes.begin(), bytes.end());
    const bool isAscii = std::ranges::all_of(bytes, [](uint8_t byte) { return byte < 0x80; });
    return isAscii ? text : EncodeUtf8(DecodeUtf8(text));
}

std::string StringUtils::Ellispsize(std::string_view fullString, int maxLength) {
    constexpr int kDotCount = 3;
    const std::u32string characters = DecodeUtf8(fullString);
    if (characters.empty() || std::ssize(characters) <= maxLength) return std::string(fullString);
    return EncodeUtf8(characters.substr(0, std::max(maxLength, kDotCount) - kDotCount)).append(kDotCount, '.');
}

}  // namespace zarn::inline foundation
