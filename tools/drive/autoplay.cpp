#include "tools/drive/autoplay.h"

#include <memory>
#include <optional>

#include "engine/core/error.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "model/battle/ai_creature.h"
#include "model/battle/draskel_game.h"
#include "runner/autopilot/autopilot.h"
#include "runner/race/race_level_runner.h"
#include "scene/runner/game_context.h"
#include "scene/runner/gateway.h"
#include "scene/runner/local_game_runner.h"
#include "scene/runner/scene_objects.h"
#include "tools/drive/driver.h"

namespace zarn::drive {
namespace {

/// Plays a chapter's levels with the keys: it stands still while monsters live, so that the hero's own aim fights
/// them, steps towards them when nothing has been hit for a while, and walks to the gate once it is open.
class ChapterPilot {
public:
    /// A reckless pilot walks into the nearest monster at once, so that the hero dies in a few stages.
    explicit ChapterPilot(bool reckless = false) : reckless_(reckless) {}

    static constexpr float kPatience = 5;  ///< Seconds without a kill before it closes in.
    static constexpr float kStepSeconds = 0.6f;
    static constexpr float kGateZ = 1;

    /// The way to go, in the world's x and z; none to stand.
    std::optional<Vector2> Update(const battle::SceneObjectContainer& container, const GameObject& hero) {
        const battle::GameContext& context = battle::GameContext::Current();
        const float now = Time::UnscaledTime();
        if (container.gateway && container.gateway->IsOpened()) return Towards(hero.Position(), {0, 0, kGateZ});
        if (!context.currentGame) return std::nullopt;
        const int alive = context.currentGame->ActiveCreaturesCount();
        if (alive != lastAlive_) {
            lastAlive_ = alive;
            lastChange_ = now;
        }
        if (!reckless_ && now - lastChange_ < kPatience) return std::nullopt;
        if (!reckless_ && now - lastChange_ > kPatience + kStepSeconds) lastChange_ = now - kPatience * 0.5f;
        const battle::AiCreature* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (const battle::AiCreature* monster : context.currentGame->GetCreatures()) {
            if (!monster->active) continue;
            const float distance = LengthSquared(battle::ToVector3(monster->pos) - hero.Position());
            if (distance < best) {
                best = distance;
                nearest = monster;
            }
        }
        if (nearest == nullptr) return std::nullopt;
        return Towards(hero.Position(), battle::ToVector3(nearest->pos));
    }

private:
    /// Along the ground's own paths, so that walls and water are gone round.
    static Vector2 Towards(Vector3 from, Vector3 to) {
        Vector3 next = to;
        const Vector3 onGround = {to.x, 0, std::min(to.z, -0.4f)};
        const NavMeshPath path = NavMesh::CalculatePath(from, onGround);
        for (const Vector3& corner : path.corners) {
            if (LengthSquared(Vector3(corner.x - from.x, 0, corner.z - from.z)) > 0.09f) {
                next = corner;
                break;
            }
        }
        if (from.z > onGround.z - 0.3f) next = to;
        const Vector2 way{next.x - from.x, next.z - from.z};
        return glm::dot(way, way) > 0 ? glm::normalize(way) : way;
    }

    bool reckless_ = false;
    int lastAlive_ = -1;
    float lastChange_ = 0;
};

/// Follows whichever runner the game has made, and makes a new autopilot for each round's character.
class Autoplay : public Object {
public:
    explicit Autoplay(Driver& driver) { driver.frameStarting.Subscribe(this, &Autoplay::Steer); }

    void Switch(bool on, bool reckless = false) {
        if (reckless != reckless_) chapter_.reset();
        isOn_ = on;
        reckless_ = reckless;
        if (!on) LetGo();
    }

private:
    void Steer() {
        if (!isOn_) return;
        if (SteerChapter()) return;
        const auto* runner = Scene::FindComponent<runner::RaceLevelRunner>();
        GameObject* player = runner ? runner->Player() : nullptr;
        if (!player) return LetGo();
        if (!pilot_ || player_.Get() != player) {
            pilot_.emplace(*player);
            player_ = player;
        }
        Press(pilot_->Update());
    }

    // The game turns the stick by the camera's heading, and the autopilot steers in the world's x and z.
    static void Press(const runner::Autopilot::Command& command) {
        Vector2 stick = command.move;
        if (const Camera* camera = Camera::Main()) {
            const float heading = EulerAngles(camera->Node().Rotation()).y;
            const Vector3 turned = AngleAxis(-heading, kUp) * Vector3(command.move.x, 0, command.move.y);
            stick = {turned.x, turned.z};
        }
        Input::Push(PadStickEvent{PadStick::Left, stick});
        if (command.jump != Input::IsHeld(Key::PadSouth)) Input::Push(KeyEvent{Key::PadSouth, command.jump});
    }

    /// False outside a chapter's level.
    bool SteerChapter() {
        const auto* runner = Scene::FindComponent<battle::LocalGameRunner>();
        const auto* container = Scene::FindComponent<battle::SceneObjectContainer>();
        const Ref<GameObject>& hero = battle::SceneObjects::Current().playerObject;
        if (!runner || !container || !hero || !runner->LevelRunner() || Time::Scale() == 0) {
            if (chapter_) PressKeys(std::nullopt);
            chapter_.reset();
            return runner != nullptr;
        }
        if (!chapter_) chapter_.emplace(reckless_);
        PressKeys(chapter_->Update(*container, *hero));
        return true;
    }

    /// Eight ways, as the keys give them.
    static void PressKeys(std::optional<Vector2> way) {
        const Vector2 w = way.value_or(Vector2(0));
        constexpr float kSlant = 0.38f;  // sin of 22.5 degrees
        const std::pair<Key, bool> keys[] = {
            {Key::W, w.y > kSlant}, {Key::S, w.y < -kSlant}, {Key::D, w.x > kSlant}, {Key::A, w.x < -kSlant}};
        for (const auto& [key, held] : keys) {
            if (held != Input::IsHeld(key)) Input::Push(KeyEvent{key, held});
        }
    }

    void LetGo() {
        if (chapter_) PressKeys(std::nullopt);
        chapter_.reset();
        if (pilot_) Press({});
        pilot_.reset();
        player_ = nullptr;
    }

    bool isOn_ = false;
    bool reckless_ = false;
    Ref<GameObject> player_;
    std::optional<runner::Autopilot> pilot_;
    std::optional<ChapterPilot> chapter_;
};

}  // namespace

void AddAutoplayCommand(Driver& driver) {
    auto autoplay = std::make_shared<Autoplay>(driver);
    driver.AddCommand("autoplay on|off|reckless", [autoplay](Driver::Arguments arguments) {
        const std::string& state = arguments[0].text;
        if (state != "on" && state != "off" && state != "reckless")
            throw Error("use: autoplay on, autoplay off or autoplay reckless");
        autoplay->Switch(state != "off", state == "reckless");
    });
}

}  // namespace zarn::drive
