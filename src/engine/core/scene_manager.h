#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/core/system.h"

namespace zarn::inline engine {

/// How a scene load is going.
struct SceneLoad {
    float progress = 0;  ///< From 0 to 1.
    bool isDone = false;
    bool succeeded = false;
};

/// Replaces the scene's objects with those of a registered builder. Objects kept across scenes stay.
class SceneManager : public System {
public:
    /// Creates the scene's objects. Its order is the order of their callbacks.
    using Builder = std::function<void()>;

    static void Register(std::string name, Builder builder);
    static bool Exists(std::string_view name);
    /// Empty before the first load and after a builder has failed.
    static const std::string& ActiveSceneName();

    /// An unknown name fails and leaves the scene as it is; a builder that throws fails and leaves it empty.
    static bool Load(std::string_view name);
    /// Loads on a later frame, so that a loading screen is drawn first. Done once the new components have started.
    static std::shared_ptr<const SceneLoad> LoadAsync(std::string name);

    /// Raised with the scene's name when it has been built, before its components start.
    static Event<const std::string&>& SceneLoaded();

private:
    static Routine LoadOverFrames(std::string name, std::shared_ptr<SceneLoad> load);

    std::map<std::string, Builder, std::less<>> builders_;
    std::string activeScene_;
    Event<const std::string&> sceneLoaded_;
};

}  // namespace zarn::inline engine
