/*
 * Enters the body into the physics world while it is enabled, and has the colliders found under
 * its object reshaped when it enters.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/engine.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world_internal.h"

namespace zarn::inline engine {

void Rigidbody::OnEnabled() {
    Engine::Get<Physics>().world_->Add(*this);
    for (Collider* collider : Node().FindAllInChildren<Collider>()) collider->Reshape();
}

void Rigidbody::OnDisabled() {
    Engine::Get<Physics>().world_->Remove(*this);
}

}  // namespace zarn::inline engine
