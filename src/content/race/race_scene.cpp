/*
 * Turns a loaded course into a playable scene. Registration ties a course's name to a function
 * that loads and builds it when the scene is opened. The build lays the segments first, because
 * the sea level, the fall zone, the spawn point and the camera are all derived from what the kit
 * holds afterwards. Player and rival share one body and differ in the brain that steers them: live
 * input that is recorded, or a replay.
 */
#include "content/race/race_scene.h"

#include "content/figures/effects.h"
#include "content/race/race_props.h"
#include "content/race/scenery.h"
#include "content/race/segments.h"
#include "engine/character/normal_movement.h"
#include "engine/character/scene_controller.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"
#include "runner/race/ccp_player_input_handler.h"
#include "runner/race/character_behaviour.h"
#include "runner/race/race_level_runner.h"
#include "runner/race/zones.h"
#include "scene/runner/scene_loader.h"
#include "ui/battle/level_controls.h"

namespace zarn::content {
namespace {

using namespace runner;

/// Deep enough to feel like a fall, shallow enough to be over soon.
constexpr float kSeaDepth = 7;
/// Under every window of the menus, which otherwise would let the sticks take their taps.
constexpr int kControlsOrder = -20;

void BuildCharacter(GameObject& character, std::string_view tag, CharacterBrain& brain, float plateHeight) {
    character.SetTag(std::string(tag));
    // The caller has to add the CharacterActor first, as it is fetched here.
    character.Add<NormalMovement>(character.Get<CharacterActor>(), brain);

    GameObject& plate = character.AddChild("NamePlate");
    plate.SetLocalPosition(kUp * 2.2f);
    auto& background = plate.Add<PlateRenderer>(Vector2(plateHeight), plateHeight / 2);
    auto& name = plate.Add<TextRenderer>("", plateHeight * 0.8f);
    name.sortingOrder = 1;
    auto& behaviour = character.Add<CharacterBehaviour>(name, background);
    behaviour.jumpFx = OnDemand(AddDust(character.AddChild("JumpDust")));
    behaviour.hitFx = Templates::Get(kBumpEffect);
}

void BuildPlayer(GameObject& player) {
    player.Add<CharacterActor>();
    GameObject& input = player.AddChild("Input");
    input.Add<StickControls>();
    input.Add<KeyboardInputHandler>();
    BuildCharacter(player, tags::kPlayer, input.Add<RecordingCharacterBrain>(input.Add<CcpPlayerInputHandler>()), 0.4f);
    // So that the player finds itself in a crowd.
    AddShape(player, "Marker", Shape::Cone(0.24f, 0.36f, 0xFFE14D, 4).Turned(180, 0, 0).Glowing(0.8f).At(0, 2.72f, 0));
}

void BuildRival(GameObject& rival) {
    rival.Add<CharacterActor>();
    GameObject& input = rival.AddChild("Input");
    BuildCharacter(rival, tags::kRival, input.Add<ReplayCharacterBrain>(input.Add<CcpReplayInputHandler>()), 0.3f);
}

OrbitCamera& AddCamera(const Theme& theme, bool isArena) {
    GameObject& object = GameObject::Create("Camera");
    object.SetTag("MainCamera");
    auto& camera = object.Add<Camera>();
    camera.fieldOfView = 66;
    camera.nearClip = 1;
    camera.farClip = 135;
    // The fog is full at 130, just short of the far clip at 135, so things fade out before they
    // are cut off.
    camera.environment = {
        .zenith = theme.zenith, .horizon = theme.horizon, .nadir = theme.horizon, .fogStart = 40, .fogEnd = 130};

    auto& orbit = object.Add<OrbitCamera>();
    orbit.distance = isArena ? 18 : 12;
    orbit.targetOffset = kUp * 2.f;
    orbit.minPitch = 12;
    orbit.SetAngles(0, isArena ? 38 : 25);
    return orbit;
}

void AddFallZone(CourseKit& kit, float seaLevel) {
    constexpr float kThickness = 10, kMargin = 200;
    // Loose places things relative to the cursor, which by now is at the course's end, so the
    // cursor is taken off a world position. The centre is 5 below the sea level, which puts the
    // top of the trigger right at the surface.
    GameObject& zone = kit.Loose("Fall", Vector3(0, seaLevel - kThickness / 2, kit.Extent().Center().z) - kit.Cursor());
    // The margin is split over both ends, so the zone reaches 100 units past the course in front
    // and behind.
    zone.Add<BoxCollider>(Vector3(kMargin, kThickness, kit.Extent().Size().z + kMargin)).SetTrigger(true);
    auto& splash = zone.Add<ZoneEffect>();
    splash.effect = Templates::Get(kSplashEffect);
    splash.sound = "Splash";
    zone.Add<ExitZone>(ExitZone::ExitZoneType::Fall);
}

}  // namespace

void RegisterRaceScenes() {
    // Comes before any scene is built, since characters and the fall zone fetch these templates by
    // name.
    RegisterRaceEffects();
    // The lambda copies the name, because it runs long after this loop's reference is gone.
    for (const std::string& name : Course::Names())
        SceneManager::Register(name, [name] { BuildRaceScene(Course::Load(name)); });
}

void BuildRaceScene(const Course& course) {
    // In the game the controls belong to the menus, which outlive scenes.
    if (!Scene::FindComponent<TouchButton>(Inactive::Include))
        ui::BuildLevelControls(Canvas::Create("Controls", kControlsOrder).GetWidget());

    // The course stays inactive until the runner exists, so that the runner starts before the zones that look for it.
    GameObject& level = GameObject::Create("Level");
    GameObject& root = GameObject::Create("Course");
    root.SetActive(false);
    CourseKit kit(course, root);
    BuildSegments(kit, course.segments);
    // Measured from the lowest point of the finished segments: if that is at -2, the sea lies at
    // -9.
    const float seaLevel = kit.Extent().min.y - kSeaDepth;
    AddFallZone(kit, seaLevel);
    BuildScenery(kit, seaLevel);

    GameObject& spawnPoint = level.AddChild("SpawnPoint");
    spawnPoint.SetPosition(kit.spawnPoint);
    auto& spawn = spawnPoint.Add<BoxSpawnSettings>();
    level.Add<battle::OnSceneLoaded>();
    level.Add<SceneController>();
    level.Add<CharacterManager>(spawn, Template("Player", BuildPlayer), Template("Rival", BuildRival));
    // The arena radius is known only once the segments are built; above 0 it selects the camera
    // that is farther away and steeper.
    level.Add<RaceLevelRunner>(spawn, AddCamera(course.theme, kit.route.arenaRadius > 0));
    // Wakes the zones and platforms now that the runner they look for is in place.
    root.SetActive(true);
    kit.Bake();
}

}  // namespace zarn::content
