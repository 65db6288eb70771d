/*
 * Picks the target with the lowest score, its squared distance plus a penalty when something hides
 * it, and marks it with a circle. Init registers the targets and starts the Scan routine, which
 * calls SelectNearest at every interval and then drops a selection that is no longer a valid
 * target. Derived scanners decide what counts as a target, how far to look and what selecting
 * does. Records are shared, so a selected one outlives its removal from the list.
 */
#include "scene/controls/scanner.h"

#include <algorithm>

#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "model/battle/hero.h"
#include "scene/agents/creature_behaviour.h"
#include "scene/layers.h"

namespace zarn::battle {
namespace {

constexpr float kEyeHeight = 0.5f;
constexpr float kOccludedPenalty = 225;  ///< An unseen target counts as 15 m further away.
constexpr float kCircleLift = 0.05f;
constexpr LayerMask kSightLayers =
    LayerBit(Layers::kShadowCaster) | LayerBit(Layers::kWall) | LayerBit(Layers::kCreature);

bool IsUsable(const ScanRecord& record) {
    return record.active && record.target && record.target->IsActiveInHierarchy();
}

}  // namespace

ScanRecord::ScanRecord(GameObject& object, bool ignoreObstacle)
    : target(object), bhvr(object.Find<CreatureBehaviour>()), ignoreObstacle(ignoreObstacle) {
    staticInteractionPoint = GetInteractionPoint();
    // Sizes the selection circle; an object without a capsule keeps DefaultRadius.
    if (const auto* capsule = object.Find<CapsuleCollider>()) radius = capsule->Radius();
}

Vector3 ScanRecord::GetInteractionPoint() const {
    if (!target) return staticInteractionPoint;
    return Flattened(target->Position());
}

void AbstractScanner::Init() {
    scanTargets_.clear();
    scanTargets_.reserve(16);
    RegisterAllScanTargets();
    StartRoutine(Scan());
}

void AbstractScanner::AddScanTarget(AgentBehaviour& behaviour) {
    AddScanTarget(behaviour.Node(), false);
}

void AbstractScanner::AddScanTarget(GameObject& target, bool ignoreObstacle) {
    if (!IsInScan(target)) scanTargets_.push_back(std::make_shared<ScanRecord>(target, ignoreObstacle));
}

bool AbstractScanner::IsInScan(const GameObject& target) const {
    return std::ranges::any_of(scanTargets_, [&](const RecordPtr& record) { return record->target.Get() == &target; });
}

void AbstractScanner::RemoveScanTarget(const GameObject& target) {
    // The search runs from the back, and a reverse iterator's base lies one past its element. With
    // the match at index 1, found.base() is index 2, so the iterator is advanced once before
    // taking the base. The selection isn't touched.
    const auto found = std::ranges::find_if(scanTargets_.rbegin(), scanTargets_.rend(),
                                            [&](const RecordPtr& record) { return record->target.Get() == &target; });
    if (found != scanTargets_.rend()) scanTargets_.erase(std::next(found).base());
}

// Only flags the record. It stays in the list, and IsInScan still finds it, until a scan with
// nothing to select clears such records out.
void AbstractScanner::DisableScanTarget(const GameObject& target) {
    const auto found =
        std::ranges::find_if(scanTargets_, [&](const RecordPtr& record) { return record->target.Get() == &target; });
    if (found != scanTargets_.end()) (*found)->active = false;
}

// The routine keeps running while inactive; it just selects nothing new.
void AbstractScanner::SetActive(bool active) {
    if (!active) RemoveSelection();
    active_ = active;
}

// Lets go of the circle without hiding or detaching it, so the next ShowSelectionCircle makes a
// new one. Every known record is disabled, so targets have to be added again.
void AbstractScanner::CleanBeforeCache() {
    selected_.reset();
    selection_ = nullptr;
    for (const RecordPtr& record : scanTargets_) record->active = false;
    targetLocked = false;
}

bool AbstractScanner::IsInViewField(Vector3 direction) const {
    // Within 2 units the facing doesn't matter, and a zero direction never reaches Normalized.
    if (LengthSquared(direction) < SqrAutotargetDistance) return true;
    const GameObject& eye = Node().ChildCount() > 0 ? Node().Child(0) : Node();
    // A positive dot product means less than 90 degrees off the forward axis.
    return glm::dot(eye.Forward(), Normalized(direction)) > 0;
}

void AbstractScanner::ShowSelectionCircle(const Template& circle, Vector3 offset, float radiusModifier) {
    if (!selected_ || !selected_->target) return;
    if (!selection_) {
        selection_ = circle.Instantiate();
        selection_->SetName(SelectionCircleName);
    }
    // The template is 1 unit across, so the scale is the diameter: a radius of 0.3 with a modifier
    // of 0.1 gives 0.8. Scale and position are local, hence set after the parent.
    const float size = 2 * (selected_->radius + radiusModifier);
    selection_->SetParent(selected_->target.Get());
    selection_->SetLocalScale({size, size, 1});
    selection_->SetLocalPosition(offset + Vector3(0, kCircleLift, 0));
    selection_->SetActive(true);
}

void AbstractScanner::HideSelectionCircle() {
    if (!selection_) return;
    selection_->SetParent(nullptr);
    selection_->SetActive(false);
}

Routine AbstractScanner::Scan() {
    while (true) {
        co_await Seconds(ScanInterval);
        if (active_ && !targetLocked) SelectNearest();
        // Runs even while inactive or locked, so a locked target that dies is still let go. The
        // record is disabled before RemoveSelection clears selected_; otherwise EnemyScanner,
        // whose ScanValidCheck doesn't ask whether the creature is active, could choose it again
        // at the next scan.
        if (selected_ && (!selected_->target || !IsScanTarget(*selected_->target))) {
            selected_->active = false;
            RemoveSelection();
        }
    }
}

// Triggers are included because monsters are trigger capsules. The collider hit must sit on the
// target's own node; one on a child object doesn't count.
bool AbstractScanner::Sees(const ScanRecord& record, Vector3 toTarget) const {
    const auto hit =
        Engine::Get<Physics>().Cast({Node().Position() + Vector3(0, kEyeHeight, 0), Normalized(toTarget)},
                                    std::numeric_limits<float>::infinity(), {.layers = kSightLayers, .triggers = true});
    return hit && hit->collider && &hit->collider->Node() == record.target.Get();
}

void AbstractScanner::SelectNearest() {
    // A ray can only make a target more remote, so the targets are looked at nearest first, and a ray is cast only
    // at one that could still beat the best so far: in a crowd that is a handful instead of one for each monster.
    const Vector3 eye = Node().Position();
    const float reach = GetSqrMaxDistance();
    candidates_.clear();
    for (size_t i = 0; i < scanTargets_.size(); ++i) {
        const ScanRecord& record = *scanTargets_[i];
        if (!IsUsable(record)) continue;
        const Vector3 toTarget = record.GetInteractionPoint() - eye;
        if (const float distance = LengthSquared(toTarget); distance < reach)
            candidates_.push_back({distance, i, toTarget});
    }
    std::ranges::sort(candidates_, {}, [](const Candidate& c) { return std::pair(c.sqrDistance, c.order); });

    float best = reach;
    const Candidate* nearest = nullptr;
    bool synced = false;
    for (const Candidate& candidate : candidates_) {
        // The list is sorted and the penalty only adds, so nothing further on can win. An equal
        // distance must still be looked at: an unseen target at 100 scores 325, and a visible one
        // at 325 that is listed earlier takes the tie.
        if (candidate.sqrDistance > best) break;
        const ScanRecord& record = *scanTargets_[candidate.order];
        if (!ScanValidCheck(record)) continue;
        // Once for all the rays below, which read where the colliders are now.
        if (!std::exchange(synced, true)) Engine::Get<Physics>().Sync();
        // Added to the squared distance: an unseen target 10 units away scores 100 + 225 = 325 and
        // loses to a visible one at 18 units, which scores 324. As best starts at the reach, an
        // unseen target at 26 units (676 + 225 = 901) can't be chosen within a reach of 900.
        const float key = candidate.sqrDistance + (Sees(record, candidate.toTarget) ? 0 : kOccludedPenalty);
        // On equal keys the target listed first wins.
        if (key < best || (nearest && key == best && candidate.order < nearest->order)) {
            best = key;
            nearest = &candidate;
        }
    }
    if (!nearest) {
        // Erasing shifts the indices that the candidates hold, so it happens only here, where none
        // is used afterwards. The present selection stays; Scan decides whether it is still valid.
        std::erase_if(scanTargets_, [](const RecordPtr& record) { return !record->active || !record->target; });
        return;
    }
    // Skipping the record already selected avoids detaching and attaching its circle at every
    // scan.
    if (const RecordPtr& record = scanTargets_[nearest->order]; record != selected_) Select(record);
}

void EnemyScanner::Init() {
    // This starts the routine before the template is fetched, which works because Scan waits one
    // interval before its first selection.
    AbstractScanner::Init();
    selectionPrefab_ = Templates::Get(SelectionPrefab);
    const auto* behaviour = Node().Find<AgentBehaviour>();
    if (!behaviour || !std::dynamic_pointer_cast<Hero>(behaviour->agent))
        Console::LogError("Couldn't retrieve Hero from AgentBehaviour!");
}

// Takes in the enemies present at the start; later ones have to come through AddScanTarget.
void EnemyScanner::RegisterAllScanTargets() {
    for (GameObject* enemy : Scene::FindAllWithTag(Tags::kEnemy)) AddScanTarget(*enemy, false);
}

bool EnemyScanner::IsScanTarget(const GameObject& object) const {
    if (object.Tag() != Tags::kEnemy) return false;
    const auto* behaviour = object.Find<CreatureBehaviour>();
    return behaviour && behaviour->creature && behaviour->creature->active;
}

// Keeps hidden creatures from being chosen. One that hides while selected stays so until another
// is chosen, since Scan checks only IsScanTarget.
bool EnemyScanner::ScanValidCheck(const ScanRecord& record) const {
    return record.bhvr && record.bhvr->creature && !record.bhvr->creature->hidden;
}

void EnemyScanner::Select(RecordPtr record) {
    if (selected_) RemoveSelection();
    selected_ = std::move(record);
    ShowSelectionCircle(selectionPrefab_, {}, RadiusModifier);
}

void EnemyScanner::RemoveSelection() {
    HideSelectionCircle();
    selected_.reset();
}

// The circle hangs on the selected monster, not on this object, so it has to be detached and
// hidden here.
void EnemyScanner::OnDestroyed() {
    RemoveSelection();
}

}  // namespace zarn::battle
