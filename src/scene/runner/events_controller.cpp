/*
 * Decides when event characters turn up, opens their windows and sends them away afterwards.
 * OnNewGameStart sets the flags that OnSceneLoaded uses up, so the chapter's start must be
 * announced before its loading ends. After a win, SpawnNpcOnWin may place the wheel and a
 * merchant. A character the hero meets comes back through its Start method, which records it in
 * met_ and gives its window callbacks that lead to FinishEvent. Progress, stage types and
 * merchants are read from the profile's sceneData.
 */
#include "scene/runner/events_controller.h"

#include <algorithm>
#include <utility>

#include "config/combat/chapter_def.h"
#include "config/combat/chapters_config.h"
#include "config/resources/resource_manager.h"
#include "controllers/merchant_controller.h"
#include "engine/core/console.h"
#include "engine/core/random_source.h"
#include "foundation/game_register.h"
#include "foundation/game_settings.h"
#include "model/profile/user_profile.h"
#include "net/monitor/network_monitor.h"
#include "scene/agents/game_object_maker.h"
#include "scene/runner/adventure_abilities_controller.h"
#include "scene/runner/event_interaction.h"
#include "scene/runner/game_context.h"
#include "scene/runner/level_windows.h"
#include "scene/runner/local_level_runner.h"
#include "scene/runner/scene_loader.h"
#include "services/advertising/advertising_behaviour.h"

namespace zarn::battle {
namespace {

model::SceneData& Run() {
    return GameRegister::Get<model::UserProfile>().sceneData;
}

AdventureAbilitiesController& Abilities() {
    return GameRegister::Get<AdventureAbilitiesController>();
}

void OfferOwedPicks() {
    if (auto* owed = GameRegister::Find<IOwedAbilityPicks>()) owed->OfferOwedPicks();
}

bool IsServerReachable() {
    return GameRegister::Get<net::NetworkMonitor>().IsServerReachable();
}

/// The chapter's registry names the stages after which the wheel turns up; without any, it comes after a boss.
bool IsWheelStage(int progress, int stages, bool boss) {
    const config::ChapterResource& chapter = GameRegister::Get<config::ResourceManager>().GetChapterById(Run().sceneId);
    const auto& all = config::ChaptersConfig::Instance().AllChapters;
    const auto registry = std::ranges::find(all, chapter.sceneName, &config::ChapterPrefabsRegistry::name);
    // A list of stages decides alone, with no regard to bosses or to the chapter's length: with 5
    // and 10 listed, progress 10 brings the wheel and a boss at 7 does not.
    if (registry != all.end() && !registry->fortuneWheelStages.empty())
        return std::ranges::find(registry->fortuneWheelStages, progress) != registry->fortuneWheelStages.end();
    // The chapter's last boss brings no wheel: with 20 stages, progress 20 fails the comparison.
    return progress < stages && boss;
}

}  // namespace

void EventsController::Init() {
    SceneLoader& loader = GameRegister::Get<SceneLoader>();
    loader.OnChapterStarted.Subscribe(this, &EventsController::OnNewGameStart);
    loader.OnLoadFinished.Subscribe(this, &EventsController::OnSceneLoaded);
}

void EventsController::OnNewGameStart(bool isResume) {
    // Forgets the previous chapter's wheel, so that the same stage number can bring one again.
    lastWheelSpawnStage_ = -1;
    currentMerchantIx_ = 0;
    // A run resumed from a save point written before its first pick was made gets that pick, and the trainer after.
    isNewGameStart_ = !isResume || Run().OwesOpeningPick();
    isResume_ = isResume;
}

void EventsController::OnSceneLoaded() {
    // Read before the flag is cleared on the next line; a tutorial run uses the flag up too, but
    // gets no opening choice.
    const bool open = isNewGameStart_ && !Run().isTutorialRun;
    isNewGameStart_ = false;
    // Only the chapter's own load: the home screen loads after a run too, whose last level-up may have gone unpicked.
    const bool resumed = std::exchange(isResume_, false);
    if (!open) {
        // A resumed run's level-ups may be owed their picks.
        if (resumed && Run().AtDraskelMode()) OfferOwedPicks();
        return;
    }
    // The window takes the pick into the run itself; the run counts it, so that a resumed run knows it was made.
    if (auto* windows = GameRegister::Find<ILevelWindows>())
        windows->ShowAbilityChoice(-1, {this, [](config::AbilityType) { ++Run().abilityPicks; }}, {this, [this] {
                                                                                                       // The trainer and the owed picks wait for this
                                                                                                       // callback, so that they do not compete with the
                                                                                                       // opening choice.
                                                                                                       SpawnTrainer();
                                                                                                       OfferOwedPicks();
                                                                                                   }});
}

void EventsController::SpawnTrainer() {
    if (GameRegister::Get<model::UserProfile>().level < GameSettings::Current().MinProfileLevelToSpawnTrainerNPC)
        return;
    // Either one is enough, and the server is asked only when no video is available.
    const bool reachable =
        GameRegister::Get<services::AdvertisingBehaviour>().IsRewardedVideoAvailable(false) || IsServerReachable();
    if (!reachable) return;
    SpawnNpc(AdventureEventType::Trainer);
}

// Expects stageProgress to count the level just won already. The wheel and the merchant are
// checked independently, so one win can bring both.
void EventsController::SpawnNpcOnWin() {
    const LocalLevelRunner* runner = GameContext::Current().levelRunner.Get();
    if (!runner) return;
    model::SceneData& run = Run();
    const int progress = run.stageProgress;
    const int stages = GameRegister::Get<config::ResourceManager>().GetChapterById(run.sceneId).stages;
    // Without a stage definition the level counts as no boss stage.
    const bool boss =
        runner->currentChapterStagesDef && runner->currentChapterStagesDef->IsMatchType(config::StageType::Boss);
    // Comparing with the last wheel's stage keeps a second call at the same progress from placing
    // another wheel.
    if (IsWheelStage(progress, stages, boss) && progress != lastWheelSpawnStage_) {
        lastWheelSpawnStage_ = progress;
        SpawnNpc(AdventureEventType::FortuneWheel);
    }

    // These bounds protect the index used below, both after the chapter's last stage and when the
    // list of types is shorter than the chapter.
    if (progress >= static_cast<int>(run.stageTypes.size()) || progress >= stages) return;
    if (!IsServerReachable() || run.availableMerchants.empty()) return;
    // With the win already counted, progress is the zero-based index of the stage to come: after
    // three wins, stageTypes[3] is the fourth stage.
    if (run.stageTypes[progress] != config::StageType::Merchant) return;
    // Checked before placing, since a merchant without a window would have nothing to open.
    if (!GameRegister::Find<IMerchantWindow>()) return;
    // Kept in a field because StartMerchantEvent needs the same index later, when the hero walks
    // into the merchant.
    currentMerchantIx_ = RandomSource::Shared().Range(0, static_cast<int>(run.availableMerchants.size()));
    const auto& merchant = run.availableMerchants[currentMerchantIx_];
    // The draw is not repeated: if the merchant drawn has no slot for this chapter and hero, none
    // appears after this win.
    if (controllers::MerchantController::GetSlotByChapterAndHero(merchant, run)) SpawnNpc(AdventureEventType::Merchant);
}

void EventsController::SpawnNpc(AdventureEventType type) {
    const std::string name(EnumName(type));
    const LocalLevelRunner* runner = GameContext::Current().levelRunner.Get();
    GameContext& context = GameContext::Current();
    GameObject* npc = nullptr;
    // A missing runner or maker leaves npc null, so the one error below covers these cases and a
    // failed creation alike.
    if (runner && context.maker) {
        const Vector3 centre = runner->ExitCollider().WorldBounds().Center();
        npc = context.maker->CreateNeutral(name, centre.x, centre.z);
    }
    if (!npc) {
        Console::LogError("Failed to create NPC " + name + "!");
        return;
    }
    // The runner needs no second test, because npc is set only when there is one. An object
    // without an EventInteraction stays where it was made.
    if (auto* interaction = npc->Find<EventInteraction>()) interaction->OnSpawned(runner->ExitCollider());
}

void EventsController::StartFortuneWheelEvent(EventInteraction& interaction) {
    // The callback holds this Ref by value and not the reference parameter, since the character
    // may be gone with its level before the window closes.
    const Ref<EventInteraction> character = Meet(interaction);
    GameRegister::Get<ILevelWindows>().ShowFortuneWheel({this, [this, character] { FinishEvent(character); }});
}

void EventsController::StartMerchantEvent(EventInteraction& interaction) {
    const Ref<EventInteraction> character = Meet(interaction);
    auto* window = GameRegister::Find<IMerchantWindow>();
    // Finishing at once takes the character out of met_ again and sends it away, though no window
    // ever opened.
    if (!window) return FinishEvent(character);
    window->ShowMerchant(currentMerchantIx_, {this, [this, character] { FinishEvent(character); }});
}

void EventsController::StartAngelEvent(EventInteraction& interaction) {
    const Ref<EventInteraction> character = Meet(interaction);
    // Healing is offered in any case and comes first; a drawn ability joins it only when it
    // differs, so the list holds one or two entries.
    std::vector<config::AbilityType> offers = {AngelDefaultAbility};
    // A spent pool leaves the angel with healing alone.
    if (const config::AbilityType drawn = Abilities().GetRandomAngelAbility(); drawn != AngelDefaultAbility)
        offers.push_back(drawn);
    GameRegister::Get<ILevelWindows>().ShowAngel(
        std::move(offers), {this, [this, character](config::AbilityType type) { OnAbilitySelected(type, character); }});
}

void EventsController::StartTrainerEvent(EventInteraction& interaction) {
    const Ref<EventInteraction> character = Meet(interaction);
    const std::optional<config::AbilityType> ability = Abilities().GetRandomTrainerAbility();
    // With nothing left to teach, the trainer simply leaves.
    if (!ability) return FinishEvent(character);
    // Taking the ability and closing the window have separate callbacks, and both end in
    // FinishEvent; whichever comes second finds the character no longer in met_.
    GameRegister::Get<ILevelWindows>().ShowTrainer(
        *ability, {this, [this, character](config::AbilityType type) { OnAbilitySelected(type, character); }},
        {this, [this, character] { FinishEvent(character); }});
}

void EventsController::OnAbilitySelected(config::AbilityType type, const Ref<EventInteraction>& character) {
    Abilities().OnAbilitySelected(type, true);
    FinishEvent(character);
}

Ref<EventInteraction> EventsController::Meet(EventInteraction& interaction) {
    // Those gone with their level are forgotten.
    std::erase_if(met_, [](const Ref<EventInteraction>& character) { return !character; });
    // The result is returned by value, so the caller's Ref stays valid when met_ later grows or
    // loses entries.
    return met_.emplace_back(Leased(interaction));
}

void EventsController::FinishEvent(const Ref<EventInteraction>& character) {
    const auto met = std::ranges::find(met_, character);
    // Being listed in met_ is the mark of an open meeting, so a repeated report for the same
    // character stops here.
    if (met == met_.end()) return;
    // Erased before Dispose and even when the character is already gone, so that no finished
    // meeting stays listed.
    met_.erase(met);
    if (character) character->Dispose();
}

}  // namespace zarn::battle
