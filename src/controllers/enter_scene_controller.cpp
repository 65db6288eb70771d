/*
 * Prepares the profile's scene data for a run. A new run gets a fresh scene with the current hero,
 * then its drop layout, and for one game state a merchant plan; a resumed run keeps what it has.
 * The drop layout starts from the chapter's loot config, which beginners may have replaced by
 * starter equipment, then weighs the equipment by hero and category and spreads it over the
 * stages. Both generators read the scene's hero or id, so the scene must be filled before they
 * run.
 */
#include "controllers/enter_scene_controller.h"

#include "config/combat/config_repository.h"
#include "config/combat/loot_config.h"
#include "config/resources/currency_resource.h"
#include "config/resources/resource_manager.h"
#include "controllers/merchant_controller.h"
#include "controllers/tables/chapter_run_dao.h"
#include "controllers/user_progress_controller.h"
#include "engine/core/format.h"
#include "foundation/game_settings.h"
#include "foundation/logging/debug_utils.h"
#include "foundation/logging/mobile_logger.h"
#include "model/profile/user_profile.h"

namespace zarn::controllers {

using config::DropChances;
using config::DropSlotParams;
using config::NumberChances;

namespace {

/// A beginner's first item of equipment: how many, up to level 2 and from level 3, and on which stages.
constexpr std::string_view StartDropAmountChances = "0:0.5, 1:0.5";
// From level 3 there is a single outcome, one item, so this draw can't come up empty as the one
// above can.
constexpr std::string_view GuaranteedStartDropAmount = "1:1";
// Stage 5 lies in neither range, so no starter is meant for it.
constexpr std::string_view StartDropStageChances = "1-4:0.5, 6-10:0.5";
// Every starter gets this same weight, so none is favoured over another.
constexpr float kStarterItemWeight = 0.25f;
// Level 2 still uses the chance of none or one; level 3 is the first with a guaranteed item.
constexpr int kLastLevelOfChanceStart = 2;

NumberChances ParseNumbers(std::string_view text) {
    return NumberChances(text, &DropSlotParams::ParseIntRange);
}

config::ResourceManager& Tables() {
    return GameRegister::Get<config::ResourceManager>();
}

/// Weighs equipment by the category factors of the handshake.
DropChances ModifyChancesByCurrencyCategory(const DropChances& chances) {
    std::vector<DropChances::Entry> scaled = chances.Values();
    bool changed = false;
    for (DropChances::Entry& entry : scaled) {
        // An entry that has no resource counts with factor 1 and keeps its weight. For a known
        // one, a weight of 0.25 and a factor of 2 give 0.5.
        const config::CurrencyResource* item = Tables().FindCurrencyResource(entry.value);
        const float factor = item ? Tables().GetCurrencyCategoryFactor(item->category) : 1;
        if (factor != 1) {
            entry.weight *= factor;
            changed = true;
        }
    }
    // Without any factor other than 1 the given chances are returned as they were, and no new set
    // is built.
    return changed ? DropChances(std::move(scaled)) : chances;
}

/// The equipment slot of a run, which for a beginner may be a starter item on early stages.
DropSlotParams CheckSpecialEquipDrop(const config::ChapterLootConfig& loot, const model::UserProfile& profile,
                                     int heroId, NumberChances& stageChances) {
    const auto& progress = GameRegister::Get<UserProgressController>();
    // Past the beginner's phase the config's slot applies, and `stageChances` stays as the caller
    // set it.
    if (progress.HasEquipmentUnlocked()) return loot.equipDropSlot;
    if (!progress.HasTalentsUnlocked()) {
        MobileLogger::log("Beginner's drop: Disable drop of equip until talents are unlocked");
        // Keeps the slot but caps its amount at 0, so the caller goes on as usual and lays out no
        // equipment from it.
        return loot.equipDropSlot.CapAmount(0);
    }
    try {
        std::vector<DropChances::Entry> starters;
        for (const config::CurrencyResource* item : Tables().FindEquipmentByRarity(protocol::ResourceRarity::COMMON)) {
            // True when the item is of one of the initial types and the player has never obtained
            // equipment of that type. A type once obtained therefore gives no more starters.
            const bool isMissing = std::ranges::any_of(UserProgressController::InitialEquipTypes, [&](auto type) {
                return item->inventoryType == type && !progress.HasObtainedEquipOfType(type);
            });
            if (isMissing && item->CanEquip(heroId)) starters.push_back({item->type, kStarterItemWeight});
        }
        const std::string_view amount =
            profile.level > kLastLevelOfChanceStart ? GuaranteedStartDropAmount : StartDropAmountChances;
        DropSlotParams slot(ParseNumbers(amount), DropChances(std::move(starters)));
        // Replaced only after the slot has been built, so a failure in building it leaves the
        // config's slot together with the config's stages.
        stageChances = ParseNumbers(StartDropStageChances);
        MobileLogger::log(
            Format("Applied beginner's drop chances: {0} at stages {1}", slot.ToString(), stageChances.ToString()));
        return slot;
    } catch (const std::exception& e) {
        MobileLogger::logError("Failed to generate initial deterministic drop!", e, true);
        DebugUtils::reportBug(e);
        return loot.equipDropSlot;
    }
}

}  // namespace

void EnterSceneController::EnterToScene(int16_t sceneId, bool resumeFromSavePoint, model::GameState gameState,
                                        const Callback<void(bool)>& callback) {
    sceneId_ = sceneId;
    if (!resumeFromSavePoint) {
        model::SceneData scene(sceneId, gameState);
        scene.startTimePoint = Get<ChapterRunDao>().TimePointNow();
        scene.hero = profile_.GetCurrentHeroStructure();
        // Moved into the profile first, so that the generators below fill the scene that is kept
        // and not a local copy.
        profile_.sceneData = std::move(scene);
        GenerateDropLayout(profile_.sceneData, profile_.level);
        if (gameState == model::GameState::draskel) GenerateMerchantPlan(profile_.sceneData);
    }
    // The run's offers follow its own hero. A save point does not keep the id, so a resumed run takes it again.
    model::SceneData& run = profile_.sceneData;
    run.batteHeroId = run.hero ? run.hero->id : profile_.currentHeroId;
    callback(true);
}

void EnterSceneController::GenerateMerchantPlan(model::SceneData& sceneData) const {
    // The scene id serves as the chapter number. Without such a chapter the run simply gets no
    // merchants.
    const config::ChapterResource* chapter = Tables().GetChapterSceneByNumber(sceneData.sceneId);
    if (!chapter) return;
    try {
        if (const config::IChapterDef* def = Get<config::ConfigRepository>().LoadChapterDef(chapter->sceneName)) {
            Get<MerchantController>().GenerateMerchantsOnChapter(sceneData, *def);
        }
    } catch (const std::exception& e) {
        // A run without merchants is still a run.
        MobileLogger::logError("No merchants in this run", e, true);
    }
}

void EnterSceneController::GenerateDropLayout(model::SceneData& sceneData, int profileLevel) const {
    // Cleared before anything can return, so a chapter or loot config that isn't found leaves an
    // empty layout, and a second call doesn't add to the first.
    sceneData.dropLayout = {};
    const config::ChapterResource* chapter = Tables().GetChapterSceneByNumber(sceneData.sceneId);
    if (!chapter) return;
    const config::ChapterLootConfig* loot = Tables().GetLootConfig(chapter->chapterNumber, profileLevel);
    if (!loot) return;

    // The run's own hero decides what can be worn; the profile's current hero is used only if the
    // scene has none.
    const int heroId = sceneData.hero ? sceneData.hero->id : profile_.currentHeroId;
    NumberChances stageChances = loot->stageChances;
    // May replace `stageChances` as well, so it has to come before any distribution.
    DropSlotParams equip = CheckSpecialEquipDrop(*loot, profile_, heroId, stageChances);
    const float foreign = static_cast<float>(GameSettings::Current().ForeignHeroEquipDropChancePercent);
    // Splits the weight between equipment this hero can wear and the rest: a setting of 20 gives
    // shares of 80 and 20.
    equip = equip.AdjustChancesByPartition(
        [heroId](protocol::CurrencyType type) { return Tables().CanEquip(type, heroId); }, 100 - foreign, foreign);

    config::DropLayout& layout = sceneData.dropLayout;
    // Scrolls and category factors wait until equipment is unlocked. In that case the stages are
    // still the config's, because the starter's stages are set only while it is locked.
    if (Get<UserProgressController>().HasEquipmentUnlocked()) {
        equip = equip.TransformChances(ModifyChancesByCurrencyCategory);
        layout.PreDistributeItems(loot->scrollDropSlot.DiceDropAmount(), loot->scrollDropSlot.dropChances,
                                  stageChances);
    }
    layout.PreDistributeItems(equip.DiceDropAmount(), equip.dropChances, stageChances);
    // The boss's drop bypasses the stage chances and goes to the chapter's last stage: stage 10 if
    // the chapter has 10. Beginners get it too.
    layout.PreDistributeItemsForStage(loot->finalBossDropSlot.DiceDropAmount(), loot->finalBossDropSlot.dropChances,
                                      chapter->stages);
}

}  // namespace zarn::controllers
