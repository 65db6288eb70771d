#pragma once

#include "engine/core/localization.h"

namespace zarn::inline foundation {

struct LocalizationHelper {
    /// The term's text in the current language.
    static std::string Localize(std::string_view key) { return Localization::Translate(key); }
};

}  // namespace zarn::inline foundation
