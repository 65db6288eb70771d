#include "content/campaign/hero_gear.h"

#include <string_view>

#include "content/figures/effects.h"
#include "content/figures/orbit.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shape.h"
#include "scene/agents/hero_effects.h"
#include "scene/agents/missile_behaviour.h"
#include "scene/agents/sphere_handlers.h"
#include "scene/layers.h"
#include "scene/visuals/animation_controllers.h"

namespace zarn::content {
namespace {

using battle::Layers;

/// Hides the ring of the hero's reach when the reach is a thrower's, which would draw it across the whole level.
class ReachRing final : public Component {
public:
    static constexpr float kLongestShown = 6;  ///< Metres: the longest melee reach with every ability.

private:
    void LateUpdate() override {
        if (auto* renderer = Node().Find<MeshRenderer>()) renderer->SetEnabled(Node().LocalScale().x <= kLongestShown);
    }
};

/// Each potion family's flask, by the family's name, in its own colours.
struct Flask {
    std::string_view family;
    Color glass;
    Color cork;
};

constexpr Flask kFlasks[] = {
    {"PotionBlue", Color::Hex(0x3FA2F7), Color::Hex(0xC98B4B)},
    {"PotionGreen", Color::Hex(0x39D16B), Color::Hex(0x8A5636)},
    {"PotionRed", Color::Hex(0xF5424E), Color::Hex(0xC98B4B)},
    {"PotionPurple", Color::Hex(0xB07BFF), Color::Hex(0xFFD23F)},
};

/// Lays a flask built upright with its neck along +z, gripped at its middle.
Shape InHand(const Shape& upright) {
    return upright.Turned(90, 0, 0).At(0, 0, -0.08f);
}

Shape FlaskGlass(Color glass) {
    return Shape::Ball(0.12f, glass, 8).Glowing(0.35f).At(0, 0.1f, 0) +
           Shape::Cylinder(0.045f, 0.12f, glass.Lighter(0.3f), 6).At(0, 0.25f, 0);
}

Shape FlaskCork(Color cork) {
    return Shape::Cylinder(0.055f, 0.05f, cork, 6).At(0, 0.33f, 0);
}

/// A round flask in its family's colours.
Shape FlaskShape(const Flask& flask) {
    return InHand(FlaskGlass(flask.glass) + FlaskCork(flask.cork));
}

/// The elements that abilities give the hero's attack, by the names that the abilities ask for, in their colours. A
/// flask shows nothing of an element by the name of "Plain".
struct Element {
    const char* name;
    Color color;
};

constexpr Element kElements[] = {
    {"AttackFire", Color::Hex(0xFF8A2B)},
    {"AttackPoison", Color::Hex(0x8EE04A)},
    {"AttackShock", Color::Hex(0xFFF27A)},
    {"AttackIce", Color::Hex(0xA8E8FF)},
};
constexpr const char* kPlain = "Plain";

/// A flask whose potion is coloured by its material: its family's own, or the element of the hero's attack, which
/// glows through the glass of a swung flask.
GameObject& BuildHeldFlask(GameObject& parent, const Flask& flask) {
    auto plain = MakeMaterial({.name = std::string(kPlain) + "Material", .color = flask.glass});
    GameObject& model = AddShape(parent, std::string(flask.family), InHand(FlaskGlass(kWhite)), plain);
    AddShape(model, "Cork", InHand(FlaskCork(flask.cork)));
    auto& looks = model.Add<battle::WeaponMaterialKeeper>();
    looks.materials.push_back(std::move(plain));
    for (const Element& element : kElements) {
        looks.materials.push_back(MakeMaterial(
            {.name = std::string(element.name) + "Material", .color = element.color.Lighter(0.2f), .glow = 0.6f}));
    }
    return model;
}

struct SphereLook {
    config::AbilityType ability;
    Color color;
    const char* hitVfx;
    const char* hitSound;
    float radius;  ///< Of its orbit.
    float height;
    float degreesPerSecond;
};

constexpr SphereLook kSpheres[] = {
    {config::AbilityType::EnergySpheres, Color::Hex(0xFFF27A), "HitShock", "ElectricHit", 1.3f, 0.8f, 200},
    {config::AbilityType::FireSpheres, Color::Hex(0xFF8A2B), "HitFire", "FireHit", 1.55f, 0.6f, -170},
    {config::AbilityType::FrostSpheres, Color::Hex(0xA8E8FF), "FrostExplosion", "IceHit", 1.8f, 0.9f, 150},
    {config::AbilityType::PoisonSpheres, Color::Hex(0x8EE04A), "HitPoison", "PoisonHit", 2.05f, 0.7f, -130},
};
constexpr float kSphereBallRadius = 0.26f;
constexpr float kHeldGlowScale = 0.35f;  ///< Of the figure-sized glows, on a flask.

/// Two balls on opposite sides of a turning pivot. Each has a body of its own, so that what it touches is its own
/// touch and not the hero's.
GameObject& BuildSphere(GameObject& effects, const SphereLook& look) {
    GameObject& pivot = effects.AddChild("Sphere" + std::to_string(static_cast<int>(look.ability)));
    pivot.Add<Orbit>(look.degreesPerSecond);
    for (const float side : {-1.f, 1.f}) {
        GameObject& ball = pivot.AddChild(side < 0 ? "Left" : "Right");
        ball.SetLocalPosition({side * look.radius, look.height, 0});
        ball.SetLayer(Layers::kMonsterTrap);
        AddShape(ball, "Glow",
                 Shape::Ball(kSphereBallRadius, look.color, 8).Glowing(1) +
                     Shape::Star(kSphereBallRadius * 1.7f, 0.04f, look.color.Lighter(0.45f), 6)
                         .Turned(90, 0, 0)
                         .Glowing(0.8f));
        ball.Add<Rigidbody>(BodyType::Kinematic);
        ball.Add<SphereCollider>(kSphereBallRadius).SetTrigger(true);
        battle::AiCreatureCollisionHandler* handler = nullptr;
        if (look.ability == config::AbilityType::EnergySpheres) {
            handler = &ball.Add<battle::ShockOnCollision>();
        } else {
            handler = &ball.Add<battle::EffectOnCollision>();
        }
        handler->collisionFx = look.hitVfx;
        handler->soundFx = look.hitSound;
    }
    pivot.SetActive(false);
    return pivot;
}

/// A bubble that stops the monsters' shots.
GameObject& BuildShields(GameObject& effects) {
    GameObject& shields = effects.AddChild("Shields");
    shields.Add<Orbit>(90);
    shields.SetLayer(Layers::kShield);
    Shape plates;
    for (int i = 0; i < 6; ++i)
        plates +=
            Shape::Block({0.36f, 0.5f, 0.06f}, 0.03f, Color::Hex(0x8FE3FF)).At(0, 0.9f, 0.85f).Turned(0, i * 60.f, 0);
    AddShape(shields, "Plates", plates.Glowing(0.7f));
    shields.Add<Rigidbody>(BodyType::Kinematic);
    shields.Add<SphereCollider>(0.95f, Vector3(0, 0.8f, 0)).SetTrigger(true);
    shields.Add<battle::MissileShield>();
    shields.SetActive(false);
    return shields;
}

}  // namespace

void AddAttackGlows(GameObject& keeperObject, GameObject& parent, float scale) {
    auto& keeper = keeperObject.Add<battle::MissileTrailKeeper>();
    keeper.trails.push_back(Leased(parent.AddChild(kPlain)));
    for (const Element& element : kElements) {
        GameObject& glow = parent.AddChild(element.name);
        glow.SetLocalScale(Vector3(scale));
        if (std::string_view(element.name) == "AttackFire") {
            AddFlame(glow);
        } else if (std::string_view(element.name) == "AttackShock") {
            AddSparkle(glow, element.color, 0.6f);
        } else {
            AddAura(glow, element.color, 0.7f);
        }
        glow.SetActive(false);
        keeper.trails.push_back(Leased(glow));
    }
}

std::vector<Ref<GameObject>> AddWeaponModels(GameObject& parent, bool phantom) {
    std::vector<Ref<GameObject>> models;
    for (const Flask& flask : kFlasks) {
        GameObject& model = phantom ? AddShape(parent, std::string(flask.family),
                                               FlaskShape(flask).Tinted(Color::Hex(0xC9A3FF)).Glowing(0.8f))
                                    : BuildHeldFlask(parent, flask);
        model.SetActive(false);
        models.push_back(Leased(model));
    }
    return models;
}

void AddHeroWeapons(GameObject& hero) {
    auto& keeper = hero.Add<battle::HeroWeaponKeeper>();
    GameObject& props = hero.AddChild("WeaponProps");
    keeper.props = Leased(props);
    keeper.weapons = AddWeaponModels(props, false);
    // A swung weapon burns, drips or sparks in the hand once an elemental ability is taken.
    AddAttackGlows(props, props, kHeldGlowScale);
}

void AddAbilityEffects(battle::HeroEffects& effects) {
    GameObject& node = effects.Node();
    effects.shields = Leased(BuildShields(node));
    for (const SphereLook& look : kSpheres) {
        GameObject& sphere = BuildSphere(node, look);
        switch (look.ability) {
            case config::AbilityType::EnergySpheres: effects.energySphere = Leased(sphere); break;
            case config::AbilityType::FireSpheres: effects.fireSphere = Leased(sphere); break;
            case config::AbilityType::FrostSpheres: effects.iceSphere = Leased(sphere); break;
            default: effects.poisonSphere = Leased(sphere); break;
        }
    }
    // The reach: a ring of radius 1 in its own xy plane, laid on the ground.
    GameObject& ring = AddShape(node, "AttackRadius",
                                Shape::Ring(0.9f, 1, Color::Hex(0xFFFFFF, 0.5f), 40).Glowing(0.4f).Turned(-90, 0, 0));
    ring.SetLocalPosition({0, 0.03f, 0});
    ring.SetLocalEulerAngles({90, 0, 0});
    ring.Add<ReachRing>();
    effects.attackRadius = Leased(ring);
    GameObject& wave = node.AddChild("CircleWave");
    wave.SetLocalScale(Vector3(3));
    effects.circleAttackEffect = Leased(OnDemand(AddShockwave(wave, Color::Hex(0xFFF2A8))));
}

}  // namespace zarn::content
