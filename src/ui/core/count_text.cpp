/*
 * Swaps each placeholder in a translated term for a count; a translation without the placeholder
 * comes back unchanged.
 */
#include "ui/core/count_text.h"

#include "engine/core/localization.h"
#include "engine/core/text.h"

namespace zarn::ui {

std::string TranslateWithCount(std::string_view term, std::string_view count) {
    return ReplaceAll(Localization::Translate(term), kCountPlaceholder, count);
}

std::string TranslateWithCount(std::string_view term, int count) {
    return TranslateWithCount(term, std::to_string(count));
}

}  // namespace zarn::ui
