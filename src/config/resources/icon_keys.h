#pragma once

#include <string>

#include "config/resources/payment_resource.h"

// Which sprite shows what. Every result is a sprite's name; an empty one means no picture.

namespace zarn::config {

struct AwardHelper {
    /// A scroll or an item shows its own icon.
    static std::string GetAwardIconKey(const protocol::GenericAwardStructure& award);
    static std::string GetAwardIconKey(protocol::AwardKindEnum awardKind);
};

struct SupplyHelper {
    static std::string GetIconKey(protocol::BonusType bonusType);
};

struct IconsHelper {
    static std::string GetAdsIcon() { return "advertising"; }
    static std::string GetFreeCrystallsIcon() { return "freeCrystalsIcon"; }
    static std::string GetHeroIcon(int heroId);

    // The plate behind a reward.
    static std::string AdjustEquipmentBackByRarity(protocol::ResourceRarity rarity);
    static std::string AdjustBackByAwardKind(protocol::AwardKindEnum awardKind);
    static std::string AdjustBackByPaymentType(PaymentType paymentType);
};

}  // namespace zarn::config
