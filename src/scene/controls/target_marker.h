#pragma once

#include "engine/core/game_object.h"

namespace zarn::battle {

/// The arrow over the monster that the hero is about to leap at. A service.
class TargetMarker final : public Object {
public:
    static constexpr const char* MarkerPrefab = "Prefabs/BattleUi/JumpSelection";

    void ShowMarker(GameObject& target);
    void HideMarker();

private:
    Ref<GameObject> marker_;
};

}  // namespace zarn::battle
