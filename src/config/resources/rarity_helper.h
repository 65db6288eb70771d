#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "protocol/profile/item_kinds.h"

namespace zarn::config {

struct RarityHelper {
    static constexpr int kUsualSize = -1;

    static Color GetTextColor(protocol::ResourceRarity rarity);
    static Color GetGlowColor(protocol::ResourceRarity rarity);
    /// The highest level of an item; 0 for an unknown rarity.
    static int GetLevelCap(protocol::ResourceRarity rarity);
    static std::string Localize(protocol::ResourceRarity rarity);

    /// Translates `msgKey`, and writes the rarity's name in its colour where the text has, say, "{EPIC}".
    static std::string TranslateWithColoredRarity(protocol::ResourceRarity rarity, std::string_view msgKey,
                                                  int size = kUsualSize);
    static std::string ReplaceByColoredBoldText(std::string_view msg, std::string_view sourceText,
                                                std::string targetText, Color color, int size = kUsualSize);
};

}  // namespace zarn::config
