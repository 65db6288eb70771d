/*
 * Turns the text columns of reward rows into numbers, sets and award lists, and answers questions
 * from them. Each Init fills its own row's derived fields, so it has to run before the methods
 * that read them: until then a chest has no waiting times and a round no coin range. Stages and
 * rounds share one award parser and differ only in how they read a kind.
 */
#include "config/resources/reward_resources.h"

#include "config/parsing.h"
#include "config/resources/payment_helper.h"

namespace zarn::config {

using protocol::AwardKindEnum;
using protocol::Awards;

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

// Either separator ends an item and empty pieces are dropped, so an empty text gives an empty
// list.
Awards ParseAwardList(std::string_view text, AwardKindEnum (*parseKind)(const std::string&)) {
    Awards awards;
    for (const std::string& part : Split(Trim(text), ",;", EmptyPieces::Drop)) {
        const auto [kind, count] = SplitPair(part);
        auto& award = awards.emplace_back();
        award.awardKind = parseKind(kind);
        award.count = Parse<int>(count);
    }
    return awards;
}

// Every dash separates, so a bound cannot be negative. Pieces that are no integers are skipped,
// and exactly two must remain: "10-50" gives a range, "50" gives none.
std::optional<std::array<int, 2>> ParseCoinsRange(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(text, "-")) {
        if (const auto number = TryParse<int>(piece)) numbers.push_back(*number);
    }
    if (numbers.size() != 2) return std::nullopt;
    return std::array{numbers[0], numbers[1]};
}

}  // namespace

void StageRewardResource::Init() {
    awards = ParseAwardList(awardStr, [](const std::string& kind) { return ParseEnum<AwardKindEnum>(kind); });
}

RunLevelRewardResource::RunLevelRewardResource(const protocol::RunLevelRewardResource& transport)
    : id(transport.id),
      runLevel(transport.runLevel),
      place(transport.place),
      awardsStr(transport.awardsStr),
      coinsRangeStr(transport.coinsRangeStr),
      displayedWheels(transport.displayedWheels),
      maxChestId(transport.maxChestId) {
    Init();
}

void RunLevelRewardResource::Init() {
    if (!IsBlank(displayedWheels)) {
        for (const std::string& name : Split(displayedWheels, ";")) {
            displayedWheelsSet.insert(ParseEnum<protocol::FortuneWheelType>(name, LetterCase::Ignore));
        }
    }
    coinsRange = ParseCoinsRange(coinsRangeStr);
    awards = ParseAwardList(awardsStr, [](const std::string& kind) {
        // A kind with COINS anywhere in its name counts as plain coins.
        return kind.find("COINS") != kind.npos ? AwardKindEnum::COINS : ParseEnum<AwardKindEnum>(kind);
    });
}

float RunLevelRewardResource::GetCoinsFromRange(int finishPlace, int qualificationCount) const {
    if (!coinsRange) return 0;
    const auto [least, most] = *coinsRange;
    // A round that qualifies nobody, as a careless table may say, spreads the coins over one place.
    const float behind = static_cast<float>(finishPlace - 1) / static_cast<float>(std::max(qualificationCount, 1));
    // With a range of 100-200 and 4 qualifiers, place 1 gives 200, place 3 is 2/4 behind and gives
    // 150, and place 5 gives 100.
    return static_cast<float>(least) + static_cast<float>(most - least) * (1 - behind);
}

void ChestResource::Init() {
    openingTime = openTimeHours * kHour;
    // The times are appended, so a second call would double the list.
    for (const std::string& duration : Split(Without(lowLevelOpenTime, " "), ",", EmptyPieces::Drop)) {
        lowLevelOpeningTimes.push_back(parseDuration(duration));
    }
}

int ChestResource::parseDuration(std::string_view text) {
    constexpr std::pair<std::string_view, int> kUnits[] = {{"s", 1}, {"m", kMinute}, {"h", kHour}, {"d", kDay}};
    for (const auto& [letter, seconds] : kUnits) {
        if (text.ends_with(letter)) return Parse<int>(Without(text, letter)) * seconds;
    }
    return Parse<int>(text);
}

int ChestResource::getOpeningTimeByLevel(int profileLevel) const {
    // Levels below 1 share the first entry. With "30s, 5m, 1h", level 2 waits 300 seconds, while
    // level 4 is past the list and gets openingTime.
    const int index = std::max(profileLevel, 1) - 1;
    return index < std::ssize(lowLevelOpeningTimes) ? lowLevelOpeningTimes[index] : openingTime;
}

void FortuneWheelResource::Init(const ResourceManager& resources) {
    const auto rewards = PaymentHelper::ExtractPaymentParams(rewardParams, 1, resources);
    if (rewards.empty()) throw Error("A fortune wheel sector gives nothing");
    // Only the first reward is kept, and its key must name a PaymentType, which IsSameReward
    // switches on.
    rewardParam = rewards.front();
    paymentType = ParseEnum<PaymentType>(rewardParam.Key);
}

bool FortuneWheelResource::IsSameReward(const Awards& rewards) const {
    if (rewards.empty()) return false;
    // A value that is no integer leaves this empty, and an empty optional equals no count, so
    // nothing matches.
    const std::optional<int> prize = TryParse<int>(rewardParam.Value);
    const auto firstIs = [&](AwardKindEnum kind) { return rewards.front().awardKind == kind; };
    const bool sameCount = rewards.front().count == prize;
    switch (paymentType) {
        case PaymentType::CREDITS: return sameCount && firstIs(AwardKindEnum::CREDITS);
        case PaymentType::COINS: return sameCount && firstIs(AwardKindEnum::COINS);
        case PaymentType::GOLD_CHEST_KEY: return sameCount && firstIs(AwardKindEnum::GOLD_CHEST_KEY);
        // Scrolls may come as several awards, so their counts are summed: a prize of 3 matches 1 +
        // 2.
        case PaymentType::RANDOM_SCROLL: {
            int64_t total = 0;
            for (const auto& award : rewards) total += award.count;
            return total == prize && firstIs(AwardKindEnum::SCROLL);
        }
        default: return false;
    }
}

}  // namespace zarn::config
