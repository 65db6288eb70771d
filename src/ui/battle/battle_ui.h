#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "scene/agents/level_top_bar.h"
#include "scene/runner/level_windows.h"

namespace zarn::inline engine {
class Button;
class Image;
class Text;
class Widget;
}  // namespace zarn::inline engine

namespace zarn::battle {
class Creature;
class GameContext;
class LocalLevelRunner;
}  // namespace zarn::battle

namespace zarn::ui {

class View;

/// A full bar is this wide, in overlay units; the experience bar and the boss bar share it.
inline constexpr float kProgressBarWidth = 752;

/// The hit points of the level's bosses, in place of the experience bar while any of them stands.
class BossHpBar final : public Component {
public:
    /// At each stage load: the bosses that the level places, at full health.
    void UpdateBossHp(battle::GameContext& gc);
    /// Follows the bosses that have come out since the last look, and empties the bar once the level is won.
    void OnUpdate();
    /// A followed boss lost (negative) or gained hit points.
    void OnBossDamaged(int delta);
    /// Back to the experience bar, following nobody.
    void Clear();

    int BossHpBase() const { return bossHpBase_; }
    int BossHp() const { return bossHp_; }

    Ref<Widget> levelProgressBar;
    Ref<Widget> bossHpProgressBar;

private:
    void FollowBoss(battle::Creature& boss);

    std::vector<Ref<battle::Creature>> bosses_;
    Lifetime following_;  // The subscriptions to the followed bosses' hit points.
    Ref<battle::GameContext> gameContext_;
    int bossHpBase_ = 0;
    int bossHp_ = 0;
};

/// The total hit points of a level's bosses, as the monsters will have them: each boss's level of hit points scaled
/// by the level's modifier, rounded as the monster rounds it.
int BossHpTotal(const std::vector<float>& bossHpLevels, float enemyHpModifier);

/// Whether a running level sent to the background should stand still behind the pause menu: not while the main menu,
/// a loading scene, the result, an advertisement or a window that has stopped the game already is on show, nor during a
/// race's countdown. The chapter's overlay and the race's ask it.
bool PausesInBackground();

/// The heads-up overlay of a chapter: the run's coins, the adventure level and its bar (or the bosses' bar), the
/// waves, news of a newly taken ability, the active ability, and the pause button.
class BattleUI final : public Component, public battle::IAdventureLevelDisplay, public battle::ILevelTopBar {
public:
    static constexpr float UPDATE_PERIOD = 0.5f;  ///< Game seconds between refreshes; nothing changes while paused.
    static constexpr float INFO_SHOW_TIME = 5;    ///< Game seconds that the news of an ability stays.
    static constexpr float kBarHeight = 52;

    static View Layout();

    /// Once, as the scene menu is set up.
    void Init();
    /// Each level load.
    void ReInit(battle::GameContext& gameContext);

    void SetLevel(int lvl, bool isMax) override;
    void AddExpProgress(float progress, bool isLvlUp, bool tween, Action callback) override;
    void AnimateExpProgress() override;
    float CoveredHeight() const override;
    void ShowAbility(config::AbilityType type) override;
    void ShowInfo(std::string title, std::string description);
    void UpdateCoins(int coins);
    void UpdateParams();
    void OnPauseClick();
    void OnActiveSkillClick();

    /// A width tween of `bar` to `value` of a full bar, or none when it is already within a unit of it.
    static Tween TweenBar(Widget& bar, float value, Action callback);

    Ref<Text> coinsCount;
    Ref<Text> level;
    Ref<Text> wave;
    Ref<Text> infoTitle;
    Ref<Text> infoDescription;
    Ref<Widget> levelProgressBar;
    Ref<Image> activeAbilityProgressBar;
    Ref<Image> activeAbilityIcon;
    Ref<Button> activeAbilityBtn;
    Ref<BossHpBar> bossHpBar;

private:
    void LateUpdate() override;
    void OnApplicationPaused(bool paused) override;
    void OnStageLoaded();
    void UpdateWaveInformer();
    void UpdateInfoMessage();
    void UpdateActiveSkillBtn();
    void HideWaveInformer();
    /// The experience bar's queue of the current level.
    Sequence Queue();
    Tween MoveBar(float value);
    static void MoveText(GameObject& object, float from, float to, float delay, bool showing, bool disableOnComplete);

    Ref<battle::GameContext> gameContext_;
    Ref<battle::LocalLevelRunner> followedRunner_;
    Lifetime level_;   // The subscriptions of the current level.
    Lifetime charge_;  // The one subscription to the hero's special attack's charge.
    Sequence tweenSequence_;
    float updateTime_ = UPDATE_PERIOD;
    float infoShowTime_ = -1;
    int coinsValue_ = -1;
    int lastWaveValue_ = -1;
};

}  // namespace zarn::ui
