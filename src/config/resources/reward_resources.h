#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/resources/payment_resource.h"
#include "protocol/profile/merchants.h"
#include "protocol/profile/server_config.h"

namespace zarn::config {

class ResourceManager;

/// Claimed once, after getting as far as one stage of one chapter.
struct StageRewardResource {
    ZARN_RECORD(StageRewardResource);
    ZARN_FIELD(id, int);
    ZARN_FIELD(chapter, int);
    ZARN_FIELD(stage, int);
    ZARN_FIELD(credits, int);
    ZARN_FIELD(energy, int);
    ZARN_FIELD(bonusesStr, std::string);
    /// "KIND:count" items, separated by commas or semicolons.
    ZARN_FIELD(awardStr, std::string);

    protocol::Awards awards;

    void Init();
};

/// What one place in one round of a race earns.
struct RunLevelRewardResource {
    ZARN_RECORD(RunLevelRewardResource);
    ZARN_FIELD(id, int);
    ZARN_FIELD(runLevel, int);
    /// Negative for a defeat.
    ZARN_FIELD(place, int);
    ZARN_FIELD(awardsStr, std::string);
    /// "least-most"
    ZARN_FIELD(coinsRangeStr, std::string);
    /// `FortuneWheelType` names, separated by semicolons.
    ZARN_FIELD(displayedWheels, std::string);
    ZARN_FIELD(maxChestId, int);
    ZARN_FIELD(aB, std::string);

    std::optional<std::array<int, 2>> coinsRange;
    std::set<protocol::FortuneWheelType> displayedWheelsSet;
    protocol::Awards awards;

    RunLevelRewardResource() = default;
    explicit RunLevelRewardResource(const protocol::RunLevelRewardResource& transport);

    void Init();
    /// The most for first place, falling to the least just past the last qualifying one. 0 without a usable range. A
    /// count below 1 counts as 1.
    float GetCoinsFromRange(int finishPlace, int qualificationCount) const;
    bool IsVictory() const { return place >= 0; }
};

/// A kind of chest that races give.
struct ChestResource {
    ZARN_RECORD(ChestResource);
    ZARN_FIELD(id, int);
    ZARN_FIELD(type, std::string);
    ZARN_FIELD(iconKey, std::string);
    ZARN_FIELD(nameKey, std::string);
    ZARN_FIELD(descriptionKey, std::string);
    ZARN_FIELD(openTimeHours, int);
    /// Shorter waits for the first profile levels, such as "30s, 5m, 1h".
    ZARN_FIELD(lowLevelOpenTime, std::string);
    /// "least-most" or one number.
    ZARN_FIELD(coinsRange, std::string);
    ZARN_FIELD(goldChestKeysRange, std::string);
    ZARN_FIELD(randomScrollsRange, std::string);

    int openingTime = 0;  ///< Seconds.
    std::vector<int> lowLevelOpeningTimes;

    void Init();
    /// Seconds, from a number that may end in s, m, h or d.
    static int parseDuration(std::string_view text);
    int getOpeningTimeByLevel(int profileLevel) const;
};

/// One sector of a fortune wheel.
struct FortuneWheelResource {
    ZARN_RECORD(FortuneWheelResource);
    ZARN_FIELD(type, protocol::FortuneWheelType);
    ZARN_FIELD(sector, int);
    ZARN_FIELD(rewardParams, std::string);
    ZARN_FIELD(value, int);
    ZARN_FIELD(relativeValue, int);
    ZARN_FIELD(extraParam, std::string);
    ZARN_FIELD(valueChapterStep, int);
    ZARN_FIELD(probabilityWeight, int);
    ZARN_FIELD(rarityTextColor, protocol::ResourceRarity);
    ZARN_FIELD(iconKey, std::string);

    PaymentResource::RewardParam rewardParam;
    PaymentType paymentType = PaymentType::UNDEFINED;

    void Init(const ResourceManager& resources);
    /// Whether what the server granted is this sector's prize.
    bool IsSameReward(const protocol::Awards& rewards) const;
};

// Nothing reads the next three tables: merchants and disassembling yields come from the server.

struct MerchantResource {
    ZARN_RECORD(MerchantResource);
    ZARN_FIELD(type, protocol::MerchantType);
    ZARN_FIELD(chanceByLvlJson, std::string);
    ZARN_FIELD(categoriesStr, std::string);
    ZARN_FIELD(priceModifiersJson, std::string);
};

struct MerchantSlotResource {
    ZARN_RECORD(MerchantSlotResource);
    ZARN_FIELD(merchantType, protocol::MerchantType);
    ZARN_FIELD(slot, int);
    ZARN_FIELD(rarity, protocol::ResourceRarity);
    ZARN_FIELD(slotWeight, int);
    ZARN_FIELD(unitPriceString, std::string);
    ZARN_FIELD(countBase, int);
    ZARN_FIELD(countChapterStep, int);
};

struct DisassemblingResource {
    ZARN_RECORD(DisassemblingResource);
    ZARN_FIELD(RarityKey, std::string);
    ZARN_FIELD(Coins, std::string);
    ZARN_FIELD(Scrolls, std::string);
};

}  // namespace zarn::config
