/*
 * Enabling a light appends it to the render system's list; disabling it takes it out.
 */
#include "engine/render/light.h"

#include "engine/render/render_system.h"

namespace zarn::inline engine {

void Light::OnEnabled() {
    RenderSystem::Get().lights_.push_back(this);
}

void Light::OnDisabled() {
    std::erase(RenderSystem::Get().lights_, this);
}

}  // namespace zarn::inline engine
