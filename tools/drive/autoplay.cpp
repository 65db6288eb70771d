#include "tools/drive/autoplay.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/console.h"
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "model/battle/ai_creature.h"
#include "model/battle/draskel_game.h"
#include "model/battle/hero.h"
#include "model/battle/missile.h"
#include "runner/autopilot/autopilot.h"
#include "runner/race/character_behaviour.h"
#include "runner/race/race_level_runner.h"
#include "scene/agents/ai_creature_behaviour.h"
#include "scene/agents/damage_zone.h"
#include "scene/agents/missile_behaviour.h"
#include "scene/agents/obstacles.h"
#include "scene/layers.h"
#include "scene/runner/event_interaction.h"
#include "scene/runner/game_context.h"
#include "scene/runner/gateway.h"
#include "scene/runner/local_game_runner.h"
#include "scene/runner/scene_objects.h"
#include "tools/drive/driver.h"
#include "tools/drive/screen_view.h"

namespace zarn::drive {
namespace {

/// Plays a chapter's levels with the keys: it stands still while monsters live, so that the hero's own aim fights
/// them, but never on a saw's track, backs away from those that come too close, steps towards them when none has died
/// for a while, and once the gate is open walks to it, by way of the characters that stand in the level.
class ChapterPilot {
public:
    /// A reckless pilot walks into the nearest monster at once, so that the hero dies in a few stages.
    explicit ChapterPilot(bool reckless = false) : reckless_(reckless) {}

    static constexpr float kPatience = 5;  ///< Seconds without a kill before it closes in.
    static constexpr float kStepSeconds = 0.6f;
    static constexpr float kGateZ = 1;
    static constexpr float kTooClose = 2.8f;  ///< Metres at which it backs away from a monster that walks.
    static constexpr float kSafe = 4.2f;      ///< And where it stops backing away.
    static constexpr float kEdge = 0.7f;      ///< How near the walk area's edge it goes.
    static constexpr float kReach = 1.5f;     ///< A monster this near is run from without a stop.
    static constexpr float kRunSeconds = 0.35f;
    static constexpr float kStandSeconds = 0.45f;
    static constexpr float kHazardMargin = 0.6f;
    static constexpr float kLongestStep = 2;  ///< Seconds that a step towards the monsters may go on across a saw.
    static constexpr float kBody = 0.35f;     ///< Metres: the hero's reach into a saw's track from its middle.

    /// The way to go, in the world's x and z; none to stand.
    std::optional<Vector2> Update(const battle::SceneObjectContainer& container, const GameObject& hero) {
        const battle::GameContext& context = battle::GameContext::Current();
        const float now = Time::UnscaledTime();
        if (container.gateway && container.gateway->IsOpened()) {
            if (const auto character = Unmet(hero.Position())) return Towards(hero.Position(), *character);
            return Towards(hero.Position(), {0, 0, kGateZ});
        }
        if (!context.currentGame) return std::nullopt;
        const int alive = context.currentGame->ActiveCreaturesCount();
        if (alive != lastAlive_) {
            lastAlive_ = alive;
            lastChange_ = now;
        }
        if (!reckless_) {
            if (const auto away = DodgeLeap(*context.currentGame, hero.Position())) return away;
            if (const auto aside = Dodge(hero.Position())) return aside;
            if (const auto out = LeaveZone(hero.Position())) return out;
            if (const auto away = Evade(*context.currentGame, hero.Position())) return away;
            if (now - lastChange_ < kPatience) return StepOff(hero.Position());
            // A step that would end on a saw's track goes on across it, for a while.
            const float stepped = now - lastChange_ - kPatience;
            if (stepped > kStepSeconds && (stepped > kLongestStep || !TrackUnder(hero.Position())))
                lastChange_ = now - kPatience * 0.5f;
        }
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
    /// Off the spot where a leaping monster will land: wherever the hero stood when it took off.
    static std::optional<Vector2> DodgeLeap(const battle::DraskelGame& game, Vector3 hero) {
        constexpr float kAirborne = 0.3f;  // Metres above the ground.
        constexpr float kWatched = 7;      // Metres from the hero.
        for (const battle::AiCreature* monster : game.GetCreatures()) {
            const auto* body =
                monster->active ? dynamic_cast<const battle::AiCreatureBehaviour*>(monster->behaviour.Get()) : nullptr;
            if (body == nullptr || body->Node().Position().y < kAirborne) continue;
            const Vector3 at = body->Node().Position();
            const Vector2 away{hero.x - at.x, hero.z - at.z};
            if (glm::dot(away, away) > kWatched * kWatched) continue;
            const Vector2 side = glm::dot(away, away) > 1e-6f ? Vector2(-away.y, away.x) : Vector2(1, 0);
            return KeptInside(side, hero, -side);
        }
        return std::nullopt;
    }

    /// Out of the line of a monster's shot that is about to hit.
    std::optional<Vector2> Dodge(Vector3 hero) {
        constexpr float kWarning = 3.5f;  // Metres ahead of a shot.
        constexpr float kWidth = 0.8f;    // Metres either side of its line.
        std::map<const GameObject*, Vector3> seen;
        std::optional<Vector2> aside;
        for (const battle::MissileBehaviour* shot : Scene::FindAllComponents<battle::MissileBehaviour>()) {
            if (!shot->missile || shot->missile->ownerIsHero) continue;
            const Vector3 at = shot->Node().Position();
            seen[&shot->Node()] = at;
            const auto before = lastShots_.find(&shot->Node());
            if (before == lastShots_.end()) continue;
            const Vector2 step{at.x - before->second.x, at.z - before->second.z};
            if (glm::dot(step, step) < 1e-8f) continue;
            const Vector2 heading = glm::normalize(step);
            const Vector2 toHero{hero.x - at.x, hero.z - at.z};
            const float ahead = glm::dot(toHero, heading);
            const Vector2 off = toHero - heading * ahead;
            if (ahead <= 0 || ahead > kWarning || glm::dot(off, off) > kWidth * kWidth) continue;
            const Vector2 side{-heading.y, heading.x};
            aside = glm::dot(off, side) >= 0 ? side : -side;
        }
        lastShots_ = std::move(seen);
        if (!aside) return std::nullopt;
        return KeptInside(*aside, hero, Vector2(-aside->x, -aside->y));
    }

    /// Slides along the walk area's edges; when that leaves nothing, takes `otherwise`.
    static Vector2 KeptInside(Vector2 way, Vector3 hero, Vector2 otherwise) {
        if (const BoxCollider* walk = battle::SceneObjects::Current().walkArea.Get()) {
            const Bounds area = walk->WorldBounds();
            if (hero.x < area.min.x + kEdge) way.x = std::max(way.x, 0.f);
            if (hero.x > area.max.x - kEdge) way.x = std::min(way.x, 0.f);
            if (hero.z < area.min.z + kEdge) way.y = std::max(way.y, 0.f);
            if (hero.z > area.max.z - kEdge) way.y = std::min(way.y, 0.f);
        }
        if (glm::dot(way, way) < 1e-6f) way = otherwise;
        return glm::normalize(way);
    }

    /// Towards the open ground furthest from the monsters that walk, once one of them is too near.
    std::optional<Vector2> Evade(const battle::DraskelGame& game, Vector3 hero) {
        std::vector<Vector2> chasers;
        float nearest = std::numeric_limits<float>::max();
        for (const battle::AiCreature* monster : game.GetCreatures()) {
            if (!monster->active || monster->def.maxSpeed < 1e-5f) continue;
            const Vector3 at = battle::ToVector3(monster->pos);
            chasers.emplace_back(at.x, at.z);
            nearest = std::min(nearest, glm::distance(chasers.back(), Vector2(hero.x, hero.z)));
        }
        evading_ = nearest < (evading_ ? kSafe : kTooClose);
        if (!evading_) return std::nullopt;
        // Runs and stops by turns, so that the hero gets its shots off, unless a monster is within its reach.
        const auto now = static_cast<float>(Time::GameTime());
        if (nearest > kReach && std::fmod(now, kRunSeconds + kStandSeconds) > kRunSeconds) return std::nullopt;
        const BoxCollider* walk = battle::SceneObjects::Current().walkArea.Get();
        if (walk == nullptr) return std::nullopt;
        const Bounds area = walk->WorldBounds();
        const std::vector<Bounds> hazards = Hazards();
        // Each spot scores its distance to the nearest monster, less a little for the way there, so that it does
        // not run across the room for a spot hardly better than a near one.
        Vector2 best{hero.x, hero.z};
        float bestScore = -std::numeric_limits<float>::max();
        for (float x = area.min.x + kEdge; x <= area.max.x - kEdge; x += 0.5f) {
            for (float z = area.min.z + kEdge; z <= area.max.z - kEdge; z += 0.5f) {
                const Vector2 spot{x, z};
                if (std::ranges::any_of(hazards, [spot](const Bounds& hazard) {
                        return spot.x > hazard.min.x - kHazardMargin && spot.x < hazard.max.x + kHazardMargin &&
                               spot.y > hazard.min.z - kHazardMargin && spot.y < hazard.max.z + kHazardMargin;
                    }))
                    continue;
                if (!NavMesh::SamplePosition({x, 0, z}, 0.5f)) continue;
                float clearance = std::numeric_limits<float>::max();
                for (const Vector2& chaser : chasers) clearance = std::min(clearance, glm::distance(spot, chaser));
                const float score =
                    std::min(clearance, 2 * kSafe) - 0.15f * glm::distance(spot, Vector2(hero.x, hero.z));
                if (score > bestScore) {
                    bestScore = score;
                    best = spot;
                }
            }
        }
        if (glm::distance(best, Vector2(hero.x, hero.z)) < 0.3f) return std::nullopt;
        return Towards(hero, {best.x, 0, best.y});
    }

    /// The whole track of each of the level's saws.
    static std::vector<Bounds> SawTracks() {
        std::vector<Bounds> found;
        const Ref<GameObject>& level = battle::SceneObjects::Current().levelRoot;
        if (!level) return found;
        level->Walk(Inactive::Skip, [&](const GameObject& object) {
            const auto* saw = object.Find<battle::RollingSaw>();
            const auto* blade = saw && saw->sawObject ? saw->sawObject->FindInChildren<BoxCollider>() : nullptr;
            if (!blade) return false;
            const Vector3 leg = glm::abs(object.Rotation() * saw->targetMovement);
            found.push_back(Bounds::Around(object.Position(), blade->WorldBounds().Size() + leg));
            return false;
        });
        return found;
    }

    /// The level's spikes and saw tracks, where no spot to run to may lie.
    static std::vector<Bounds> Hazards() {
        std::vector<Bounds> found = SawTracks();
        const Ref<GameObject>& level = battle::SceneObjects::Current().levelRoot;
        if (!level) return found;
        level->Walk(Inactive::Skip, [&](const GameObject& object) {
            if (object.Layer() != battle::Layers::kZone) return false;
            if (const auto* box = object.Find<BoxCollider>(); box && box->IsTrigger())
                found.push_back(box->WorldBounds());
            return false;
        });
        return found;
    }

    /// The track of a saw that would catch the hero here.
    static std::optional<Bounds> TrackUnder(Vector3 hero) {
        for (const Bounds& track : SawTracks()) {
            if (Within(track, hero)) return track;
        }
        return std::nullopt;
    }

    /// The patches of ground that monsters leave and that hurt for as long as the hero stands in them.
    static std::vector<Bounds> HurtingGround() {
        std::vector<Bounds> found;
        for (const battle::DamageZone* zone : Scene::FindAllComponents<battle::DamageZone>()) {
            if (const auto* box = zone->Node().FindInChildren<BoxCollider>(); box && zone->IsActiveAndEnabled())
                found.push_back(box->WorldBounds());
        }
        return found;
    }

    static bool Within(const Bounds& area, Vector3 hero) {
        return hero.x > area.min.x - kBody && hero.x < area.max.x + kBody && hero.z > area.min.z - kBody &&
               hero.z < area.max.z + kBody;
    }

    /// Out of a patch of hurting ground that the hero stands in, as a player would step out of it.
    static std::optional<Vector2> LeaveZone(Vector3 hero) {
        for (const Bounds& zone : HurtingGround()) {
            if (!Within(zone, hero)) continue;
            if (const auto out = WayOut(zone, hero)) return out;
            // Hemmed in: away from its middle all the same.
            const Vector3 middle = zone.Center();
            const Vector2 away{hero.x - middle.x, hero.z - middle.z};
            return KeptInside(glm::dot(away, away) > 1e-6f ? away : Vector2(1, 0), hero, -away);
        }
        return std::nullopt;
    }

    /// Off the saw's track that the hero would stand on. Spikes hurt only on the way in, so it stays on those.
    static std::optional<Vector2> StepOff(Vector3 hero) {
        const std::optional<Bounds> track = TrackUnder(hero);
        if (!track) return std::nullopt;
        return WayOut(*track, hero);
    }

    /// From inside the area by the shortest way to ground that is free of saws and hurting patches.
    static std::optional<Vector2> WayOut(const Bounds& area, Vector3 hero) {
        constexpr float kBeyond = 0.15f;
        const std::vector<Bounds> hazards = Hazards();
        const std::vector<Bounds> hurting = HurtingGround();
        const auto free = [&](Vector2 spot) {
            const Vector3 at{spot.x, 0, spot.y};
            return std::ranges::none_of(hazards, [&](const Bounds& hazard) { return Within(hazard, at); }) &&
                   std::ranges::none_of(hurting, [&](const Bounds& zone) { return Within(zone, at); });
        };
        const float out = kBody + kBeyond;
        Vector2 exits[] = {{area.min.x - out, hero.z},
                           {area.max.x + out, hero.z},
                           {hero.x, area.min.z - out},
                           {hero.x, area.max.z + out}};
        const Vector2 at{hero.x, hero.z};
        std::ranges::sort(exits, {}, [&](Vector2 exit) { return glm::distance(exit, at); });
        for (const Vector2& exit : exits) {
            if (free(exit) && NavMesh::SamplePosition({exit.x, 0, exit.y}, 0.2f))
                return Towards(hero, {exit.x, 0, exit.y});
        }
        return std::nullopt;
    }

    /// Where the nearest character stands that the hero can reach and has not met, such as the angel of a shrine that
    /// stands aside from the way to the gate: a player walks up to it before leaving.
    static std::optional<Vector3> Unmet(Vector3 hero) {
        std::optional<Vector3> nearest;
        for (const battle::EventInteraction* character : Scene::FindAllComponents<battle::EventInteraction>()) {
            const Vector3 at = character->Node().Position();
            if (!character->IsActiveAndEnabled() || character->IsInteracted()) continue;
            if (nearest && Distance(hero, at) >= Distance(hero, *nearest)) continue;
            if (NavMesh::CalculatePath(hero, at).status == PathStatus::Complete) nearest = at;
        }
        return nearest;
    }

    /// Along the ground's own paths, so that walls and water are gone round.
    static Vector2 Towards(Vector3 from, Vector3 to) {
        constexpr float kReached = 0.3f;  // Metres from a corner at which the next one is aimed for.
        constexpr float kOnIt = 0.01f;
        const Vector3 onGround = {to.x, 0, std::min(to.z, -0.4f)};
        // Past the walk area's far edge, straight on through the gate.
        if (to.z > 0 && from.z > onGround.z - 0.3f) return Flat(to - from);
        const NavMeshPath path = NavMesh::CalculatePath(from, onGround);
        std::optional<Vector3> next;
        for (size_t at = 0; at < path.corners.size() && !next; ++at) {
            const float distance = Length(Vector3(path.corners[at].x - from.x, 0, path.corners[at].z - from.z));
            // A corner all but reached is passed over only once the one after it can be seen: aiming past it too
            // soon walks the hero into the wall that it goes round.
            const bool hidesNext =
                at + 1 < path.corners.size() && distance > kOnIt && NavMesh::Raycast(from, path.corners[at + 1]).hit;
            if (distance > kReached || hidesNext) next = path.corners[at];
        }
        if (!next) return Flat(to - from);
        return KeyWay(from, Flat(*next - from));
    }

    /// Of the eight ways that the keys give, the one that gains most along `way` in a short step, sliding along the
    /// ground's edges as the hero does: the nearest to it may push straight into the edge of a wall beside a corner,
    /// which holds the hero where it stands.
    static Vector2 KeyWay(Vector3 from, Vector2 way) {
        constexpr float kProbe = 0.3f;  // Metres: a few frames of walking.
        constexpr int kWays = 8;
        Vector2 best = way;
        float bestGain = -std::numeric_limits<float>::max();
        for (int turn = 0; turn < kWays; ++turn) {
            const float angle = 2 * kPi * static_cast<float>(turn) / kWays;
            const Vector2 key{std::cos(angle), std::sin(angle)};
            const NavMeshHit hit = NavMesh::Raycast(from, from + Vector3(key.x, 0, key.y) * kProbe);
            Vector2 step = key * kProbe;
            if (hit.hit) {
                const Vector2 normal{hit.normal.x, hit.normal.z};
                const Vector2 rest = key * (kProbe - hit.distance);
                step = Vector2(hit.position.x - from.x, hit.position.z - from.z) + rest -
                       normal * std::min(0.f, glm::dot(rest, normal));
            }
            const float gain = glm::dot(step, way);
            if (gain > bestGain) {
                bestGain = gain;
                best = key;
            }
        }
        return best;
    }

    /// The way from one point to another in the world's x and z, of length 1, or none where they meet.
    static Vector2 Flat(Vector3 offset) {
        const Vector2 way{offset.x, offset.z};
        return glm::dot(way, way) > 0 ? glm::normalize(way) : way;
    }

    bool reckless_ = false;
    std::map<const GameObject*, Vector3> lastShots_;
    bool evading_ = false;
    int lastAlive_ = -1;
    float lastChange_ = 0;
};

/// Follows whichever runner the game has made, and makes a new autopilot for each round's character.
class Autoplay : public Object {
public:
    explicit Autoplay(Driver& driver) { driver.frameStarting.Subscribe(this, &Autoplay::Steer); }

    /// Which of a level's offers are taken: all of them, only the picks, or the picks and the revival.
    enum class Offers { All, Picks, Revivals, None };

    void Take(Offers offers) { offers_ = offers; }

    /// Steers the runner off the side of the course until it falls: put back at its checkpoint, or out of the round.
    /// False when it has not fallen within so many seconds.
    [[nodiscard]] bool Fall(Driver& driver, double seconds) {
        const auto* runner = Scene::FindComponent<runner::RaceLevelRunner>();
        GameObject* player = runner ? runner->Player() : nullptr;
        if (!player) throw Error("no race is on the screen");
        const Ref<runner::CharacterBehaviour> behaviour = &player->Get<runner::CharacterBehaviour>();
        const int restorations = behaviour->restorations;
        const bool wasOn = std::exchange(isOn_, true);
        falling_ = true;
        fallSteering_ = {};
        const bool fell = driver.RunUntil(
            [&] {
                return !behaviour || behaviour->restorations < restorations ||
                       !ScreenView().FindAll("FinishPopupMenu").empty();
            },
            seconds);
        falling_ = false;
        isOn_ = wasOn;
        LetGo();
        return fell;
    }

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
        runner::Autopilot::Command command = pilot_->Update();
        if (falling_) command.move = fallSteering_.Steer(command.move, player->Position(), Time::UnscaledTime());
        Press(command);
    }

    /// Off the side, but when the runner is held up, as at a hurdle's end against a rail, the autopilot's own way
    /// for a moment, round it or over it.
    struct FallSteering {
        static constexpr float kCheckSeconds = 1;
        static constexpr float kHeldMetres = 0.3f;
        static constexpr float kOwnWaySeconds = 1.5f;

        Vector2 Steer(Vector2 onwards, Vector3 at, float now) {
            if (now < ownWayUntil) return onwards;
            if (checkedTime < 0 || now - checkedTime > kCheckSeconds) {
                const bool held = checkedTime >= 0 && glm::distance(at, checkedAt) < kHeldMetres;
                checkedAt = at;
                checkedTime = now;
                if (held) {
                    ownWayUntil = now + kOwnWaySeconds;
                    return onwards;
                }
            }
            return OffTheSide(onwards);
        }

        Vector3 checkedAt{};
        float checkedTime = -1;
        float ownWayUntil = -1;
    };

    /// Mostly to the right of where the autopilot would go, and a little onwards, so that the runner slides along a
    /// rail and drops where none stands, crossing even a wide deck before its end; it still jumps what the autopilot
    /// jumps.
    static Vector2 OffTheSide(Vector2 onwards) {
        constexpr float kOnwards = 0.35f;
        if (Length(onwards) < 1e-3f) return {1, 0};
        const Vector2 ahead = Normalized(onwards);
        return Normalized(ahead * kOnwards + Vector2(ahead.y, -ahead.x));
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

    /// What a player takes when a level offers it, once its window has settled: the first ability of a pick or of the
    /// angel, the fortune wheel's free spin, the trainer's ability for a video, and the revival for a video or else for
    /// crystals; the merchant, who gives nothing for free, is closed unused. A tap every half second until the window
    /// has gone. Under `offers leave` only the picks are taken, and the rest waits for the script; under `offers
    /// revive` the revival is taken too, and only the characters wait; under `offers none` everything waits. False when
    /// none is on the screen.
    bool TakeOffers() {
        constexpr int kFramesBetweenTaps = 30;
        constexpr const char* kOffers[] = {"NewAbilityWindow/Ability1",   "AngelEventPopup/Ability1",
                                           "FortuneWheelEventPopup/Spin", "TrainerEventPopup/ForVideo",
                                           "MerchantEventPopup/Close",    "GameOverMenu/ReviveForVideo",
                                           "GameOverMenu/ReviveForPrice"};
        // The picks come first, and are always taken; the revival comes last.
        constexpr size_t kPicks = 1;
        constexpr size_t kFirstRevival = std::size(kOffers) - 2;
        const auto takes = [this](size_t at) {
            if (offers_ == Offers::None) return false;
            return offers_ == Offers::All || at < kPicks || (offers_ == Offers::Revivals && at >= kFirstRevival);
        };
        if (tapHeld_) {
            Input::Push(MouseButtonEvent{*tapHeld_, false});
            tapHeld_.reset();
            return true;
        }
        const ScreenView view;
        bool shown = false;
        std::optional<Vector2> point;
        // Two characters met at once open two windows; the one on top is answered first.
        for (size_t at = 0; at < std::size(kOffers); ++at) {
            if (!takes(at)) continue;
            const Widget* offer = view.Find(kOffers[at]);
            shown |= offer != nullptr;
            if (offer && (point = view.UncoveredPoint(*offer))) break;
        }
        if (!shown) {
            framesToTap_ = kFramesBetweenTaps;
            return false;
        }
        if (--framesToTap_ > 0) return true;
        framesToTap_ = kFramesBetweenTaps;
        if (point) {
            Input::Push(MouseButtonEvent{*point, true});
            tapHeld_ = point;
        }
        return true;
    }

    /// False outside a chapter's level.
    bool SteerChapter() {
        const auto* runner = Scene::FindComponent<battle::LocalGameRunner>();
        const auto* container = Scene::FindComponent<battle::SceneObjectContainer>();
        const Ref<GameObject>& hero = battle::SceneObjects::Current().playerObject;
        if (runner && TakeOffers()) {
            PressKeys(std::nullopt);
            return true;
        }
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
    bool falling_ = false;
    FallSteering fallSteering_;
    Offers offers_ = Offers::All;
    Ref<GameObject> player_;
    std::optional<runner::Autopilot> pilot_;
    std::optional<ChapterPilot> chapter_;
    std::optional<Vector2> tapHeld_;
    int framesToTap_ = 0;
};

}  // namespace

std::function<void(bool)> AddAutoplayCommand(Driver& driver) {
    auto autoplay = std::make_shared<Autoplay>(driver);
    driver.AddCommand("autoplay on|off|reckless", [autoplay](Driver::Arguments arguments) {
        const std::string& state = arguments[0].text;
        if (state != "on" && state != "off" && state != "reckless")
            throw Error("use: autoplay on, autoplay off or autoplay reckless");
        autoplay->Switch(state != "off", state == "reckless");
    });
    driver.AddCommand("offers take|leave|revive|none", [autoplay](Driver::Arguments arguments) {
        const std::string& state = arguments[0].text;
        if (state != "take" && state != "leave" && state != "revive" && state != "none")
            throw Error("use: offers take, offers leave, offers revive or offers none");
        using Offers = Autoplay::Offers;
        autoplay->Take(state == "take"    ? Offers::All
                       : state == "leave" ? Offers::Picks
                       : state == "none"  ? Offers::None
                                          : Offers::Revivals);
    });
    driver.AddCommand("fall [SECONDS]", [autoplay, &driver](Driver::Arguments arguments) {
        constexpr float kPatience = 60;
        if (!autoplay->Fall(driver, arguments.empty() ? kPatience : arguments[0].Number()))
            throw Error("the runner has not fallen");
    });
    return [autoplay](bool on) { autoplay->Switch(on); };
}

}  // namespace zarn::drive
