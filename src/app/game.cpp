/*
 * Readies the process and brings the game up, with every failure reported as an exception for the
 * caller to print. The settings go into the engine's shared application settings, and the start
 * reads the data folder back from there, so it must be configured first. The start fills the
 * register with services, roles and content, and only then loads the first scene, whose builder
 * looks things up in that register.
 */
#include "app/game.h"

#include "app/first_scene.h"
#include "app/role_bindings.h"
#include "app/start_up_services.h"
#include "config/resources/data_provider.h"
#include "content/campaign/campaign_levels.h"
#include "content/campaign/chapter_scene.h"
#include "content/figures/skins.h"
#include "content/race/race_props.h"
#include "content/race/race_scene.h"
#include "engine/core/assets.h"
#include "engine/core/error.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/application.h"
#include "foundation/game_register.h"
#include "foundation/logging/mobile_logger.h"
#include "scene/levels/scene_level_builder.h"
#include "scene/runner/game_context.h"
#include "services/services.h"
#include "services/settings/main_server_data.h"

namespace zarn::app {
namespace {

/// A few files without which nothing could be shown.
constexpr const char* kEssentialAssets[] = {"Tables/Currencies.json", "settings/ServiceSettings.json"};

}  // namespace

std::filesystem::path DefaultDataFolder() {
    return Application::DefaultDataFolder("zarnfolk");
}

void ConfigureApplication(const std::filesystem::path& dataFolder, const std::filesystem::path& caFile,
                          BuildKind kind) {
    ApplicationSettings& settings = Application::Settings();
    settings.identifier = "org.zarnfolk.game";
    settings.version = kVersion;
    settings.isDevelopmentBuild = kind == BuildKind::Development;
    settings.dataFolder = dataFolder;
    settings.caFile = caFile;
}

void CheckArguments(const std::string& serverOrigin) {
    // Called for its check alone: the result is dropped, and a malformed origin throws here,
    // before a window opens.
    if (!serverOrigin.empty()) services::MainServerData::AndroidServerAt(serverOrigin);
    const std::filesystem::path root = Assets::Root();
    if (!std::filesystem::is_directory(root)) throw Error("the game's data is missing: no folder " + root.string());
    // The folder can exist and still be incomplete, so the check stops at the first missing file
    // and names it in the error.
    for (const char* name : kEssentialAssets) {
        if (!Assets::Exists(name)) throw Error("the game's data is incomplete: " + std::string(name) + " is missing");
    }
}

void StartGame(const std::string& serverOrigin) {
    // With an empty data folder no log is opened.
    if (!Application::Settings().dataFolder.empty()) MobileLogger::Open(Application::PersistentDataPath());
    services::RegisterServices(serverOrigin);
    StartUpServices::RegisterFactories();
    BindRoles();
    // Read now, so that broken data ends the program with its reason rather than leaving an empty screen.
    config::DataProvider::Instance();
    content::RegisterSkins();
    content::RegisterRaceEffects();
    content::RegisterRaceScenes();
    content::RegisterCampaign();
    content::RegisterChapterScenes();
    GameRegister::Set<battle::ILevelBuilder>(std::make_shared<battle::SceneLevelBuilder>());
    GameRegister::Bind<services::IHeroStandingSource, battle::GameContext>();
    // This only stores the scene's builder under its name. The load below runs it, so whatever the
    // builder needs has to be registered above.
    RegisterFirstScene();
    if (!SceneManager::Load(kFirstSceneName)) throw Error("the first scene could not be built");
}

}  // namespace zarn::app
