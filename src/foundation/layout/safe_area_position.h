#pragma once

#include "engine/widgets/widget.h"

namespace zarn::inline foundation {

struct SafeAreaOptions {
    /// Changes the anchored position and the size instead of moving the widget.
    bool SafeStretchSize = false;
    /// Moves the widget as though it began in the screen's top-left corner.
    bool CorrectPosByStretchSize = false;
    /// Where in the world it moves from. Zero means where it stands.
    Vector3 basePosition{0};
};

/// Moves one widget clear of a notch, once, so add it after the widget has its place. A whole window that must follow
/// the screen as it turns wants the engine's `SafeArea` instead.
class SafeAreaPosition final : public Component {
public:
    explicit SafeAreaPosition(const SafeAreaOptions& options = {}) : options_(options) {}

    /// In pixels, with y measured down from the top.
    Rect RectTransformToScreenSpace(const Widget& rect) const;

private:
    void OnCreated() override;
    void ApplySafeArea(Rect safeArea);

    SafeAreaOptions options_;
};

}  // namespace zarn::inline foundation
