#pragma once

#include <vector>

#include "config/resources/reward_resources.h"
#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace zarn::inline engine {
class Button;
class Image;
class Text;
}  // namespace zarn::inline engine

namespace zarn::ui {

class View;

/// One prize on a wheel. When chosen it shows its mark, and hands its prize on after a short pause.
class WheelSectionItem final : public Component {
public:
    /// Seconds between a free wheel's prize showing and the wheel moving on.
    static constexpr float kSelectedCallbackDelay = 1;

    void Init(Callback<void(const config::FortuneWheelResource&)> onStop, const config::FortuneWheelResource& res);
    void SetSelected();
    const config::FortuneWheelResource& Resource() const { return res_; }

    Ref<Image> icon;
    Ref<Text> amount;
    Ref<GameObject> selectedIcon;
    Ref<GameObject> rewardContainer;

private:
    void Update() override;

    config::FortuneWheelResource res_;
    Callback<void(const config::FortuneWheelResource&)> onStop_;
    double callbackTime_ = -1;
};

/// A wheel of eight prizes that turns until the one it is told to land on stands under the pointer.
class FortuneWheelBehaviour final : public Component {
public:
    static constexpr float kSpinningDuration = 5;

    /// A wheel of `type`; `startBtn` and, for the video wheel, `secondaryBtn` start it.
    static View Layout(std::string name, protocol::FortuneWheelType type);

    /// Shuffles the type's prizes over the sections and turns the wheel to a random start. False, with an error
    /// logged, when the table has fewer prizes than the wheel has sections.
    bool Init(Callback<void(const config::FortuneWheelResource&)> onStop);
    void StartSpinning(WheelSectionItem& target);
    /// The first section, in section order, that shows what the server granted.
    WheelSectionItem* FindSection(const protocol::Awards& awards) const;
    bool IsSpinning() const { return spinning_; }
    int Angle() const { return angle_; }

    protocol::FortuneWheelType type = protocol::FortuneWheelType::FINISH;
    Ref<GameObject> wheel;
    Ref<Button> startBtn;
    Ref<Button> secondaryBtn;
    std::vector<Ref<WheelSectionItem>> sections;
    /// Tells what the wheel landed on, where its buttons were.
    Ref<GameObject> prize;
    Ref<Image> prizeIcon;
    Ref<Text> prizeAmount;

private:
    static constexpr float kPrizePopSeconds = 0.3f;

    void SetAngle(float degrees);
    void ShowPrize(const config::FortuneWheelResource& won);

    bool spinning_ = false;
    int angle_ = 0;
    float toTick_ = 0;
    Tween spin_;
};

}  // namespace zarn::ui
