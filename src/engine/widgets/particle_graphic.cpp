/*
 * Draws a particle system's particles as tinted, turned pictures through the widget painter, with
 * the system itself hidden from cameras.
 */
#include "engine/widgets/particle_graphic.h"

#include "engine/widgets/widget_painter.h"

namespace zarn::inline engine {

ParticleGraphic::ParticleGraphic(ParticleSettings settings)
    : particles_(Node().Add<ParticleSystem>(std::move(settings))) {
    particles_->seenByCameras = false;
}

void ParticleGraphic::Paint(WidgetPainter& painter) const {
    const float pixelsPerUnit = std::abs(Node().WorldScale().x);
    if (!particles_ || particles_->ParticleCount() == 0 || pixelsPerUnit == 0) return;
    const AtlasRegion picture = particles_->Picture();
    const WidgetPainter::Brush brush = painter.brush;
    for (const ParticleView& particle : particles_->Particles()) {
        const Vector2 center = GetWidget().ScreenToLocal(particle.position);
        // Dividing by the world scale turns the size into local units: size 6 at scale 2 gives a
        // half of 1.5.
        const float half = particle.size / pixelsPerUnit / 2;
        painter.Tint(particle.color);
        painter.Transform(center, particle.angle);
        painter.Draw(picture, {center - half, center + half});
        // Without this, one particle's tint and transform would carry over to the next.
        painter.brush = brush;
    }
}

}  // namespace zarn::inline engine
