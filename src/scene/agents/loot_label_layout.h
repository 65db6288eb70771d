#pragma once

#include <span>
#include <vector>

#include "engine/core/game_object.h"

namespace zarn::battle {

/// Where a loot label would stand on the screen by itself: the box that holds its icon over its name.
struct WantedLabel {
    Rect box;
    /// Its pickup is on the screen, so the whole label has to be too.
    bool keepInside = true;
};

/// Moves the labels on the screen so that each reads whole: inside the screen, when its pickup is there, and clear of
/// every other by `gap`. A label that would cover one lower on the screen stacks above it, so that drops side by side
/// read as a short list over where they lie; when that would take a label over the top, they hang down from the top
/// instead. The result is in the order given.
std::vector<Rect> LayOutLabels(std::span<const WantedLabel> wanted, const Rect& screen, float gap);

/// Lays out the labels of the loot lying in the level on its camera's screen, below the level's top bar, after the
/// camera has moved and before anything is drawn. The icon stands over its pickup and the name under the icon, both
/// measured on the screen, so that no tilt of the camera brings them together.
class LootLabelLayout final : public Component {
public:
    static constexpr float GapMetres = 0.08f;     ///< Between a label's icon and its name, and between labels.
    static constexpr float MarginMetres = 0.12f;  ///< Kept between a label and the screen's edge.

private:
    void BeforeDraw() override;
};

}  // namespace zarn::battle
