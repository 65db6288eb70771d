#include <fmt/format.h>

#include "content/campaign/campaign_levels.h"
#include "content/campaign/monster_figures.h"
#include "content/figures/orbit.h"
#include "engine/core/templates.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "scene/agents/ai_creature_behaviour.h"
#include "scene/agents/creature_effects.h"
#include "scene/agents/health_bar.h"
#include "scene/agents/missile_behaviour.h"
#include "scene/layers.h"
#include "scene/visuals/animation_controllers.h"

namespace zarn::content {
namespace {

using battle::Layers;

constexpr float kMonsterHeight = 1.4f;
constexpr float kHeroRadius = 0.35f;
constexpr float kHeroHeight = 1.6f;
/// Stops the hero within a few frames of the stick letting go: the share of speed lost in a second.
constexpr float kHeroDrag = 20;
/// Metres above the head.
constexpr float kBarLift = 0.45f;
constexpr float kHeroBarWidth = 1.3f, kMonsterBarWidth = 0.9f;
constexpr float kBarHeight = 0.2f;
/// Metres between a monster's body and its shields.
constexpr float kShieldGap = 0.45f;
constexpr float kShieldOpacity = 0.4f;
constexpr float kShieldHoop = 0.12f;  ///< Metres thick.
constexpr float kShardRadius = 0.2f;
constexpr int kShieldShards = 6;
constexpr float kShardsDegreesPerSecond = 120;

PlateRenderer& AddBarPlate(GameObject& bar, const char* name, Vector2 size, Color color, int order) {
    auto& plate = bar.AddChild(name).Add<PlateRenderer>(size, size.y / 2);
    plate.color = color;
    plate.faceCamera = true;
    plate.sortingOrder = order;
    return plate;
}

/// A see-through, faintly glowing look for a monster that blows can pass through.
MaterialPtr IncorporealMaterial() {
    static const MaterialPtr material = MakeMaterial(
        {.name = "Incorporeal", .color = Color::Hex(0xCFE8FF, 0.35f), .blend = Blend::Alpha, .glow = 0.5f});
    return material;
}

/// Lets the ghostly skills dress the monster's skin in a see-through look, and back in its own.
void AddMaterialSwitcher(GameObject& monster, GameObject& model) {
    auto* skin = model.Find<SkinnedMeshRenderer>();
    if (skin == nullptr) return;
    auto& switcher = monster.Add<battle::CreatureMaterialByEffect>();
    switcher.renderer = Leased(*skin);
    switcher.materialByType = {{config::CreatureEffectType::None, skin->SharedMaterial()},
                               {config::CreatureEffectType::Incorporeal, IncorporealMaterial()}};
}

/// A glassy dome, hooped where it meets the ground and circled by shards, so that it reads at a glance on any floor.
void AddShieldLook(GameObject& shields, Color color, float radius, float height) {
    const MaterialPtr glass = MakeMaterial(
        {.name = "ShieldGlass", .color = kWhite.WithAlpha(kShieldOpacity), .blend = Blend::Alpha, .glow = 0.6f});
    AddShape(shields, "Glass", Shape::Dome({radius, height, radius}, color, 12), glass);
    AddShape(shields, "Hoop", Shape::Torus(radius, kShieldHoop, color, 24).Glowing(0.7f).At(0, kShieldHoop / 2, 0));
    const Shape shard = Shape::Cylinder(kShardRadius, 0.06f, color.Lighter(0.6f), 6).Turned(90, 0, 0) +
                        Shape::Cylinder(kShardRadius * 0.5f, 0.08f, color, 6).Turned(90, 0, 0);
    Shape shards;
    for (int i = 0; i < kShieldShards; ++i)
        shards += shard.At(0, height * 0.5f, radius).Turned(0, i * 360.f / kShieldShards, 0);
    AddShape(shields, "Shards", shards.Glowing(0.8f)).Add<Orbit>(kShardsDegreesPerSecond);
}

/// The shields that the monster's shield skills raise and lower: they stop the hero's shots while they stand.
void AddShields(GameObject& monster, const MonsterLook& look) {
    if (!look.shields) return;
    const float radius = look.radius + kShieldGap;
    const float height = kMonsterHeight * look.scale + kShieldGap;
    GameObject& shields = monster.AddChild("Shields");
    shields.SetLayer(Layers::kMonsterShield);
    AddShieldLook(shields, look.shields->color, radius, height);
    shields.Add<Rigidbody>(BodyType::Kinematic);
    shields.Add<CapsuleCollider>(radius, height + radius, Vector3(0, (height + radius) / 2, 0)).SetTrigger(true);
    shields.Add<battle::MissileShield>();
    shields.SetActive(false);
    monster.Add<battle::CreatureEffects>().effectsByType = {{config::CreatureEffectType::Shields, Leased(shields)}};
}

/// The bar over a creature's head, which its behaviour fills with the hit points; the hero's also tells the number.
void AddHealthBar(GameObject& creature, float height, float width, Color fill, bool withNumber) {
    GameObject& object = creature.AddChild("HealthBar");
    object.SetLocalPosition({0, height + kBarLift, 0});
    auto& bar = object.Add<battle::HealthBar>();
    bar.internalProgressWidth = width;
    const Vector2 size(width, kBarHeight);
    AddBarPlate(object, "Back", size + Vector2(0.06f), Color::Hex(0x2B2350, 0.85f), 0);
    bar.tweenProgress = Leased(AddBarPlate(object, "Trail", size, Color::Hex(0xFFF3C4), 1));
    bar.progressbar = Leased(AddBarPlate(object, "Fill", size, fill, 2));
    if (!withNumber) return;
    GameObject& number = object.AddChild("Number");
    number.SetLocalPosition({0, kBarHeight * 1.6f, 0});
    auto& text = number.Add<TextRenderer>("", 0.36f);
    text.faceCamera = true;
    text.sortingOrder = 3;
    bar.hpText = Leased(text);
}

void BuildMonster(GameObject& monster, const MonsterLook& look) {
    monster.SetTag(battle::Tags::kEnemy);
    monster.SetLayer(Layers::kCreature);
    GameObject& model = monster.AddChild("Model");
    model.SetLocalScale(look.scale);
    look.figure.Build(model);
    AddMaterialSwitcher(monster, model);
    AddShields(monster, look);
    monster.Add<CapsuleCollider>(look.radius, kMonsterHeight, Vector3(0, kMonsterHeight / 2, 0)).SetTrigger(true);
    AddHealthBar(monster, kMonsterHeight * look.scale, kMonsterBarWidth, Color::Hex(0xFF4D6A), false);
    monster.Add<Rigidbody>(BodyType::Kinematic);
    // The creature maker switches these on once the monster has been given its definition.
    auto& agent = monster.Add<NavMeshAgent>(false);
    agent.radius = look.radius;
    monster.Add<battle::AiCreatureAnimationController>().SetEnabled(false);
    monster.Add<battle::AiCreatureBehaviour>().SetEnabled(false);
}

}  // namespace

void RegisterCampaignCreatures() {
    const std::vector<MonsterLook> rosters[] = {WoodsMonsters(), VolcanoMonsters(), FrostMonsters()};
    for (int chapter = 1; chapter <= static_cast<int>(std::size(rosters)); ++chapter) {
        for (const MonsterLook& look : rosters[chapter - 1]) {
            Templates::Register(fmt::format("{}Chapter{}/{}", kCreatureFolder, chapter, look.name),
                                [look](GameObject& monster) { BuildMonster(monster, look); });
        }
    }
}

void BuildHeroBody(GameObject& hero) {
    hero.SetLayer(Layers::kHero);
    AddHealthBar(hero, kHeroHeight, kHeroBarWidth, Color::Hex(0x63D942), true);
    hero.Add<CapsuleCollider>(kHeroRadius, kHeroHeight, Vector3(0, kHeroHeight / 2, 0));
    auto& body = hero.Add<Rigidbody>();
    body.drag = kHeroDrag;
    body.freezeRotation = true;
    body.freezeHeight = true;
    body.useGravity = false;
}

}  // namespace zarn::content
