#include "content/campaign/combat_templates.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shape.h"
#include "scene/agents/damage_zone.h"
#include "scene/agents/missile_behaviour.h"
#include "scene/layers.h"

namespace zarn::content {
namespace {

using battle::Layers;
using battle::TemplateFolders;

/// Monster shots fly at chest height, where they meet the hero's capsule.
constexpr float kShotHeight = 0.8f;
/// Shots are drawn larger than they hit, so that they can be seen coming from across the room.
constexpr float kShotLook = 1.7f;

struct MissileLook {
    const char* name;
    float radius;  ///< Of the volume that hits.
    std::function<Shape()> shape;
};

/// How a zone that wanders about the room moves.
struct Drift {
    float speed;           ///< Metres a second.
    float turnsPerSecond;  ///< Of its slow spin.
};

struct ZoneLook {
    const char* name;
    Vector3 size;  ///< Of the trigger box; its height stays under the shots.
    bool slows;
    std::function<Shape()> shape;
    std::optional<Drift> drift;
};

Shape Glow(Shape shape) {
    return shape.Glowing(0.6f);
}

const std::vector<MissileLook>& Missiles() {
    static const std::vector<MissileLook> looks = {
        {"Seed", 0.18f,
         [] {
             return Shape::Ball(Vector3(0.14f, 0.14f, 0.2f), 0x8B5A2B) + Shape::Ball(0.06f, 0xC9E265).At(0, 0.1f, 0);
         }},
        {"Spore", 0.2f,
         [] { return Glow(Shape::Ball(0.17f, 0xB6E35A, 6)) + Shape::Ball(0.07f, 0xF4FFB0).At(0.08f, 0.1f, 0); }},
        {"Quill", 0.15f,
         [] {
             return Shape::Cone(0.05f, 0.5f, 0xE8E1C9).Turned(90, 0, 0) +
                    Shape::Cylinder(0.05f, 0.12f, 0x4A3B2C).Turned(90, 0, 0).At(0, 0, -0.05f);
         }},
        {"Acorn", 0.25f,
         [] {
             return Shape::Ball(Vector3(0.2f, 0.22f, 0.2f), 0xA0612A) +
                    Shape::Dome(Vector3(0.22f, 0.12f, 0.22f), 0x5E3B1B).At(0, 0.1f, 0);
         }},
        {"Needle", 0.12f, [] { return Shape::Cone(0.035f, 0.45f, 0x7ED957).Turned(90, 0, 0); }},
        {"Stinger", 0.15f,
         [] {
             return Shape::Cone(0.07f, 0.4f, 0xFFD23F).Turned(90, 0, 0) + Shape::Ball(0.08f, 0x2B2118).At(0, 0, -0.02f);
         }},
        {"Magma", 0.28f,
         [] { return Glow(Shape::Ball(0.24f, 0xFF5A1F, 6)) + Shape::Ball(0.12f, 0x3A1A10, 5).At(0.1f, 0.12f, 0.05f); }},
        {"Fireball", 0.26f,
         [] {
             return Glow(Shape::Ball(0.22f, 0xFF8C1A)) +
                    Glow(Shape::Cone(0.2f, 0.4f, 0xFFD447).Turned(-90, 0, 0).At(0, 0, -0.15f));
         }},
        {"Bone", 0.2f,
         [] {
             return Shape::Cylinder(0.05f, 0.45f, 0xF2ECD8).Turned(0, 0, 90) +
                    Shape::Ball(0.08f, 0xF2ECD8).At(0.22f, 0, 0).Paired();
         }},
        {"Hex", 0.24f,
         [] {
             return Glow(Shape::Star(0.24f, 0.06f, 0xB45CFF, 6).Turned(90, 0, 0)) + Glow(Shape::Ball(0.08f, 0xF0D0FF));
         }},
        // The frost shots carry a deeper blue than the ice they fly over, so that they read on it.
        {"Snowball", 0.24f,
         [] { return Shape::Ball(0.2f, 0xF4FAFF, 8).Smooth() + Shape::Ring(0.18f, 0.25f, 0x3F6FC4); }},
        {"Icicle", 0.15f, [] { return Glow(Shape::Cone(0.09f, 0.55f, 0x4FB6FF, 5).Turned(90, 0, 0)); }},
    };
    return looks;
}

const std::vector<ZoneLook>& Zones() {
    static const std::vector<ZoneLook> looks = {
        {"SporeCloud",
         {2.4f, 0.6f, 2.4f},
         false,
         [] {
             return Glow(Shape::Disc(1.2f, 0x9BD04A)).At(0, 0.03f, 0) +
                    Shape::Ball(Vector3(0.5f, 0.3f, 0.5f), 0xC3E88D, 6).At(0.4f, 0.3f, 0.2f) +
                    Shape::Ball(Vector3(0.4f, 0.25f, 0.4f), 0xB2DB6C, 6).At(-0.5f, 0.25f, -0.3f);
         },
         // Spores ride the air: the cloud drifts about the room, slowly enough to be stepped round.
         Drift{1.3f, 0.08f}},
        {"ThornWall",
         {1, 0.8f, 1},
         false,
         [] {
             return Shape::Cone(0.18f, 0.8f, 0x3F6B2A).Around(3).At(0, 0, 0) +
                    Shape::Disc(0.5f, 0x5A3A1E).At(0, 0.02f, 0);
         }},
        {"FireBreath",
         {1.6f, 0.6f, 3},
         false,
         [] {
             return Glow(Shape::Plane({1.4f, 2.8f}, 0xFF6A1A)).At(0, 0.04f, 0) +
                    Glow(Shape::Cone(0.5f, 1.2f, 0xFFC23D).Turned(90, 0, 0).At(0, 0.3f, -0.4f));
         }},
        {"EmberTrail",
         {1, 0.4f, 1},
         false,
         [] {
             return Glow(Shape::Disc(0.5f, 0xE8461B)).At(0, 0.03f, 0) +
                    Glow(Shape::Ball(0.1f, 0xFFB347)).At(0.15f, 0.1f, 0.1f);
         }},
        {"IceField",
         {3, 0.4f, 3},
         true,
         [] {
             // A rim and a few crystals, so that the field stands out on a floor of ice.
             const Shape crystal =
                 Shape::Cone(0.12f, 0.42f, 0xE8F8FF, 5) + Shape::Cone(0.08f, 0.28f, 0x5FA8EE, 5).At(0.14f, 0, 0.06f);
             return Shape::Disc(1.5f, 0x7CC6FF).Glowing(0.3f).At(0, 0.03f, 0) +
                    Shape::Ring(1.3f, 1.5f, 0x2F72D2, 32).Glowing(0.3f).At(0, 0.04f, 0) + crystal.At(0.6f, 0, 0.3f) +
                    crystal.Scaled(0.8f).At(-0.5f, 0, -0.6f) + crystal.Scaled(0.9f).At(-0.4f, 0, 0.7f) +
                    crystal.Scaled(0.7f).At(0.8f, 0, -0.5f);
         }},
    };
    return looks;
}

void BuildMissile(GameObject& missile, const MissileLook& look) {
    missile.SetLayer(Layers::kEnemyMissile);
    GameObject& model = missile.AddChild("Model");
    model.SetLocalPosition({0, kShotHeight, 0});
    model.Add<MeshRenderer>(look.shape().Scaled(kShotLook));
    missile.Add<Rigidbody>(BodyType::Kinematic);
    missile.Add<SphereCollider>(look.radius, Vector3(0, kShotHeight, 0)).SetTrigger(true);
    missile.Add<battle::MissileBehaviour>();
}

/// A ball that keeps the zone's body off walls and borders, under the zone that hurts, which keeps to its own layer.
void AddDrift(GameObject& zone, const Drift& drift, Vector3 size) {
    zone.SetLayer(Layers::kDriftingZone);
    zone.Add<SphereCollider>(std::min(size.x, size.z) / 2, Vector3(0, size.y / 2, 0));
    auto& body = zone.Add<Rigidbody>();
    body.useGravity = false;
    body.freezeHeight = true;
    body.freezeRotation = true;
    auto& movement = zone.Add<battle::DamageZoneMovement>();
    movement.speed = drift.speed;
    movement.spinSpeed = drift.turnsPerSecond;
    movement.spinAxis = {0, 1, 0};
}

void BuildZone(GameObject& zone, const ZoneLook& look) {
    zone.SetLayer(Layers::kZone);
    zone.AddChild("Model").Add<MeshRenderer>(look.shape());
    GameObject& trigger = look.drift ? zone.AddChild("Trigger") : zone;
    trigger.SetLayer(Layers::kZone);
    trigger.Add<BoxCollider>(look.size, Vector3(0, look.size.y / 2, 0)).SetTrigger(true);
    if (look.drift) AddDrift(zone, *look.drift, look.size);
    if (look.slows) {
        zone.Add<battle::SlowingDamageZone>().tweened = true;
    } else {
        zone.Add<battle::DamageZone>().tweened = true;
    }
}

}  // namespace

void RegisterCombatTemplates() {
    for (const MissileLook& look : Missiles()) {
        Templates::Register(std::string(TemplateFolders::kMissiles) + look.name,
                            [look](GameObject& missile) { BuildMissile(missile, look); });
    }
    for (const ZoneLook& look : Zones()) {
        Templates::Register(std::string(TemplateFolders::kMissiles) + look.name,
                            [look](GameObject& zone) { BuildZone(zone, look); });
    }
}

}  // namespace zarn::content
