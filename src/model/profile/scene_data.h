#pragma once

#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "config/ability_type.h"
#include "config/combat/drop_layout.h"
#include "config/combat/stage_type.h"
#include "engine/core/ordered_map.h"
#include "protocol/profile/chapter_run.h"
#include "protocol/profile/hero_structure.h"
#include "protocol/profile/merchants.h"

namespace zarn::model {

/// `draskel` is a chapter of the campaign.
ZARN_ENUM(GameState, none, runner, draskel);

using MerchantSet = std::set<protocol::MerchantType>;

/// The run in progress, chapter or race: what is carried from one stage to the next. A new run replaces it whole.
struct SceneData {
    /// Chapter 1 has this id too; the game state tells them apart.
    static constexpr int16_t MainMenuSceneId = 1;
    static constexpr int16_t TutorialSceneId = 500;

    SceneData() = default;
    explicit SceneData(int sceneId, GameState gameState = GameState::none)
        : sceneId(static_cast<int16_t>(sceneId)), gameState(gameState) {}

    int16_t sceneId = 0;  ///< The chapter's or the episode's number.
    bool isTutorialRun = false;
    GameState gameState = GameState::none;
    std::optional<protocol::HeroStructure> hero;  ///< As it was when the run began.
    int batteHeroId = 1;
    int startTimePoint = 0;

    float coins = 0;
    float experience = 0;
    float rating = 0;
    int maxChestId = 0;
    std::vector<protocol::ChapterRunScroll> scrolls;  ///< A record for each one picked up.
    std::vector<protocol::ChapterRunDrop> items;
    std::vector<protocol::ChapterRunBonusDrop> bonuses;
    /// A match's gold chest keys from its rounds' awards, paid with the match; a wheel's prize is the player's already.
    int roundChestKeys = 0;
    config::DropLayout dropLayout;

    std::vector<config::AbilityType> abilities;       ///< In the order they were taken.
    std::vector<config::AbilityType> equipAbilities;  ///< Those that come with the weapon.
    /// Picks of the common pool taken: the one of the start (which a tutorial run has not) and one for each level-up.
    /// A resumed run is offered those that it had earned and not yet taken.
    int abilityPicks = 0;
    int lastChapterHp = -1;  ///< Carried into the next stage; -1 for full.
    int lastChapterCharge = 0;
    bool lastChanceUsed = false;
    int wastedLives = 0;
    int purchasedLives = 0;
    /// Reported to the server, or given up with the profile that played it. Either way it is never reported again, so
    /// that the lives it spent are charged once, and to the profile that spent them.
    bool settled = false;

    int stageProgress = 0;  ///< Stages completed.
    std::vector<int16_t> passedLevelsId;
    std::vector<int> passedPrefabs;
    std::vector<config::StageType> stageTypes;
    /// Never null. Shared with the save point, so that quitting mid-stage doesn't bring a merchant back.
    std::shared_ptr<MerchantSet> metMerchants = std::make_shared<MerchantSet>();
    std::vector<protocol::MerchantStructure> availableMerchants;

    int enemiesKilled = 0;
    float damageToEnemies = 0;

    bool AtMainMenu() const { return sceneId == MainMenuSceneId && gameState == GameState::none; }
    bool AtTutorialScene() const { return sceneId == TutorialSceneId; }
    bool AtRunnerMode() const { return gameState == GameState::runner; }
    bool AtDraskelMode() const { return gameState == GameState::draskel; }

    void AddScrolls(int stage, protocol::CurrencyType type, int count);
    void AddBonuses(int stage, protocol::BonusType type, int count);
    void AddItem(int stage, protocol::CurrencyType type, int level);
    /// Counts, in the order each kind was first found.
    OrderedMap<protocol::CurrencyType, int> GetScrollSummary() const;
    /// The round's chest keys among them.
    OrderedMap<protocol::BonusType, int> GetBonusSummary() const;

    /// A chapter run that has not taken the pick of its start: a new one, or one cut short while that pick was open.
    bool OwesOpeningPick() const;
    /// The level-up picks among `abilityPicks`.
    int LevelUpPicks() const;

    void WasteLife() { ++wastedLives; }
    void PurchaseLife() { ++purchasedLives; }

    /// The loot of the stage being played. The starting level has none.
    const config::DropLayout::Items& GetPredefinedDropForCurStage(bool isStartingLevel) const;
};

}  // namespace zarn::model
