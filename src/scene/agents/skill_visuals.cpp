#include "scene/agents/skill_visuals.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "model/battle/creature.h"
#include "scene/agents/creature_behaviour.h"
#include "scene/agents/damage_zone.h"
#include "scene/agents/effect_callback.h"
#include "scene/agents/vfx.h"
#include "scene/layers.h"

namespace zarn::battle {
namespace {

/// Where the next ray starts, off the surface it left, so that it does not meet that surface again at once.
constexpr float kSurfaceGap = 0.01f;

GameObject* NodeOf(const Creature& creature) {
    auto* behaviour = dynamic_cast<CreatureBehaviour*>(creature.behaviour.Get());
    return behaviour ? &behaviour->Node() : nullptr;
}

}  // namespace

Ref<GameObject> LaserAimPainter::DrawAim(const Creature& owner, Vector3 origin, Vector3 direction, int bounces,
                                         bool ignoresWalls) {
    const LayerMask layers = ignoresWalls ? LayerBit(Layers::kBorder) : Layers::kObstacles;
    std::optional<RaycastHit> hit = Physics::Raycast({origin, direction}, kReach, layers);
    if (!hit) return {};
    std::vector<Vector3> points{origin, hit->point};
    for (int bounce = 0; bounce < bounces; ++bounce) {
        direction = glm::reflect(direction, hit->normal);
        hit = Physics::Raycast({hit->point + direction * kSurfaceGap, direction}, kReach, layers);
        if (!hit) break;
        points.push_back(hit->point);
    }
    GameObject* node = NodeOf(owner);
    GameObject& aim = Vfx::GetFromPool(kVfx, origin, node ? node->Parent() : nullptr);
    auto& line = aim.Get<LineRenderer>();
    line.worldSpace = true;
    line.points = std::move(points);
    return Leased(aim);
}

void LaserAimPainter::DisposeAim(GameObject& aim) {
    Vfx::Return(Leased(aim));
}

Ref<Object> GhostLinks::Link(const Creature& from, const Creature& to, const std::string& zoneSound) {
    GameObject* start = NodeOf(from);
    GameObject* end = NodeOf(to);
    if (start == nullptr || end == nullptr) return {};
    GameObject& link = Vfx::GetFromPool(kVfx, *start);
    if (auto* zone = link.FindInChildren<DamageZone>(Inactive::Include)) zone->SetSound(zoneSound);
    if (auto* particles = link.Find<ParticleSystem>()) particles->Play();
    const Vector3 at = link.LocalPosition();
    link.SetLocalPosition({at.x, kHeight, at.z});
    link.Get<LinkEffect>().other = Leased(*end);
    return Ref<Object>(link);
}

void GhostLinks::Drop(Object& link) {
    if (auto* object = dynamic_cast<GameObject*>(&link)) Vfx::Return(Leased(*object));
}

}  // namespace zarn::battle
