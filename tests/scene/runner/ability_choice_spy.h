/*
 * Stands in for the level's windows and records the ability choices it is asked to show. A test
 * opens a choice through the interface and answers it with Pick(), which runs the stored
 * callbacks; the other windows ignore their calls and drop their callbacks.
 */
#pragma once

#include <vector>

#include "scene/runner/level_windows.h"

namespace zarn::battle {

/// The ability choice, one at a time, as the scene menu opens it.
class ChoiceSpy final : public Object, public ILevelWindows {
public:
    void ShowAbilityChoice(int level, Callback<void(config::AbilityType)> onSelected, Action onHide) override {
        shown.push_back(level);
        selected_ = std::move(onSelected);
        hide_ = std::move(onHide);
        open_ = true;
    }
    void ShowReviveMenu(Action, Action, Action) override {}
    void ShowVictoryMenu() override {}
    void ShowTrainer(config::AbilityType, Callback<void(config::AbilityType)>, Action) override {}
    void ShowFortuneWheel(Action) override {}
    void ShowAngel(std::vector<config::AbilityType>, Callback<void(config::AbilityType)>) override {}
    bool IsAbilityChoiceOpen() const override { return open_; }
    void StopAbilityChoiceSpin() override {
        // An open choice has always put its level in shown, so back() is valid here.
        if (open_) stoppedSpins.push_back(shown.back());
    }
    void SetAbilityChoiceCinematic() override { cinematic = true; }

    void Pick(config::AbilityType type) {
        // Closed before the callbacks run, so a choice that the hide callback opens stays open.
        // The selection is reported first, then the hiding, each from a local that a new choice
        // can't overwrite.
        open_ = false;
        if (auto selected = std::move(selected_)) selected(type);
        if (auto hide = std::move(hide_)) hide();
    }

    std::vector<int> shown;
    std::vector<int> stoppedSpins;  ///< The levels of the picks whose spin was stopped at once.
    bool cinematic = false;

private:
    Callback<void(config::AbilityType)> selected_;
    Action hide_;
    bool open_ = false;
};

}  // namespace zarn::battle
