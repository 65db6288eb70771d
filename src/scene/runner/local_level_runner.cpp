/*
 * Takes one level at a time from its set-up to its end. StartLevelLoad prepares the scene, the
 * tiles, the nav mesh and a new game; the next Update has the level builder fill the level and
 * connects the controls, and later updates step the game. A win opens the gateway, and the hero's
 * entering it shuts the level down and reports it finished. A loss offers a revival or ends the
 * run. GameContext carries the level's objects between these steps, and level_ ties the event
 * handlers to the level, so Shutdown can drop them by renewing it.
 */
#include "scene/runner/local_level_runner.h"

#include <algorithm>

#include "config/combat/chapter_level.h"
#include "config/combat/config_repository.h"
#include "controllers/save_point_service.h"
#include "controllers/user_progress_controller.h"
#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/render/text_renderer.h"
#include "foundation/game_register.h"
#include "foundation/logging/metric.h"
#include "foundation/vorla_utils.h"
#include "model/battle/draskel_game.h"
#include "model/battle/object_locator.h"
#include "scene/agents/creature_behaviour.h"
#include "scene/agents/game_object_maker.h"
#include "scene/agents/hero_behaviour.h"
#include "scene/agents/mesh_maker.h"
#include "scene/agents/pickup_behaviour.h"
#include "scene/agents/pickup_maker.h"
#include "scene/ai/navigation.h"
#include "scene/controls/controls.h"
#include "scene/controls/input_handler.h"
#include "scene/layers.h"
#include "scene/runner/client_event_keeper.h"
#include "scene/runner/events_controller.h"
#include "scene/runner/game_context.h"
#include "scene/runner/game_randomizer.h"
#include "scene/runner/gateway.h"
#include "scene/runner/level_builder.h"
#include "scene/runner/level_script.h"
#include "scene/runner/level_services.h"
#include "scene/runner/level_windows.h"
#include "scene/runner/run_end.h"
#include "scene/runner/scene_objects.h"
#include "scene/runner/world_scene.h"
#include "scene/visuals/terrain_baker.h"

namespace zarn::battle {

namespace {

constexpr float kPausedDelta = 1e-5f;  // Seconds: a frame shorter than this runs no game step.
constexpr const char* kDoorSound = "LevelDoor";

// Turns a missing registration into an exception that names the type, so a caller can chain a call
// onto the result without a null check.
template <class T>
T& Service() {
    T* found = GameRegister::Find<T>();
    if (found == nullptr)
        throw std::logic_error(std::string("The level needs a service that is not registered: ") + typeid(T).name());
    return *found;
}

}  // namespace

LocalLevelRunner::LocalLevelRunner(SceneObjectContainer& container) : container_(container), borderAligner_(container) {
    Layers::ApplyCollisionMatrix();
    // The windows that leave the chapter end the level through this.
    GameRegister::Set<IRunningLevel>(*this);
}

// Defined where GameRandomizer is a complete type: the header only declares it, and the unique_ptr
// member needs the full type to delete it.
LocalLevelRunner::~LocalLevelRunner() = default;

// The order matters: the randomizer must exist before InitLevelObjects, which spawns meshes with
// it, and levelParams must be set before InitGameSystems, which passes them to the maker and the
// context.
void LocalLevelRunner::StartLevelLoad(GameObject& level, const config::IChapterDef& chapterDef,
                                      const config::IChapterStageLevel& stageLevel, const std::string& nameplate,
                                      bool isNextLevelBoss, const LevelParams& params,
                                      const config::IChapterStagesDef& stagesDef) {
    const auto* jsonChapter = dynamic_cast<const config::JsonChapterDef*>(&chapterDef);
    // Stays null for a chapter that is not a JsonChapterDef. InitLevelObjects then spawns no
    // meshes, and the level builder receives a null randomizer.
    gameRandomizer_ =
        jsonChapter ? std::make_unique<GameRandomizer>(GameRegister::Get<config::ConfigRepository>(), *jsonChapter)
                    : nullptr;
    InitLevelObjects(level, chapterDef, stageLevel, stagesDef);
    InitNameplate(nameplate, isNextLevelBoss);
    levelParams = params;
    InitGameSystems();
    // Only the addresses are kept, so the three definitions must outlive their use by this runner.
    currentChapterDef = &chapterDef;
    currentChapterStagesDef = &stagesDef;
    currentChapterStageLevel = &stageLevel;
    pendingLoading_ = true;
}

// Works from the outside in: the meshes are spawned and the walk area resized first, because the
// obstacle list, both tile lists and the nav mesh are all measured from the result.
void LocalLevelRunner::InitLevelObjects(GameObject& level, const config::IChapterDef& chapterDef,
                                        const config::IChapterStageLevel& stageLevel,
                                        const config::IChapterStagesDef& stagesDef) {
    // OnGameWon does its gateway work only when the gateway is not yet open. One left open from
    // the level before would bring neither the Entered subscription nor onStageCompleted.
    if (container_.gateway) container_.gateway->Close();
    SceneObjects& sceneObjects = SceneObjects::Current();
    sceneObjects.levelRoot = Leased(level);
    level.SetActive(true);
    const Metric meshBuild = Metric::Start("mesh build");
    GameObject* surface = level.FindChild("NavMeshSurface");
    if (surface == nullptr) throw std::runtime_error("A level has no \"NavMeshSurface\": " + level.Name());
    if (gameRandomizer_) {
        const MeshMaker meshMaker(container_, *gameRandomizer_, sceneObjects.meshesPoolContainer.Get());
        for (const config::MeshInfo& mesh : stageLevel.Meshes()) meshMaker.SpawnMesh(mesh, *surface);
        GameObject* walkable = level.FindChild("WalkableMeshes");
        for (const config::MeshInfo& mesh : stageLevel.WalkableMeshes()) {
            // These go under their own holder, or under the level itself when there is none,
            // rather than under the surface whose boxes are gathered as obstacles below.
            meshMaker.SpawnMesh(mesh, walkable ? *walkable : level);
        }
    }
    GameObject* walk = surface->FindChild("walkSurface");
    auto* walkBox = walk ? walk->Find<BoxCollider>() : nullptr;
    if (walkBox == nullptr) throw std::runtime_error("A level has no walk area: " + level.Name());
    stageLevel.ResizeWalkArea(chapterDef, stagesDef, *walkBox);
    meshBuild.Stop();
    sceneObjects.walkArea = Leased(*walkBox);

    std::vector<BoxCollider*> obstacles;
    surface->Walk(Inactive::Skip, [&](const GameObject& object) {
        // The name test is case-sensitive and keeps walkSurface itself off the list; otherwise the
        // floor would count as an obstacle covering the whole level.
        if (auto* box = object.Find<BoxCollider>(); box && object.Name().find("Surface") == std::string::npos) {
            obstacles.push_back(box);
        }
        return false;
    });
    // The full list goes in here, triggers included, whereas the nav mesh below takes only the
    // boxes that are not triggers.
    FreeTiles = VorlaUtils::GetFreeTilesOnColliderSurface(*walkBox, obstacles, 1);
    // Walls and water bar the monsters' ways; hazards are triggers and do not.
    NavMeshSource ground{.floors = {walkBox->WorldBounds()}};
    for (const BoxCollider* box : obstacles) {
        if (!box->IsTrigger()) ground.walls.push_back(box->WorldBounds());
    }
    NavMesh::Build(Owner(level), std::move(ground));
    // With no obstacles passed, this covers the whole walk area. GetAllTiles relies on the order
    // of the result, reading the extremes from its first and last entries.
    AllTiles = VorlaUtils::GetFreeTilesOnColliderSurface(*walkBox, {}, 1);
    if (container_.rootSceneObject) {
        if (auto* baker = container_.rootSceneObject->FindInChildren<TerrainBaker>()) baker->Bake(*surface);
    }
}

// Sets the sign and the arches for the coming level. With nameplate "7" and no boss, the text and
// its holder show, the crown arch follows the holder and the boss arch is off. With a boss next,
// the text is emptied, the holder and crown arch go off and the boss arch comes on. Without a text
// object nothing changes, arches included.
void LocalLevelRunner::InitNameplate(const std::string& nameplate, bool isNextLevelBoss) {
    if (!container_.levelText) return;
    container_.levelText->SetText(isNextLevelBoss ? std::string() : nameplate);
    // The object to switch is the text's grandparent. Where either ancestor is missing, the crown
    // arch falls back on the computed flag.
    GameObject* holder = container_.levelText->Node().Parent();
    if (holder != nullptr) holder = holder->Parent();
    const bool shown = !isNextLevelBoss && !nameplate.empty();
    if (holder != nullptr) holder->SetActive(shown);
    if (container_.bossArch) container_.bossArch->SetActive(isNextLevelBoss);
    if (container_.crownArch) container_.crownArch->SetActive(holder ? holder->IsActive() : shown);
}

// Creates a fresh game, master, world and maker for the level, so no game state passes from one
// level to the next through them. InitLevelObjects must have run, since levelRoot is read here.
void LocalLevelRunner::InitGameSystems() {
    auto game = std::make_shared<DraskelGame>();
    gm_ = std::make_shared<GameMaster>(game, std::make_shared<LocalClientEventKeeper>(TestPlayerId), GameFps);
    auto worldScene = std::make_shared<WorldScene>();
    SceneObjects& sceneObjects = SceneObjects::Current();
    if (!sceneObjects.creaturesPoolContainer) throw std::logic_error("The chapter has no creature pools");
    auto maker =
        std::make_shared<GameObjectMaker>(*game, *worldScene, levelParams, *sceneObjects.creaturesPoolContainer);
    services_ = std::make_shared<SceneLevelServices>(*maker, *this);
    services_->Register();
    levelScript_ = sceneObjects.levelRoot->Find<AbstractLevelScript>();
    if (levelScript_) levelScript_->Init(*game, sceneObjects, *maker);
    // Renewed before subscribing, so that the handlers below belong to this level's lifetime and
    // not to the previous one's.
    level_.Renew();
    gm_->StatusChanged.Subscribe(Owner(level_), [this](GameStatus status) {
        if (status == GameStatus::Win) OnGameWon();
        if (status == GameStatus::Lose) OnGameLost();
    });

    GameContext& context = GameContext::Current();
    context.currentGame = game;
    context.levelRunner = this;
    context.worldScene = worldScene;
    context.objectLocator = std::make_shared<ObjectLocator>(*game);
    // The register is given a reference, while the context holds the owning pointer.
    GameRegister::Set<ObjectLocator>(*context.objectLocator);
    context.gameMaster = gm_;
    context.playerObject = sceneObjects.playerObject;
    context.maker = maker;
    context.pickupResolver = std::make_shared<PickupResolver>();
    context.levelParams = levelParams;
    // Emitted last, so that listeners find the fields above already replaced. The exception is
    // playerHero, which is set later, in LoadLevel.
    context.OnReinitialized.Emit();
}

void LocalLevelRunner::Update() {
    if (pendingLoading_) {
        // Cleared before the call, so that an exception from LoadLevel does not make the next
        // frame load again. The loading frame itself runs no game step.
        pendingLoading_ = false;
        LoadLevel();
        return;
    }
    if (!gm_ || Time::DeltaTime() < kPausedDelta) return;
    if (levelScript_) levelScript_->BeforeGameStep();
    gm_->TryStep();
}

// The builder runs first, and the hero's agent and navigation are read from the player object only
// afterwards.
void LocalLevelRunner::LoadLevel() {
    Service<ILevelBuilder>().LoadFromCurrentScene(container_, *gm_, gameRandomizer_.get(),
                                                  levelParams.resumeFromSavePoint);
    if (const Ref<BoxCollider>& walkArea = SceneObjects::Current().walkArea) borderAligner_.Align(*walkArea);
    if (container_.topCenterCollider) container_.topCenterCollider->SetActive(true);

    GameObject& player = *GameContext::Current().playerObject;
    auto& hero = player.Get<HeroBehaviour>();
    auto* navigation = player.Find<Navigation>();
    if (navigation == nullptr) throw std::logic_error("The hero has no navigation");
    // Both kinds of controls feed this one handler, so ActivateControls and DeactivateControls
    // govern them together. A new handler is made for each level, while GetOrAdd reuses control
    // components already on the player.
    inputHandler_ = std::make_shared<NavMeshInputHandler>(player, *navigation, hero.agent);
    player.GetOrAdd<GuiControls>().Init(*inputHandler_);
    player.GetOrAdd<KeyboardControls>().Init(*inputHandler_);
    // Null if the agent is not a Hero; CreatePendingLoot allows for that.
    GameContext::Current().playerHero = std::dynamic_pointer_cast<Hero>(hero.agent);
    onStageLoaded.Emit();
}

// The Inactive status marks a level already shut down, which is what makes a repeated call
// harmless, for instance one that follows the gateway's.
void LocalLevelRunner::Shutdown() {
    if (!gm_ || gm_->Status() == GameStatus::Inactive) return;
    // Comes before the status change, so this level's handlers are detached by the time Inactive
    // is announced.
    level_.Renew();
    gm_->ChangeStatus(GameStatus::Inactive);
    if (inputHandler_) inputHandler_->OnStop();
    GameContext& context = GameContext::Current();
    if (context.maker) {
        // The player object is reset through the maker before the maker returns its pooled
        // objects.
        if (context.playerObject) context.maker->ResetPlayerObject(*context.playerObject);
        context.maker->ReturnPoolObjects();
    }
    reviveSavePoint_.reset();
}

void LocalLevelRunner::ActivateControls() {
    if (inputHandler_) inputHandler_->SetActive(true);
}

void LocalLevelRunner::DeactivateControls() {
    if (inputHandler_) inputHandler_->SetActive(false);
}

// Works through the global time scale, so it is not limited to this level. Update skips the game
// step on frames shorter than kPausedDelta.
void LocalLevelRunner::SetPaused(bool paused) {
    Time::SetScale(paused ? 0.0f : 1.0f);
}

// Tries three sources in turn: the "Waves" child, then "Creatures" if that gave nothing, then the
// lists of the stage level. Repeats are kept, so three monsters of one kind give three entries.
// The result is nullopt, not an empty list, when there is no level root or no monster is found.
std::optional<std::vector<const config::CreatureDef*>> LocalLevelRunner::GetAllCreaturesOnLevel() const {
    const Ref<GameObject>& root = SceneObjects::Current().levelRoot;
    if (!root) return std::nullopt;
    std::vector<const CreatureData*> found;
    auto collect = [&](const char* childName) {
        GameObject* holder = root->FindChild(childName);
        if (holder == nullptr) return;
        // Inactive objects are counted too, but the holder itself is not.
        holder->Walk(Inactive::Include, [&](const GameObject& object) {
            if (&object != holder) {
                if (const auto* data = object.Find<CreatureData>()) found.push_back(data);
            }
            return false;
        });
    };
    collect("Waves");
    if (found.empty()) collect("Creatures");
    auto& repository = GameRegister::Get<config::ConfigRepository>();
    std::vector<const config::CreatureDef*> defs;
    for (const CreatureData* data : found) defs.push_back(repository.GetCreatureDef(data->id));
    // A level of a chapter file places nothing in advance: its list, waves and all, names the monsters that come.
    // One drawn by tags is not known before it comes.
    if (found.empty() && currentChapterStageLevel) {
        const auto add = [&](std::span<const config::CreatureInfo> slots) {
            for (const config::CreatureInfo& slot : slots)
                if (slot.monsterId > 0) defs.push_back(repository.GetCreatureDef(slot.monsterId));
        };
        add(currentChapterStageLevel->Creatures());
        if (const auto* json = dynamic_cast<const config::JsonChapterStageLevel*>(currentChapterStageLevel))
            for (const config::JsonChapterStageLevelWave& wave : json->waves) add(wave.creatures);
    }
    if (defs.empty()) return std::nullopt;
    return defs;
}

// Takes the first tile as the largest x and z and the last as the smallest. With x running from -5
// to 5 and an offset of 2, tiles from x = -3 to x = 3 remain, both ends included; z is cut the
// same way.
std::vector<Vector3> LocalLevelRunner::GetAllTiles(int borderOffset) const {
    if (AllTiles.empty()) return {};
    const Vector3 largest = AllTiles.front();
    const Vector3 smallest = AllTiles.back();
    const auto offset = static_cast<float>(borderOffset);
    std::vector<Vector3> inner;
    for (const Vector3& tile : AllTiles) {
        if (tile.x >= smallest.x + offset && tile.x <= largest.x - offset && tile.z >= smallest.z + offset &&
            tile.z <= largest.z - offset) {
            inner.push_back(tile);
        }
    }
    return inner;
}

BoxCollider& LocalLevelRunner::ExitCollider() const {
    return container_.gateway->ExitCollider();
}

// Valid only once InitLevelObjects has set the walk area.
BoxCollider& LocalLevelRunner::WalkSurface() const {
    return *SceneObjects::Current().walkArea;
}

void LocalLevelRunner::OnGameWon() {
    // The root is passed as a parameter, not captured: a coroutine's parameters are kept in its
    // own frame, whereas captures would die with the temporary lambda. If the level object is gone
    // after the delay, nothing is collected.
    container_.StartRoutine([](Ref<GameObject> root) -> Routine {
        co_await Seconds(CollectionDelay);
        if (!root) co_return;
        if (auto& maker = GameContext::Current().maker) maker->Pickups().CollectAll();
    }(SceneObjects::Current().levelRoot));
    // Created at once, so the delayed CollectAll finds this loot as well, as does ConsumeAll if
    // the hero leaves before the delay is over.
    CreatePendingLoot();
    // Guards against a repeat: with the gateway already open there is no second subscription,
    // event or sound.
    if (container_.gateway && !container_.gateway->IsOpened()) {
        if (container_.topCenterCollider) container_.topCenterCollider->SetActive(false);
        container_.gateway->Open();
        container_.gateway->Entered.Subscribe(Owner(level_), [this] { OnEnteredGateway(); });
        onStageCompleted.Emit();
        Audio::PlayAt(kDoorSound, container_.gateway->Node(), 1);
    }
    // No NPC is spawned in a standalone level or in one resumed from a save point.
    if (Standalone || levelParams.resumeFromSavePoint) return;
    if (auto* events = GameRegister::Find<EventsController>()) events->SpawnNpcOnWin();
}

void LocalLevelRunner::CreatePendingLoot() {
    GameContext& context = GameContext::Current();
    if (!context.maker) return;
    const std::shared_ptr<Hero>& hero = context.playerHero;
    // Without a hero the loot appears at the default position.
    const Vector3 at = hero ? ToVector3(hero->pos) : Vector3();
    for (const auto& item : pendingLevelDrop) context.maker->Pickups().CreateLoot(at, item);
    // Emptied so that the same loot is not created twice. If there is no maker, the early return
    // leaves it pending.
    pendingLevelDrop.clear();
}

// The order matters: the subscription is dropped while level_ is still the lifetime it was made
// under, and the pickups are consumed before Shutdown returns the pooled objects. The event comes
// last, so a listener that goes on to another level finds this one closed.
void LocalLevelRunner::OnEnteredGateway() {
    if (container_.gateway) container_.gateway->Entered.Unsubscribe(Owner(level_));
    if (auto& maker = GameContext::Current().maker) maker->Pickups().ConsumeAll();
    Shutdown();
    onStageFinished.Emit();
}

void LocalLevelRunner::OnGameLost() {
    // Until the player's answer to the revival is reported, a game killed over it goes on from the save point.
    reviveSavePoint_ = GameRegister::Get<controllers::SavePointService>().HoldUntilReported();
    const auto& progress = GameRegister::Get<controllers::UserProgressController>();
    if (progress.IsAvailableRevivalByWastedLife() || progress.IsAvailableRevivalByPurchasedLife()) {
        // The three answers are revival by a wasted life, revival by a purchased one, and refusal,
        // which shuts the level down. All are tied to level_, so they belong to this level alone.
        Service<ILevelWindows>().ShowReviveMenu({Owner(level_), [this] { OnRevivedByWastedLife(); }},
                                                {Owner(level_), [this] { OnRevivedByPurchasedLife(); }},
                                                {Owner(level_), [this] { Shutdown(); }});
        return;
    }
    Shutdown();
    Service<IChapterRunEnd>().ProcessFinishRunDraskelo();
}

void LocalLevelRunner::OnRevivedByWastedLife() {
    GameRegister::Get<controllers::UserProgressController>().OnRevivedByWastedLife();
    Revive();
}

void LocalLevelRunner::OnRevivedByPurchasedLife() {
    GameRegister::Get<controllers::UserProgressController>().OnRevivedByPurchasedLife();
    Revive();
}

// Resumes the same game instead of reloading the level: the hero is revived before the status
// returns to Active. The save point held since the loss is handed back, then forgotten. As level_
// is not renewed, another loss comes through the same handler and holds a save point again.
void LocalLevelRunner::Revive() {
    if (const Ref<GameObject>& player = GameContext::Current().playerObject) {
        if (auto* hero = player->Find<HeroBehaviour>()) hero->Revive();
    }
    gm_->ChangeStatus(GameStatus::Active);
    GameRegister::Get<controllers::SavePointService>().OnRevive(reviveSavePoint_);
    reviveSavePoint_.reset();
}

}  // namespace zarn::battle
