#pragma once

#include "engine/render/particle_system.h"
#include "engine/widgets/widget.h"

namespace zarn::inline engine {

/// Particles in the interface, drawn in their widget's turn. Their lengths are canvas units.
class ParticleGraphic final : public WidgetPart {
public:
    /// Adds the particle system to the object too.
    explicit ParticleGraphic(ParticleSettings settings);

    ParticleSystem& Particles() const { return *particles_; }

    void Paint(WidgetPainter& painter) const override;

private:
    Ref<ParticleSystem> particles_;
};

}  // namespace zarn::inline engine
