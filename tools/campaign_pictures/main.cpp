// Takes pictures of the campaign's rooms from the phone's camera: every level of each chapter file, with its monsters.

#include <set>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "config/combat/chapter_level.h"
#include "config/combat/config_repository.h"
#include "config/combat/json_config_resolver.h"
#include "content/campaign/campaign_levels.h"
#include "content/campaign/chapter_scenery.h"
#include "content/campaign/combat_templates.h"
#include "content/campaign/monster_figures.h"
#include "content/figures/skins.h"
#include "engine/core/clock.h"
#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/templates.h"
#include "engine/platform/quality_settings.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "foundation/game_register.h"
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
/// Where the chapter files' grid starts: the middle of the far left cell.
const Vector3 kGridOrigin = {-5 * kCellSize, 0, -kCellSize / 2};

/// A cell's centre, from the top left corner of the floor.
Vector3 Cell(float column, float row) {
    // The half cell leads to the middle and half the width centres the floor on x = 0. Column 5
    // gives 5.5 - 5.5 = 0 cells, and row 14.5 gives z = -15 cells, one short of the near edge at
    // -16. Cell(0, 0) equals kGridOrigin.
    return {(column + 0.5f) * kCellSize - kWidth / 2, 0, -(row + 0.5f) * kCellSize};
}

// Searches the three chapters' rosters by name and returns null when none has it. The joined list
// is built on the first call and never changed afterwards, so the returned pointer stays valid for
// the whole run.
const MonsterLook* FindLook(const std::string& prefab) {
    static const std::vector<MonsterLook> kAll = [] {
        std::vector<MonsterLook> all;
        for (auto roster : {WoodsMonsters(), VolcanoMonsters(), FrostMonsters()})
            all.insert(all.end(), roster.begin(), roster.end());
        return all;
    }();
    const auto found = std::ranges::find(kAll, prefab, &MonsterLook::name);
    return found == kAll.end() ? nullptr : &*found;
}

// Puts one slot of a chapter file into the level. A slot without a positive monster id names a
// template, which is instantiated as it is. Otherwise the id leads to a definition, and its prefab
// name to a look, of which only the figure is built.
void PlaceCreature(GameObject& level, config::ConfigRepository& repository, const config::CreatureInfo& slot) {
    const Vector3 at = slot.position.ToVector3(kGridOrigin);
    if (slot.monsterId <= 0) {
        Templates::Get(slot.prefab).Instantiate(&level).SetPosition(at);
        return;
    }
    const config::CreatureDef* def = repository.GetCreatureDef(slot.monsterId);
    const MonsterLook* look = def ? FindLook(def->prefab) : nullptr;
    // A missing definition and a definition without a look both end here, so the id in the message
    // may be at fault in either place.
    if (!look) throw std::runtime_error(fmt::format("Monster {} has no figure", slot.monsterId));
    GameObject& monster = level.AddChild(std::string(look->name));
    monster.SetPosition(at);
    // The half turn makes monsters face the opposite way to the hero, whose model is left
    // unturned.
    monster.SetLocalEulerAngles({0, 180, 0});
    monster.SetLocalScale(look->scale);
    look->figure.Build(monster.AddChild("Model"));
}

/// A level of a chapter file as the game lays it out: its pieces, its monsters and the first of its waves.
void BuildRoom(GameObject& level, const ChapterLook& look, config::ConfigRepository& repository,
               const config::JsonChapterStageLevel& room) {
    BuildFloor(level, look, kWidth, kDepth);
    for (const config::MeshInfo& mesh : room.Meshes()) {
        // value() throws when a piece carries no id, so the message below can dereference it
        // freely. The id is looked up under the chapter's own name.
        const auto* record = repository.GetPrefab(look.name, mesh.descriptor.id.value());
        if (!record) throw std::runtime_error(*mesh.descriptor.id + " is not in the registry");
        Templates::Get(record->prefab).Instantiate(&level).SetPosition(mesh.position.ToVector3(kGridOrigin));
    }
    for (const config::CreatureInfo& slot : room.Creatures()) PlaceCreature(level, repository, slot);
    // Only the first wave is placed, beside the creatures that stand in the room from the start. A
    // room may have no waves, and front() needs one.
    if (!room.waves.empty()) {
        for (const config::CreatureInfo& slot : room.waves.front().creatures) PlaceCreature(level, repository, slot);
    }
    GameObject& hero = level.AddChild("Hero");
    hero.SetLocalPosition(Cell(5, 14.5f));
    Skin(SkinNames().front()).Build(hero.AddChild("Model"));
}

/// The chapter's monster shots on their way to the hero, and one of its zones.
void AddShots(GameObject& level, int chapter) {
    // Both tables have one row per chapter and are indexed by chapter - 1, so chapter must be 1 to
    // 3. A row of shots may hold no more names than there are starting points in from, which is
    // six; names repeat to fill it.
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
        // Each name gives two shots on one line. From Cell(5, 3.5), at z = -4 cells, to the hero
        // at -15, they hang at -6.75 and -10.05 cells.
        for (const float along : {0.25f, 0.55f}) {
            GameObject& shot = Templates::Get(battle::TemplateFolders::kMissiles + names[i]).Instantiate(&level);
            // Switched off before a frame runs, so that the shot stays where it is put below.
            shot.Get<battle::MissileBehaviour>().SetEnabled(false);
            shot.SetPosition(from[i] + (hero - from[i]) * along);
            shot.LookAt(hero);
        }
    }
    for (int i = 0; i < 2; ++i) {
        GameObject& zone = Templates::Get(std::string(battle::TemplateFolders::kMissiles) + kZones[chapter - 1][i])
                               .Instantiate(&level);
        zone.SetPosition(i == 0 ? Cell(2.5f, 13.5f) : Cell(8, 13));
        zone.Get<battle::ZoneBehaviour>().SetEnabled(false);  // as it stands once it has grown in
        // Not every zone has to move, so the component is looked for rather than required.
        if (auto* drift = zone.Find<battle::DamageZoneMovement>()) drift->SetEnabled(false);
        zone.SetLocalScale(1);
    }
}

// Builds sun, camera and level for a single room, saves the picture and destroys all three, so
// that nothing of one room shows in the next. The shadow distance is a global setting and stays
// changed.
void TakePicture(Engine& engine, int chapter, const config::JsonChapterStageLevel& room, const fs::path& folder,
                 bool withShots) {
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
    QualitySettings::Current().shadowDistance = 30;  // metres, so that the shadows reach across the room in view
    // The camera hangs 3.5 beyond the near edge, behind the hero, and looks at the middle of the
    // floor.
    eye.SetPosition({0, 19, -kDepth - 3.5f});
    eye.LookAt({0, 0, -kDepth * 0.5f});

    auto& repository = GameRegister::Get<config::ConfigRepository>();
    GameObject& level = GameObject::Create("Level");
    BuildRoom(level, look, repository, room);
    if (withShots) AddShots(level, chapter);
    engine.RunFrame();
    engine.RunFrame();
    // The capture has to follow the frames that draw the room and come before the level is
    // destroyed. The room's name goes into the file name, so two rooms of a chapter with the same
    // name would overwrite each other.
    Engine::Get<Window>().Capture().SavePng(folder / fmt::format("chapter{}_{}.png", chapter, room.name));
    level.Destroy();
    eye.Destroy();
    sun.Destroy();
    engine.RunFrame();
}

/// Every room of the chapter once, in the order of its stages.
void TakePictures(Engine& engine, int chapter, const fs::path& folder) {
    auto& repository = GameRegister::Get<config::ConfigRepository>();
    const config::JsonChapterDef& def = *repository.LoadChapterDef(fmt::format("Chapter{}", chapter));
    std::set<std::string> taken;
    // Stages are counted from 0 until the first that does not exist, so a gap in the numbers would
    // end the chapter there.
    for (int stage = 0; def.StageExists(stage); ++stage) {
        for (const auto& level : def.GetChapterStagesDef(stage)->levels) {
            // The cast is to a reference, so a level of another type throws instead of giving
            // null.
            const auto& room = dynamic_cast<const config::JsonChapterStageLevel&>(*level);
            // insert reports false for a name already taken, which skips rooms that several stages
            // share. The size is read after the insertion, so 2 means the second distinct room:
            // that one alone gets the shots, and a chapter with a single room gets none.
            if (taken.insert(room.name).second) TakePicture(engine, chapter, room, folder, taken.size() == 2);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Takes a picture of every room of each campaign chapter.");
    fs::path folder = ".";
    app.add_option("folder", folder, "Where the pictures go")->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);
    // Declared before the engine, which keeps a pointer to it, so that it is destroyed after it.
    // Virtual time and a fixed seed keep the pictures from depending on the real clock or on
    // chance.
    VirtualClock clock;
    Engine engine({.clock = &clock, .seed = 1});
    Console::SetEcho(Console::Echo::Nothing);
    Engine::Install<Window>(WindowOptions{.hidden = true});
    // Registration comes before any picture, because the rooms fetch their pieces, shots and zones
    // from Templates by name.
    RegisterCampaignMarkers();
    RegisterCombatTemplates();
    RegisterCampaignLevels();
    RegisterEventCharacters();
    // Fills the repository from which TakePictures loads the chapters and PlaceCreature the
    // monsters.
    config::JsonConfigResolver::ProcessAll(GameRegister::Get<config::ConfigRepository>());
    // Nothing here catches errors, so a room with an unknown piece or monster ends the run;
    // pictures saved before it remain.
    for (int chapter = 1; chapter <= 3; ++chapter) TakePictures(engine, chapter, folder);
}
