/*
 * Drives what shows over a running chapter. Init wires the overlay once, ReInit prepares it for
 * each level, and each stage load then sets up the boss bar and the skill button. Coins, charge
 * and boss damage arrive through events, while LateUpdate polls the waves, the news timer and
 * newly arrived bosses. Animated experience moves gather in a paused queue until
 * AnimateExpProgress plays them. The experience bar and the boss bar take turns, so code that
 * hides one shows the other.
 */
#include "ui/battle/battle_ui.h"

#include <cmath>

#include <fmt/format.h>

#include "config/resources/resource_manager.h"
#include "engine/audio/audio.h"
#include "engine/core/localization.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget.h"
#include "foundation/game_register.h"
#include "foundation/layout/graphics_helper.h"
#include "model/battle/ai_creature.h"
#include "model/battle/draskel_game.h"
#include "model/battle/hero.h"
#include "model/battle/wave_spawner.h"
#include "model/profile/user_profile.h"
#include "model/skills/active_skill.h"
#include "runner/race/race_level_runner.h"
#include "scene/agents/pickup_behaviour.h"
#include "scene/runner/game_context.h"
#include "scene/runner/game_master.h"
#include "scene/runner/local_level_runner.h"
#include "scene/runner/scene_loader.h"
#include "scene/visuals/animation_controllers.h"
#include "services/advertising/advertising_behaviour.h"
#include "ui/battle/pause_menu.h"
#include "ui/battle/scene_menu.h"
#include "ui/battle/victory_menu.h"
#include "ui/core/app_menu.h"
#include "ui/core/ui_manager.h"
#include "ui/menus/main_menu.h"

namespace zarn::ui {
namespace {

using battle::GameContext;

constexpr float kBarSeconds = 0.2f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kSlideOut = 500;  // Local x that the news slides in from and out to.
constexpr float kFadeInSeconds = 0.5f;

// Null at the main menu, where UpdateParams then leaves the counter as it is.
model::SceneData* RunData() {
    model::SceneData& run = GameRegister::Get<model::UserProfile>().sceneData;
    return run.AtMainMenu() ? nullptr : &run;
}

}  // namespace

// Each boss goes through MaxHpOf on its own, since scaling the summed levels once could round
// differently. An empty list gives 0, which UpdateBossHp takes as a level without a boss bar.
int BossHpTotal(const std::vector<float>& bossHpLevels, float enemyHpModifier) {
    int total = 0;
    for (const float hpLevel : bossHpLevels) total += battle::AiCreature::MaxHpOf(hpLevel, enemyHpModifier);
    return total;
}

void BossHpBar::UpdateBossHp(GameContext& gc) {
    // Zeroed before the early returns, so that no total of an earlier stage survives them.
    bossHpBase_ = 0;
    bossHp_ = 0;
    gameContext_ = gc;
    if (!gc.levelRunner) return;
    const auto creatures = gc.levelRunner->GetAllCreaturesOnLevel();
    if (!creatures) return;
    std::vector<float> bossLevels;
    for (const config::CreatureDef* def : *creatures)
        if (def && def->isBoss) bossLevels.push_back(def->baseHpLevel);
    bossHpBase_ = BossHpTotal(bossLevels, gc.levelRunner->levelParams.enemyHpModifier);
    bossHp_ = bossHpBase_;
    bossHpProgressBar->SetSizeDelta({kProgressBarWidth, BattleUI::kBarHeight});
    // The two conditions are opposites, so exactly one of the bars shows.
    bossHpProgressBar->Node().Parent()->SetActive(bossHpBase_ > 0);
    levelProgressBar->Node().Parent()->SetActive(bossHpBase_ <= 0);
}

void BossHpBar::OnUpdate() {
    if (!gameContext_ || !gameContext_->gameMaster) return;
    // On a win, whatever is left goes in one step: with 120 left the delta is -120, which empties
    // the bar. After that bossHp_ is 0 and the branch is not taken again.
    if (gameContext_->gameMaster->Status() == battle::GameStatus::Win && bossHp_ > 0) return OnBossDamaged(-bossHp_);
    if (!gameContext_->currentGame) return;
    for (battle::AiCreature* monster : gameContext_->currentGame->GetCreatures()) {
        if (!monster || !monster->IsBoss() || monster->hp.value <= 0) continue;
        bool followed = false;
        // Compared by identity, because a second subscription to the same boss would count its
        // damage twice.
        for (const Ref<battle::Creature>& boss : bosses_) followed = followed || boss.Get() == monster;
        if (!followed) FollowBoss(*monster);
    }
}

void BossHpBar::FollowBoss(battle::Creature& boss) {
    boss.hp.ChangedEvent.Subscribe(following_, [this](int delta) { OnBossDamaged(delta); });
    bosses_.emplace_back(boss);
    // Bosses are noticed only at a refresh, so one may have been hurt already. With 450 of 500
    // left, the missing 50 are taken off here, as the subscription reports only later changes.
    if (const int taken = boss.hp.maxValue - boss.hp.value; taken != 0) OnBossDamaged(-taken);
}

// The bar shows all bosses together: 250 left of a total of 1000 is a quarter, or 188 of the 752
// units. A total at or below zero counts as empty and leads to Clear, after the tween if there is
// one.
void BossHpBar::OnBossDamaged(int delta) {
    bossHp_ += delta;
    if (bossHp_ > 0 && bossHpBase_ > 0) {
        BattleUI::TweenBar(*bossHpProgressBar, static_cast<float>(bossHp_) / static_cast<float>(bossHpBase_), {});
        return;
    }
    // Already empty, the bar gets no tween; the experience bar must come back all the same.
    if (!BattleUI::TweenBar(*bossHpProgressBar, 0, {this, [this] { Clear(); }})) Clear();
}

// Runs when the bar has emptied and also from ReInit, before a new level. The totals keep their
// values until UpdateBossHp sets them at the next stage load.
void BossHpBar::Clear() {
    bossHpProgressBar->Node().Parent()->SetActive(false);
    levelProgressBar->Node().Parent()->SetActive(true);
    following_.Renew();
    bosses_.clear();
}

void BattleUI::Init() {
    // The boss bar's own layout has no experience bar, yet Clear needs one, so this must come
    // before the first ReInit.
    bossHpBar->levelProgressBar = levelProgressBar;
    // Until the first chapter starts its count.
    levelProgressBar->SetSizeDelta({0, kBarHeight});
    level->SetLiteralText(Localization::Translate("Lvl") + " 1");
    activeAbilityBtn->SetListener({this, [this] { OnActiveSkillClick(); }});
    // The battle code can reach the overlay through these two interfaces without knowing its
    // class.
    GameRegister::Set<battle::IAdventureLevelDisplay>(*this);
    GameRegister::Set<battle::ILevelTopBar>(*this);
}

// Measures from the top of the screen down to the lowest edge of the pieces that show. On a screen
// 1920 high, a lowest edge at 1700 gives 220. Hidden or absent pieces do not count, and with none
// left the result is 0.
float BattleUI::CoveredHeight() const {
    if (!Node().IsActiveInHierarchy()) return 0;
    // The pieces along the top, as the layout names them.
    static constexpr std::string_view kTopBar[] = {"Coins", "Pause", "Level", "ExpBar", "BossHp/Track"};
    const float top = static_cast<float>(Screen::Height());
    float lowest = top;
    for (const std::string_view name : kTopBar) {
        const GameObject* piece = Node().FindChild(name);
        const auto* widget = piece && piece->IsActiveInHierarchy() ? piece->Find<Widget>() : nullptr;
        if (widget) lowest = std::min(lowest, widget->ScreenRect().min.y);
    }
    return top - lowest;
}

void BattleUI::ReInit(GameContext& gameContext) {
    if (bossHpBar) bossHpBar->Clear();
    UpdateParams();
    gameContext_ = gameContext;
    // Ends the last level's pickup subscription before a new one is made, or each pickup would be
    // answered more than once.
    level_.Renew();
    if (gameContext.pickupResolver)
        gameContext.pickupResolver->OnPickedUp.Subscribe(level_, [this](battle::PickupType) { UpdateParams(); });
    // A runner plays every level of its chapter, so it is followed once.
    if (gameContext.levelRunner && followedRunner_.Get() != gameContext.levelRunner.Get()) {
        followedRunner_ = gameContext.levelRunner;
        gameContext.levelRunner->onStageLoaded.Subscribe(this, &BattleUI::OnStageLoaded);
    }
    // A level-up queued as the last level ended still owes its pick: the old queue ends at once, callbacks and all.
    tweenSequence_.Complete();
    // Called for its effect alone: the completed queue is replaced by a new, paused one.
    Queue();
    lastWaveValue_ = -1;
    infoShowTime_ = -1;
    HideWaveInformer();
    infoTitle->Node().Parent()->SetActive(false);
    infoDescription->Node().Parent()->SetActive(false);
}

void BattleUI::OnStageLoaded() {
    if (!gameContext_) return;
    if (bossHpBar) bossHpBar->UpdateBossHp(*gameContext_);
    // Refreshed at once, as the subscription below speaks only when the charge next changes.
    UpdateActiveSkillBtn();
    // A stage may load more than once for one hero: the button follows its charge once.
    charge_.Renew();
    if (gameContext_->playerHero && gameContext_->playerHero->activeSkill)
        gameContext_->playerHero->activeSkill->SetOnChangedEvent({charge_, [this](int) { UpdateActiveSkillBtn(); }});
}

void BattleUI::LateUpdate() {
    updateTime_ -= Time::DeltaTime();
    if (updateTime_ > 0) return;
    // Starts again from the full period and drops any overshoot, so refreshes come no closer
    // together than half a game second.
    updateTime_ = UPDATE_PERIOD;
    UpdateWaveInformer();
    UpdateInfoMessage();
    if (bossHpBar) bossHpBar->OnUpdate();
}

void BattleUI::UpdateParams() {
    if (const model::SceneData* run = RunData()) UpdateCoins(static_cast<int>(run->coins));
}

void BattleUI::UpdateCoins(int coins) {
    // Keeps the punch for real changes. The stored value starts at -1, so a first count of 0 is
    // still written.
    if (coins == coinsValue_) return;
    coinsValue_ = coins;
    GraphicsHelper::SetTextPunch(*coinsCount, std::to_string(coins));
}

void BattleUI::HideWaveInformer() {
    wave->Node().Parent()->SetActive(false);
    // Makes the next wave shown count as new, even if it has the same number as the last.
    lastWaveValue_ = -1;
}

void BattleUI::UpdateWaveInformer() {
    const battle::GameMaster* master = GameContext::Current().gameMaster.get();
    const battle::WaveSpawner* spawner = master ? master->GetWaveSpawner() : nullptr;
    // A single wave needs no counter, and once all waves are out there is nothing left to count.
    if (!master || master->IsGameWon() || !spawner || spawner->WavesCount() < 2 || spawner->AllWavesSpawned())
        return HideWaveInformer();
    const int current = spawner->CurWave();
    std::string text = fmt::format("{0} {1}/{2}", Localization::Translate("Wave"), current, spawner->WavesCount());
    if (spawner->IsWaveTimeLimited()) {
        // Rounded up, so 2.3 seconds left reads as 3. At zero or below the countdown is left out
        // of the text.
        if (const int seconds = static_cast<int>(std::ceil(spawner->SecondsToNextWave())); seconds > 0)
            text += fmt::format(" {0}: {1} {2}", Localization::Translate("WaveCountdown"), seconds,
                                Localization::Translate("SecondsShort"));
    }
    // Within one wave only the countdown changes, so the text is replaced without a punch or a
    // fade.
    if (current == lastWaveValue_) return wave->SetLiteralText(std::move(text));
    GameObject& informer = *wave->Node().Parent();
    if (!informer.IsActive()) {
        informer.SetActive(true);
        if (auto* graphic = informer.Find<Graphic>()) GraphicsHelper::TweenAlpha(*graphic, 0, 1, kFadeInSeconds);
    }
    GraphicsHelper::SetTextPunch(*wave, std::move(text));
    lastWaveValue_ = current;
}

// A type without a resource brings no news, but the hero's effects are still told of it.
void BattleUI::ShowAbility(config::AbilityType type) {
    if (const config::AbilityResource* ability = GameRegister::Get<config::ResourceManager>().GetAbility(type))
        ShowInfo(Localization::Translate(ability->nameKey), Localization::Translate(ability->descriptionKey));
    GameContext& context = GameContext::Current();
    if (!context.playerObject) return;
    if (auto* effects = context.playerObject->FindInChildren<battle::HeroEffectController>())
        effects->OnAbilityTaken(type);
}

void BattleUI::ShowInfo(std::string title, std::string description) {
    infoTitle->SetLiteralText(std::move(title));
    infoDescription->SetLiteralText(std::move(description));
    // The description follows the title by 0.2 seconds. The display time runs from this call, so
    // it includes both delays and slides, and a further call starts it afresh.
    MoveText(*infoTitle->Node().Parent(), kSlideOut, 0, 0.1f, true, false);
    MoveText(*infoDescription->Node().Parent(), kSlideOut, 0, 0.3f, true, false);
    infoShowTime_ = INFO_SHOW_TIME;
}

void BattleUI::UpdateInfoMessage() {
    if (infoShowTime_ <= 0) return;
    // Takes off a whole period because LateUpdate calls this once per period. The 5 seconds are
    // used up at the tenth call, which starts the slide out.
    infoShowTime_ -= UPDATE_PERIOD;
    if (infoShowTime_ > 0) return;
    infoShowTime_ = -1;
    MoveText(*infoTitle->Node().Parent(), 0, -kSlideOut, 0, false, true);
    MoveText(*infoDescription->Node().Parent(), 0, -kSlideOut, 0.2f, false, true);
}

void BattleUI::MoveText(GameObject& object, float from, float to, float delay, bool showing, bool disableOnComplete) {
    GraphicsHelper::SetLocalPositionX(object, from);
    // A slide out that is still running would otherwise go on moving the object and hide it at its
    // end.
    Tweens::Kill(object);
    Tween slide = Tweens::LocalMove(object, Tweens::kX, to, kSlideSeconds)
                      .SetEase(showing ? Ease::OutElastic : Ease::InElastic)
                      .OnStart({object, [&object] { object.SetActive(true); }});
    if (delay > 0) slide.SetDelay(delay);
    if (disableOnComplete) slide.OnComplete({object, [&object] { object.SetActive(false); }});
    // Without a delay the slide shows from the first frame, even on a hidden object.
    if (delay <= 0) object.SetActive(true);
}

// At the maximum the number gives way to a single word.
void BattleUI::SetLevel(int lvl, bool isMax) {
    GraphicsHelper::SetTextPunch(
        *level, isMax ? Localization::Translate("MAX") : Localization::Translate("Lvl") + " " + std::to_string(lvl));
}

Tween BattleUI::TweenBar(Widget& bar, float value, Action callback) {
    const float target = value * kProgressBarWidth;
    // Without a tween the callback is dropped unrun, so a caller that depends on it has to test
    // the result, as OnBossDamaged does.
    if (std::abs(bar.Size().x - target) < 1) return {};
    Ref<Widget> ref = bar;
    return Tweens::Progress(bar, kBarSeconds,
                            [ref, target, from = -1.0f](float t) mutable {
                                if (!ref) return;
                                // The negative start marks a width not read yet. It is taken at
                                // the first step, so the tween sets out from where the bar then
                                // stands.
                                if (from < 0) from = ref->Size().x;
                                ref->SetSizeDelta({std::round(from + (target - from) * t), kBarHeight});
                            })
        .OnComplete(std::move(callback));
}

Sequence BattleUI::Queue() {
    // A queue that has played to its end takes nothing more, so later moves of the level start a new one.
    if (!tweenSequence_.IsActive()) {
        tweenSequence_ = Sequence(this);
        // Held back so that several gains can line up before AnimateExpProgress plays them in
        // order.
        tweenSequence_.Pause();
    }
    return tweenSequence_;
}

// Gives a tween even when the bar is already at its target, unlike TweenBar, so there is always
// something to append. The start width is read when the move's turn comes: after a level-up has
// reset the bar to 0, a move to 0.3 runs from 0 to 226 units.
Tween BattleUI::MoveBar(float value) {
    const float target = value * kProgressBarWidth;
    return Tweens::Progress(*levelProgressBar, kBarSeconds,
                            [bar = levelProgressBar, target, from = -1.0f](float t) mutable {
                                if (!bar) return;
                                if (from < 0) from = bar->Size().x;
                                bar->SetSizeDelta({std::round(from + (target - from) * t), kBarHeight});
                            });
}

// A level-up ignores both progress and tween: it always queues a fill to the end, a reset to zero
// and then the callback. The part of the next level already earned needs a further call. Otherwise
// the move is either queued or set at once, past the queue.
void BattleUI::AddExpProgress(float progress, bool isLvlUp, bool tween, Action callback) {
    if (isLvlUp) {
        // The pick of the level-up hangs on this callback, so it is queued on its own and runs even from a bar that
        // was already full.
        Queue().Append(MoveBar(1)).AppendCallback({this, [this, callback = std::move(callback)]() mutable {
                                                       levelProgressBar->SetSizeDelta({0, kBarHeight});
                                                       // Moved out before it runs, so the callback is spent
                                                       // after one call.
                                                       if (Action run = std::move(callback)) run();
                                                   }});
        return;
    }
    if (tween) {
        Queue().Append(MoveBar(progress));
        if (callback) Queue().AppendCallback(std::move(callback));
        return;
    }
    levelProgressBar->SetSizeDelta({progress * kProgressBarWidth, kBarHeight});
    if (callback) callback();
}

void BattleUI::AnimateExpProgress() {
    // Unscaled time lets the bar move while the game's own time stands still.
    Queue().Unscaled().Play();
}

void BattleUI::UpdateActiveSkillBtn() {
    const GameContext& context = GameContext::Current();
    battle::ActiveSkill* skill = context.playerHero ? context.playerHero->activeSkill.get() : nullptr;
    activeAbilityBtn->Node().SetActive(skill != nullptr);
    if (!skill) return;
    const int charge = skill->GetCharge();
    const int required = skill->def.requiredCharge;
    // Ends the fill still under way, so that two tweens do not pull at the same bar.
    Tweens::Kill(*activeAbilityProgressBar);
    // A charge of 3 out of 4 fills 0.75. A requirement of zero shows as full and avoids dividing
    // by it.
    const float fill = required > 0 ? static_cast<float>(charge) / static_cast<float>(required) : 1;
    Tweens::Value<float>(
        *activeAbilityProgressBar, [bar = activeAbilityProgressBar] { return bar ? bar->FillAmount() : 0; },
        [bar = activeAbilityProgressBar](float amount) {
            if (bar) bar->SetFillAmount(amount);
        },
        fill, kBarSeconds);
    const bool charged = charge >= required;
    activeAbilityBtn->SetInteractable(charged);
    const std::string& family =
        GameRegister::Get<config::ResourceManager>().GetCurrencyResource(static_cast<int16_t>(skill->def.id)).family;
    activeAbilityIcon->SetSprite(charged ? family + "_CHARGED" : family);
}

void BattleUI::OnActiveSkillClick() {
    const GameContext& context = GameContext::Current();
    // The hero is looked up at the click, so the button holds no pointer to a hero who has since
    // been replaced.
    if (context.playerHero && context.playerHero->activeSkill) context.playerHero->activeSkill->Start();
}

void BattleUI::OnPauseClick() {
    Audio::Play("Click");
    AppMenu::Main().sceneMenu->pauseMenu->Show();
}

bool PausesInBackground() {
    if (AppMenu::Main().IsShowed()) return false;
    if (GameRegister::Get<battle::SceneLoader>().IsLoading()) return false;
    if (AppMenu::Main().sceneMenu->victoryMenu->Node().IsActive()) return false;
    if (GameRegister::Get<services::AdvertisingBehaviour>().IsAdsShowInProgress()) return false;
    if (GameRegister::Get<UIManager>().IsGamePausingMenuActive()) return false;
    // A race runner may not be registered, and its absence counts as no countdown.
    const auto* race = GameRegister::Find<runner::RaceLevelRunner>();
    return !(race && race->isStartCountDown());
}

void BattleUI::OnApplicationPaused(bool paused) {
    // Coming back to the foreground does nothing here, so the pause menu stays until it is
    // dismissed.
    if (paused && PausesInBackground()) AppMenu::Main().sceneMenu->pauseMenu->Show();
}

}  // namespace zarn::ui
