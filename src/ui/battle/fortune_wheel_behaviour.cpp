/*
 * Runs a prize wheel: Init deals shuffled prizes to the sections, FindSection picks the one that
 * matches a granted award, and StartSpinning turns the wheel until that section is reached. When
 * the turn ends, the section plays its selection and the prize panel pops up. The section then
 * hands its prize to the onStop callback from its own Update. The result is thus known before the
 * spin begins, and the spin only shows it. Tweens are unscaled and the pause uses real time, so
 * the sequence does not depend on the game's time scale.
 */
#include "ui/battle/fortune_wheel_behaviour.h"

#include <algorithm>
#include <cmath>

#include "config/resources/resource_manager.h"
#include "engine/audio/audio.h"
#include "engine/core/format.h"
#include "engine/core/random_source.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/game_register.h"
#include "foundation/logging/mobile_logger.h"
#include "foundation/random/seeded_draws.h"
#include "ui/battle/wheel_angles.h"

namespace zarn::ui {

void WheelSectionItem::Init(Callback<void(const config::FortuneWheelResource&)> onStop,
                            const config::FortuneWheelResource& res) {
    onStop_ = std::move(onStop);
    res_ = res;
    icon->SetSprite(res.iconKey);
    amount->SetLiteralText(res.rewardParam.Value);
    selectedIcon->SetActive(false);
    rewardContainer->SetActive(true);
    rewardContainer->SetLocalScale(Vector3(1));
    // A negative time means that no callback is due, which also cancels one pending from an
    // earlier round.
    callbackTime_ = -1;
}

void WheelSectionItem::SetSelected() {
    Tweens::PunchScale(*rewardContainer, Vector3(0.15f), 0.15f, 5, 0.5f)
        .Unscaled()
        .OnComplete({this, [this] {
                         // The prize stays on show, lit from behind.
                         selectedIcon->SetActive(true);
                         selectedIcon->SetLocalScale(Vector3(0.3f));
                         switch (res_.paymentType) {
                             case config::PaymentType::CREDITS: Audio::Play("Gems"); break;
                             case config::PaymentType::COINS: Audio::Play("CoinsFinal"); break;
                             default: Audio::Play("SpinAbilityChoose");
                         }
                         Tweens::Scale(*selectedIcon, 1, 0.15f)
                             .Unscaled()
                             .OnComplete({this, [this] {
                                              const bool free = res_.type == protocol::FortuneWheelType::FINISH;
                                              // A FINISH wheel waits one second; for another type
                                              // the time is already reached, so the next Update
                                              // calls back.
                                              callbackTime_ = Time::RealTime() + (free ? kSelectedCallbackDelay : 0);
                                          }});
                     }});
}

void WheelSectionItem::Update() {
    if (callbackTime_ <= 0 || Time::RealTime() < callbackTime_) return;
    // Cleared before the call, so the prize is handed on once per selection.
    callbackTime_ = -1;
    if (onStop_) onStop_(res_);
}

bool FortuneWheelBehaviour::Init(Callback<void(const config::FortuneWheelResource&)> onStop) {
    // A spin still running is stopped first, or its completion would select a section that has
    // since been given another prize.
    spin_.Kill();
    spinning_ = false;
    prize->SetActive(false);
    SetAngle(static_cast<float>(wheel::StartAngle(RandomSource::Shared().Range(0, wheel::kStartPositions))));
    std::vector<config::FortuneWheelResource> rewards =
        GameRegister::Get<config::ResourceManager>().GetFortuneWheelResourcesByType(type);
    if (rewards.size() < sections.size()) {
        MobileLogger::logError(
            Format("FortuneWheelBehaviour: {0} prizes for {1} sections", rewards.size(), sections.size()));
        return false;
    }
    // The whole list is shuffled before the sections take from its front, so with 10 prizes for 8
    // sections a random two are left out. An award may therefore have no section, and FindSection
    // then returns null.
    seeded_draws::Shuffle(rewards, [](int32_t n) { return RandomSource::Shared().Range(0, n); });
    for (size_t i = 0; i < sections.size(); ++i) sections[i]->Init(onStop, rewards[i]);
    return true;
}

WheelSectionItem* FortuneWheelBehaviour::FindSection(const protocol::Awards& awards) const {
    const auto found = std::ranges::find_if(
        sections, [&](const Ref<WheelSectionItem>& section) { return section->Resource().IsSameReward(awards); });
    return found == sections.end() ? nullptr : found->Get();
}

void FortuneWheelBehaviour::SetAngle(float degrees) {
    // angle_ drops the fraction while the wheel itself turns by the full value; ticks and the next
    // spin's start work from the whole degrees.
    angle_ = static_cast<int>(degrees);
    wheel->SetLocalEulerAngles({0, 0, degrees});
}

// The target must be one of this wheel's sections, since its position in the list decides the stop
// angle, and it must outlive the spin, because the completion holds a reference to it.
void FortuneWheelBehaviour::StartSpinning(WheelSectionItem& target) {
    const auto index = std::ranges::find_if(sections, [&](const auto& section) { return section.Get() == &target; }) -
                       sections.begin();
    spinning_ = true;
    toTick_ = wheel::kSectionAngle;
    const int from = angle_;
    // The upper bound of Range is exclusive, so 1 is added to make kStopSpreadAbove itself
    // reachable.
    const int jitter = RandomSource::Shared().Range(-wheel::kStopSpreadBelow, wheel::kStopSpreadAbove + 1);
    const int to = wheel::StopAngle(from, static_cast<int>(index), jitter);
    spin_ = Tweens::Progress(this, kSpinningDuration,
                             [this, from, to](float t) {
                                 const int before = angle_;
                                 SetAngle(static_cast<float>(from) + static_cast<float>(to - from) * t);
                                 toTick_ -= static_cast<float>(angle_ - before);
                                 if (toTick_ > 0) return;
                                 // Adding the section angle, instead of setting it, keeps the
                                 // overshoot, so the ticks stay in step with the turn. One update
                                 // plays at most one tick, even if it crosses several sections.
                                 toTick_ += wheel::kSectionAngle;
                                 Audio::Play("RouletteTick");
                             })
                .SetEase(Ease::OutQuart)
                .Unscaled()
                .OnComplete({this, [this, &target, to] {
                                 // Lands on the exact whole angle, from which a later spin would
                                 // start.
                                 SetAngle(static_cast<float>(to));
                                 spinning_ = false;
                                 target.SetSelected();
                                 ShowPrize(target.Resource());
                             }});
}

void FortuneWheelBehaviour::ShowPrize(const config::FortuneWheelResource& won) {
    prizeIcon->SetSprite(won.iconKey);
    prizeAmount->SetLiteralText(won.rewardParam.Value);
    prize->SetActive(true);
    // Starts small; OutBack carries the scale a little past 1 before it settles.
    prize->SetLocalScale(Vector3(0.3f));
    Tweens::Scale(*prize, 1, kPrizePopSeconds).SetEase(Ease::OutBack).Unscaled();
}

}  // namespace zarn::ui
