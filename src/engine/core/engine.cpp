/*
 * Owns the scene, the routines and the installed systems, and drives them through each frame in a
 * fixed order. RunFrame takes in posted work and input, catches up on physics, updates, lays out,
 * and draws if drawing is on. Systems join through Adopt and are called by RunHook in order of
 * installation. Construction and destruction also set and reset the global clock, random seeds and
 * main thread state.
 */
#include "engine/core/engine.h"

#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/core/main_thread.h"
#include "engine/core/random_source.h"
#include "engine/core/routine_runner.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/platform/memory.h"

namespace zarn::inline engine {

Engine::Engine(const EngineOptions& options)
    : scene_(std::make_unique<Scene>()), routines_(std::make_unique<RoutineRunner>()) {
    // Tested before any global is touched, so a refused second engine leaves the first one's state
    // alone.
    if (current_) throw Error("An engine is already running");
    current_ = this;
    Memory::KeepLargeBuffersApart();
    Clock::SetCurrent(options.clock);
    Time::Reset();
    MainThread::Reset();
    RandomSource::SetFreshSeeds(options.seed);
    RandomSource::Shared() = RandomSource(options.seed ? *options.seed : RandomSource::FreshSeed());
}

Engine::~Engine() {
    scene_->DestroyAll();
    routines_->Clear();
    RunHook(&System::Shutdown);
    // Again, for objects made while the systems shut down.
    scene_->DestroyAll();
    while (!systems_.empty()) {
        // Systems go in reverse order of installation, so a later one may still use an earlier one
        // as it is destroyed. Its slot is cleared before its destructor runs, at the end of this
        // pass.
        const InstalledSystem last = std::move(systems_.back());
        systems_.pop_back();
        *last.slot = nullptr;
    }
    MainThread::Reset();
    RandomSource::SetFreshSeeds({});
    Clock::SetCurrent(nullptr);
    // Cleared last, because the callbacks and destructors above may call Current.
    current_ = nullptr;
}

Engine& Engine::Current() {
    if (!current_) throw Error("No engine is running");
    return *current_;
}

void Engine::RunFrame() {
    Time::BeginFrame();
    RunHook(&System::Poll);
    MainThread::RunPosted();
    RunHook(&System::ReadInput);
    RunHook(&System::DispatchInput);
    scene_->RunStarts();

    // May run no times or several in one frame, so per-frame work belongs outside.
    while (Time::NextPhysicsStep()) {
        scene_->RunPhysicsStep();
        RunHook(&System::StepPhysics);
        RunHook(&System::DeliverContacts);
    }

    scene_->RunUpdates();
    routines_->RunFrame();
    RunHook(&System::Animate);
    scene_->RunLateUpdates();
    RunHook(&System::Layout);
    scene_->RunBeforeDraw();
    if (drawing_) Draw();
    routines_->RunEndOfFrame();
    // Comes last, after everything in the frame that might still touch a destroyed object.
    scene_->FreeDestroyed();
}

void Engine::Run() {
    while (!quitRequested_) RunFrame();
}

void Engine::Draw() {
    for (const auto hook : {&System::BeginDraw, &System::DrawWorld, &System::DrawOverlay, &System::Present})
        RunHook(hook);
}

void Engine::SetApplicationPaused(bool paused) {
    // Notifies only on a change, so repeated calls with the same value are harmless.
    if (std::exchange(paused_, paused) != paused) scene_->NotifyPaused(paused);
}

System& Engine::Adopt(std::unique_ptr<System> system, System*& slot) {
    if (slot) throw Error("The system is already installed");
    slot = system.get();
    systems_.push_back({std::move(system), &slot});
    return *slot;
}

// By index, because a hook may install another system.
void Engine::RunHook(void (System::*hook)()) {
    // The size is read anew each time, so a system installed by a hook gets that same hook in this
    // pass.
    for (size_t i = 0; i < systems_.size(); ++i) Guarded([&] { (*systems_[i].system.*hook)(); });
}

}  // namespace zarn::inline engine
