#pragma once

#include <deque>

#include <fmt/format.h>

#include "config/combat/config_repository.h"
#include "engine/core/scene.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "foundation/game_register.h"
#include "model/battle/ai_creature.h"
#include "model/battle/draskel_game.h"
#include "model/battle/hero.h"
#include "model/profile/user_profile.h"
#include "scene/agents/ai_creature_behaviour.h"
#include "scene/agents/damage_zone.h"
#include "scene/agents/game_object_maker.h"
#include "scene/agents/missile_behaviour.h"
#include "scene/runner/game_context.h"
#include "scene/runner/level_windows.h"
#include "scene/runner/scene_objects.h"
#include "tests/app/game_fixture.h"

namespace zarn::test {

/// Metres between two points, seen from above.
inline float GroundDistance(Vector3 a, Vector3 b) {
    return glm::length(Vector2(a.x - b.x, a.z - b.z));
}

/// The whole game in the first fight of chapter 1: a real level with its scene, its makers and its controls. The
/// level's own monsters are put aside, alive, so that the level is not won (a hero who has won cannot be hurt) and
/// whatever a test adds is alone with the hero.
class LiveLevelFixture : public GameFixture {
protected:
    explicit LiveLevelFixture(int chapter = 1) {
        game.Start();
        Run("allow \"CreatePet is disabled!\"\nuntil RunnerPage/Play 30\nwait 1");
        if (chapter > 1) {
            // The chapter is chosen on the campaign page, where the rest of the way in starts.
            ChooseChapter(chapter);
            const std::string_view enter = drive::kEnterFirstFight;
            Run(enter.substr(enter.find("until CampaignPage/Play")));
        } else {
            Run(drive::kEnterFirstFight);
        }
        EnterNextStage();
        SetMonstersAside();
        MakeHeroHardy();
    }

    /// The player stands at the chapter, and it is the one chosen on the campaign page.
    void ChooseChapter(int chapter) {
        Run(
            fmt::format("server grant chapter {}\nrestart\nuntil RunnerPage/Play 30\nwait 1\ntap Campaign\n"
                        "until CampaignPage/ChaptersButton\nwait 1\ntap CampaignPage/ChaptersButton\n"
                        "until ChapterSelectionWindow/SelectButton\nwait 0.5",
                        chapter));
        // The window opens at the first chapter, the one that a new player has played.
        for (int page = 1; page < chapter; ++page) Run("swipe ChapterSelectionWindow/Chapters -500 0\nwait 1");
        Run(
            fmt::format("expect ChapterSelectionWindow/ChapterName \"{}. *\"\n"
                        "tap ChapterSelectionWindow/SelectButton\ngone ChapterSelectionWindow/SelectButton\nwait 0.5",
                        chapter));
    }

    /// The autopilot walks out through the open gate, taking the picks of the level-ups on its way; the next level is
    /// running once its creatures are there.
    void EnterNextStage() {
        const battle::DraskelGame* before = Context().currentGame.get();
        const auto entered = [&] {
            return Context().currentGame.get() != before && !Context().currentGame->GetCreatures().empty();
        };
        Run("autoplay on");
        for (int tries = 0; tries < kMostPicks && !entered(); ++tries) {
            if (!driver.RunUntil([&] { return entered() || IsChoiceOpen(); }, 30)) break;
            TakeOfferedPicks();
        }
        Run("autoplay off");
        ASSERT_TRUE(entered()) << "the next stage did not start";
        driver.RunFor(0.5);
        TakeOfferedPicks();
    }

    /// The level's monsters fall, and the hero walks through the gate into the next stage, whose monsters stand aside.
    void WinThisStage() {
        for (battle::AiCreature* monster : Context().currentGame->GetCreatures()) {
            if (auto* body = dynamic_cast<Component*>(monster->behaviour.Get())) body->Node().SetActive(true);
            monster->hp.ChangeTo(0, true);
        }
        EnterNextStage();
        SetMonstersAside();
    }

    static bool IsChoiceOpen() {
        auto* windows = GameRegister::Find<battle::ILevelWindows>();
        return windows && windows->IsAbilityChoiceOpen();
    }

    void TakeOfferedPicks() {
        for (int picks = 0; picks < kMostPicks && IsChoiceOpen(); ++picks)
            Run("wait 3\ntap NewAbilityWindow/Ability2\nwait 1");
    }

    /// Switched off where they stand: still alive to the level, but neither seen nor fighting.
    static void SetMonstersAside() {
        for (battle::AiCreature* monster : Context().currentGame->GetCreatures()) {
            if (auto* body = dynamic_cast<Component*>(monster->behaviour.Get())) body->Node().SetActive(false);
        }
    }

    static battle::GameContext& Context() { return battle::GameContext::Current(); }
    static battle::Hero& Hero() { return *Context().playerHero; }
    static GameObject& Player() { return *Context().playerObject; }
    /// Where the hero can walk in the level.
    static Bounds Room() { return battle::SceneObjects::Current().walkArea->WorldBounds(); }
    static model::SceneData& RunState() { return GameRegister::Get<model::UserProfile>().sceneData; }

    /// A finger on the stick, moved by `offset` pixels over a few frames and held there for `hold` seconds.
    void HoldStick(Vector2 offset, double hold = kStickHold) {
        const Vector2 from = Camera::Main()->PixelSize() * Vector2(0.5f, 0.3f);
        Input::Push(TouchEvent{.id = 1, .phase = TouchPhase::Began, .position = from});
        for (int frame = 1; frame <= kStickMoveFrames; ++frame) {
            driver.RunFrame();
            const float along = static_cast<float>(frame) / kStickMoveFrames;
            Input::Push(TouchEvent{.id = 1, .phase = TouchPhase::Moved, .position = from + offset * along});
        }
        driver.RunFor(hold);
        Input::Push(TouchEvent{.id = 1, .phase = TouchPhase::Ended, .position = from + offset});
    }

    /// In steps short enough that the camera follows rather than jumps, and then until the camera stands still.
    void WalkTo(Vector3 to) {
        for (Vector3 at = Player().Position(); at != to; driver.RunFrame()) {
            const Vector3 left = to - at;
            at += glm::length(left) < kWalkStep ? left : glm::normalize(left) * kWalkStep;
            Player().SetPosition(at);
        }
        driver.RunFor(3);
    }

    /// So that no test ends with the hero's death.
    static void MakeHeroHardy() {
        Hero().hp.SetMaxValue(kHardy, false, false);
        Hero().hp.value = kHardy;
    }

    /// A monster of the chapter files, `ahead` metres in front of the hero, too tough to fall to the hero's shots.
    battle::AiCreature& Spawn(int id, float ahead = 3, float aside = 0) {
        config::CreatureDef& def =
            defs_.emplace_back(*GameRegister::Get<config::ConfigRepository>().GetCreatureDef(id));
        def.baseHpLevel *= kTough;
        const Vector3 at = Player().Position() + Vector3(aside, 0, ahead);
        GameObject& object = Context().maker->CreateMonsterAndAddToCreatures(def, at.x, at.z, true);
        return *object.Get<battle::AiCreatureBehaviour>().creature->AsMonster();
    }

    /// The missiles in flight and the zones that stand, anywhere in the chapter.
    static size_t Missiles() {
        return CountActive<battle::MissileBehaviour>([](auto& m) { return m.missile; });
    }
    static size_t Zones() {
        return CountActive<battle::ZoneBehaviour>([](auto&) { return true; });
    }
    static size_t HeroShots() {
        return CountActive<battle::MissileBehaviour>([](auto& m) { return m.missile && m.missile->ownerIsHero; });
    }

    static constexpr int kHardy = 1'000'000;
    static constexpr int kMostPicks = 5;
    static constexpr float kTough = 200;
    static constexpr double kStickHold = 0.8;  ///< Seconds.
    static constexpr int kStickMoveFrames = 6;
    static constexpr float kWalkStep = 0.1f;  ///< Metres a frame.

private:
    template <class T, class Live>
    static size_t CountActive(Live live) {
        size_t count = 0;
        for (T* found : Scene::FindAllComponents<T>()) count += found->IsEnabled() && live(*found);
        return count;
    }

    std::deque<config::CreatureDef> defs_;
};

}  // namespace zarn::test
