#pragma once

#include <map>

#include "config/ability_type.h"
#include "foundation/pools/object_pool.h"
#include "ui/core/tweened_window.h"

namespace zarn::inline engine {
class Text;
class Toggle;
}  // namespace zarn::inline engine

namespace zarn::ui {

class AbilityCell;
class View;

/// Stops a level: the abilities taken so far, each explained by a tap, the sound switch, resume, and home.
class PauseMenu final : public Tweened<GamePausingUIWindow> {
public:
    static constexpr const char* kSoundKey = "SoundSettings";
    /// The panel's height with the abilities' well, and without it for a run that has taken none, such as a race.
    static constexpr float kHeight = 1240;
    static constexpr float kHeightWithoutAbilities = 520;

    static View Layout();

    void Init() override;
    void Show() override;
    void Hide() override;
    void OnResumeClick();
    void OnHomeClick();
    /// The abilities shown, by the first cell of each.
    const std::map<config::AbilityType, Ref<AbilityCell>>& Cells() const { return abilityCells_; }

    Ref<GameObject> abilityCellsContainer;
    Ref<ObjectPool> abilityCellsPool;
    Ref<Toggle> soundBtn;
    Ref<GameObject> abilitiesLabel;
    Ref<GameObject> abilitiesPanel;
    Ref<Text> title;

private:
    void RebuildCells();
    void Explain(config::AbilityType type);
    void OnSoundChanged(bool on);
    GameObject* SoundController() const;

    std::map<config::AbilityType, Ref<AbilityCell>> abilityCells_;
};

}  // namespace zarn::ui
