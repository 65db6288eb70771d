#pragma once

#include <cstddef>

#include "engine/core/game_object.h"
#include "engine/render/material.h"

namespace zarn::inline engine {

class DrawList;

/// Something that cameras draw while it is enabled and on one of their layers.
class Renderer : public Component {
public:
    virtual Bounds WorldBounds() const = 0;

    /// Multiplies its colours. A solid mesh turns see-through when the opacity is below 1.
    Color color = kWhite;
    /// Among see-through things of one kind, a higher order is drawn over a lower one whatever their distance.
    int sortingOrder = 0;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class RenderSystem;

    /// Called for each camera that sees its bounds.
    virtual void Submit(DrawList& list) const = 0;

    size_t slot_ = 0;
};

/// The box around `bounds` once moved by `matrix`.
Bounds TransformBounds(const Bounds& bounds, const Matrix4& matrix);

}  // namespace zarn::inline engine
