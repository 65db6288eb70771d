/*
 * Stages a match of a single level and drives it frame by frame. The constructor fills in the
 * run's data, registers this object as the match and loads the scene. The level then reports back
 * through `StartLevel`, which creates the autopilot, and `ProcessFinishLevel`, which stores the
 * result that ends `Play`.
 */
#include "runner/autopilot/trial_run.h"

#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/scene_manager.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "foundation/game_register.h"
#include "runner/race/race_level_runner.h"
#include "runner/recording/record_format.h"
#include "runner/recording/remote_record_register.h"

namespace zarn::runner {
namespace {

std::vector<std::string> Skins() {
    constexpr std::string_view kFolder = "RunnerPrefabs/Skins/";
    std::vector<std::string> skins;
    for (const std::string& name : Templates::Names()) {
        if (name.starts_with(kFolder)) skins.push_back(name.substr(kFolder.size()));
    }
    return skins;
}

// The camera is never turned, so the pad's axes are the world's.
void Press(const Autopilot::Command& command) {
    Input::Push(PadStickEvent{PadStick::Left, command.move});
    // The button is sent only when it changes, while the stick is sent on each call.
    if (command.jump != Input::IsHeld(Key::PadSouth)) Input::Push(KeyEvent{Key::PadSouth, command.jump});
}

}  // namespace

TrialRun::TrialRun(const Options& options) : skill_(options.skill) {
    runInfo_.Levels = {options.scene};
    runInfo_.CurrentLevelQualificationCount = options.qualificationCount;
    const std::vector<std::string> skins = Skins();
    // Ids start at 1 and skins repeat when they run out: with 4 skins, rival 4 gets the first and
    // rival 5 the second.
    for (int id = 1; id <= std::ssize(options.rivals); ++id)
        runInfo_.Rivals.push_back({id, Format("Rival {0}", id), skins.at(id % skins.size())});

    auto& records = GameRegister::Get<RemoteRecordRegister>();
    records.SetPlayerIndex(options.startIndex);
    records.SetRivalRecords(options.rivals);
    // Registered before the load, so that whatever runs during it can already find the match and
    // its records.
    GameRegister::Set<IRaceMatch>(*this);
    if (!SceneManager::Load(options.scene)) throw Error(Format("The level {0} could not be loaded", options.scene));
}

bool TrialRun::Play(float seconds) {
    const double end = Time::PreciseGameTime() + seconds;
    while (!result_ && Time::PreciseGameTime() < end) {
        // There is no autopilot before `StartLevel`, nor at all without a skill, and the input is
        // then left alone.
        if (autopilot_) Press(autopilot_->Update());
        Engine::Current().RunFrame();
    }
    return result_.has_value();
}

std::vector<RunRecordPtr> TrialRun::ShippedRivals(std::string_view scene) {
    std::vector<RunRecordPtr> runs;
    for (const std::string& file : Assets::List(Format("rivals/{0}", scene))) {
        const std::string data = Assets::Read(file);
        runs.push_back(UnpackRecord(Bytes(data.begin(), data.end())));
    }
    return runs;
}

void TrialRun::StartLevel(RaceLevelRunner& runner) {
    if (skill_) autopilot_.emplace(*runner.Player(), *skill_);
    // After this frame's physics steps, as when a countdown ends, so that the course keeps the same time as in a match.
    runner.StartRoutine([&runner]() -> Routine {
        co_await Frames(2);
        runner.StartRun();
    });
}

void TrialRun::ProcessFinishLevel(bool isVictory, bool, int place, int) {
    result_ = {isVictory, place};
    // Lets go of the stick and button, since `Play` stops sending commands once there is a result.
    Press({});
}

}  // namespace zarn::runner
