#include "tools/drive/chapter_command.h"

#include <cstdio>

#include <fmt/format.h>

#include "controllers/enter_scene_controller.h"
#include "controllers/tables/chapter_run_dao.h"
#include "controllers/user_progress_controller.h"
#include "engine/core/error.h"
#include "engine/core/random_source.h"
#include "foundation/game_register.h"
#include "model/profile/user_profile.h"
#include "scene/agents/health_bar.h"
#include "scene/agents/hero_behaviour.h"
#include "scene/runner/game_context.h"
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

}  // namespace

void AddChapterCommand(Driver& driver) {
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
