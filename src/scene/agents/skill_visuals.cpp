/*
 * Shows in the level what skills do: aiming lines, links between monsters, and the hero's zones,
 * visuals and beams. Model creatures and positions are turned into scene nodes and vectors, then
 * an effect is borrowed through `Vfx`, or a zone from the context's maker. Aims, links and shown
 * visuals go back through the matching dispose, drop or hide call, so the caller keeps the handle.
 * The classes hold no state: hero and maker are looked up at each call.
 */
#include "scene/agents/skill_visuals.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "model/battle/creature.h"
#include "model/battle/dvector3.h"
#include "model/battle/missile_components.h"
#include "scene/agents/creature_behaviour.h"
#include "scene/agents/damage_zone.h"
#include "scene/agents/effect_callback.h"
#include "scene/agents/game_object_maker.h"
#include "scene/agents/vfx.h"
#include "scene/layers.h"
#include "scene/runner/game_context.h"

namespace zarn::battle {
namespace {

/// Where the next ray starts, off the surface it left, so that it does not meet that surface again at once.
constexpr float kSurfaceGap = 0.01f;

/// Where the hero's visuals go: beside the hero, under the same parent.
GameObject* HeroParent() {
    const Ref<GameObject>& hero = GameContext::Current().playerObject;
    return hero ? hero->Parent() : nullptr;
}

// Null when the creature has no behaviour in the scene or one of another kind, so callers test the
// result.
GameObject* NodeOf(const Creature& creature) {
    auto* behaviour = dynamic_cast<CreatureBehaviour*>(creature.behaviour.Get());
    return behaviour ? &behaviour->Node() : nullptr;
}

}  // namespace

// Casts one ray, then one more for each bounce: with `bounces` at 2 the line has at most four
// points, the origin and three hits. The result is empty if the first ray meets nothing within
// `kReach`; no effect has been borrowed by then.
Ref<GameObject> LaserAimPainter::DrawAim(const Creature& owner, Vector3 origin, Vector3 direction, int bounces,
                                         bool ignoresWalls) {
    const LayerMask layers = ignoresWalls ? LayerBit(Layers::kBorder) : Layers::kObstacles;
    std::optional<RaycastHit> hit = Physics::Raycast({origin, direction}, kReach, layers);
    if (!hit) return {};
    std::vector<Vector3> points{origin, hit->point};
    for (int bounce = 0; bounce < bounces; ++bounce) {
        direction = glm::reflect(direction, hit->normal);
        hit = Physics::Raycast({hit->point + direction * kSurfaceGap, direction}, kReach, layers);
        // A ray that meets nothing adds no point, so the line ends at the last surface hit.
        if (!hit) break;
        points.push_back(hit->point);
    }
    GameObject* node = NodeOf(owner);
    GameObject& aim = Vfx::GetFromPool(kVfx, origin, node ? node->Parent() : nullptr);
    auto& line = aim.Get<LineRenderer>();
    // The points are places in the world; taken as local ones they would be shifted by the
    // effect's own position, already set to `origin`.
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
    // Both ends are checked before borrowing, so a failed link leaves no effect out of its pool.
    if (start == nullptr || end == nullptr) return {};
    GameObject& link = Vfx::GetFromPool(kVfx, *start);
    if (auto* zone = link.FindInChildren<DamageZone>(Inactive::Include)) zone->SetSound(zoneSound);
    if (auto* particles = link.Find<ParticleSystem>()) particles->Play();
    const Vector3 at = link.LocalPosition();
    // Replaces the height that `GetFromPool` made from the template's own, so the beam starts at
    // `kHeight` above the first monster's node.
    link.SetLocalPosition({at.x, kHeight, at.z});
    link.Get<LinkEffect>().other = Leased(*end);
    return Ref<Object>(link);
}

void GhostLinks::Drop(Object& link) {
    if (auto* object = dynamic_cast<GameObject*>(&link)) Vfx::Return(Leased(*object));
}

void HeroSkillScene::DropHeroZone(const std::string& name, const DVector3& at, float damageFactor,
                                  DamageElement element, float radius, EffectPtr effect) {
    const std::shared_ptr<GameObjectMaker>& maker = GameContext::Current().maker;
    if (!maker) return;
    ZoneBehaviour& zone = maker->CreateZone(name, ToVector3(at));
    zone.damageFactor = damageFactor;
    zone.SetEffectOnDamage(std::move(effect));
    // Only a delayed zone takes the element and the radius; for other kinds both arguments go
    // unused.
    if (auto* delayed = dynamic_cast<DelayedDamageZone*>(&zone)) {
        delayed->element = element;
        delayed->radius = radius;
    }
}

Ref<Object> HeroSkillScene::ShowVisual(const std::string& name, const DVector3& at) {
    GameObject& visual = Vfx::GetFromPool(name, ToVector3(at), HeroParent());
    if (auto* particles = visual.Find<ParticleSystem>()) particles->Play();
    // Empty once back in its pool, so that a late hide cannot take the effect from its next user.
    return Ref<Object>(Leased(visual));
}

void HeroSkillScene::HideVisual(Object& visual) {
    if (auto* object = dynamic_cast<GameObject*>(&visual)) Vfx::Return(Leased(*object));
}

void HeroSkillScene::PlayVisual(const std::string& name, const DVector3& at) {
    Vfx::PlayFromPool(name, ToVector3(at), HeroParent());
}

void HeroSkillScene::ShowBeam(const Creature& creature, const DVector3& to) {
    GameObject* target = NodeOf(creature);
    if (target == nullptr) return;
    GameObject& beam = Vfx::GetFromPool(ChainBolt::kBeamVfx, ToVector3(to), HeroParent());
    beam.Get<LinkEffect>().other = Leased(*target);
    // The caller gets no handle to this beam, so the beam runs on its own timer, for the duration
    // set on the effect.
    auto& timer = beam.Get<EffectCallback>();
    timer.Play(timer.duration);
}

DVector3 HeroSkillScene::HeroFacing() const {
    const Ref<GameObject>& hero = GameContext::Current().playerObject;
    const GameObject* model = hero && !hero->Children().empty() ? hero->Children().front() : nullptr;
    Vector3 forward = model ? model->Forward() : Vector3(0, 0, 1);
    // Flattened before normalizing, so that a tilted model still gives a full-length direction:
    // (0.6, 0.8, 0) becomes (0.6, 0, 0), then (1, 0, 0).
    forward.y = 0;
    DVector3 facing = ToDVector3(forward);
    facing.SafeNormalize();
    return facing;
}

}  // namespace zarn::battle
