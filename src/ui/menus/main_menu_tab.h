#pragma once

#include "engine/core/callback.h"
#include "engine/core/component.h"
#include "engine/core/enum_names.h"

namespace zarn::ui {

class OffBoundsObjectDisabler;

/// The pages of the main menu, in the order of the carousel and the bottom bar.
ZARN_ENUM(MainMenuScreenIndex, BANK, EQUIPMENTS, RUNNER, CAMPAIGN, TALENTS, TOP);
inline constexpr int kMainMenuTabCount = 6;

/// One page of the main menu's carousel.
class MainMenuTab : public Component {
public:
    /// Hides the page's contents wherever it is, or lets them show while it is in view.
    virtual void SetEnable(bool enable);
    /// On every tab whenever the carousel comes to rest on a page.
    virtual void OnNewTabSelected(GameObject& /*newTab*/) {}

    /// Makes `disabler` hide `content` while this page is out of the carousel's view.
    void HideWhenAway(GameObject& content);

    MainMenuScreenIndex Type = MainMenuScreenIndex::RUNNER;
    Ref<OffBoundsObjectDisabler> disabler;
};

}  // namespace zarn::ui
