/*
 * Gives item rarities their colours, level caps and translated names, and writes those names into
 * messages as rich text. Both colour getters read one palette function. TranslateWithColoredRarity
 * translates the message and the name first, then hands them to ReplaceByColoredBoldText, which
 * wraps the name in tags.
 */
#include "config/resources/rarity_helper.h"

#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/core/text.h"

namespace zarn::config {

using protocol::ResourceRarity;

namespace {

constexpr int kLevelsPerRarity = 10;

struct Palette {
    Color text = kWhite;
    Color glow = kWhite;
};

Palette PaletteOf(ResourceRarity rarity) {
    switch (rarity) {
        case ResourceRarity::COMMON: return {{0.68f, 0.68f, 0.68f}, {0.68f, 0.68f, 0.68f}};
        case ResourceRarity::GREAT: return {{0.4f, 0.86f, 0.21f}, Color::Hex(0x00B32A)};
        case ResourceRarity::RARE: return {{0.22f, 0.85f, 0.94f}, Color::Hex(0x2CA8FF)};
        // Light enough to read on the purple backs of epic chests and offers.
        case ResourceRarity::EPIC: return {{0.86f, 0.58f, 1}, Color::Hex(0xA35FFF)};
        case ResourceRarity::ANCIENT: return {{0.99f, 0.45f, 0.22f}, Color::Hex(0xF60538)};
        case ResourceRarity::LEGENDARY: return {{1, 0.77f, 0}, Color::Hex(0xFFA200)};
    }
    // A value outside the cases gets white for both.
    return {};
}

}  // namespace

Color RarityHelper::GetTextColor(ResourceRarity rarity) {
    return PaletteOf(rarity).text;
}

Color RarityHelper::GetGlowColor(ResourceRarity rarity) {
    return PaletteOf(rarity).glow;
}

int RarityHelper::GetLevelCap(ResourceRarity rarity) {
    // The numeric value of the rarity counts: 3 gives a cap of 30.
    return IsDeclared(rarity) ? static_cast<int>(rarity) * kLevelsPerRarity : 0;
}

std::string RarityHelper::Localize(ResourceRarity rarity) {
    // The translation key is the lower-cased name, so EPIC looks up "epic".
    return Localization::Translate(ToLower(EnumName(rarity)));
}

std::string RarityHelper::TranslateWithColoredRarity(ResourceRarity rarity, std::string_view msgKey, int size) {
    return ReplaceByColoredBoldText(Localization::Translate(msgKey), '{' + EnumName(rarity) + '}', Localize(rarity),
                                    GetTextColor(rarity), size);
}

std::string RarityHelper::ReplaceByColoredBoldText(std::string_view msg, std::string_view sourceText,
                                                   std::string targetText, Color color, int size) {
    // The size tag goes in before the others and so ends up innermost: colour, bold, size, text.
    if (size != kUsualSize) targetText = Format("<size={0}>{1}</size>", size, targetText);
    return ReplaceAll(msg, sourceText, Format("<color=#{0}><b>{1}</b></color>", color.ToHex(), targetText));
}

}  // namespace zarn::config
