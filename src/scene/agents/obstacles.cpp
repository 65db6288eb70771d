/*
 * Hurts the hero on entering a spiked volume, and shuttles saw blades between two ends. A saw sets
 * its first goal in Init, then StartLeg moves the blade there, and on arrival Revert picks the
 * opposite end before the next leg starts. The derived saws add a change of the blade's look to
 * that same Revert.
 */
#include "scene/agents/obstacles.h"

#include "engine/tween/tweens.h"
#include "model/battle/damage_controller.h"
#include "scene/agents/hero_contact.h"

namespace zarn::battle {

void Spikes::OnTriggerEnter(Collider& other) {
    Hero* hero = HeroOf(other);
    if (hero == nullptr) return;
    // Once an entry; the hero's grace after a hit keeps a second volume from hurting at once.
    DamageController::CreatureDamage({.damageType = DamageType::Melee, .target = hero, .value = damage}, false);
}

void RollingSaw::OnStarted() {
    Init();
    StartLeg(initialDelay);
}

void RollingSaw::Init() {
    if (!sawObject) return;
    if (initialRevert) {
        // It starts from the far end, so its first leg runs back to where it was placed.
        reverted_ = true;
        home_ = sawObject->Position();
        sawObject->SetPosition(home_ + Leg());
    } else {
        home_ = sawObject->Position() + Leg();
    }
}

Vector3 RollingSaw::Leg() const {
    return Node().Rotation() * targetMovement;
}

void RollingSaw::StartLeg(float delay) {
    // Without a blade or a positive speed the saw stays still. A leg of 6 units at speed 4 takes
    // 1.5 seconds.
    if (!sawObject || speed <= 0) return;
    const float moveTime = glm::length(targetMovement) / speed;
    Tweens::Move(*sawObject, home_, moveTime).SetEase(Ease::Linear).SetDelay(delay).OnComplete({this, [this] {
                                                                                                    Revert();
                                                                                                    StartLeg(
                                                                                                        revertDelay);
                                                                                                }});
}

// Must run before the next StartLeg, which reads home_. For a blade placed at 0 with a leg of 3,
// the first goal is 3; there reverted_ turns true and the goal becomes 3 - 3 = 0, then 0 + 3
// again.
void RollingSaw::Revert() {
    const bool wasReverted = reverted_;
    reverted_ = !reverted_;
    const Vector3 at = sawObject->Position();
    home_ = wasReverted ? at + Leg() : at - Leg();
}

void HorizontalSaw::Revert() {
    RollingSaw::Revert();
    sawObject->SetLocalScale(reverted_ ? Vector3(-1, 1, 1) : Vector3(1));
}

void VerticalSaw::Init() {
    RollingSaw::Init();
    if (sawObject) normalRotation_ = sawObject->Rotation();
}

// Both poses derive from the rotation stored in Init, so turns do not add up over many legs.
void VerticalSaw::Revert() {
    RollingSaw::Revert();
    const Quaternion halfTurn = glm::angleAxis(glm::pi<float>(), Vector3(0, 1, 0));
    sawObject->SetRotation(reverted_ ? halfTurn * normalRotation_ : normalRotation_);
}

}  // namespace zarn::battle
