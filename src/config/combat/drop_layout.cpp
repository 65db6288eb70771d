/*
 * Draws loot in advance and files it by stage number. The bulk methods roll for each piece and end
 * in a map from stage to items, which the readers look up or print. A rolled currency becomes a
 * scroll or a piece of equipment according to its resource, while bonuses are filed directly.
 */
#include "config/combat/drop_layout.h"

#include "config/resources/resource_manager.h"
#include "engine/core/console.h"
#include "foundation/game_register.h"

namespace zarn::config {

using namespace protocol;

void DropLayout::PreDistributeItems(int amount, const DropChances& itemChances, const NumberChances& stageChances) {
    // A stage is rolled for each item, so one call can spread its items over several stages.
    for (int i = 0; i < amount; ++i) PreDistributeItemsForStage(1, itemChances, stageChances.Dice());
}

void DropLayout::PreDistributeItemsForStage(int amount, const DropChances& itemChances, int stageNumber) {
    if (itemChances.IsEmpty()) return;
    for (int i = 0; i < amount; ++i) PreDistributeItem(itemChances.Dice(), stageNumber);
}

void DropLayout::PreDistributeItem(CurrencyType currency, int stageNumber) {
    const CurrencyResource* resource = GameRegister::Get<ResourceManager>().FindCurrencyResource(currency);
    // An unknown currency is logged and adds nothing, so fewer items than asked for may be laid
    // out.
    if (!resource) {
        Console::LogError(Format("PreDistributeItem error: resource {0} doesn't exist!", CurrencyTypeX::Id(currency)));
    } else if (resource->IsScroll()) {
        dropByStage_[stageNumber].emplace_back(ScrollItem(currency, 1));
    } else {
        dropByStage_[stageNumber].emplace_back(EquipmentItem(currency, 1));
    }
}

void DropLayout::PreDistributeItems(int amount, BonusType bonusType, const NumberChances& stageChances) {
    for (int i = 0; i < amount; ++i) dropByStage_[stageChances.Dice()].emplace_back(BonusItem(bonusType, 1));
}

// Looks up without operator[], which would add an entry; for a stage without loot the reference is
// to the shared empty list.
const DropLayout::Items& DropLayout::GetDropByStage(int stage) const {
    const auto found = dropByStage_.find(stage);
    return found == dropByStage_.end() ? NoItems : found->second;
}

std::string DropLayout::ToString() const {
    std::vector<std::string> stages;
    for (const auto& [stage, items] : dropByStage_) {
        std::vector<std::string> texts;
        for (const ILootItem& item : items)
            texts.push_back(std::visit([](const auto& held) { return ToText(held); }, item));
        stages.push_back(Format("stage {0} => [{1}]", stage, Join(texts, ", ")));
    }
    return "DropLayout{" + Join(stages, ", ") + '}';
}

}  // namespace zarn::config
