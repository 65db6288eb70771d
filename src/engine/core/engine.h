#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/system.h"

namespace zarn::inline engine {

class Clock;
class RoutineRunner;
class Scene;

struct EngineOptions {
    Clock* clock = nullptr;  ///< The system's when absent. It must outlive the engine.
    /// For `RandomSource::Shared()` and the fresh seeds of generators of their own; the system's when absent.
    std::optional<uint64_t> seed;
};

/// The frame loop, and the owner of the scene and the systems. One exists at a time, and all its state ends with it.
class Engine {
public:
    explicit Engine(const EngineOptions& options = {});
    ~Engine();

    /// Throws when there is none.
    static Engine& Current();
    static bool Exists() { return current_ != nullptr; }

    /// The one system of this class, made on first use.
    template <class T>
    static T& Get() {
        T* system = Find<T>();
        return system ? *system : Install<T>();
    }

    /// Null when the system has not been made, or there is no engine.
    template <class T>
    static T* Find() {
        return static_cast<T*>(slot_<T>);
    }

    /// Makes a system that needs arguments, such as the window.
    template <class T, class... Args>
    static T& Install(Args&&... args) {
        return static_cast<T&>(Current().Adopt(std::make_unique<T>(std::forward<Args>(args)...), slot_<T>));
    }

    /// Waits until a frame is due and runs it.
    void RunFrame();
    /// Runs frames until `Quit`.
    void Run();
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    /// Whether frames call the systems' drawing hooks. Off until a window switches it on.
    void SetDrawing(bool drawing) { drawing_ = drawing; }
    bool IsDrawing() const { return drawing_; }
    /// Runs the drawing hooks once, without advancing time.
    void Draw();

    /// Tells the components that the application went to the background or came back.
    void SetApplicationPaused(bool paused);

    Scene& GetScene() { return *scene_; }
    RoutineRunner& Routines() { return *routines_; }

private:
    struct InstalledSystem {
        std::unique_ptr<System> system;
        System** slot;
    };

    System& Adopt(std::unique_ptr<System> system, System*& slot);
    void RunHook(void (System::*hook)());

    template <class T>
    static inline System* slot_ = nullptr;
    static inline Engine* current_ = nullptr;

    std::unique_ptr<Scene> scene_;
    std::unique_ptr<RoutineRunner> routines_;
    std::vector<InstalledSystem> systems_;
    bool drawing_ = false;
    bool paused_ = false;
    bool quitRequested_ = false;
};

}  // namespace zarn::inline engine
