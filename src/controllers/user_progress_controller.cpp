/*
 * Turns the result of a chapter run into progress. During a run, awards gather in the profile's
 * sceneData; ChapterRunCompleted pays them out, advances the chapter and reports the run, while
 * ChapterRunAborted reports it without paying and ChapterRunForsaken drops it unreported. All
 * three set the scene's settled flag, which keeps one run from being paid or reported twice.
 * Reports go to a local table before the sync starts. The rest works out earnings to display,
 * revivals and which menu sections are unlocked.
 */
#include "controllers/user_progress_controller.h"

#include <cmath>

#include "config/resources/resource_manager.h"
#include "config/resources/reward_resources.h"
#include "controllers/check_in_controller.h"
#include "controllers/product_receiving_service.h"
#include "controllers/roles/reward_presenter.h"
#include "controllers/roles/sync_listener.h"
#include "controllers/save_point_service.h"
#include "controllers/stage_reward_controller.h"
#include "controllers/tables/chapter_run_dao.h"
#include "engine/audio/audio.h"
#include "engine/core/format.h"
#include "engine/core/math.h"
#include "foundation/game_settings.h"
#include "foundation/localization_helper.h"
#include "foundation/logging/mobile_logger.h"
#include "model/profile/user_profile.h"
#include "net/connection/player_feedback.h"
#include "services/analytics/statistic_events_utils.h"

namespace zarn::controllers {

using protocol::AwardKindEnum;
using protocol::BonusType;
using services::StatisticEventsUtils;

namespace {

config::ResourceManager& Tables() {
    return GameRegister::Get<config::ResourceManager>();
}

/// A run's coins travel as 16-bit numbers, so a large sum is split over several of them.
std::vector<int16_t> SplitCoins(int coins) {
    std::vector<int16_t> parts;
    // With 70000 coins the parts are 32767, 32767 and 4466. The remainder is an int, so it can
    // fall below zero on the last step and end the loop.
    for (int left = std::max(0, coins); left > 0; left -= std::numeric_limits<int16_t>::max()) {
        parts.push_back(static_cast<int16_t>(std::min<int>(left, std::numeric_limits<int16_t>::max())));
    }
    // No coins, or a negative sum, still yields one part of 0, so the list is never empty.
    if (parts.empty()) parts.push_back(0);
    return parts;
}

}  // namespace

// Needs both the scene and the chapter for the run's number. If either is missing, the bonus and
// the share of finished stages stay 0 and only the base experience from the settings enters the
// formula.
float UserProgressController::GetExpFromRun() const {
    const model::SceneData& scene = profile_.sceneData;
    const config::SceneResource* place = Tables().GetEpisodeSceneByNumber(scene.sceneId);
    const config::ChapterResource* chapter = Tables().GetChapterSceneByNumber(scene.sceneId);
    float share = 0;
    int bonus = 0;
    if (place && chapter) {
        // Divided as floats, since integers would give 0 for any unfinished chapter: 5 stages of
        // 20 are a share of 0.25. A chapter without stages gives 0 instead of a division by zero.
        share = chapter->stages > 0 ? static_cast<float>(scene.stageProgress) / static_cast<float>(chapter->stages) : 0;
        bonus = place->expBonus;
    }
    return config::RunExperience(GameSettings::Current().OneGameExp, bonus, share);
}

int UserProgressController::GetEarnedExperience() const {
    const float experience = GetExpFromRun();
    MobileLogger::log(Format("Experience of the run: {0}, stages: {1}", experience, profile_.sceneData.stageProgress));
    // The fraction is dropped, so 12.9 counts as 12.
    return static_cast<int>(experience);
}

config::EarnedThingsByExp UserProgressController::GetEarnedThingsByExp(int addExp) const {
    // Only computes and changes nothing. The sum saturates, so a huge addition can't wrap round to
    // a negative experience.
    return config::EarnedByExperience(Tables(), profile_.level, SaturatingAdd(profile_.experience, addExp));
}

void UserProgressController::AddExpAndLevel(int addExp, bool sendEarnVirtualCurrencyEventByExp,
                                            bool showDoubleAwardBtnInPopup, bool showTweensOnClosePopup) {
    const config::EarnedThingsByExp earned = GetEarnedThingsByExp(addExp);
    // Assigned and not added, because the lookup already started from the old experience plus the
    // addition. It is stored even when no level is gained.
    profile_.experience = earned.experience;
    if (earned.level <= profile_.level) return;
    // Taken before SetLevel, which would make the difference 0. From level 4 to level 6 this is 2.
    const int gained = earned.level - profile_.level;
    profile_.SetLevel(earned.level);
    auto& receiving = Get<ProductReceivingService>();
    // The awards enter the profile before the popup opens, so the popup only shows them.
    for (const protocol::GenericAwardStructure& award : earned.awards) receiving.AddAward(award);
    OnLevelUp(earned, showDoubleAwardBtnInPopup, showTweensOnClosePopup);
    StatisticEventsUtils::SendLevelUpEvent(profile_.currentHeroId, profile_.level, gained);
    if (sendEarnVirtualCurrencyEventByExp) StatisticEventsUtils::TrySendEarnVirtualCurrencyEvent(earned.awards);
}

void UserProgressController::OnLevelUp(const config::EarnedThingsByExp& earned, bool showDoubleAwardBtn,
                                       bool showTweens) {
    Audio::Play("NewLevel");
    if (!earned.awards.empty()) {
        // The presenter's flag has the opposite sense of ours, hence the negation. Without awards
        // there is nothing for a popup to list, and a toast takes its place.
        Get<IRewardPresenter>().ShowLevelUp(earned.passedLevels, earned.awards, !showDoubleAwardBtn, showTweens);
    } else {
        Get<net::IToasts>().ShowGoodNews(LocalizationHelper::Localize("LevelUp"));
    }
}

// Returns the chapter that this run has unlocked, or null when there is none or the run was
// settled before.
const config::ChapterResource* UserProgressController::ChapterRunCompleted(int chapterLevelProgress) {
    model::SceneData& scene = profile_.sceneData;
    if (scene.settled) {
        MobileLogger::logWarning("UserProgressController.ChapterRunCompleted: the run was reported already");
        return nullptr;
    }
    // Set before anything is paid, so that a second call returns above and gives nothing.
    scene.settled = true;
    const int experience = GetEarnedExperience();
    // Comes before the run is filled in, so the report carries the level reached with this
    // experience.
    AddExpAndLevel(experience, false, false, false);

    const int coins = static_cast<int>(scene.coins);
    // The coins have moved to the local variable, and the report below must use that. Clearing the
    // scene keeps them from being counted again.
    scene.coins = 0;
    profile_.AddCoins(coins);

    AddEarnedItems();
    // May move the profile on to the next chapter, so the report takes its chapter from the scene
    // and not from the profile.
    const config::ChapterResource* unlocked = AdvanceChapter(chapterLevelProgress);

    protocol::ChapterRun run;
    run.level = profile_.level;
    run.energy = profile_.energy;
    run.chapter = scene.sceneId;
    run.timepoint = scene.startTimePoint;
    // A scene without a hero is reported as hero 1, with no equipment.
    run.heroId = scene.hero ? scene.hero->id : int16_t{1};
    if (scene.hero) run.equipment = scene.hero->equipment;
    run.coins = SplitCoins(coins);
    run.expDelta = experience;
    run.drops = scene.items;
    run.scrolls = scene.scrolls;
    run.bonuses = scene.bonuses;
    run.stages = scene.passedLevelsId;
    run.wastedLives = scene.wastedLives;
    run.metMerchants = *scene.metMerchants;
    // Rounded and not cut off: 99.7 is reported as 100.
    run.damageToEnemies = static_cast<int64_t>(std::nearbyint(scene.damageToEnemies));
    run.enemiesKilled = scene.enemiesKilled;

    // The run reaches the disk before the profile that it paid. Killed in between, the game still reports the run at
    // its next start; a profile stored alone would be replaced by the server's, which lacks the run's loot.
    const model::MerchantSet met = *scene.metMerchants;
    PersistRunAndSyncWithServer(
        std::move(run), {Owner::Forever(), [] { GameRegister::Get<IRewardPresenter>().RefreshLevelUpButtons(); }});
    // Also stores the profile with everything paid above, so it has to stay after the run has been
    // persisted.
    ValidateMerchantsInProfile(met);
    return unlocked;
}

const config::ChapterResource* UserProgressController::AdvanceChapter(int chapterLevelProgress) {
    const config::ChapterResource* current = Tables().GetChapterSceneByNumber(profile_.currentChapter);
    // Playing an earlier chapter again changes no progress: only a run of the profile's current
    // chapter goes on.
    if (!current || current->chapterNumber != profile_.sceneData.sceneId) return nullptr;

    auto& stageRewards = Get<StageRewardController>();
    // The lists before and after the progress are compared, so an event goes out just for rewards
    // that this run made available, not for those still waiting from earlier.
    const auto before = stageRewards.GetAvailableRewards();
    profile_.IncreaseChapterProgress(chapterLevelProgress);
    const auto after = stageRewards.GetAvailableRewards();
    for (const config::StageRewardResource* reward : after) {
        if (std::ranges::find(before, reward) == before.end())
            StatisticEventsUtils::SendUnlockAchievementEvent(reward->id);
    }

    const config::ChapterResource* next = Tables().GetChapterSceneByNumber(profile_.currentChapter + 1);
    // Both conditions are needed. With 20 stages, progress of 19 unlocks nothing, and after the
    // last chapter there is no next one to move to.
    if (profile_.chapterProgress < current->stages || !next) return nullptr;
    profile_.currentChapter = next->chapterNumber;
    // The best rating belongs to the current chapter, so it starts again at 0 with the new one.
    profile_.maxRating = 0;
    return next;
}

void UserProgressController::ChapterRunAborted() {
    model::SceneData& run = profile_.sceneData;
    // A result reports its run as it opens, so a level left over it goes no second time; nor does a run given up.
    if (run.settled) return MobileLogger::log("UserProgressController.ChapterRunAborted: the run was reported already");
    run.settled = true;
    // The scene is passed by reference, and the level and energy are those of the profile now.
    AbortChapterRun(run, profile_.level, profile_.energy);
}

void UserProgressController::ChapterRunForsaken() {
    // Nothing is stored or sent here. With the save point gone the run can't be resumed, and the
    // flag makes later calls to complete or abort it do nothing.
    Get<SavePointService>().Reset();
    profile_.sceneData.settled = true;
}

// Fills in only what an unfinished run has to report. Coins, loot and experience are left out of
// the report, and nothing is added to the profile.
void UserProgressController::AbortChapterRun(const model::SceneData& sceneData, int level, int energy) {
    protocol::ChapterRun run;
    run.energy = energy;
    run.level = level;
    const config::ChapterResource* chapter = Tables().GetChapterSceneByNumber(sceneData.sceneId);
    // If the tables have no such chapter, the scene's own number is reported.
    run.chapter = static_cast<int16_t>(chapter ? chapter->chapterNumber : sceneData.sceneId);
    run.timepoint = sceneData.startTimePoint;
    run.wastedLives = sceneData.wastedLives;
    run.metMerchants = *sceneData.metMerchants;
    // Copied first: the profile's run may be replaced while the run is reported.
    const model::MerchantSet met = *sceneData.metMerchants;
    PersistRunAndSyncWithServer(std::move(run), {});
    ValidateMerchantsInProfile(met);
}

// Puts the run's loot into the profile. Each bonus and scroll entry counts as one, so a scroll
// found twice is listed twice and adds 2.
void UserProgressController::AddEarnedItems() {
    const model::SceneData& scene = profile_.sceneData;
    for (const protocol::ChapterRunDrop& drop : scene.items) {
        profile_.AddBackpack(protocol::EquipmentItem(static_cast<protocol::CurrencyType>(drop.currency), drop.level));
    }
    for (const protocol::ChapterRunBonusDrop& bonus : scene.bonuses) {
        profile_.AddBonus(static_cast<BonusType>(bonus.bonusType), 1);
    }
    for (const protocol::ChapterRunScroll& scroll : scene.scrolls) {
        profile_.AddScroll(static_cast<protocol::CurrencyType>(scroll.currency), 1);
    }
}

void UserProgressController::ValidateMerchantsInProfile(const std::set<protocol::MerchantType>& metMerchants) {
    for (const protocol::MerchantType type : metMerchants) {
        const auto found = std::ranges::find(profile_.merchants, type, &protocol::MerchantStructure::type);
        // A merchant that the profile doesn't have is passed over. The removal gets a copy,
        // because a reference into the list would point at the very element being erased.
        if (found != profile_.merchants.end()) profile_.RemoveMerchant(protocol::MerchantStructure(*found));
    }
    // Runs even when no merchant was met, since ChapterRunCompleted depends on it to store the
    // paid profile.
    PersistProfile();
}

// The order is fixed: store the run, drop the save point, then sync. The callback goes along with
// the sync and has no part in storing the run.
void UserProgressController::PersistRunAndSyncWithServer(protocol::ChapterRun run, Action onSuccess) {
    auto& runs = Get<ChapterRunDao>();
    runs.Append(std::move(run));
    runs.Persist();
    // Only now may the save point go: killed before the run was stored, the game resumes the run; killed after, it
    // finds the run stored and drops the save point.
    Get<SavePointService>().Reset();
    Get<CheckInController>().BackgroundSyncProgress(std::move(onSuccess));
}

// Two separate limits: the run must be below its cap of wasted lives, and the player must own at
// least one LIFE bonus to spend.
bool UserProgressController::IsAvailableRevivalByWastedLife() const {
    return profile_.sceneData.wastedLives < MaxWastedLives && profile_.GetBonusCount(BonusType::LIFE) >= 1;
}

bool UserProgressController::IsAvailableRevivalByPurchasedLife() const {
    return profile_.sceneData.purchasedLives < MaxPurchasedLives;
}

// Checks neither the cap nor the stock, so IsAvailableRevivalByWastedLife has to be true
// beforehand.
void UserProgressController::OnRevivedByWastedLife() {
    profile_.AddBonus(BonusType::LIFE, -1);
    profile_.sceneData.WasteLife();
    profile_.sceneData.PurchaseLife();
    // Stored before the listener is told, so the spent life is already saved when the screens
    // refresh.
    PersistProfile();
    Get<ISyncListener>().OnProfileSyncedWithServer(false, false);
}

// Gathers awards in the scene, not in the profile; the coins reach the profile in
// ChapterRunCompleted. Kinds without a case are ignored.
void UserProgressController::AddRoundAwards(const protocol::Awards& roundAwards) {
    model::SceneData& scene = profile_.sceneData;
    for (const protocol::GenericAwardStructure& award : roundAwards) {
        switch (award.awardKind) {
            case AwardKindEnum::COINS: scene.coins += static_cast<float>(award.count); break;
            case AwardKindEnum::EXPERIENCE: scene.experience += static_cast<float>(award.count); break;
            case AwardKindEnum::RATING: scene.rating += static_cast<float>(award.count); break;
            // Only the highest chest id is kept: after chest 3, an award of chest 2 changes
            // nothing.
            case AwardKindEnum::RUN_CHEST: scene.maxChestId = std::max<int>(scene.maxChestId, award.itemId); break;
            case AwardKindEnum::GOLD_CHEST_KEY:
                // A negative count would take away keys gathered earlier, so the award is skipped
                // whole.
                if (award.count < 0) {
                    MobileLogger::logWarning(Format("A round's award of {0} gold chest keys is refused", award.count));
                    break;
                }
                scene.roundChestKeys = SaturatingAdd(scene.roundChestKeys, award.count);
                break;
            default: break;
        }
    }
}

// Experience mirrors the gold: a base of 50 and a coin award of 30 give 80 of each. Several coin
// awards add up, whereas a later rating replaces an earlier one.
EarnedThingsInRun UserProgressController::AddUpEarnings(const protocol::Awards& awards, int baseGold) {
    EarnedThingsInRun earned{.gold = baseGold, .experience = baseGold};
    for (const protocol::GenericAwardStructure& award : awards) {
        switch (award.awardKind) {
            case AwardKindEnum::COINS:
                earned.gold = SaturatingAdd(earned.gold, award.count);
                earned.experience = earned.gold;
                break;
            case AwardKindEnum::RATING: earned.rating = award.count; break;
            default: break;
        }
    }
    return earned;
}

EarnedThingsInRun UserProgressController::GetEarnings(
    const std::optional<protocol::RunLevelRewardStructure>& rewardStruct) {
    // No reward from the server gives the default earnings. Otherwise the base is 0, so all the
    // gold comes from the awards.
    if (!rewardStruct) return {};
    return AddUpEarnings(rewardStruct->rewards, 0);
}

EarnedThingsInRun UserProgressController::GetEarnings(bool isVictory, int levelNum, int place, int qualificationCount,
                                                      std::set<protocol::FortuneWheelType>& needShowFortuneWheels) {
    // A missing place is turned into the key for the table lookup: 0 for a victory, -1 for a
    // defeat. A positive place is used as it is.
    if (place <= 0) place = isVictory ? 0 : -1;
    const config::RunLevelRewardResource* row = Tables().GetRunLevelRewards(levelNum, isVictory, place);
    if (!row) return {};
    // The bonus is applied before the cut to a whole number: 45 coins with a factor of 1.5 make
    // 67.5, and so 67.
    const int base =
        TruncateToInt(static_cast<double>(GetCoinsBonus() * row->GetCoinsFromRange(place, qualificationCount)));
    // Written only when a row was found; otherwise the caller's set keeps its contents.
    needShowFortuneWheels = row->displayedWheelsSet;
    return AddUpEarnings(row->awards, base);
}

bool UserProgressController::HasTalentsUnlocked() const {
    // Past upgrades are checked first, so the section stays open after the coins have been spent.
    // Before the first upgrade, it opens once the player can pay for level 1.
    if (profile_.talentUpgradeCount > 0) return true;
    const config::TalentLevelResource* first = Tables().GetTalentLevelResource(1);
    return first && profile_.coins >= first->price;
}

bool UserProgressController::HasEquipmentUnlocked() const {
    // With the tutorial setting off, the section is open to everyone. Otherwise it takes the
    // stored flag or an item of one of the initial types, worn or in the backpack.
    if (!GameSettings::Current().GUI_TUTORIAL || profile_.inventoryHasBeenUnlocked) return true;
    return HasObtainedAnyOf(InitialEquipTypes);
}

bool UserProgressController::HasObtainedAnyOf(std::span<const protocol::EquipmentType> types) const {
    return std::ranges::any_of(types, [this](auto type) { return HasObtainedEquipOfType(type); });
}

// Looks at the worn item first and then through the whole backpack.
bool UserProgressController::HasObtainedEquipOfType(protocol::EquipmentType type) const {
    if (profile_.GetEquipmentItem(type)) return true;
    return std::ranges::any_of(profile_.backpack, [&](const protocol::EquipmentItem& item) {
        const config::CurrencyResource* resource = Tables().FindCurrencyResource(item.currency);
        // The null check matters because the backpack can hold items of unknown kinds, which
        // StripUnknownEquipment moves there. An item without a resource matches no type.
        return resource && resource->inventoryType == type;
    });
}

}  // namespace zarn::controllers
