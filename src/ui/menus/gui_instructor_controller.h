#pragma once

#include <vector>

#include "engine/core/callback.h"

namespace zarn::ui {

/// Says whether the guided first tour of the main menu is over. The tour is switched off, so it always is; what is
/// left is the announcement that it is complete, which a switch to a linked profile makes.
class GuiInstructorController : public Object {
public:
    void Init() {}
    bool IsTutorialPassed() const;
    void OnProfileUpdated() {}
    /// Opens the equipment and talents pages, then announces the end.
    void FinishTutorial();

    /// Listeners are told in the order they came; one that throws ends that announcement.
    void SubscribeGuiTutorialComplete(Action listener) { listeners_.push_back(std::move(listener)); }

private:
    void NotifyGuiTutorialComplete();

    std::vector<Action> listeners_;
};

}  // namespace zarn::ui
