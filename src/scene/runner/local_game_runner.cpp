/*
 * Runs a chapter from its first stage to the victory window. StartGame resolves the chapter,
 * prepares pools, hero and weapon, and then loads or resumes a stage through the stage plan and
 * the level runner. The level runner reports back through three events: loaded, completed
 * (progress is counted and saved) and finished (the next stage is loaded or the chapter ends).
 * Progress lives in the profile's run, while the current and next stage are kept here.
 */
#include "scene/runner/local_game_runner.h"

#include "config/cfg.h"
#include "config/combat/chapter_components.h"
#include "config/combat/config_repository.h"
#include "config/combat/json_config_resolver.h"
#include "config/resources/resource_manager.h"
#include "controllers/save_point_service.h"
#include "engine/core/console.h"
#include "engine/core/scene.h"
#include "engine/core/templates.h"
#include "engine/render/figure.h"
#include "model/profile/hero_structure_ex.h"
#include "model/profile/user_profile.h"
#include "scene/agents/vfx.h"
#include "scene/controls/input_handler.h"
#include "scene/layers.h"
#include "scene/runner/chapter_preloader.h"
#include "scene/runner/cinematic_mode_controller.h"
#include "scene/runner/level_windows.h"
#include "scene/runner/player_camera.h"
#include "scene/runner/scene_objects.h"
#include "scene/visuals/animation_controllers.h"
#include "services/analytics/statistic_events_utils.h"
#include "services/chapter_pass_manager.h"

namespace zarn::battle {

using config::StageType;

namespace {

// Logged in two cases: the scene names no chapter, or no file was found for the name it gives.
constexpr const char* kNoChapterFile = "No json chapter id!!! Using stages from scene";

// Unlike GameContext::Run, this does not check that a run is in progress.
model::SceneData& RunState() {
    return GameRegister::Get<model::UserProfile>().sceneData;
}

}  // namespace

void LocalGameRunner::OnStarted() {
    // Creature definitions already present mean that the game was started the normal way, and
    // StartGame is left to the caller.
    if (!GameRegister::Get<config::ConfigRepository>().IsCreaturesEmpty()) return;
    // Opened directly, before the combat configuration was read.
    isStandalone = true;
    config::JsonConfigResolver::ProcessAll();
    StartGame(std::nullopt);
}

void LocalGameRunner::Update() {
    // There is no level runner until StartGame has got far enough to create one.
    if (levelRunner_) levelRunner_->Update();
}

InputHandler* LocalGameRunner::GetInputHandler() const {
    return levelRunner_ ? levelRunner_->InputHandler() : nullptr;
}

// The order matters: the chapter must be resolved before the scene objects, which take their pools
// from it, and the stage plan must exist before a level is loaded or resumed.
void LocalGameRunner::StartGame(std::optional<services::ChapterStartParams> params) {
    if (container_.rootSceneObject) ChapterPreloader::CheckLevels(*container_.rootSceneObject);
    model::SceneData& run = RunState();
    // Played on its own, the scene decides which chapter the run belongs to, whatever the profile
    // held before.
    if (isStandalone && container_.chapterId) run.sceneId = container_.chapterId->id;
    ResolveChapterDef();
    auto& resources = GameRegister::Get<config::ResourceManager>();
    chapterResource_ =
        &resources.GetChapterById(isStandalone && container_.chapterId ? container_.chapterId->id : run.sceneId);
    // Standalone play uses fixed parameters; otherwise they come from the chapter's resource, with
    // the sandbox settings for the profile's chapter and progress applied on top.
    if (isStandalone) {
        chapterParams_ = config::ChapterParams::Standalone();
    } else {
        const auto& profile = GameRegister::Get<model::UserProfile>();
        chapterParams_ = config::ChapterParams::FromSceneResource(*chapterResource_);
        chapterParams_.ApplySettings(resources.GetSandboxSettings(profile.currentChapter, profile.chapterProgress));
    }
    chapterStartParams_ = params.value_or(services::ChapterStartParams());
    InitSceneObjects();
    CreatePlayerObject();
    GameRegister::Get<services::ChapterPassManager>().OnChapterStartOrRestore(run, *chapterDef_, chapterStartParams_);
    InitHeroWeapon();

    stagePlan_ = std::make_unique<StagePlan>(*chapterDef_, run);
    levelRunner_ = std::make_unique<LocalLevelRunner>(container_);
    levelRunner_->Standalone = isStandalone;
    if (auto* camera = Scene::FindComponent<PlayerCamera>()) camera->standalone = isStandalone;
    // Subscribed before the first level is loaded below, so none of its events can be missed.
    levelRunner_->onStageLoaded.Subscribe(this, &LocalGameRunner::OnStageLoaded);
    levelRunner_->onStageFinished.Subscribe(this, &LocalGameRunner::OnStageFinished);
    levelRunner_->onStageCompleted.Subscribe(this, &LocalGameRunner::OnStageCompleted);
    // Stays set until the resumed stage is finished, because OnStageCompleted needs it in between.
    resumeFromSavePoint_ = chapterStartParams_.resumeFromSavePoint;
    const int stage = run.stageProgress;
    if (resumeFromSavePoint_) {
        ResumeLevel(stage);
    } else {
        run.isTutorialRun = chapterStartParams_.startFromTutorial;
        LoadLevel(stage, chapterStartParams_.startFromTutorial);
    }
}

void LocalGameRunner::ResolveChapterDef() {
    // The stages set in the scene are the fallback; a chapter file, when found, replaces them.
    // Only a chapter from a file gets a local pool, and the later steps tell the two kinds apart
    // by that pool.
    chapterDef_ = container_.chapterDef.Get();
    if (!container_.chapterId) {
        Console::LogWarning(kNoChapterFile);
        return;
    }
    const std::string& name = container_.chapterId->name;
    auto& repository = GameRegister::Get<config::ConfigRepository>();
    const config::JsonChapterDef* json = repository.LoadChapterDef(name);
    Console::LogWarning("Loaded dynamic json chapter by string Id: " + name);
    if (json == nullptr) {
        Console::LogWarning(kNoChapterFile);
    } else {
        chapterDef_ = json;
        localGamePool_ = std::make_unique<LocalGamePool>(*container_.rootSceneObject, *json, repository);
    }
    if (chapterDef_ == nullptr) throw std::runtime_error("The chapter scene has no stages: " + name);
}

void LocalGameRunner::InitSceneObjects() {
    SceneObjects& sceneObjects = SceneObjects::Current();
    sceneObjects.rootSceneObject = container_.rootSceneObject;
    sceneObjects.vfxPoolContainer = container_.vfxPoolContainer;
    if (container_.vfxPoolContainer) {
        container_.vfxPoolContainer->Init();
        Vfx::SetPoolContainer(Ref<IObjectPoolContainer>(container_.vfxPoolContainer));
    }
    sceneObjects.objectPoolContainer = container_.pickupPoolContainer;
    if (container_.pickupPoolContainer) container_.pickupPoolContainer->Init();
    if (localGamePool_) {
        // Must come before the two getters below, which return null until the pools exist. The
        // scene's creature container serves as the fallback for names that the chapter's pool
        // lacks.
        localGamePool_->Init(Ref<IObjectPoolContainer>(container_.creaturesPoolContainer));
        sceneObjects.creaturesPoolContainer = Ref<IObjectPoolContainer>(localGamePool_->GetCreaturePool());
        sceneObjects.meshesPoolContainer = Ref<IObjectPoolContainerEx<std::string>>(localGamePool_->GetMeshPool());
    } else {
        sceneObjects.creaturesPoolContainer = Ref<IObjectPoolContainer>(container_.creaturesPoolContainer);
        if (container_.creaturesPoolContainer) container_.creaturesPoolContainer->Init();
    }
    // The scene objects are shared, so this is cleared first; otherwise a chapter without settings
    // would keep those of the one before.
    sceneObjects.cinematicModeSettings = {};
    if (container_.rootSceneObject) {
        if (auto* settings = container_.rootSceneObject->Find<config::CinematicModeSettings>())
            sceneObjects.cinematicModeSettings = Leased(*settings);
    }
    GameRegister::Get<CinematicModeController>().Init(sceneObjects.cinematicModeSettings);
}

void LocalGameRunner::CreatePlayerObject() {
    SceneObjects& sceneObjects = SceneObjects::Current();
    // Removes the hero left by an earlier start, so that there are never two.
    if (sceneObjects.playerObject) sceneObjects.playerObject->Destroy();
    GameObject& hero = Templates::Get(std::string(HeroPrefabPath) + CcpHeroPrefab).Instantiate();
    const config::HeroResource* resource = model::HeroStructureEx::GetHeroResource(RunState().hero);
    std::string skin = resource ? resource->prefab : std::string();
    // Covers both a missing hero resource and one that names no prefab.
    if (skin.empty()) {
        Console::LogError("Can't create skin, hero resource is null! Using Shark as default.");
        skin = DefaultSkin;
    }
    GameObject& model = Templates::Get(SkinsPrefabPath + skin).Instantiate(&hero);
    // The weapon goes where the skin holds things.
    auto* keeper = hero.Find<HeroWeaponKeeper>();
    GameObject* hand = model.FindDescendant(joints::kRightHand);
    // If the keeper, its props or the hand joint is missing, the weapon stays where the hero's
    // template has it.
    if (keeper && keeper->props && hand) keeper->props->SetParent(hand, Keep::Local);
    sceneObjects.playerObject = Leased(hero);
}

// Prepares what the hero's weapon skill needs: a pool for its missiles, if it fires any, and the
// Pierce ability if its parameters ask for it. Without a skill definition the chapter goes on with
// neither.
void LocalGameRunner::InitHeroWeapon() {
    model::SceneData& run = RunState();
    const int id = model::HeroStructureEx::GetPotionSkillId(run.hero);
    const config::SkillDef* def = GameRegister::Get<config::ConfigRepository>().GetSkillDef(id);
    if (def == nullptr) {
        Console::LogError(Format("There's no skill def for id {0}!", id));
        return;
    }
    if (def->missileDef && container_.pickupPoolContainer) {
        container_.pickupPoolContainer->CreatePool(std::string(TemplateFolders::kMissiles) + def->missileDef->prefab,
                                                   WeaponMissilePoolSize);
    }
    if (config::Cfg::GetBool(def->customParams, "addPierce", false)) {
        run.equipAbilities.push_back(config::AbilityType::Pierce);
    }
}

void LocalGameRunner::LoadLevel(int stage, bool isTutorial) {
    // Effects and pickups belong to pools that outlast the level, so they are returned before the
    // old level is destroyed. The first stage has nothing to clear.
    if (prevLevelPrefab_) {
        if (container_.vfxPoolContainer) container_.vfxPoolContainer->ReturnAll();
        if (container_.pickupPoolContainer) container_.pickupPoolContainer->ReturnAll();
        prevLevelPrefab_->SetActive(false);
        prevLevelPrefab_->Destroy();
    }
    curStage_ = stage;
    nextStage_ = stagePlan_->GetNextStage(stage);
    const auto& profile = GameRegister::Get<model::UserProfile>();
    const config::HeroResource* hero = model::HeroStructureEx::GetHeroResource(profile.GetCurrentHeroStructure());
    // The plan's current stage is read only after this call. A hero without a resource is passed
    // as id 0.
    const int index = stagePlan_->ChooseLevel(stage, isTutorial, hero ? hero->id : 0);
    const config::IChapterStageLevel& level = *stagePlan_->current->levels.at(static_cast<size_t>(index));
    StartLevel(level.CreatePrefab(*container_.rootSceneObject), level, false);
}

// Called only from StartGame, so there is no earlier level to clear away. The plan restores the
// level instead of choosing one.
void LocalGameRunner::ResumeLevel(int stage) {
    const int index = stagePlan_->ResumeLevel(stage);
    curStage_ = stage;
    nextStage_ = stagePlan_->GetNextStage(stage);
    const config::IChapterStageLevel& level = *stagePlan_->current->levels.at(static_cast<size_t>(index));
    StartLevel(level.CreatePrefab(*container_.rootSceneObject), level, true);
}

void LocalGameRunner::StartLevel(GameObject& level, const config::IChapterStageLevel& stageLevel, bool resumed) {
    // Remembered so that the next LoadLevel can destroy it and OnStageCompleted can report its
    // name.
    prevLevelPrefab_ = Leased(level);
    // Difficulty follows the run's count of completed stages, not the stage number, so stages that
    // do not count do not raise it.
    LevelParams params = LevelParams::FromProgress(RunState().stageProgress, chapterParams_);
    params.resumeFromSavePoint = resumed;
    // The nameplate and the boss flag describe the stage after this one; nextStage_ is -1 when
    // there is none.
    levelRunner_->StartLevelLoad(level, *chapterDef_, stageLevel, stagePlan_->GetLevelNameplate(nextStage_),
                                 stagePlan_->IsBossStage(nextStage_), params, *stagePlan_->current);
}

bool LocalGameRunner::IsUncountedStage() const {
    return stagePlan_->current != nullptr &&
           stagePlan_->current->IsMatchAnyType({StageType::Start, StageType::Tutorial});
}

void LocalGameRunner::OnStageLoaded() {
    // Save points are set up when a start or tutorial stage has loaded, not for the counted
    // stages.
    if (IsUncountedStage()) GameRegister::Get<controllers::SavePointService>().Init();
}

void LocalGameRunner::OnStageCompleted() {
    // A resumed level neither advances the run nor writes a save point again.
    if (resumeFromSavePoint_) return;
    model::SceneData& run = RunState();
    if (!IsUncountedStage()) {
        // Completing stage 4 with a progress of 4 makes the progress 5 and adds 4 to the passed
        // levels; a start or tutorial stage changes neither.
        ++run.stageProgress;
        run.passedLevelsId.push_back(static_cast<int16_t>(curStage_));
    }
    GameRegister::Get<services::ChapterPassManager>().OnStageCleared(
        *stagePlan_->current, run.stageProgress, prevLevelPrefab_ ? prevLevelPrefab_->Name() : std::string());
    // Comes last, once the run holds the new progress.
    GameRegister::Get<controllers::SavePointService>().OnStageCompleted();
}

void LocalGameRunner::OnStageFinished() {
    auto& savePoints = GameRegister::Get<controllers::SavePointService>();
    savePoints.OnStageFinished(resumeFromSavePoint_);
    // Cleared only after the save points have been told, and before the next stage loads, so that
    // the next stage counts normally.
    resumeFromSavePoint_ = false;
    if (nextStage_ != -1) return LoadLevel(nextStage_, false);
    // The result stores the run a moment later; killed before, the game resumes at this last gate.
    savePoints.HoldUntilReported();
    if (auto* windows = GameRegister::Find<ILevelWindows>()) {
        windows->ShowVictoryMenu();
    } else {
        Console::LogError("The chapter is won, but no window can show it");
    }
    // Sent even when no window could be shown; without a chapter resource the number is 0.
    services::StatisticEventsUtils::SendChapterCompleteEvent(chapterResource_ ? chapterResource_->chapterNumber : 0);
}

}  // namespace zarn::battle
