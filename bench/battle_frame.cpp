/*
 * Times the frames of a fight held at a set load. BattleFrame brings a PlayedGame into its first
 * fight, has Fight::Set crowd the room with monsters, then before each frame has Fight::TopUp
 * refill the missiles, and times RunFrame alone with its own clock. Set must come after the fight
 * is entered, because it works on the current GameContext, and before TopUp, which fires from the
 * monsters that Set placed. The results are the counters, since the benchmark's own timer is
 * paused meanwhile.
 */
#include "bench/battle_frame.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <numbers>
#include <random>

#include <benchmark/benchmark.h>

#include "bench/played_game.h"
#include "config/combat/config_repository.h"
#include "engine/core/scene.h"
#include "foundation/game_register.h"
#include "model/battle/ai_creature.h"
#include "model/battle/draskel_game.h"
#include "model/battle/hero.h"
#include "model/battle/missile.h"
#include "model/battle/missile_launcher.h"
#include "scene/agents/ai_creature_behaviour.h"
#include "scene/agents/game_object_maker.h"
#include "scene/agents/missile_behaviour.h"
#include "scene/runner/game_context.h"

namespace zarn::bench {
namespace {

constexpr int kMonsters = 50;
constexpr int kMissiles = 200;
constexpr int kWarmUpFrames = 120;
constexpr int kMeasuredFrames = 600;
constexpr int kHardy = 100'000'000;
// A factor on each monster's baseHpLevel, whereas kHardy is the hero's hit points themselves.
constexpr float kTough = 100'000;
/// The first chapter's monsters that neither shoot nor summon, so that the missiles in flight are as many as asked:
/// Jelly, Boar, Puffcap, Mole and Big Jelly.
constexpr int kMonsterKinds[] = {101, 105, 106, 107, 109};
/// Spitbloom, whose seeds the monsters fire.
constexpr int kShooter = 102;

battle::GameContext& Context() {
    return battle::GameContext::Current();
}

size_t MissilesInFlight() {
    size_t count = 0;
    // Components whose missile is null are passed over, so the objects that carry no missile don't
    // count.
    for (battle::MissileBehaviour* found : Scene::FindAllComponents<battle::MissileBehaviour>())
        count += found->missile != nullptr;
    return count;
}

class Fight {
public:
    // Load 1 is 50 monsters and 200 missiles, load 10 is 500 and 2000.
    explicit Fight(int load) : monsters_(kMonsters * load), missiles_(kMissiles * load) {}

    void Set() {
        battle::Hero& hero = *Context().playerHero;
        hero.hp.SetMaxValue(kHardy, false, false);
        hero.hp.value = kHardy;
        const auto& repository = GameRegister::Get<config::ConfigRepository>();
        // TopUp makes its missiles from this copy. The shooter needs at least one skill with a
        // missile, as front() is read here.
        seed_ = *repository.GetCreatureDef(kShooter)->skillDefs.front()->missileDef;
        const Vector3 at = Context().playerObject->Position();
        for (int i = 0; i < monsters_; ++i) {
            // Each monster has its own definition. A deque keeps references to earlier elements
            // valid while it grows at the end, which a vector would not.
            config::CreatureDef& def =
                defs_.emplace_back(*repository.GetCreatureDef(kMonsterKinds[i % std::size(kMonsterKinds)]));
            def.baseHpLevel *= kTough;
            const float x = std::uniform_real_distribution<float>(-4.5f, 4.5f)(random_);
            const float z = at.z + std::uniform_real_distribution<float>(2, 9)(random_);
            GameObject& object = Context().maker->CreateMonsterAndAddToCreatures(def, x, z, true);
            shooters_.push_back(object.Get<battle::AiCreatureBehaviour>().aiCreature);
        }
    }

    /// Outside the timing: missiles fired from the monsters in every direction, until as many fly as the load asks.
    void TopUp() {
        auto& launcher = battle::MissileLauncher::Current();
        // The flying missiles are counted once and each launch is taken as one more. With 190 of
        // 200 in the air and 50 shooters, ten are fired, by shooters 40 to 49. Without Set there
        // are no shooters and the remainder would divide by zero.
        for (size_t flying = MissilesInFlight(); flying < static_cast<size_t>(missiles_); ++flying) {
            battle::AiCreature& owner = *shooters_[flying % shooters_.size()];
            battle::Missile& missile =
                launcher.CreateMissile(seed_, owner, owner.pos + battle::DVector3(0, 0.8, 0), 10, false, nullptr);
            // A random heading in the horizontal plane, set before the launch.
            const double angle = std::uniform_real_distribution<double>(0, 2 * std::numbers::pi)(random_);
            missile.direction.Set(std::cos(angle), 0, std::sin(angle));
            launcher.Launch(missile);
        }
    }

    // Goes through the game's whole creature list, not shooters_, so living creatures that Set did
    // not place count too.
    size_t Monsters() const {
        return std::ranges::count_if(Context().currentGame->GetCreatures(),
                                     [](const battle::AiCreature* creature) { return creature->hp.value > 0; });
    }

private:
    int monsters_;
    int missiles_;
    config::MissileDef seed_;
    std::deque<config::CreatureDef> defs_;
    std::vector<battle::AiCreature*> shooters_;
    // The fixed seed gives each Fight the same sequence of places and headings.
    std::mt19937 random_{7};
};

// Takes a copy, so the caller's order survives the sort. Of 600 values, share 0.5 picks index 300
// and 0.99 index 594; the minimum keeps a share of 1 inside. There must be at least one value.
double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())))];
}

void BattleFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        PlayedGame played;
        played.StartAtMenus();
        played.EnterFirstFight();
        Fight fight(static_cast<int>(state.range(0)));
        fight.Set();
        std::vector<double> frames;
        double missiles = 0;
        for (int frame = 0; frame < kWarmUpFrames + kMeasuredFrames; ++frame) {
            fight.TopUp();
            const auto start = std::chrono::steady_clock::now();
            played.driver.RunFrame();
            const double milliseconds =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            // Warm-up frames carry the same load but leave no figures: 600 of the 720 count.
            if (frame < kWarmUpFrames) continue;
            frames.push_back(milliseconds);
            // Counted after the frame and before the next TopUp, so missiles that ended during the
            // frame lower the mean.
            missiles += static_cast<double>(MissilesInFlight());
        }
        state.counters["p50_ms"] = Percentile(frames, 0.5);
        state.counters["p99_ms"] = Percentile(frames, 0.99);
        state.counters["monsters"] = static_cast<double>(fight.Monsters());
        state.counters["missiles"] = missiles / kMeasuredFrames;
        state.ResumeTiming();
    }
}

}  // namespace

void RegisterBattleFrame() {
    benchmark::RegisterBenchmark("BattleFrame", BattleFrame)
        ->Arg(1)
        ->Arg(2)
        ->Arg(10)
        ->ArgName("load")
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace zarn::bench
