/*
 * Builds and fills a cell that shows one prize. `Layout` makes the tree with placeholder looks and
 * binds its parts, and `Init` then dresses those parts for a given award, so the tree has to be
 * bound before `Init` runs. What `Init` shows depends on whether the award is an item with a
 * resource of its own or a plain kind such as a currency.
 */
#include "ui/shop/award_cell.h"

#include "config/resources/currency_resource.h"
#include "config/resources/icon_keys.h"
#include "config/resources/rarity_helper.h"
#include "config/resources/resource_manager.h"
#include "engine/core/enum_names.h"
#include "engine/core/game_object.h"
#include "engine/core/localization.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/game_register.h"
#include "ui/core/kit.h"

namespace zarn::ui {

using protocol::AwardKindEnum;

/// Two lines, for the longer names.
constexpr float kNameHeight = 76;

// The caption may be 40 wider than the picture, with 10 between the two: a size of 200 gives a
// cell of 240 by 286. The common rarity and the empty icon are placeholders that `Init` replaces.
View AwardCell::Layout(std::string name, float size) {
    return kit::Part<AwardCell>(
               std::move(name),
               [size](AwardCell& self) -> Views {
                   return {
                       kit::ItemCell("Prize", protocol::ResourceRarity::COMMON, {}, size)
                           .At(Align::kTop, {size, size}, {0, 0})
                           .Bind(self.back, "Back")
                           .Bind(self.icon, "Icon")
                           .Bind(self.count, "Count")
                           .Bind(self.countPlate, "CountPlate")
                           .Bind(self.level, "Level"),
                       kit::Label("Name", 30).At(Align::kBottom, {size + 40, kNameHeight}, {0, 0}).Bind(self.caption)};
               })
        .Size(size + 40, size + kNameHeight + 10);
}

void AwardCell::Init(const protocol::GenericAwardStructure& award) {
    // Only these two kinds are looked up by `itemId`. For the others `item` stays null, and the
    // plate and the caption come from the award's kind.
    const bool isItem = award.awardKind == AwardKindEnum::SCROLL || award.awardKind == AwardKindEnum::EQUIPMENT;
    const config::CurrencyResource* item =
        isItem ? &GameRegister::Get<config::ResourceManager>().GetCurrencyResource(award.itemId) : nullptr;
    back->SetSprite(item ? config::IconsHelper::AdjustEquipmentBackByRarity(item->rarity)
                         : config::IconsHelper::AdjustBackByAwardKind(award.awardKind));
    icon->SetSprite(config::AwardHelper::GetAwardIconKey(award));
    const bool equipment = award.awardKind == AwardKindEnum::EQUIPMENT;
    level->Node().SetActive(false);
    // Equipment shows no amount. Its text is still written below, but the plate is off.
    countPlate->SetActive(!equipment);
    count->SetLiteralText("x" + std::to_string(award.count));
    if (item) {
        caption->SetLiteralText(Localization::Translate(item->nameKey));
        caption->SetColor(config::RarityHelper::GetTextColor(item->rarity));
    } else {
        // The enum's own name is the localization key, so a new award kind needs a term of that
        // name.
        caption->SetLiteralText(Localization::Translate(EnumName(award.awardKind)));
        // Set outright, so that a cell used earlier for an item does not keep that item's rarity
        // colour.
        caption->SetColor(kWhite);
    }
}

}  // namespace zarn::ui
