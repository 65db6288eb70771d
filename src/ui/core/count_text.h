#pragma once

#include <string>
#include <string_view>

namespace zarn::ui {

/// Where a term's translation says how many, such as "Attempts: {count}".
inline constexpr std::string_view kCountPlaceholder = "{count}";

/// The translation of `term`, with each "{count}" in it shown as `count`.
std::string TranslateWithCount(std::string_view term, std::string_view count);
std::string TranslateWithCount(std::string_view term, int count);

}  // namespace zarn::ui
