/*
 * Turns rewards, heroes and payment types into sprite names by fixed switches. Icon lookups run
 * from the award to its kind, then to the supply table, and end at a placeholder. Plate lookups
 * run from payment type to award kind to rarity, and the rarity's name completes the sprite's
 * name. A kind that no switch lists falls through to a default.
 */
#include "config/resources/icon_keys.h"

#include "config/resources/payment_helper.h"
#include "config/resources/resource_manager.h"
#include "foundation/game_register.h"

namespace zarn::config {

using namespace protocol;

namespace {

constexpr const char* kPlainBack = "offer_item";

}  // namespace

std::string AwardHelper::GetAwardIconKey(const GenericAwardStructure& award) {
    // Only these two kinds carry a meaningful `itemId` here; the kind alone can't tell which
    // picture to show.
    const bool isItem = award.awardKind == AwardKindEnum::SCROLL || award.awardKind == AwardKindEnum::EQUIPMENT;
    if (!isItem) return GetAwardIconKey(award.awardKind);
    return GameRegister::Get<ResourceManager>().GetCurrencyResource(award.itemId).iconKey;
}

std::string AwardHelper::GetAwardIconKey(AwardKindEnum awardKind) {
    switch (awardKind) {
        case AwardKindEnum::CREDITS: return "crystalIcon";
        case AwardKindEnum::COINS: return "bigCoin";
        case AwardKindEnum::ENERGY: return "energyIcon";
        case AwardKindEnum::EXPERIENCE: return "xpIcon";
        default: break;
    }
    // Kinds without a case above are tried as a supply. An empty answer from there becomes the
    // placeholder, so this overload never returns an empty name.
    const std::string supply = SupplyHelper::GetIconKey(AwardKindEnumX::AsBonusType(awardKind));
    return supply.empty() ? "unknownCurrency" : supply;
}

std::string SupplyHelper::GetIconKey(BonusType bonusType) {
    switch (bonusType) {
        case BonusType::LIFE: return "resurrection";
        case BonusType::GOLD_CHEST_KEY: return "gold_chest_key";
        case BonusType::EPIC_CHEST_KEY: return "epic_chest_key";
        case BonusType::ABILITY_TOKEN: return "abilityToken";
        case BonusType::FAST_BATTLE_TOKEN: return "fastBattleToken";
        case BonusType::EQUIP_REROLL_RUNE: return "rock";
        default: return {};
    }
}

std::string IconsHelper::GetHeroIcon(int heroId) {
    return heroId == 1 ? "draskeloIcon" : heroId == 2 ? "livIcon" : "";
}

// The enum name is part of the sprite's name: GREAT gives "offer_item_GREAT". Renaming a rarity
// therefore changes which sprite is asked for.
std::string IconsHelper::AdjustEquipmentBackByRarity(ResourceRarity rarity) {
    return "offer_item_" + EnumName(rarity);
}

std::string IconsHelper::AdjustBackByAwardKind(AwardKindEnum awardKind) {
    using enum AwardKindEnum;
    switch (awardKind) {
        case ENERGY:
        case GOLD_CHEST_KEY: return AdjustEquipmentBackByRarity(ResourceRarity::GREAT);
        case COINS:
        case SCROLL: return AdjustEquipmentBackByRarity(ResourceRarity::RARE);
        case CREDITS:
        case LIFE:
        case EQUIP_REROLL_RUNE: return AdjustEquipmentBackByRarity(ResourceRarity::EPIC);
        case EPIC_CHEST_KEY:
        case ABILITY_TOKEN:
        case FAST_BATTLE_TOKEN: return AdjustEquipmentBackByRarity(ResourceRarity::LEGENDARY);
        default: return kPlainBack;
    }
}

std::string IconsHelper::AdjustBackByPaymentType(PaymentType paymentType) {
    if (PaymentHelper::IsScroll(paymentType)) return AdjustBackByAwardKind(AwardKindEnum::SCROLL);
    // The reroll rune gets the plain plate here, although the same reward as an award kind gets
    // the EPIC one.
    if (paymentType == PaymentType::EQUIP_REROLL_RUNE || !IsDeclared(paymentType)) return kPlainBack;
    // The two enums are matched by name, not by number: ENERGY becomes the award kind ENERGY and
    // so the GREAT plate. A name without a counterpart becomes NONE, which ends at the plain
    // plate.
    return AdjustBackByAwardKind(TryParseEnum<AwardKindEnum>(EnumName(paymentType)).value_or(AwardKindEnum::NONE));
}

}  // namespace zarn::config
