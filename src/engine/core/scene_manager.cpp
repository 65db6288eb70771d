/*
 * Keeps scene builders by name and swaps the current scene for what one of them builds. Load does
 * this in one call, while LoadAsync runs the same Load from a routine that reports through a
 * shared SceneLoad.
 */
#include "engine/core/scene_manager.h"

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/core/scene.h"
#include "engine/platform/memory.h"

namespace zarn::inline engine {
namespace {

SceneManager& Self() {
    return Engine::Get<SceneManager>();
}

}  // namespace

void SceneManager::Register(std::string name, Builder builder) {
    // A name registered again replaces its builder.
    Self().builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::Exists(std::string_view name) {
    return Self().builders_.contains(name);
}

const std::string& SceneManager::ActiveSceneName() {
    return Self().activeScene_;
}

Event<const std::string&>& SceneManager::SceneLoaded() {
    return Self().sceneLoaded_;
}

bool SceneManager::Load(std::string_view name) {
    SceneManager& self = Self();
    const auto found = self.builders_.find(name);
    if (found == self.builders_.end()) {
        Console::LogError(fmt::format("Missing scene \"{}\"", name));
        return false;
    }
    Scene::Current().Unload();
    // `name` may be a view of `activeScene_` itself, as in Load(ActiveSceneName()), so only
    // `found` is used from here on.
    self.activeScene_ = found->first;
    if (!Guarded(found->second)) {
        // Clears away what the builder made before it failed.
        Scene::Current().Unload();
        self.activeScene_.clear();
        return false;
    }
    // A subscriber that throws does not make the load fail.
    Guarded([&] { self.sceneLoaded_.Emit(found->first); });
    return true;
}

std::shared_ptr<const SceneLoad> SceneManager::LoadAsync(std::string name) {
    const auto load = std::make_shared<SceneLoad>();
    StartRoutine(Self(), LoadOverFrames(std::move(name), load));
    return load;
}

// Called in frame 10, it loads in frame 12 and reports done in frame 13, also when the load
// failed.
Routine SceneManager::LoadOverFrames(std::string name, std::shared_ptr<SceneLoad> load) {
    co_await NextFrame();
    load->progress = 0.5f;
    co_await NextFrame();
    const bool succeeded = Load(name);
    load->progress = 0.9f;
    co_await NextFrame();
    // The scene before is freed by now, and what it held goes back to the system instead of staying resident.
    Memory::GiveBackFreePages();
    *load = {.progress = 1, .isDone = true, .succeeded = succeeded};
}

}  // namespace zarn::inline engine
