#pragma once

#include <map>
#include <string>
#include <vector>

#include "config/combat/loot_config.h"
#include "protocol/profile/items.h"

namespace zarn::config {

/// The loot of a whole run, drawn at its start and laid on its stages. Stages count from 1.
class DropLayout {
public:
    using Items = std::vector<protocol::ILootItem>;
    template <class Item>
    using ByStage = std::map<int, std::vector<Item>>;

    static inline const Items NoItems;

    // These use the game's own tables and random source. Empty item chances lay out nothing.
    void PreDistributeItems(int amount, const DropChances& itemChances, const NumberChances& stageChances);
    void PreDistributeItemsForStage(int amount, const DropChances& itemChances, int stageNumber);
    /// One scroll, or one item of level 1.
    void PreDistributeItem(protocol::CurrencyType currency, int stageNumber);
    void PreDistributeItems(int amount, protocol::BonusType bonusType, const NumberChances& stageChances);

    /// In the order they were drawn.
    const Items& GetDropByStage(int stage) const;

    /// Leaves out stages that have no such item.
    template <class Item>
    ByStage<Item> GetDrops() const {
        ByStage<Item> drops;
        for (const auto& [stage, items] : dropByStage_) {
            for (const protocol::ILootItem& item : items) {
                if (const Item* wanted = std::get_if<Item>(&item)) drops[stage].push_back(*wanted);
            }
        }
        return drops;
    }

    template <class Item>
    void AddDrops(const ByStage<Item>& drops, bool clear) {
        if (clear) dropByStage_.clear();
        for (const auto& [stage, items] : drops) {
            for (const Item& item : items) dropByStage_[stage].emplace_back(item);
        }
    }

    std::string ToString() const;

private:
    ByStage<protocol::ILootItem> dropByStage_;
};

}  // namespace zarn::config
