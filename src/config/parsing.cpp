/*
 * Splits and filters short texts for the config parsers, returning halves as copies but KeyOf's
 * result as a view into its argument.
 */
#include "config/parsing.h"

#include "engine/core/format.h"

namespace zarn::config {

KeyValue SplitPair(std::string_view text) {
    KeyValue pair = SplitAtFirstColon(text);
    // Cuts the value at its own first colon: "a:1:2" gives "a" and "1".
    pair.value.resize(KeyOf(pair.value).size());
    return pair;
}

KeyValue SplitAtFirstColon(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) throw Error(Format("There is no ':' in '{0}'", text));
    return {std::string(text.substr(0, colon)), std::string(text.substr(colon + 1))};
}

std::string_view KeyOf(std::string_view text) {
    // With no colon, find returns npos and substr stops at the end.
    return text.substr(0, text.find(':'));
}

std::string Without(std::string_view text, std::string_view characters) {
    std::string kept(text);
    std::erase_if(kept, [&](char c) { return characters.find(c) != std::string_view::npos; });
    return kept;
}

}  // namespace zarn::config
