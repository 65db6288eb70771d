#include "bench/drawn_frames.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <numeric>

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/game.h"
#include "bench/played_game.h"
#include "engine/audio/audio.h"
#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/core/scene.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/render_system.h"
#include "engine/widgets/widget_painter.h"
#include "engine/widgets/widget_system.h"
#include "foundation/game_register.h"
#include "model/profile/user_profile.h"
#include "server/local_server.h"
#include "tools/drive/screen_view.h"

extern char** environ;

namespace zarn::bench {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kMeasuredFrames = 600;
constexpr int kCountEvery = 10;  // Frames between two counts of draw calls.

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Software GL, whatever the machine has, and no display.
void UseSoftwareGl() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
}

/// A window of the phone's size on the running engine: every frame is drawn and presented from now on.
void OpenPhoneWindow() {
    UseSoftwareGl();
    Screen::SetSize(kWidth, kHeight);
    Engine::Install<Window>(WindowOptions{.title = "Zarnfolk"});
}

/// As the game does at its start, so that each sound is rendered and kept when it is first played. Without a sound card
/// the dummy driver takes the mixed samples.
void OpenSoundDevice() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Audio::OpenDevice();
}

/// Of all the process's threads, software GL's among them: what frames cost, however busy the machine is otherwise.
double ProcessorMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto milliseconds = [](const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
    return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

int DrawCalls() {
    WidgetPainter painter;
    WidgetSystem::Get().Paint(painter);
    return RenderSystem::Get().Measure().drawCalls + static_cast<int>(painter.Mesh().batches.size());
}

void MeasureFrames(benchmark::State& state, PlayedGame& played) {
    std::vector<double> frames;
    int mostCalls = 0;
    const double processorAtStart = ProcessorMilliseconds();
    for (int frame = 0; frame < kMeasuredFrames; ++frame) {
        const auto start = Clock::now();
        played.driver.RunFrame();
        frames.push_back(MillisecondsSince(start));
        if (frame % kCountEvery == 0) mostCalls = std::max(mostCalls, DrawCalls());
    }
    state.counters["cpu_ms_per_frame"] = (ProcessorMilliseconds() - processorAtStart) / kMeasuredFrames;
    const double mean = std::accumulate(frames.begin(), frames.end(), 0.0) / static_cast<double>(frames.size());
    std::ranges::sort(frames);
    state.counters["fps_mean"] = 1000 / mean;
    state.counters["fps_p99"] = 1000 / frames[frames.size() * 99 / 100];
    state.counters["draw_calls_max"] = mostCalls;
}

void DrawnBattle(benchmark::State& state) {
    for (auto _ : state) {
        PlayedGame played;
        OpenPhoneWindow();
        played.StartAtMenus();
        played.EnterFirstFight();
        played.Run("autoplay on\nwait 2");
        MeasureFrames(state, played);
    }
}

void DrawnRace(benchmark::State& state) {
    for (auto _ : state) {
        PlayedGame played;
        OpenPhoneWindow();
        played.StartAtMenus();
        played.Run("tap RunnerPage/Play\nuntil RunnerUI/Round 30\nautoplay on\nwait 6");
        MeasureFrames(state, played);
    }
}

/// The game itself, run until its options are read: what the system takes to load and start the program.
double ProcessStartMilliseconds() {
    const std::filesystem::path game = std::filesystem::canonical("/proc/self/exe").parent_path() / "zarnfolk";
    std::string path = game.string(), help = "--help";
    char* arguments[] = {path.data(), help.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", 0, 0);
    const auto start = Clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, path.c_str(), &actions, nullptr, arguments, environ) != 0)
        throw Error("can't start " + path);
    int status = 0;
    waitpid(child, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return MillisecondsSince(start);
}

/// In this process on the real clock, as `zarnfolk` starts: settings, engine, window, the first scene, the initial
/// check-in against a server that is already running, until the runner page's Play can be tapped.
void StartToMenu(benchmark::State& state) {
    UseSoftwareGl();
    const test::TemporaryDataFolder folder;
    MarkTutorialDone(folder.dataFolder);
    server::LocalServer server({.dataFolder = folder.dataFolder / "server", .seed = 1});
    server.Start();
    const auto startGame = [&] {
        const auto start = Clock::now();
        app::ConfigureApplication(folder.dataFolder / "first", server.CertificateFile());
        Engine engine;
        Console::SetEcho(Console::Echo::Problems);
        Engine::Install<Window>(WindowOptions{.title = "Zarnfolk"});
        app::StartGame(server.Origin());
        const auto usable = [] {
            const drive::ScreenView view;
            Widget* play = view.Find("RunnerPage/Play");
            return play &&
                   std::ranges::any_of(view.Tappable(), [&](const auto& control) { return control.first == play; });
        };
        while (!usable()) {
            engine.RunFrame();
            if (MillisecondsSince(start) > 30'000) throw Error("no menu after 30 s");
        }
        return MillisecondsSince(start);
    };
    startGame();  // The server meets the player, who returns from now on.
    double process = 0, toMenu = 0;
    for (auto _ : state) {
        process += ProcessStartMilliseconds();
        toMenu += startGame();
    }
    server.Stop();
    const auto runs = static_cast<double>(state.iterations());
    state.counters["process_ms"] = process / runs;
    state.counters["to_menu_ms"] = toMenu / runs;
    state.counters["total_ms"] = (process + toMenu) / runs;
}

constexpr int kRounds = 20;
constexpr int kFullEnergy = 20;

/// Each chapter is entered, fought for a few seconds by the autopilot and left through the pause menu; each race is
/// started, run for a few seconds and left the same way.
void ResidentMemory(benchmark::State& state) {
    for (auto _ : state) {
        PlayedGame played;
        OpenPhoneWindow();
        OpenSoundDevice();
        played.StartAtMenus();
        // Each race costs coins, which the check-in after the first chapter brings.
        played.Run("server grant coins 100000");
        const double atMenus = ResidentMebibytes();
        std::vector<double> afterEach;
        // What the allocator has handed out and the scene's objects: a leak grows them, while memory that is freed
        // but kept grows only the resident figure.
        double heapAfterFirst = 0;
        size_t objectsAfterFirst = 0;
        double peak = atMenus;
        const auto sample = [&] { peak = std::max(peak, ResidentMebibytes()); };
        for (int round = 0; round < kRounds; ++round) {
            // Enough energy for a chapter and a race, as a player who waits for it has.
            GameRegister::Get<model::UserProfile>().SetEnergy(kFullEnergy);
            played.EnterFirstFight();
            played.Run("autoplay on\nwait 5\nautoplay off");
            sample();
            played.Run(R"(
                tap BattleUI/Pause
                until PauseMenu/Home 10
                tap PauseMenu/Home
                until MessageBox/Ok 10
                tap MessageBox/Ok
                until CampaignPage/Play 30
                wait 1
                tap Runner
                until RunnerPage/Play 10
                wait 1
                tap RunnerPage/Play
                until RunnerUI/Round 30
                autoplay on
                wait 8
                autoplay off
            )");
            sample();
            played.Run(R"(
                tap RunnerUI/Exit
                until PauseMenu/Home 10
                tap PauseMenu/Home
                until MessageBox/Ok 10
                tap MessageBox/Ok
                until RunnerPage/Play 30
                wait 1
            )");
            afterEach.push_back(ResidentMebibytes());
            sample();
            if (round == 0) {
                heapAfterFirst = HeapMebibytesInUse();
                objectsAfterFirst = Scene::Current().ObjectCount();
            }
        }
        state.counters["at_menus_mib"] = atMenus;
        state.counters["peak_mib"] = peak;
        state.counters["after_first_mib"] = afterEach.front();
        state.counters["after_last_mib"] = afterEach.back();
        state.counters["heap_after_first_mib"] = heapAfterFirst;
        state.counters["heap_after_last_mib"] = HeapMebibytesInUse();
        state.counters["objects_after_first"] = static_cast<double>(objectsAfterFirst);
        state.counters["objects_after_last"] = static_cast<double>(Scene::Current().ObjectCount());
    }
}

}  // namespace

void RegisterDrawnFrames() {
    benchmark::RegisterBenchmark("DrawnFrames/battle", DrawnBattle)->Iterations(1)->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("DrawnFrames/race", DrawnRace)->Iterations(1)->Unit(benchmark::kSecond);
}

void RegisterStartAndMemory() {
    benchmark::RegisterBenchmark("StartToMenu", StartToMenu)->Iterations(3)->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("ResidentMemory/20chapters20races", ResidentMemory)
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
}

}  // namespace zarn::bench
