// Takes pictures of the campaign's chapters from the phone's camera: a room of each, with its monsters.

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "content/campaign/campaign_levels.h"
#include "content/campaign/chapter_scenery.h"
#include "content/campaign/combat_templates.h"
#include "content/campaign/monster_figures.h"
#include "content/figures/skins.h"
#include "engine/core/clock.h"
#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/templates.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "scene/agents/damage_zone.h"
#include "scene/agents/missile_behaviour.h"
#include "scene/controls/scanner.h"
#include "scene/layers.h"

namespace {

using namespace zarn;
using namespace zarn::content;
namespace fs = std::filesystem;

constexpr float kWidth = 11 * kCellSize;
constexpr float kDepth = 16 * kCellSize;

/// A cell's centre, from the top left corner of the floor.
Vector3 Cell(float column, float row) {
    return {(column + 0.5f) * kCellSize - kWidth / 2, 0, -(row + 0.5f) * kCellSize};
}

GameObject& Place(GameObject& parent, const std::string& name, Vector3 at, float yaw = 0) {
    GameObject& object = parent.AddChild(name);
    object.SetLocalPosition(at);
    object.SetLocalEulerAngles({0, yaw, 0});
    return object;
}

void BuildRoom(GameObject& level, const ChapterLook& look, const std::vector<MonsterLook>& monsters) {
    BuildFloor(level, look, kWidth, kDepth);
    BuildWall(Place(level, "Wall", Cell(1.5f, 4)), look, 2, 1);
    BuildWall(Place(level, "Wall", Cell(8.5f, 4)), look, 2, 1);
    BuildWall(Place(level, "Wall", Cell(5, 9.5f)), look, 1, 2);
    BuildWater(Place(level, "Water", Cell(1.5f, 9.5f)), look, 2, 2);
    BuildWater(Place(level, "Water", Cell(8.5f, 9.5f)), look, 2, 2);
    BuildSawTrack(Place(level, "Saw", Cell(5, 6)), look, 5).SetLocalPosition({0.8f, 0.25f, 0});
    BuildSpikes(Place(level, "Spikes", Cell(3, 12)), look);
    BuildSpikes(Place(level, "Spikes", Cell(7, 12)), look);

    const Vector3 spots[] = {Cell(2, 1.5f), Cell(5, 2), Cell(8, 1.5f), Cell(3, 7.5f), Cell(7, 7.5f), Cell(5, 12)};
    for (size_t i = 0; i < monsters.size() && i < std::size(spots); ++i) {
        GameObject& monster = Place(level, std::string(monsters[i].name), spots[i], 180);
        monster.SetLocalScale(monsters[i].scale);
        monsters[i].figure.Build(monster.AddChild("Model"));
        if (i == 4) {  // As the hero's scanner marks its target.
            GameObject& circle = Templates::Get(battle::EnemyScanner::SelectionPrefab).Instantiate(&monster);
            circle.SetLocalScale({2 * (monsters[i].radius + 0.1f), 2 * (monsters[i].radius + 0.1f), 1});
            circle.SetLocalPosition({0, 0.05f, 0});
        }
    }
    GameObject& hero = Place(level, "Hero", Cell(5, 14.5f));
    Skin(SkinNames().front()).Build(hero.AddChild("Model"));
}

/// The chapter's monster shots on their way to the hero, and one of its zones.
void AddShots(GameObject& level, int chapter) {
    static const std::vector<std::string> kShots[] = {
        {"Seed", "Spore", "Quill", "Acorn", "Needle", "Stinger"},
        {"Magma", "Fireball", "Bone", "Hex", "Fireball", "Magma"},
        {"Snowball", "Icicle", "Hex", "Snowball", "Icicle", "Bone"},
    };
    static const char* kZones[][2] = {
        {"SporeCloud", "ThornWall"}, {"FireBreath", "EmberTrail"}, {"IceField", "IceField"}};
    const Vector3 hero = Cell(5, 14.5f);
    const Vector3 from[] = {Cell(2, 2.5f), Cell(5, 3.5f), Cell(8, 2.5f), Cell(3, 8.5f), Cell(7, 8.5f), Cell(5, 11)};
    const auto& names = kShots[chapter - 1];
    for (size_t i = 0; i < names.size(); ++i) {
        for (const float along : {0.25f, 0.55f}) {
            GameObject& shot = Templates::Get(battle::TemplateFolders::kMissiles + names[i]).Instantiate(&level);
            shot.Get<battle::MissileBehaviour>().SetEnabled(false);
            shot.SetPosition(from[i] + (hero - from[i]) * along);
            shot.LookAt(hero);
        }
    }
    for (int i = 0; i < 2; ++i) {
        GameObject& zone = Templates::Get(std::string(battle::TemplateFolders::kMissiles) + kZones[chapter - 1][i])
                               .Instantiate(&level);
        zone.SetPosition(i == 0 ? Cell(2.5f, 13.5f) : Cell(8, 13));
        zone.Get<battle::IDamageZone>().SetEnabled(false);  // as it stands once it has grown in
        zone.SetLocalScale(1);
    }
}

void TakePicture(Engine& engine, int chapter, const fs::path& folder) {
    const ChapterLook& look = LookOfChapter(chapter);
    GameObject& sun = GameObject::Create("Sun");
    sun.SetLocalEulerAngles({55, -35, 0});
    auto& light = sun.Add<Light>();
    light.color = look.sun;
    light.intensity = 1.1f;

    GameObject& eye = GameObject::Create("Camera");
    eye.SetTag("MainCamera");
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = 52;
    camera.environment = {.zenith = look.zenith, .horizon = look.horizon, .nadir = look.horizon};
    camera.shadows.distance = 30;
    eye.SetPosition({0, 19, -kDepth - 3.5f});
    eye.LookAt({0, 0, -kDepth * 0.5f});

    static const std::vector<MonsterLook> kMonsters[] = {WoodsMonsters(), VolcanoMonsters(), FrostMonsters()};
    GameObject& level = GameObject::Create("Level");
    BuildRoom(level, look, kMonsters[chapter - 1]);
    AddShots(level, chapter);
    engine.RunFrame();
    engine.RunFrame();
    Engine::Get<Window>().Capture().SavePng(folder / fmt::format("chapter{}.png", chapter));
    level.Destroy();
    eye.Destroy();
    sun.Destroy();
    engine.RunFrame();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Takes a picture of a room of each campaign chapter.");
    fs::path folder = ".";
    app.add_option("folder", folder, "Where the pictures go")->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);
    VirtualClock clock;
    Engine engine({.clock = &clock, .seed = 1});
    Console::SetEcho(Console::Echo::Nothing);
    Engine::Install<Window>(WindowOptions{.hidden = true});
    RegisterCampaignMarkers();
    RegisterCombatTemplates();
    for (int chapter = 1; chapter <= 3; ++chapter) TakePicture(engine, chapter, folder);
}
