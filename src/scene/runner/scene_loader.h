#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "services/chapter_start_params.h"

namespace zarn::battle {

/// What covers the screen while a scene loads. Fetch it from the registry.
class ILoadingScreen {
public:
    virtual ~ILoadingScreen() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// From 0 to 1.
    virtual void Progress(float progress) = 0;
};

/// Moves between scenes behind the loading screen, which the new scene's `OnSceneLoaded` takes away.
class SceneLoader : public Object {
public:
    static constexpr const char* MainMenuSceneName = "Home";
    /// Runs a frame after the scene is in place, or with false when it could not be loaded.
    using Completion = Callback<void(bool loaded)>;

    /// A load under way is dropped, along with its callback. Only chapters have `params`.
    void LoadScene(std::string sceneName, Completion callback, std::optional<services::ChapterStartParams> params = {});
    /// The scene of the chapter table's row. Throws for an id that the table lacks; no load starts then.
    void LoadScene(int16_t chapterId, Completion callback, std::optional<services::ChapterStartParams> params = {});
    void Hide();
    bool IsLoading() const { return isLoading_; }

    /// With `resumeFromSavePoint`, before the caller's callback.
    Event<bool> OnChapterStarted;
    /// The loading screen has gone.
    Event<> OnLoadFinished;

private:
    Routine Load(std::string sceneName, Completion callback, std::optional<services::ChapterStartParams> params);

    bool isLoading_ = false;
    RoutineHandle loaderCoroutine_;
};

/// Put one in every scene. It keeps the loading screen up while the scene settles.
class OnSceneLoaded final : public Component {
private:
    void Update() override;

    int skipped_ = 0;
};

}  // namespace zarn::battle
