/*
 * Swaps scenes behind a loading screen, in two halves. The loader raises the screen, loads the
 * scene in a routine that feeds the progress display, prepares light and music, then calls the
 * requester back. An `OnSceneLoaded` component in the new scene counts its own updates and takes
 * the screen away. The halves meet through `isLoading_`, which stays true from the request until
 * `Hide`.
 */
#include "scene/runner/scene_loader.h"

#include "config/resources/resource_manager.h"
#include "engine/audio/audio.h"
#include "engine/core/scene_manager.h"
#include "foundation/game_register.h"
#include "scene/visuals/light_manager.h"

namespace zarn::battle {
namespace {

constexpr float kProgressWhenBuilt = 0.9f;
constexpr int kFramesToSettle = 30;
constexpr int kFramesWithoutLoad = 15;

void SetUpScene(bool isMainMenu) {
    GameRegister::Get<LightManager>().InitSceneLight();
    Audio::StopPlaylist(isMainMenu ? "AmbientController" : "MainThemeController");
    if (isMainMenu) Audio::StartPlaylist("MainThemeController", "MainTheme");
}

}  // namespace

void SceneLoader::LoadScene(std::string sceneName, Completion callback,
                            std::optional<services::ChapterStartParams> params) {
    isLoading_ = true;
    GameRegister::Get<ILoadingScreen>().Show();
    // Stopping the earlier routine first keeps two loads from both setting up a scene and calling
    // back.
    loaderCoroutine_.Stop();
    loaderCoroutine_ = StartRoutine(this, Load(std::move(sceneName), std::move(callback), params));
}

void SceneLoader::LoadScene(int16_t chapterId, Completion callback,
                            std::optional<services::ChapterStartParams> params) {
    LoadScene(GameRegister::Get<config::ResourceManager>().GetChapterById(chapterId).sceneName, std::move(callback),
              params);
}

void SceneLoader::Hide() {
    if (auto* screen = GameRegister::Find<ILoadingScreen>()) screen->Hide();
    isLoading_ = false;
}

Routine SceneLoader::Load(std::string sceneName, Completion callback,
                          std::optional<services::ChapterStartParams> params) {
    const auto load = SceneManager::LoadAsync(sceneName);
    while (!load->isDone) {
        // A raw progress of 0.45 is shown as 0.5, since 0.9 counts as full.
        GameRegister::Get<ILoadingScreen>().Progress(load->progress / kProgressWhenBuilt);
        co_await NextFrame();
    }
    if (load->succeeded) {
        if (params) OnChapterStarted.Emit(params->resumeFromSavePoint);
        SetUpScene(sceneName == MainMenuSceneName);
        co_await NextFrame();
    } else {
        Hide();
    }
    callback(load->succeeded);
}

void OnSceneLoaded::Update() {
    SceneLoader& loader = GameRegister::Get<SceneLoader>();
    // The counter is compared before it grows: with a limit of 30, the first 30 updates return and
    // the 31st lifts the screen.
    if (skipped_++ < (loader.IsLoading() ? kFramesToSettle : kFramesWithoutLoad)) return;
    loader.Hide();
    SetEnabled(false);
    loader.OnLoadFinished.Emit();
}

}  // namespace zarn::battle
