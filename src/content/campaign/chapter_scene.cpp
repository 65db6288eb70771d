#include "content/campaign/chapter_scene.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <fmt/format.h>

#include "config/combat/chapter_components.h"
#include "config/resources/resource_manager.h"
#include "content/campaign/campaign_levels.h"
#include "content/campaign/chapter_scenery.h"
#include "content/campaign/hero_gear.h"
#include "content/figures/effects.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/screen.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/follow_camera_2d.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/shape.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/render/texture.h"
#include "engine/widgets/canvas.h"
#include "foundation/game_register.h"
#include "foundation/game_settings.h"
#include "model/battle/missile_components.h"
#include "scene/agents/current_hero_weapon_selector.h"
#include "scene/agents/damage_zone.h"
#include "scene/agents/effect_callback.h"
#include "scene/agents/hero_effects.h"
#include "scene/agents/loot_label_layout.h"
#include "scene/agents/missile_behaviour.h"
#include "scene/agents/pickup_behaviour.h"
#include "scene/agents/skill_visuals.h"
#include "scene/controls/controls.h"
#include "scene/layers.h"
#include "scene/runner/gateway.h"
#include "scene/runner/local_game_runner.h"
#include "scene/runner/player_camera.h"
#include "scene/runner/scene_loader.h"
#include "scene/runner/scene_objects.h"
#include "scene/visuals/animation_controllers.h"
#include "scene/visuals/light_manager.h"
#include "scene/visuals/mobile_shadow.h"
#include "scene/visuals/terrain_baker.h"
#include "ui/battle/level_controls.h"

namespace zarn::content {
namespace {

using battle::Layers;
using battle::TemplateFolders;

constexpr int kChapterCount = 3;
constexpr float kLevelHalfWidth = kLevelWidth * kCellSize / 2;
constexpr float kGroundDepth = 40;  ///< The deepest level there is, and then some.
constexpr float kBorderThickness = 0.5f;
constexpr float kGateHalfWidth = 1.3f;
constexpr float kGateDepth = 1.2f;
constexpr float kCameraHeight = 12;
constexpr float kCameraPitch = 56;  ///< Degrees below the horizon.
/// Of the view's height, from the bottom: low enough to show the room ahead, high enough that a hero by the near edge
/// stands above the thumb on the stick.
constexpr float kHeroOnScreen = 0.31f;
/// Half the view's width whatever the screen, as the camera is fitted to the width.
constexpr float kViewHalfWidth = GameSettings::GUI_SCREEN_WIDTH * 0.5f / 100;
constexpr float kCameraBorderView = 0.3f;  ///< Metres beyond a side border that show when the hero stands by it.
constexpr float kShadowSliceDepth = 14;    ///< Metres.
constexpr int kShadowFadeTexels = 64;
constexpr float kShadowFadeShare = 0.12f;  ///< Of the shadow's square, on each side.
constexpr float kShotHeight = 0.7f;
constexpr float kShotTrailScale = 0.4f;  ///< Of the figure-sized glows.
constexpr Color kAbilityGlow = Color::Hex(0xFFE066);
constexpr int kControlsOrder = -10;     ///< Under the menus, whose windows open over a level.
constexpr float kLootIconSize = 0.6f;   ///< Metres.
constexpr float kLootTextSize = 0.26f;  ///< Metres to an em.

/// The hero's shots: the runner pools only that of the weapon the hero carries.
constexpr std::string_view kPhantomBlade = "PhantomBlade";
constexpr std::string_view kHeroShots[] = {"HeroPebble", "HeroBubble", "HeroFireball", "HeroBoomerang", kPhantomBlade};

bool IsHeroShot(std::string_view name) {
    return std::ranges::any_of(kHeroShots,
                               [name](std::string_view shot) { return name.ends_with("/" + std::string(shot)); });
}

/// The pooled things of a chapter: everything under `folders` but the hero's shots, a few of each to begin with.
std::vector<ObjectPoolRec> PoolsOf(std::initializer_list<std::string_view> folders, int instances) {
    std::vector<ObjectPoolRec> pools;
    for (const std::string& name : Templates::Names()) {
        for (const std::string_view folder : folders) {
            if (name.starts_with(folder) && !IsHeroShot(name))
                pools.push_back({.prefab = Templates::Get(name), .precreatedInstances = instances});
        }
    }
    return pools;
}

GameObject& Solid(GameObject& parent, const std::string& name, Vector3 center, Vector3 size, int layer) {
    GameObject& object = parent.AddChild(name);
    object.SetLocalPosition(center);
    object.SetLayer(layer);
    object.Add<BoxCollider>(size);
    if (layer == Layers::kBorder) object.SetTag(battle::Tags::kBorder);
    return object;
}

/// The side borders, the wall on either side of the gate, and the bar across the gate that lifts when a level is won.
void BuildBounds(GameObject& root, const ChapterLook& look, battle::SceneObjectContainer& container) {
    const float sideX = kLevelHalfWidth + kBorderThickness / 2;
    const float length = kGroundDepth + 10;
    for (const float side : {-1.f, 1.f}) {
        Solid(root, side < 0 ? "LeftBorder" : "RightBorder", {side * sideX, 1, -length / 2 + 4},
              {kBorderThickness, 2, length}, Layers::kBorder);
    }
    const float wingWidth = kLevelHalfWidth - kGateHalfWidth;
    const Shape wing = Shape::Block({wingWidth, kWallHeight, 0.9f}, 0.12f, look.wall).Topped(look.wallTop);
    for (const float side : {-1.f, 1.f}) {
        GameObject& wall = Solid(root, side < 0 ? "LeftWing" : "RightWing",
                                 {side * (kGateHalfWidth + wingWidth / 2), kWallHeight / 2, 0.45f},
                                 {wingWidth, kWallHeight, 0.9f}, Layers::kWall);
        AddShape(wall, "Block", wing);
        wall.Add<BlobShadow>(
            ShadowShape{.size = {wingWidth, 0.9f}, .height = kWallHeight, .roundness = 0, .prop = true});
    }
    GameObject& bar = Solid(root, "GateBar", {0, 1, 0.3f}, {2 * kGateHalfWidth, 2, 0.4f}, Layers::kWall);
    container.topCenterCollider = Leased(bar);

    // Beyond the near edge of a level: a wall that the border aligner keeps at the edge.
    GameObject& bottom = Solid(root, "BottomBorder", {0, 1, -kGroundDepth - kBorderThickness / 2},
                               {2 * kLevelHalfWidth + 2, 2, kBorderThickness}, Layers::kBorder);
    container.bottomCollider = Leased(bottom);
    GameObject& background = root.AddChild("BottomBackground");
    background.SetPosition({0, 0, -kGroundDepth});
    AddShape(background, "Hedge",
             Shape::Block({2 * kLevelHalfWidth + 1.2f, kWallHeight, 0.8f}, 0.12f, look.wall)
                     .Topped(look.wallTop)
                     .At(0, kWallHeight / 2, -0.4f) +
                 Shape::Box({2 * kLevelHalfWidth + 8, 0.3f, 14}, look.floorAlternate.Darker(0.3f)).At(0, 0.05f, -7.8f));
    container.bottomBackground = Leased(background);

    GameObject& ground = root.AddChild("FullGround");
    ground.SetLayer(Layers::kGround);
    ground.SetPosition({0, -0.5f, -kGroundDepth / 2});
    container.fullGround = Leased(ground.Add<BoxCollider>(Vector3(2 * kLevelHalfWidth, 1, kGroundDepth)));

    // How far the camera may slide sideways: a view narrower than a level shows its sides and borders as the hero goes.
    GameObject& cameraBounds = root.AddChild("CameraBounds");
    cameraBounds.SetPosition({0, 0, -kGroundDepth / 2});
    const float roam = kLevelHalfWidth + kBorderThickness + kCameraBorderView - kViewHalfWidth;
    cameraBounds
        .Add<BoxCollider>(Vector3(2 * (kLevelHalfWidth + roam + battle::PlayerCamera::kBoundsMargin), 1, kGroundDepth))
        .SetTrigger(true);
    container.cameraBoundsObject = Leased(cameraBounds);
}

/// What lies beyond the gate and along the sides: the ground going on, and a wood of the chapter's colours, so that
/// the camera never looks into an empty sky.
void BuildSurroundings(GameObject& root, const ChapterLook& look) {
    GameObject& far = root.AddChild("Surroundings");
    Shape ground = Shape::Box({2 * kLevelHalfWidth + 40, 0.2f, 30}, look.floorAlternate).At(0, -0.1f, 15.9f);
    for (const float side : {-1.f, 1.f}) {
        ground += Shape::Box({20, 0.2f, kGroundDepth + 30}, look.floorAlternate.Darker(0.08f))
                      .At(side * (kLevelHalfWidth + kBorderThickness + 10), -0.1f, -kGroundDepth / 2 + 10);
    }
    Shape trees;
    // Rows of trees, staggered, each a little off its place.
    for (int row = 0; row < 4; ++row) {
        for (int column = -7; column <= 7; ++column) {
            const float x = column * 2.1f + (row % 2) * 1.05f + std::sin(column * 1.7f + row) * 0.4f;
            const float z = 2.4f + row * 2.3f + std::cos(column * 2.3f) * 0.5f;
            const float height = 1.6f + 0.5f * std::fabs(std::sin(column * 0.9f + row * 1.3f));
            trees += Shape::Cylinder(0.16f, 0.7f, look.wall, 6).At(x, 0.35f, z) +
                     Shape::Cone(0.85f, height, look.wallTop, 7).At(x, 0.6f, z) +
                     Shape::Cone(0.65f, height * 0.8f, look.wallTop.Lighter(0.12f), 7).At(x, 0.6f + height * 0.45f, z);
        }
    }
    for (const float side : {-1.f, 1.f}) {
        for (int i = 0; i < 18; ++i) {
            const float x = side * (kLevelHalfWidth + 1.6f + (i % 3) * 1.4f);
            const float z = 1 - i * 2.4f - (i % 2) * 0.8f;
            trees += Shape::Cylinder(0.16f, 0.7f, look.wall, 6).At(x, 0.35f, z) +
                     Shape::Cone(0.8f, 1.8f, look.wallTop, 7).At(x, 0.6f, z);
        }
    }
    // Beyond the room nothing casts or takes a shadow: software GL would pay for every pixel of it.
    far.SetLayer(Layers::kGround);
    const MaterialPtr unshaded = MakeMaterial({.receiveShadows = false});
    AddShape(far, "Ground", ground, unshaded);
    AddShape(far, "Trees", trees, unshaded);
}

/// The exit: an arch with the stage's sign over it, bars while shut and a glow once open.
void BuildGate(GameObject& root, const ChapterLook& look, battle::SceneObjectContainer& container) {
    GameObject& gate = root.AddChild("Gate");
    gate.SetPosition({0, 0, kGateDepth / 2});
    gate.SetLayer(Layers::kInteraction);
    gate.Add<BoxCollider>(Vector3(2 * kGateHalfWidth, 2, kGateDepth), Vector3(0, 1, 0.2f)).SetTrigger(true);
    const Shape pillar = Shape::Block({0.5f, 2.6f, 0.9f}, 0.1f, look.wall).Topped(look.wallTop);
    AddShape(gate, "Arch",
             pillar.At(-kGateHalfWidth - 0.1f, 1.3f, 0) + pillar.At(kGateHalfWidth + 0.1f, 1.3f, 0) +
                 Shape::Block({2 * kGateHalfWidth + 0.9f, 0.45f, 1}, 0.1f, look.wallTop).At(0, 2.7f, 0));
    GameObject& closed = gate.AddChild("ClosedDoor");
    Shape bars;
    for (int i = -3; i <= 3; ++i) bars += Shape::Cylinder(0.06f, 2.4f, look.metal, 6).At(i * 0.36f, 1.2f, -0.1f);
    AddShape(closed, "Bars", bars + Shape::Box({2 * kGateHalfWidth, 0.12f, 0.12f}, look.metal).At(0, 1.8f, -0.1f));
    GameObject& glow = gate.AddChild("DoorGlow");
    AddShape(glow, "Light",
             Shape::Plane({2 * kGateHalfWidth - 0.2f, 1.6f}, look.accent.Lighter(0.4f)).Glowing(0.9f).At(0, 0.02f, 0) +
                 Shape::Ring(0.5f, 0.65f, look.accent.Lighter(0.6f), 20).Glowing(1).At(0, 0.04f, -0.2f));
    glow.SetActive(false);
    auto& gateway = gate.Add<battle::Gateway>();
    gateway.closedDoor = Leased(closed);
    gateway.doorGlow = Leased(glow);
    container.gateway = Leased(gateway);

    // The sign's text sits two levels under the sign, which shows only when there is a number to show.
    GameObject& sign = gate.AddChild("Sign");
    sign.SetLocalPosition({0, 3.3f, -0.2f});
    GameObject& board = sign.AddChild("Board");
    AddShape(board, "Plank", Shape::Block({1.3f, 0.7f, 0.12f}, 0.05f, look.wallTop.Darker(0.2f)));
    GameObject& text = board.AddChild("Text");
    text.SetLocalPosition({0, 0, -0.08f});
    auto& label = text.Add<TextRenderer>("", 0.5f);
    label.color = kWhite;
    container.levelText = Leased(label);

    GameObject& crown = gate.AddChild("CrownArch");
    crown.SetLocalPosition({0, 3.05f, 0});
    AddShape(crown, "Crown",
             Shape::Star(0.28f, 0.1f, Color::Hex(0xFFD23F), 5).Glowing(0.4f).At(-0.95f, 0, -0.1f) +
                 Shape::Star(0.28f, 0.1f, Color::Hex(0xFFD23F), 5).Glowing(0.4f).At(0.95f, 0, -0.1f));
    container.crownArch = Leased(crown);
    GameObject& boss = gate.AddChild("BossArch");
    boss.SetLocalPosition({0, 3.2f, 0});
    Shape horns;
    for (const float side : {-1.f, 1.f}) {
        horns += Shape::Cone(0.22f, 0.9f, Color::Hex(0xF4EBDD), 6).Turned(0, 0, -side * 35).At(side * 1.2f, 0.3f, 0);
    }
    AddShape(boss, "Skull",
             horns + Shape::Ball(0.42f, Color::Hex(0xF4EBDD), 10).At(0, 0.2f, -0.1f) +
                 Shape::Ball(0.1f, Color::Hex(0xFF3B30), 6).Glowing(1).At(-0.15f, 0.25f, -0.45f) +
                 Shape::Ball(0.1f, Color::Hex(0xFF3B30), 6).Glowing(1).At(0.15f, 0.25f, -0.45f));
    boss.SetActive(false);
    container.bossArch = Leased(boss);
}

/// Fades a shadow out over the outer part of its square.
std::shared_ptr<Texture> ShadowFade() {
    auto fade = std::make_shared<Texture>(kShadowFadeTexels, kShadowFadeTexels);
    fade->Fill([](Vector2 uv) {
        const Vector2 inside = glm::min(uv, 1.f - uv) / kShadowFadeShare;
        const float f = Clamp01(std::min(inside.x, inside.y));
        return Color(f, f, f, 1);
    });
    return fade;
}

/// The shadows of the camera, which the light manager gives the sun when the scene is entered.
void AddShadows(GameObject& eye) {
    auto& shadow = eye.Add<battle::MobileShadow>();
    shadow.CastShadowLayers =
        kAllLayers & ~(LayerBit(Layers::kGround) | LayerBit(Layers::kWater) | LayerBit(Layers::kZone));
    shadow.ShadowFadeTexture = ShadowFade();
    // The slice's middle is where the view's middle meets the ground, and it is thick enough that the shadow's square,
    // turned under the sun, covers all of the ground in view.
    const float toGround = kCameraHeight / std::sin(glm::radians(kCameraPitch));
    shadow.ShadowDistance = toGround + kShadowSliceDepth / 2;
    shadow.NearPlaneOffset = (toGround - kShadowSliceDepth / 2) / shadow.ShadowDistance;
    shadow.ShadowOpacity = 0.85f;
    shadow.BlurSize = 2;
}

battle::PlayerCamera& BuildCameraAndLight(const ChapterLook& look) {
    GameObject& sun = GameObject::Create("Sun");
    sun.SetTag(battle::LightManager::kShadowLightTag);
    sun.SetLocalEulerAngles({55, -35, 0});
    auto& light = sun.Add<Light>();
    light.color = look.sun;
    light.intensity = 1.1f;

    GameObject& eye = GameObject::Create("Camera");
    eye.SetTag("MainCamera");
    auto& camera = eye.Add<Camera>();
    camera.orthographic = true;
    camera.nearClip = 0.5f;
    camera.farClip = 80;
    camera.environment = {.zenith = look.zenith, .horizon = look.horizon, .nadir = look.horizon};
    eye.SetPosition({0, kCameraHeight, -kGroundDepth / 2});
    eye.SetLocalEulerAngles({kCameraPitch, 0, 0});
    eye.Add<battle::CameraFit>();
    eye.Add<battle::LootLabelLayout>();
    AddShadows(eye);
    auto& follow = eye.Add<battle::PlayerCamera>();
    // The depth of ground that the view's height covers on a phone of the usual shape.
    const float pitch = glm::radians(kCameraPitch);
    const float viewDepth =
        2 * battle::CameraFit::OrthographicSize(Screen::kDefaultWidth, Screen::kDefaultHeight) / std::sin(pitch);
    follow.offset = {0, 0, -kCameraHeight / std::tan(pitch) + (0.5f - kHeroOnScreen) * viewDepth};
    follow.lockXAxis = false;
    // For trailers: it takes over from the two above when a chapter's cinematic settings ask for it.
    eye.Add<FollowCamera2D>(false);
    return follow;
}

void BuildControls(GameObject& root, Collider& ground) {
    // In the game the stick belongs to the menus' canvas when a race has left one; else the scene brings its own.
    if (!Scene::FindComponent<TouchButton>(Inactive::Include)) {
        const ui::LevelControls controls =
            ui::BuildLevelControls(Canvas::Create("Controls", kControlsOrder).GetWidget());
        controls.cameraStick.Node().SetActive(false);
        controls.jumpButton.Node().SetActive(false);
    }
    root.Add<battle::PointerControls>(ground, battle::CurrentLevelInputHandler);
}

void BuildChapterScene(int chapter) {
    const ChapterLook& look = LookOfChapter(chapter);
    battle::PlayerCamera& follow = BuildCameraAndLight(look);

    // The chapter stays inactive until its parts are in place, so that the runner finds them when it starts.
    GameObject& root = GameObject::Create(look.name);
    root.SetActive(false);
    auto& container = root.Add<battle::SceneObjectContainer>();
    container.rootSceneObject = Leased(root);
    const config::ChapterResource* resource =
        GameRegister::Get<config::ResourceManager>().GetChapterSceneByNumber(chapter);
    container.chapterId =
        Leased(root.Add<config::ChapterId>(look.name, static_cast<int16_t>(resource ? resource->id : chapter)));
    container.vfxPoolContainer =
        Leased(root.AddChild("Vfx").Add<ObjectPoolContainer>(PoolsOf({TemplateFolders::kVfx}, 4)));
    container.pickupPoolContainer = Leased(root.AddChild("Pickups").Add<ObjectPoolContainer>(
        PoolsOf({TemplateFolders::kMissiles, TemplateFolders::kPickups}, 4)));
    container.creaturesPoolContainer =
        Leased(root.AddChild("Creatures").Add<ObjectPoolContainer>(PoolsOf({TemplateFolders::kNeutrals}, 1)));
    GameObject& origin = root.AddChild("GridOrigin");
    origin.SetPosition({-kLevelHalfWidth + kCellSize / 2, 0, -kCellSize / 2});
    container.gridOrigin = Leased(origin);

    Templates::Get(fmt::format("Chapter{}/Floor", chapter)).Instantiate(&root);
    BuildBounds(root, look, container);
    follow.cameraBounds = container.cameraBoundsObject;
    BuildGate(root, look, container);
    BuildSurroundings(root, look);
    BuildControls(root, *container.fullGround);
    // Each level's still scenery is merged into a few meshes when it is set up.
    root.AddChild("TerrainBaker").Add<battle::TerrainBaker>();
    // Sounds are heard from where the hero stands rather than from the camera above.
    GameObject& ear = root.AddChild("Listener");
    ear.Add<AudioListener>();
    ear.Add<battle::AudioFollower>();
    root.Add<battle::OnSceneLoaded>();
    root.Add<battle::LocalGameRunner>(container);
    root.SetActive(true);
}

void RegisterEffect(const std::string& name, std::function<void(GameObject&)> build) {
    const std::string path = std::string(TemplateFolders::kVfx) + name;
    if (!Templates::Find(path)) Templates::Register(path, std::move(build));
}

void BuildHero(GameObject& hero) {
    BuildHeroBody(hero);
    hero.Add<BlobShadow>(ShadowShape{.size = Vector2(0.8f), .height = 1.6f});
    AddHeroWeapons(hero);
    GameObject& effects = hero.AddChild("Effects");
    AddAbilityEffects(effects.Add<battle::HeroEffects>());
    effects.Add<battle::HeroSkillEffects>("DeathExplosion");
    auto& looks = effects.Add<battle::HeroEffectController>();
    looks.dust = Leased(OnDemand(AddDust(effects.AddChild("Dust"))));
    looks.revive = Leased(OnDemand(AddBlessing(effects.AddChild("Revival"))));
    // Every ability taken rises around the hero as the same golden flash.
    const Ref<ParticleSystem> taken = Leased(OnDemand(AddBlessing(effects.AddChild("AbilityTaken"), kAbilityGlow)));
    for (int type = static_cast<int>(config::AbilityType::DamageBoostMinor);
         type <= static_cast<int>(config::AbilityType::PhantomWeapon); ++type) {
        looks.abilityTakenEffects.emplace_back(static_cast<config::AbilityType>(type), taken);
    }
}

void BuildHeroShot(GameObject& missile, const Shape& look, float radius, float bodyHeight = kShotHeight) {
    missile.SetLayer(Layers::kHeroMissile);
    GameObject& model = missile.AddChild("Model");
    model.SetLocalPosition({0, kShotHeight, 0});
    model.Add<MeshRenderer>(look);
    AddAttackGlows(missile, model, kShotTrailScale);
    missile.Add<Rigidbody>(BodyType::Kinematic);
    missile.Add<SphereCollider>(radius, Vector3(0, bodyHeight, 0)).SetTrigger(true);
    missile.Add<battle::MissileBehaviour>();
}

void BuildPickup(GameObject& pickup, const Shape& look, battle::PickupType type) {
    pickup.SetLayer(Layers::kPickup);
    pickup.Add<MeshRenderer>(look);
    pickup.Add<SphereCollider>(0.2f);
    auto& body = pickup.Add<Rigidbody>();
    body.drag = 2;
    body.freezeRotation = true;
    if (type == battle::PickupType::Loot) {
        auto& loot = pickup.Add<battle::LootPickupBehaviour>();
        // What it holds floats over it: the icon, and its name in its rarity's colour.
        GameObject& label = pickup.AddChild("Label");
        label.SetLocalPosition(loot.labelLift);
        // The layout may hang a label down the screen from a drop by the far wall, which takes it below the ground
        // there, so labels show through whatever stands in front of them.
        auto& icon = label.Add<SpriteRenderer>("", Vector2(kLootIconSize));
        icon.faceCamera = true;
        icon.alwaysOnTop = true;
        GameObject& name = label.AddChild("Name");
        name.SetLocalPosition({0, -kLootIconSize * 0.75f, 0});
        auto& text = name.Add<TextRenderer>("", kLootTextSize);
        text.faceCamera = true;
        text.alwaysOnTop = true;
        loot.label = Leased(label);
        loot.itemSprite = Leased(icon);
        loot.itemText = Leased(text);
    } else {
        pickup.Add<battle::PickupBehaviour>(type);
    }
}

/// A zone of the hero's special attacks: a warning on the ground, then a burst that strikes in its radius with the
/// hero's own damage.
void BuildHeroStrikeZone(GameObject& zone, Color color) {
    GameObject& warning = zone.AddChild("Warning");
    AddShape(warning, "Ring",
             Shape::Ring(0.8f, 1, color, 24).Glowing(0.8f).At(0, 0.03f, 0) +
                 Shape::Disc(0.8f, color.Darker(0.2f), 24).Glowing(0.3f).At(0, 0.02f, 0));
    GameObject& strike = zone.AddChild("Strike");
    AddExplosion(strike, color);
    strike.SetActive(false);
    auto& delayed = zone.Add<battle::DelayedDamageZone>();
    delayed.isHeroZone = true;
    delayed.triggerDelay = 0.7f;
    delayed.returnDelay = 0.8f;
    delayed.preTriggeredGraphics = Leased(warning);
    delayed.triggeredGraphics = Leased(strike);
}

/// What the hero's special attacks leave and show in a level, by the names of the amulets' settings.
void RegisterSpecialAttackPieces() {
    const std::pair<const char*, Color> zones[] = {{"HeroMeteor", Color::Hex(0xFF6A2B)},
                                                   {"HeroIceShard", Color::Hex(0xA8E8FF)}};
    for (const auto& [name, color] : zones) {
        Templates::Register(std::string(TemplateFolders::kMissiles) + name,
                            [color](GameObject& zone) { BuildHeroStrikeZone(zone, color); });
    }
    Templates::Register(std::string(TemplateFolders::kMissiles) + "PoisonGhost", [](GameObject& ghost) {
        BuildHeroShot(ghost,
                      Shape::Ball(0.22f, Color::Hex(0x8EE04A), 8).Glowing(0.7f) +
                          Shape::Cone(0.2f, 0.5f, Color::Hex(0x5FBF3A), 6).Turned(-90, 0, 0).At(0, 0, -0.25f) +
                          Shape::Spot({0.05f, 0.07f}, Color::Hex(0x1B3A12)).At(0.08f, 0.05f, 0.2f).Paired(),
                      0.3f);
    });
    // The seal stays while its skill needs it; the cloud for as long as it shoots.
    RegisterEffect("FrozenSeal", [](GameObject& seal) {
        AddShape(seal, "Seal",
                 Shape::Ring(2.4f, 3, Color::Hex(0xBDEBFF), 36).Glowing(0.9f) +
                     Shape::Star(2.2f, 0.02f, Color::Hex(0x6FCBFF), 6).Turned(90, 0, 0).Glowing(0.6f).At(0, 0.01f, 0));
        OnDemand(AddAura(seal, Color::Hex(0xBDEBFF), 2.5f));
    });
    RegisterEffect("StormCloud", [](GameObject& cloud) {
        Shape puffs;
        for (const auto& [x, z, r] : {std::tuple(0.f, 0.f, 0.7f), std::tuple(0.6f, 0.2f, 0.55f),
                                      std::tuple(-0.6f, 0.1f, 0.5f), std::tuple(0.1f, -0.5f, 0.5f)}) {
            puffs += Shape::Ball(r, Color::Hex(0x6B7A99), 7).Smooth().At(x, 0, z);
        }
        AddShape(cloud, "Puffs", puffs);
        ParticleSystem& sparks = AddSparkle(cloud, Color::Hex(0xFFF27A), 0.8f);
        sparks.settings.duration = 5;  // the storm's nine volleys and a little more
        sparks.settings.loop = false;
    });
}

void RegisterChapterPieces() {
    RegisterSpecialAttackPieces();
    Templates::Register(std::string(battle::LocalGameRunner::HeroPrefabPath) + battle::LocalGameRunner::CcpHeroPrefab,
                        BuildHero);
    const std::pair<std::string_view, Shape> shots[] = {
        // all but the phantom blade
        {kHeroShots[0], Shape::Ball(0.14f, Color::Hex(0xB8B0A8), 6)},
        {kHeroShots[1], Shape::Ball(0.18f, Color::Hex(0x8FE3FF), 8).Glowing(0.5f)},
        {kHeroShots[2], Shape::Ball(0.2f, Color::Hex(0xFF8A2B), 8).Glowing(0.9f)},
        {kHeroShots[3], Shape::Block({0.5f, 0.06f, 0.14f}, 0.03f, Color::Hex(0xC98B4B))},
    };
    for (const auto& [name, look] : shots) {
        Templates::Register(std::string(TemplateFolders::kMissiles) + std::string(name),
                            [look](GameObject& missile) { BuildHeroShot(missile, look, 0.22f); });
    }
    // A phantom blade is a ghostly copy of the weapon that the hero carries, with a wisp behind it. It flies over
    // walls, so its look rises and falls on its arc while its body keeps to the height it hovers at, where the
    // monsters are.
    Templates::Register(std::string(TemplateFolders::kMissiles) + std::string(kPhantomBlade), [](GameObject& missile) {
        BuildHeroShot(missile, Shape::Cone(0.05f, 0.35f, Color::Hex(0xB07BFF), 4).Turned(-90, 0, 0).Glowing(0.8f),
                      0.22f, 0);
        GameObject& model = *missile.FindChild("Model");
        model.Add<battle::CurrentHeroWeaponSelector>().weapons = AddWeaponModels(model, true);
        missile.Get<battle::MissileBehaviour>().missileTransform = Leased(model);
    });
    const std::tuple<const char*, Shape, battle::PickupType> pickups[] = {
        {"Coin", Shape::Cylinder(0.18f, 0.05f, Color::Hex(0xFFD23F), 10).Turned(90, 0, 0).Glowing(0.3f),
         battle::PickupType::Coin},
        {"HealthGlobe", Shape::Ball(0.2f, Color::Hex(0xFF4D6A), 8).Glowing(0.5f), battle::PickupType::Health},
        {"ScrollLoot", Shape::Cylinder(0.1f, 0.4f, Color::Hex(0xF2E2B8), 8).Turned(0, 0, 90), battle::PickupType::Loot},
        {"EquipLoot", Shape::Block(Vector3(0.34f), 0.05f, Color::Hex(0x6FD3FF)).Glowing(0.3f),
         battle::PickupType::Loot},
        {"RuneLoot", Shape::Star(0.2f, 0.08f, Color::Hex(0xB07BFF), 6).Glowing(0.6f), battle::PickupType::Loot},
    };
    for (const auto& [name, look, type] : pickups) {
        Templates::Register(std::string(TemplateFolders::kPickups) + name,
                            [look, type](GameObject& pickup) { BuildPickup(pickup, look, type); });
    }
    // Effects that the fight plays by name: bursts that go back by themselves, and glows that last while a status
    // does, which its end takes away.
    const std::pair<const char*, Color> bursts[] = {
        {"DeathExplosion", Color::Hex(0xFF8A2B)}, {"FrostExplosion", Color::Hex(0xA8E8FF)},
        {"HitFire", Color::Hex(0xFF7A2B)},        {"HitPoison", Color::Hex(0x8EE04A)},
        {"HitShock", Color::Hex(0xFFF27A)},
    };
    for (const auto& [name, color] : bursts) {
        RegisterEffect(name, [color](GameObject& effect) {
            AddHitSpark(effect, color);
            effect.Add<battle::EffectCallback>(1);
        });
    }
    const std::pair<const char*, Color> glows[] = {
        {"Freeze", Color::Hex(0xBDEBFF)},
        {"PoisonCont", Color::Hex(0x8EE04A)},
        {"StunningHit", Color::Hex(0xFFF27A)},
        {"ImmortalShield", Color::Hex(0xFFE066)},
    };
    for (const auto& [name, color] : glows) {
        RegisterEffect(name, [color](GameObject& effect) { AddAura(effect, color, 0.6f); });
    }
    RegisterEffect("FireCont", [](GameObject& effect) { AddFlame(effect); });
    RegisterEffect(battle::LaserAimPainter::kVfx, [](GameObject& aim) {
        aim.Add<LineRenderer>(RibbonStyle{.startWidth = 0.09f,
                                          .endWidth = 0.05f,
                                          .startColor = Color::Hex(0xFF3B30),
                                          .endColor = Color::Hex(0xFF8A80, 0.6f),
                                          .additive = 0.6f,
                                          .flat = true});
    });
    // A ghostly beam between two monsters that hurts the hero who walks through it. It lasts as long as the link.
    RegisterEffect(battle::GhostLinks::kVfx, [](GameObject& link) {
        AddShape(link, "Beam",
                 Shape::Box({2, 0.14f, 0.14f}, Color::Hex(0xB07BFF)).Glowing(0.9f).At(1, 0, 0) +
                     Shape::Box({2, 0.05f, 0.05f}, Color::Hex(0xF0E0FF)).Glowing(1).At(1, 0, 0));
        link.Add<battle::LinkEffect>();
        link.SetLayer(Layers::kZone);
        link.Add<BoxCollider>(Vector3(2, 1, 0.4f), Vector3(1, 0, 0)).SetTrigger(true);
        link.Add<battle::DamageZone>().duration = 0;
    });
    RegisterEffect(battle::ChainBolt::kBeamVfx, [](GameObject& beam) {
        AddShape(beam, "Bolt", Shape::Box({2, 0.08f, 0.08f}, Color::Hex(0xFFF27A)).Glowing(1).At(1, 0, 0));
        AddHitSpark(beam, Color::Hex(0xFFF27A));  // where it leaps from; its timer needs particles
        beam.Add<battle::LinkEffect>();
        beam.Add<battle::EffectCallback>(0.4f);
    });
}

}  // namespace

void RegisterChapterScenes() {
    RegisterChapterPieces();
    for (int chapter = 1; chapter <= kChapterCount; ++chapter) {
        SceneManager::Register(LookOfChapter(chapter).name, [chapter] { BuildChapterScene(chapter); });
    }
}

}  // namespace zarn::content
