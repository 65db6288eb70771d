/*
 * Converts colours to and from hexadecimal text; ToHex writes no '#', which Parse demands.
 */
#include "engine/core/color.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/core/math.h"

namespace zarn::inline engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing must reach the end, so "#12G456" is refused at the G.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    // "#FF880080" splits into 0xFF8800 and an alpha of 128 / 255, about 0.5.
    return text.size() == 7 ? Hex(value) : Hex(value >> 8, (value & 0xFF) / 255.f);
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace zarn::inline engine
