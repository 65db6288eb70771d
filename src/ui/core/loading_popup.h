#pragma once

#include "engine/core/game_object.h"
#include "net/connection/player_feedback.h"

namespace zarn::ui {

class View;

/// The spinner that blocks the screen while the player waits for the server.
class LoadingPopup : public Object, public net::ILoadingIndicator {
public:
    static View Layout();

    bool Visible() const override { return popup && popup->IsActiveInHierarchy(); }
    void Show() override;
    void Hide() override;

    /// Start-up binds it; until then showing does nothing.
    Ref<GameObject> popup;
};

}  // namespace zarn::ui
