#pragma once

#include "engine/widgets/widget.h"

namespace zarn::inline foundation {

/// Keeps its widget's size delta at another's plus a fixed difference: a plate that grows with its label.
class BindRectTransform final : public WidgetPart {
public:
    explicit BindRectTransform(Ref<Widget> target, Vector2 delta = Vector2(0)) : target(target), delta(delta) {}

    Ref<Widget> target;
    Vector2 delta;

private:
    void Update() override {
        if (target) GetWidget().SetSizeDelta(target->SizeDelta() + delta);
    }
};

}  // namespace zarn::inline foundation
