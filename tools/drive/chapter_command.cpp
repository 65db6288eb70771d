#include "tools/drive/chapter_command.h"

#include <cstdio>

#include <fmt/format.h>

#include "controllers/enter_scene_controller.h"
#include "controllers/tables/chapter_run_dao.h"
#include "controllers/user_progress_controller.h"
#include "engine/core/error.h"
#include "engine/core/random_source.h"
#include "engine/core/scene.h"
#include "foundation/game_register.h"
#include "model/profile/user_profile.h"
#include "scene/agents/health_bar.h"
#include "scene/agents/hero_behaviour.h"
#include "scene/runner/game_context.h"
#include "scene/runner/game_master.h"
#include "scene/runner/gateway.h"
#include "scene/runner/local_game_runner.h"
#include "scene/runner/scene_objects.h"
#include "tools/drive/driver.h"

namespace zarn::drive {
namespace {

constexpr int kMostEnemies = 1'000;
constexpr int kMostDamage = 1'000'000;

/// The hit points that the bar over the hero of the level on the screen shows.
int ShownHeroHp() {
    const Ref<GameObject>& player = battle::GameContext::Current().playerObject;
    const battle::HeroBehaviour* hero = player ? player->Find<battle::HeroBehaviour>() : nullptr;
    if (hero == nullptr || !hero->healthBar) throw Error("no hero is on the screen");
    return hero->healthBar->CurValue();
}

/// The gate of the chapter's level on the screen stands open: its stage is won.
bool GateOpen() {
    const auto* container = Scene::FindComponent<battle::SceneObjectContainer>();
    return container && container->gateway && container->gateway->IsOpened();
}

/// The hero has walked out through the gate of the chapter's last stage, and its result is still to come.
bool LastGatePassed() {
    const auto* runner = Scene::FindComponent<battle::LocalGameRunner>();
    const std::shared_ptr<battle::GameMaster>& master = battle::GameContext::Current().gameMaster;
    return runner && runner->LevelRunner() && runner->NextStage() == -1 && master &&
           master->Status() == battle::GameStatus::Inactive && GateOpen();
}

}  // namespace

void AddChapterCommand(Driver& driver) {
    driver.AddCommand("gate open|last [SECONDS]", [&driver](Driver::Arguments arguments) {
        constexpr double kPatience = 300;
        const std::string& which = arguments[0].text;
        if (which != "open" && which != "last") throw Error("use: gate open or gate last");
        const double seconds = arguments.size() > 1 ? arguments[1].Number() : kPatience;
        if (which == "last") {
            if (!driver.RunUntil(LastGatePassed, seconds)) throw Error("the hero did not walk out of the last gate");
            return;
        }
        // A gate that stands open already is the last stage's news: the next one to open is waited for.
        if (!driver.RunUntil([] { return !GateOpen(); }, seconds) || !driver.RunUntil(GateOpen, seconds))
            throw Error("no gate opened");
    });
    driver.AddCommand("hero NAME", [&driver](Driver::Arguments arguments) {
        driver.Remember(arguments[0].text, std::to_string(ShownHeroHp()));
    });
    driver.AddCommand("chapter won STAGES COINS", [](Driver::Arguments arguments) {
        const int stages = static_cast<int>(arguments[1].Number());
        if (arguments[0].text != "won" || stages < 1) throw Error("use: chapter won STAGES COINS");
        auto& profile = GameRegister::Get<model::UserProfile>();
        if (profile.sceneData.AtDraskelMode()) throw Error("the game is playing a chapter itself");

        GameRegister::Get<controllers::EnterSceneController>().EnterToScene(profile.currentChapter, false,
                                                                            model::GameState::draskel);
        model::SceneData& scene = profile.sceneData;
        scene.coins = static_cast<float>(arguments[2].Number());
        scene.stageProgress = stages;
        for (int stage = 1; stage <= stages; ++stage) scene.passedLevelsId.push_back(static_cast<int16_t>(stage));
        // Runs have no ids, and the server tells them apart by their figures: no two real fights go alike.
        scene.enemiesKilled = RandomSource::Shared().Range(1, kMostEnemies);
        scene.damageToEnemies = static_cast<float>(RandomSource::Shared().Range(1, kMostDamage));
        // On standard output, line by line, so that a test that kills the game knows which runs it had stored.
        auto& progress = GameRegister::Get<controllers::UserProgressController>();
        const int waiting = GameRegister::Get<controllers::ChapterRunDao>().RowCount();
        fmt::print("storing a run of {} experience behind {}\n", progress.GetEarnedExperience(), waiting);
        std::fflush(stdout);
        progress.ChapterRunCompleted(stages);
        fmt::print("stored\n");
        std::fflush(stdout);
        profile.sceneData = model::SceneData(model::SceneData::MainMenuSceneId);
    });
}

}  // namespace zarn::drive
