/*
 * Resolves the text keys of item records into enums, writes the records to a block and describes
 * their stats as lines for a given level. PreInit has to run before the enums derived from keys
 * are used. For the lines, StatLines passes a StatSheet to Describe, which names each stat and its
 * getter; the sheet reads the values, drops zeros and has GetPropertyRecord format the rest. The
 * item kinds build on each other's Describe, so shared lines come before their own.
 */
#include "config/resources/currency_resource.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/core/text.h"

namespace zarn::config {

using namespace protocol;

namespace {

constexpr uint8_t kRacePriority = 0;
constexpr uint8_t kCombatPriority = 1;
constexpr uint8_t kGrowthPriorityBoost = 2;
/// Race bonuses are small percentages, so they are shown as points, ten to a percent.
constexpr float kRacePointsPerPercent = 10;

// The tolerance also catches differences between two levels that are mere float noise.
bool IsZero(float value) {
    return std::abs(value) < 1e-7;
}

// Just an empty name gets the fallback; other text goes to ParseEnum, so a misspelt name is not
// quietly replaced.
template <NamedEnum E>
E ParseOr(std::string_view name, E whenEmpty) {
    return name.empty() ? whenEmpty : ParseEnum<E>(name);
}

}  // namespace

/// Collects the lines of one item at one level, leaving out stats that are zero.
class StatSheet {
public:
    StatSheet(int level, bool showGrowth) : level_(level), showGrowth_(showGrowth) {}

    // Takes the getter as a member pointer so that one call can read the stat at this level and
    // the next. The getter must therefore accept `level_ + 1`, even when growth is not shown. Both
    // values are scaled, which keeps their difference in the displayed unit.
    template <class Item, class Value>
    void Growing(std::string_view key, const Item& item, Value (Item::*at)(int) const, std::string_view suffix,
                 uint8_t priority = kCombatPriority, float scale = 1) {
        Add(key, (item.*at)(level_)*scale, (item.*at)(level_ + 1) * scale, priority, suffix);
    }

    template <class Item>
    void RaceBonus(std::string_view key, const Item& item, float (Item::*at)(int) const) {
        // A bonus of 1.5 appears as 15, without a percent sign.
        Growing(key, item, at, "", kRacePriority, kRacePointsPerPercent);
    }

    // Passing the value as both current and next makes the difference zero, so no growth is shown.
    void Percent(std::string_view key, float value) { Add(key, value, value, kCombatPriority, "%"); }
    // Skips the zero check, so the caller decides whether the line belongs.
    void Plain(std::string text) { lines.push_back({std::move(text), kCombatPriority}); }

    std::vector<ItemPropertyRecord> lines;

private:
    void Add(std::string_view key, float current, float next, uint8_t priority, std::string_view suffix) {
        // The current level decides: a stat that is zero now is left out even if the next level
        // would raise it.
        if (IsZero(current)) return;
        lines.push_back(CurrencyResource::GetPropertyRecord(key, current, next, showGrowth_, priority, "+", suffix));
    }

    int level_;
    bool showGrowth_;
};

void CurrencyResource::PreInit() {
    // A type that is already set wins over its key.
    if (type == CurrencyType{}) type = ParseEnum<CurrencyType>(currencyTypeKey);
    resourceToUpgrade = ParseOr(resourceToUpgradeKey, CurrencyType::INDEFINITE);
    inventoryType = ParseOr(inventoryTypeKey, EquipmentType::NONE);
    rarity = ParseOr(rarityKey, ResourceRarity::COMMON);
    // Needs `inventoryType` from above. The cast relies on both enums using the same number for
    // the same kind, so they must be changed together. A category that is already set stays.
    if (category == CurrencyCategory::UNDEFINED && IsDeclared(inventoryType)) {
        category = static_cast<CurrencyCategory>(inventoryType);
    }
}

std::string CurrencyResource::RarityNameKey() const {
    return ToLower(rarityKey);
}

std::vector<ItemPropertyRecord> CurrencyResource::StatLines(int level, bool showGrowth) const {
    StatSheet sheet(level, showGrowth);
    Describe(sheet);
    // `lines` is a member of a local, which return does not move by itself; without std::move the
    // vector would be copied.
    return std::move(sheet.lines);
}

ItemPropertyRecord CurrencyResource::GetPropertyRecord(std::string_view key, float current, float next, bool canUpgrade,
                                                       uint8_t priority, std::string_view prefix,
                                                       std::string_view suffix) {
    std::string label = Localization::Translate(key);
    // Some translations may already end in a colon, and a second one is not added.
    if (!label.ends_with(':')) label += ':';
    ItemPropertyRecord line{Format("{0} {1}{2}{3}", label, prefix, Localization::Number(current, "0.#"), suffix),
                            priority};
    // Going from 10 to 12 with prefix "+" and suffix "%" gives "+10%" followed by a green "(+2%)",
    // and the priority rises by 2.
    if (canUpgrade && !IsZero(next - current)) {
        line.text += Format(" <color=#33CC33>(+{0}{1})</color>", Localization::Number(next - current, "0.#"), suffix);
        line.priority += kGrowthPriorityBoost;
    }
    return line;
}

std::string CurrencyResource::GetSpecialEffectTitle() const {
    return Localization::Translate("SpecialEffect");
}

// Writes the keys as texts rather than the enums parsed from them. The subclasses call this first,
// so these fields precede their own.
void CurrencyResource::Serialize(BlockWriter& writer) const {
    writer.WriteAll(id, currencyTypeKey, family, iconKey, nameKey, descriptionKey, inventoryTypeKey, rarityKey);
}

UnknownCurrencyResource::UnknownCurrencyResource(int16_t unknownId) {
    constexpr int kFirstScrollId = 6000;
    constexpr int kLastScrollId = 6999;
    id = unknownId;
    // The id may match no declared CurrencyType; the cast still keeps its number.
    type = static_cast<CurrencyType>(id);
    if (kFirstScrollId <= id && id <= kLastScrollId) category = CurrencyCategory::SCROLL;
    iconKey = IsScroll() ? "unknownScroll" : "unknownCurrency";
    nameKey = "UnknownCurrencyName";
    descriptionKey = "UnknownCurrencyDesc";
    inventoryTypeKey = "NONE";

    // Most families start at a round id, so the last digit is a fair guess at the rarity.
    const auto guess = static_cast<ResourceRarity>(id % 10 + 1);
    if (!IsScroll() && IsDeclared(guess)) rarity = guess;
    // Set last, because RarityNameKey and Serialize read this text and it has to agree with the
    // final rarity.
    rarityKey = EnumName(rarity);
}

void PotionResource::Serialize(BlockWriter& writer) const {
    CurrencyResource::Serialize(writer);
    writer.WriteAll(accelerationBonus, attack, attackPerLevel, damageModifier, attackSpeed, critDamage);
}

void PotionResource::Describe(StatSheet& sheet) const {
    sheet.RaceBonus("Acceleration", *this, &PotionResource::GetAccelerationBonus);
    // Tests the base attack, not the attack at this level, so a potion without any gets no line
    // from its growth.
    if (attack > 0) sheet.Growing("Attack", *this, &PotionResource::GetAttack, "");
    sheet.Percent("CritDamage", critDamage);
    // The modifier is a factor: 1.15 rounds to 115 and shows "+15%", 0.9 gives "-10%" with the
    // number's own sign, and 1 gives 0, which skips the line.
    if (const int bonus = RoundToInt(damageModifier * 100) - 100) {
        sheet.Plain(Format("{0}: {1}{2}%", Localization::Translate("DamageBonus"), bonus > 0 ? "+" : "", bonus));
    }
    // Exactly 1 is medium. The line is added in all three cases, as Plain has no zero check.
    const auto pace = attackSpeed < 1 ? "AttackSpeedSlow" : attackSpeed > 1 ? "AttackSpeedFast" : "AttackSpeedMedium";
    sheet.Plain(Localization::Translate("AttackSpeed") + ' ' + Localization::Translate(pace));
}

void SimpleItemResource::Serialize(BlockWriter& writer) const {
    CurrencyResource::Serialize(writer);
    writer.WriteAll(firstRowChance, notLastRowChance);
}

void SimpleItemResource::Describe(StatSheet& sheet) const {
    // These chances take the race priority but keep their percent scale, so they do not go through
    // RaceBonus.
    sheet.Growing("FirstRowChance", *this, &SimpleItemResource::GetFirstRowChance, "%", kRacePriority);
    sheet.Growing("NotLastRowChance", *this, &SimpleItemResource::GetNotLastRowChance, "%", kRacePriority);
}

void SocksResource::Describe(StatSheet& sheet) const {
    SimpleItemResource::Describe(sheet);
    // Speed and health are read per level and can show growth; the percentages below are fixed for
    // the item.
    sheet.RaceBonus("Speed", *this, &SocksResource::GetSpeedBonus);
    sheet.Growing("MaxHp", *this, &SocksResource::GetMaxHp, "");
    sheet.Percent("ProjectilesProtection", projectilesProtection);
    sheet.Percent("CollisionsProtection", collisionsProtection);
    sheet.Percent("DamageProtection", damageProtection);
    sheet.Percent("HealBonus", healBonus);
    sheet.Percent("DodgeBonus", dodgeBonus);
}

// Holds the lines that belts and rings have in common; a belt puts its jump height before them.
void AccessoryResource::DescribeCombatStats(StatSheet& sheet) const {
    sheet.Percent("HpBonus", hpBonus);
    sheet.Percent("CritDamage", critBonus);
    sheet.Percent("DodgeBonus", dodgeBonus);
    sheet.Growing("DamageAirBonus", *this, &AccessoryResource::GetDamageAirBonus, "%");
    sheet.Growing("DamageGroundBonus", *this, &AccessoryResource::GetDamageGroundBonus, "%");
    sheet.Growing("DamageMeleeBonus", *this, &AccessoryResource::GetDamageMeleeBonus, "%");
    sheet.Growing("DamageRangedBonus", *this, &AccessoryResource::GetDamageRangedBonus, "%");
    sheet.Percent("AttackSpeed", attackSpeed);
    sheet.Percent("ObtainedCoinsBonus", obtainedCoinsBonus);
}

void BeltResource::Describe(StatSheet& sheet) const {
    SimpleItemResource::Describe(sheet);
    sheet.RaceBonus("JumpHeight", *this, &BeltResource::GetJumpHeight);
    DescribeCombatStats(sheet);
}

void RingResource::Describe(StatSheet& sheet) const {
    SimpleItemResource::Describe(sheet);
    DescribeCombatStats(sheet);
}

std::string AmuletResource::GetSpecialEffectTitle() const {
    return Localization::Translate("ActiveSkill");
}

void AmuletResource::Describe(StatSheet& sheet) const {
    SimpleItemResource::Describe(sheet);
    sheet.RaceBonus("ArrowAcceleration", *this, &AmuletResource::GetArrowAccelerationBonus);
    // Checks the base value, so growth alone adds no line, while a negative base still passes,
    // unlike a potion's attack.
    if (elementalDamage != 0) sheet.Growing("ElementalDamage", *this, &AmuletResource::GetElementalDamage, "");
    sheet.Percent("SphereDamage", sphereDamageBonus);
    sheet.Percent("HeartChancePropDesc", heartChanceBonus);
    sheet.Percent("BossDamagePropDesc", bossDamageBonus);
    sheet.Percent("BossDamageResistPropDesc", bossDamageReduction);
}

}  // namespace zarn::config
