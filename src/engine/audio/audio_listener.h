#pragma once

#include <optional>

#include "engine/core/game_object.h"

namespace zarn::inline engine {

/// Where placed sounds are heard from, in place of the main camera: the one enabled last of those enabled. Sounds still
/// pan along the camera's right, as the screen shows them.
class AudioListener final : public Component {
public:
    /// The listener's place, or else the main camera's; none without either.
    static std::optional<Vector3> Position();

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace zarn::inline engine
