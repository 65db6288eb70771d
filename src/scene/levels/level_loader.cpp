/*
 * Populates a level: it places the hero, gathers monsters from the scene and from the level's
 * configuration, hands out the drop and installs the wave spawner. The order in
 * LoadFromCurrentScene matters. The drop is shared among the monsters gathered before it, and when
 * there are none it goes to the runner's pendingLevelDrop, which the wave spawner is then given.
 */
#include "scene/levels/level_loader.h"

#include "config/combat/chapter_def.h"
#include "config/combat/chapter_level.h"
#include "config/combat/config_repository.h"
#include "engine/core/console.h"
#include "foundation/game_register.h"
#include "foundation/logging/metric.h"
#include "model/profile/scene_data.h"
#include "scene/agents/game_object_maker.h"
#include "scene/levels/scene_wave_spawner.h"
#include "scene/levels/wave_planner.h"
#include "scene/runner/game_context.h"
#include "scene/runner/game_master.h"
#include "scene/runner/game_randomizer.h"
#include "scene/runner/local_level_runner.h"
#include "scene/runner/scene_objects.h"

namespace zarn::battle {

namespace {

GameObject* CreaturesRoot() {
    GameObject* levelRoot = SceneObjects::Current().levelRoot.Get();
    return levelRoot ? levelRoot->FindChild(LevelLoader::CreaturesRootName) : nullptr;
}

}  // namespace

LevelLoader::LevelLoader(SceneObjectContainer& container, GameMaster& gm, GameRandomizer* randomizer,
                         SceneWaveHost& waves)
    : sceneObjectContainer_(container), gm_(gm), gameRandomizer_(randomizer), waves_(waves) {}

// An empty level puts the hero at the top and switches off the monsters in the scene; it gets no
// drop and no waves.
void LevelLoader::LoadFromCurrentScene(bool emptyLevel) {
    CreatePlayer(emptyLevel ? PlayerAlignment::Top : PlayerAlignment::Bottom);
    if (emptyLevel) {
        if (GameObject* levelRoot = SceneObjects::Current().levelRoot.Get()) DeactivateMonsters(*levelRoot);
        return;
    }
    std::vector<GameObject*> monsters;
    const Metric metric = Metric::Start("create monsters");
    CreateMonstersFromScene(monsters);
    CreateMonstersFromConfig(monsters);
    metric.Stop();
    DistributeDrops(monsters);
    InitializeWaveSpawner();
}

// Needs the context's player object and maker to be set. The player's present position is one
// input to the placement, and only x and z of the result are used.
void LevelLoader::CreatePlayer(PlayerAlignment alignment) {
    GameContext& context = GameContext::Current();
    GameObject& player = *context.playerObject;
    const Vector3 at = GetPlayerPosition(alignment, SceneObjects::Current().walkArea.Get(), player.Position());
    context.maker->InitPlayer(player, at.x, at.z);
    Console::LogError("CreatePet is disabled!");
}

void LevelLoader::CreateMonstersFromScene(std::vector<GameObject*>& monsters) {
    GameObject* creatures = CreaturesRoot();
    if (!creatures) return;
    GameObjectMaker& maker = *GameContext::Current().maker;
    // Iterates over a copy, so the loop stays valid even if setting a monster up changes the list
    // of children.
    for (GameObject* monster : std::vector<GameObject*>(creatures->Children())) {
        if (!monster->IsActive() || !WavePlanner::IsMonster(*monster)) continue;
        maker.InitMonsterGameObject(*monster);
        monsters.push_back(monster);
    }
}

// Callers rely on this check before they dereference the runner and its stage level.
bool LevelLoader::HasStageLevel() const {
    const LocalLevelRunner* runner = GameContext::Current().levelRunner.Get();
    if (!runner) {
        Console::LogError("Building level without levelRunner");
        return false;
    }
    if (!runner->currentChapterStageLevel) {
        Console::LogError("Building level without stageLevel");
        return false;
    }
    return true;
}

void LevelLoader::CreateMonstersFromConfig(std::vector<GameObject*>& monsters) {
    if (!HasStageLevel()) return;
    GameObjectMaker& maker = *GameContext::Current().maker;
    for (const config::CreatureInfo& slot : GameContext::Current().levelRunner->currentChapterStageLevel->Creatures()) {
        const Vector3 at = sceneObjectContainer_.ToWorld(slot.position);
        // A slot without a monster id or tags is a neutral object, made straight from its prefab.
        // It isn't added to the monsters, so it gets no share of the drop. A slot with id 0 but
        // some tag goes on to the lookup below.
        if (slot.monsterId <= 0 && slot.tags == config::CreatureTag{}) {
            maker.CreateNeutralNoPool(slot.prefab, at.x, at.y, at.z).Rotate(slot.rotation);
            continue;
        }
        const config::CreatureDef* def =
            gameRandomizer_ ? gameRandomizer_->RandomizeCreature(slot)
                            : GameRegister::Get<config::ConfigRepository>().GetCreatureDef(slot.monsterId);
        // A slot for which no definition is found is left empty.
        if (!def) continue;
        // Unlike a neutral, a monster is placed by x and z alone.
        monsters.push_back(&maker.CreateMonsterAndAddToCreatures(*def, at.x, at.z, true));
    }
}

void LevelLoader::DistributeDrops(const std::vector<GameObject*>& monsters) {
    LocalLevelRunner* runner = GameContext::Current().levelRunner.Get();
    const config::IChapterStagesDef* stage = runner ? runner->currentChapterStagesDef : nullptr;
    // Without a stage definition the level counts as a start stage.
    const bool isStart = !stage || stage->IsMatchAnyType({config::StageType::Start, config::StageType::Tutorial});
    const LootItems& drop = GameContext::Run().GetPredefinedDropForCurStage(isStart);
    if (!monsters.empty()) {
        waves_.DistributeSceneDrop(drop, monsters);
    } else if (runner) {
        // With no monsters to carry it, the drop is appended to what already waits for the waves.
        runner->pendingLevelDrop.insert(runner->pendingLevelDrop.end(), drop.begin(), drop.end());
    }
}

void LevelLoader::InitializeWaveSpawner() {
    if (!HasStageLevel()) return;
    GameContext& context = GameContext::Current();
    LocalLevelRunner& runner = *context.levelRunner;
    const DraskelGame& game = *context.currentGame;
    std::shared_ptr<WaveSpawner> spawner;
    const auto* json = dynamic_cast<const config::JsonChapterStageLevel*>(runner.currentChapterStageLevel);
    // Waves from the configuration take precedence, and the scene's planner is looked for only
    // when there are none. The cast gives null for other kinds of stage level. A level with
    // neither source gets no spawner.
    if (json && !json->waves.empty()) {
        spawner = std::make_shared<JsonWaveSpawner>(game, waves_, *json);
    } else if (GameObject* levelRoot = SceneObjects::Current().levelRoot.Get()) {
        GameObject* wavesRoot = levelRoot->FindChild(WaveRootName);
        if (WavePlanner* planner = wavesRoot ? wavesRoot->Find<WavePlanner>() : nullptr) {
            // The planner is initialized before the spawner receives it.
            planner->Init();
            spawner = std::make_shared<SceneWaveSpawner>(game, waves_, *planner);
        }
    }
    if (spawner) SetWaveSpawner(gm_, std::move(spawner), runner.pendingLevelDrop);
}

// Installs waves from a definition given by the caller. They come with an empty drop list, so the
// runner's pendingLevelDrop isn't passed to them.
void LevelLoader::AddWaveSpawner(GameMaster& gm, WaveDef def, MonsterMaker& maker) {
    LootItems none;
    SetWaveSpawner(
        gm, std::make_shared<ConfigWaveSpawner>(*GameContext::Current().currentGame, waves_, maker, std::move(def)),
        none);
}

}  // namespace zarn::battle
