#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "tools/drive/script.h"

namespace zarn::drive {

/// The one number that a text shows, such as 20 in "x20" or -5 in "-5 s"; none when it shows none or several.
std::optional<double> NumberIn(std::string_view text);

/// Adds up "VALUE [+|- VALUE]...", where a value is a number or a name whose text shows one. Throws for a malformed
/// sum.
double Sum(std::span<const Word> words, const std::function<const std::string&(const std::string&)>& recall);

/// Whether `shown` stands to `wanted` as `relation` says: `=`, `!=`, `<`, `<=`, `>` or `>=`. Throws for another.
bool Relates(double shown, std::string_view relation, double wanted);

}  // namespace zarn::drive
