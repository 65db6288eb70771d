#pragma once

#include <set>
#include <span>
#include <vector>

#include "config/resources/economy.h"
#include "config/resources/scene_resources.h"
#include "controllers/abstract_controller.h"
#include "model/profile/scene_data.h"
#include "protocol/profile/chapter_run.h"
#include "protocol/race/race_structures.h"

namespace zarn::controllers {

struct EarnedThingsInRun {
    int rating = 0;
    int gold = 0;
    int experience = 0;
};

/// Turns the outcome of a chapter or a race into experience, levels and loot, and stores chapter runs for the server.
class UserProgressController : public AbstractController {
public:
    static constexpr int MaxWastedLives = 1;
    static constexpr int MaxPurchasedLives = 3;
    static constexpr protocol::EquipmentType InitialEquipTypes[] = {
        protocol::EquipmentType::POTION, protocol::EquipmentType::BELT, protocol::EquipmentType::SOCKS};

    /// Pays out the profile's run and reports it. Returns the chapter that it unlocked, if any. A run is paid and
    /// reported once: a settled run is left as it is.
    const config::ChapterResource* ChapterRunCompleted(int chapterLevelProgress);
    /// Both report a run that earned nothing, and clear the save point. The profile's run goes once: leaving a run
    /// that is settled already reports nothing.
    void ChapterRunAborted();
    void AbortChapterRun(const model::SceneData& sceneData, int level, int energy);
    /// Settles the profile's run unreported and clears its save point, for a run whose profile another one replaces:
    /// the lives it spent were that profile's, and the one that comes in owes nothing for them.
    void ChapterRunForsaken();

    float GetExpFromRun() const;
    int GetEarnedExperience() const;
    /// What so much more experience would bring; the profile stays as it is.
    config::EarnedThingsByExp GetEarnedThingsByExp(int addExp) const;
    protocol::Awards GetAwardByExp(int addExp) const { return GetEarnedThingsByExp(addExp).awards; }
    /// Gives and shows the awards of each level reached. The caller persists the profile.
    void AddExpAndLevel(int addExp, bool sendEarnVirtualCurrencyEventByExp, bool showDoubleAwardBtnInPopup,
                        bool showTweensOnClosePopup);

    bool IsAvailableRevivalByWastedLife() const;
    bool IsAvailableRevivalByPurchasedLife() const;
    /// A bought life arrives as a bonus, so both kinds of revival spend one and count against both limits.
    void OnRevivedByWastedLife();
    void OnRevivedByPurchasedLife() { OnRevivedByWastedLife(); }

    /// Adds a race round's awards to the run's totals.
    void AddRoundAwards(const protocol::Awards& roundAwards);
    /// Also adds the round's chest keys to the run's loot.
    EarnedThingsInRun GetEarnings(const std::optional<protocol::RunLevelRewardStructure>& rewardStruct);
    /// The same from our own table, with the wheels that the round offers.
    EarnedThingsInRun GetEarnings(bool isVictory, int levelNum, int place, int qualificationCount,
                                  std::set<protocol::FortuneWheelType>& needShowFortuneWheels);

    bool HasTalentsUnlocked() const;
    bool HasEquipmentUnlocked() const;
    bool HasObtainedEquipOfType(protocol::EquipmentType type) const;
    bool HasObtainedAnyOf(std::span<const protocol::EquipmentType> types) const;
    /// What a race's coins are multiplied by.
    static float GetCoinsBonus() { return 1; }

private:
    void OnLevelUp(const config::EarnedThingsByExp& earned, bool showDoubleAwardBtn, bool showTweens);
    void AddEarnedItems();
    const config::ChapterResource* AdvanceChapter(int chapterLevelProgress);
    void ValidateMerchantsInProfile(const std::set<protocol::MerchantType>& metMerchants);
    void PersistRunAndSyncWithServer(protocol::ChapterRun run, Action onSuccess);
    EarnedThingsInRun AddUpEarnings(const protocol::Awards& awards, int baseGold);
};

}  // namespace zarn::controllers
