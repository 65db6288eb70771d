#include "foundation/record/log_text.h"

#include <fmt/format.h>

namespace zarn::inline foundation {
namespace {

constexpr size_t kLongestByteArray = 128;
constexpr size_t kBytesShownOfLongArray = 64;

}  // namespace

std::string LogText::arrayToString(const std::vector<uint8_t>& bytes, bool printLongArrays) {
    if (bytes.size() <= kLongestByteArray || printLongArrays) return "0x" + arrayToHexString(bytes);
    return Format("{0} bytes (0x{1}...)", bytes.size(),
                  arrayToHexString(std::span(bytes).first(kBytesShownOfLongArray)));
}

std::string LogText::arrayToHexString(std::span<const uint8_t> bytes) {
    return bytes.empty() ? "<none>" : fmt::format("{:02X}", fmt::join(bytes, ""));
}

void LogText::AddItem(std::string& items, std::string_view name, std::string_view value) {
    items.append(items.empty() ? "\"" : ", \"").append(name).append("\": ").append(value);
}

}  // namespace zarn::inline foundation
