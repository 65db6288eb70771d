#pragma once

#include "engine/render/particle_system.h"
#include "engine/widgets/graphic.h"

namespace zarn::inline engine {

/// Particles that draw in their widget's place among the others, clipped and faded with them. It adds a
/// `ParticleSystem`, whose lengths are then canvas units, and keeps cameras from drawing it.
class ParticleGraphic final : public Graphic {
public:
    explicit ParticleGraphic(ParticleSettings settings);

    ParticleSystem& Emitter() const { return *emitter_; }

    void Paint(WidgetPainter& painter) const override;

private:
    Ref<ParticleSystem> emitter_;
};

}  // namespace zarn::inline engine
