// Records the rivals' runs that ship with the game, and takes pictures of courses.

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "config/resources/data_provider.h"
#include "config/resources/resource_manager.h"
#include "content/figures/skins.h"
#include "content/race/race_scene.h"
#include "engine/core/clock.h"
#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/platform/files.h"
#include "engine/platform/window.h"
#include "engine/render/render_system.h"
#include "foundation/game_register.h"
#include "runner/autopilot/trial_run.h"
#include "runner/episodes/episode_data_loader.h"
#include "runner/race/race_level_runner.h"
#include "runner/recording/record_format.h"
#include "ui/battle/race_screens.h"

namespace {

using namespace zarn;
using namespace zarn::runner;
namespace fs = std::filesystem;

/// Best rival first. They fill the front of the grid, where the player can see them.
constexpr int kStartIndexes[] = {26, 21, 28, 13, 24, 16, 19, 29, 12, 23, 17};
constexpr int kRivalCount = std::size(kStartIndexes);
constexpr int kPlayerIndex = 8;
constexpr float kLongestRun = 120;
constexpr int kAttempts = 60;

/// A run must take this long, give or take, for its rank.
struct Target {
    float seconds;
    float tolerance;
};

RunRecordPtr Record(const std::string& course, int startIndex, const AutopilotSkill& skill) {
    TrialRun trial({.scene = course, .skill = skill, .startIndex = startIndex});
    const RunRecordPtr run = trial.Play(kLongestRun) ? GameRegister::Get<RaceLevelRunner>().GetRecord() : nullptr;
    if (!run || !run->Meta.finished) return nullptr;
    try {
        PackRecord(*run);
    } catch (const Error& error) {
        // A restore too far back for the format: the course must be mended, so say where.
        std::string falls;
        for (const TeleportRec& fall : run->Teleports)
            falls += fmt::format(" ({:.0f}, {:.0f}, {:.0f})", fall.pos.x, fall.pos.y, fall.pos.z);
        fmt::print(stderr, "{}: a run can't be encoded ({}); restored at{}\n", course, error.what(), falls);
        return nullptr;
    }
    return run;
}

/// The fastest rival takes a fifth longer than flawless play and the slowest twice as long, so that a newcomer who
/// falls once or twice still qualifies. A newcomer's first match is won by a player who keeps running and jumps now and
/// then: its rounds pass on only the faster half, so that even its fastest rivals take well over half as long again.
Target RaceTarget(float flawlessSeconds, int rank, bool tutorial) {
    const float fastest = tutorial ? 1.8f : 1.2f;
    const float slowest = tutorial ? 3.5f : 2.f;
    const float share = static_cast<float>(rank) / (kRivalCount - 1);
    return {flawlessSeconds * Lerp(fastest, slowest, share), flawlessSeconds * 0.04f};
}

/// The last one standing wins a survival, so its best rival decides how long a player must last.
Target SurvivalTarget(int rank, bool tutorial) {
    const float share = static_cast<float>(rank) / (kRivalCount - 1);
    return {tutorial ? Lerp(30.f, 8.f, share) : Lerp(48.f, 12.f, share), 2};
}

AutopilotSkill RaceSkill(float clumsiness) {
    return {.pace = 1 - 0.3f * clumsiness, .carelessness = 0.55f * clumsiness, .hesitation = 0.25f * clumsiness};
}

/// Plays again and again, a little better or worse each time, and keeps the run that came nearest its target.
RunRecordPtr RecordRival(const std::string& course, int rank, Target target, bool survival, bool tutorial) {
    RunRecordPtr best;
    const auto miss = [&](const RunRecordPtr& run) {
        return run ? std::abs(run->Meta.totalTime - target.seconds) : INFINITY;
    };
    // The tutorial's rivals dawdle, stop and stumble far more.
    const float clumsiest = tutorial ? 2.8f : 1.3f;
    float clumsiness = tutorial ? 0.9f + 0.15f * rank : 0.3f + 0.06f * rank;
    for (int attempt = 0; attempt < kAttempts && miss(best) > target.tolerance; ++attempt) {
        AutopilotSkill skill =
            survival ? AutopilotSkill{.stamina = target.seconds - 2 - attempt % 8} : RaceSkill(clumsiness);
        skill.seed = rank * kAttempts + attempt + 2;
        const RunRecordPtr run = Record(course, kStartIndexes[rank], skill);
        clumsiness =
            std::clamp(clumsiness + (run && run->Meta.totalTime < target.seconds ? 0.06f : -0.06f), 0.f, clumsiest);
        if (miss(run) < miss(best)) best = run;
    }
    if (!best) throw Error(fmt::format("No run of rival {} got through {}", rank + 1, course));
    return best;
}

void RecordRivals(const std::string& course, const fs::path& folder) {
    const auto* level = GameRegister::Get<config::ResourceManager>().GetEpisodeLevel(course);
    if (!level) throw Error(course + " is not in the table of levels");
    const bool survival = level->gameMode == config::GameMode::Survival;
    const bool tutorial = EpisodeDataLoader::IsTutorialLevel(course);
    const RunRecordPtr flawless = survival ? nullptr : Record(course, kPlayerIndex, {});
    if (!survival && !flawless) throw Error("The autopilot can't finish " + course);

    std::string report = survival ? "" : fmt::format(" flawless {:.1f} s;", flawless->Meta.totalTime);
    for (int rank = 0; rank < kRivalCount; ++rank) {
        const Target target =
            survival ? SurvivalTarget(rank, tutorial) : RaceTarget(flawless->Meta.totalTime, rank, tutorial);
        const RunRecordPtr run = RecordRival(course, rank, target, survival, tutorial);
        const Bytes data = PackRecord(*run);
        WriteFileAtomically(folder / course / fmt::format("{:02}.run", rank + 1),
                            std::string(data.begin(), data.end()));
        report += fmt::format(" {:.1f}{}", run->Meta.totalTime, std::string(run->Teleports.size(), '*'));
    }
    fmt::print("{}:{}\n", course, report);
}

void Capture(const fs::path& file) {
    Engine::Get<Window>().Capture().SavePng(file);
}

void TakePictures(const std::string& course, const fs::path& folder, float period) {
    ui::BindRaceRoles();
    auto& screens = GameRegister::Get<runner::IRaceScreens>();
    TrialRun trial({course, AutopilotSkill{}, kPlayerIndex, TrialRun::ShippedRivals(course), kRivalCount + 1});
    RenderStats most;
    screens.CountDown().SetCount(3);
    bool ended = trial.Play(0.1f);
    Capture(folder / fmt::format("{}_countdown.png", course));
    screens.CountDown().SetEnable(false);
    GameRegister::Get<runner::IRaceOverlay>().Show();
    for (int shot = 0; !ended && shot * period < kLongestRun; ++shot, ended = trial.Play(period)) {
        Capture(folder / fmt::format("{}_{:02}.png", course, shot));
        const RenderStats stats = RenderSystem::Get().Measure();
        most = {std::max(most.drawCalls, stats.drawCalls), std::max(most.triangles, stats.triangles)};
    }
    const RunRecordPtr run = GameRegister::Get<RaceLevelRunner>().GetRecord();
    if (const auto& result = trial.GetResult()) {
        screens.ShowLevelFinish({.isVictory = result->isVictory, .place = result->place, .cups = 4, .gold = 35}, {}, {},
                                {});
        for (int frame = 0; frame < 150; ++frame) Engine::Current().RunFrame();
        Capture(folder / fmt::format("{}_finish.png", course));
    }
    fmt::print("{}: {}, {} falls; up to {} draw calls and {} triangles\n", course, run->ToString(),
               run->Teleports.size(), most.drawCalls, most.triangles);
    for (const TeleportRec& fall : run->Teleports)
        fmt::print("  fell at {:.1f} s, after z = {:.0f}\n", fall.time, fall.pos.z);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Records the rivals' runs of race courses. In its report, a star is a fall.");
    std::vector<std::string> courses;
    fs::path out = "assets/rivals";
    fs::path pictures;
    float period = 3;
    app.add_option("courses", courses, "Scene names; all of them when none is given");
    app.add_option("--out", out, "Where the runs go")->capture_default_str();
    app.add_option("--pictures", pictures, "Record nothing: race the shipped rivals, and save pictures here")
        ->check(CLI::ExistingDirectory);
    app.add_option("--every", period, "Seconds between pictures")->check(CLI::PositiveNumber)->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    try {
        for (const std::string& course : courses.empty() ? content::Course::Names() : courses) {
            VirtualClock clock;
            const Engine engine({.clock = &clock, .seed = 1});
            Console::SetEcho(Console::Echo::Nothing);
            const auto errors = Console::Listen([](const ConsoleMessage& message) {
                if (message.type != LogType::Log && message.type != LogType::Warning)
                    fmt::print(stderr, "{}\n", message.text);
            });
            if (!pictures.empty()) Engine::Install<Window>(WindowOptions{.hidden = true});
            GameRegister::Get<config::ResourceManager>().Initialize(config::DataProvider::Shipped());
            content::RegisterSkins();
            content::RegisterRaceScenes();
            pictures.empty() ? RecordRivals(course, out) : TakePictures(course, pictures, period);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "zarnfolk-rivals: {}\n", error.what());
        return 1;
    }
}
