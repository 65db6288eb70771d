/*
 * Carries an event character from its placing by the exit to its leaving. Enabling it resets the
 * delay and the interaction flag, Update counts the delay down, and the trigger then lets the hero
 * through once to OnInteraction. There each subclass passes itself to EventsController, which
 * calls Dispose when the meeting is over.
 */
#include "scene/runner/event_interaction.h"

#include "engine/core/time.h"
#include "foundation/game_register.h"
#include "scene/runner/events_controller.h"
#include "scene/runner/game_context.h"
#include "scene/visuals/animation_controllers.h"
#include "services/advertising/advertising_behaviour.h"

namespace zarn::battle {
namespace {

constexpr float kLeaveSeconds = 0.6f;  ///< Its disappearance, before the object goes.

EventsController& Events() {
    return GameRegister::Get<EventsController>();
}

}  // namespace

void EventInteraction::OnSpawned(const BoxCollider& exit) {
    Node().Translate({0, 0, zPositionOffset});
    if (!earlyExitCollider) return;
    const Bounds bounds = exit.WorldBounds();
    // A collider's centre is local, so the world offset from the node, taken after the move above,
    // is turned back by the node's rotation. For a node turned half round about y, an exit 3 units
    // along +x lies at -3 on its own x axis.
    earlyExitCollider->SetCenter(glm::inverse(Node().Rotation()) * (bounds.Center() - Node().Position()));
    earlyExitCollider->SetSize(bounds.Size() + Vector3(1));
}

void EventInteraction::OnEnabled() {
    if (adsVideoServiceRequired &&
        !GameRegister::Get<services::AdvertisingBehaviour>().IsRewardedVideoAvailable(false)) {
        Node().SetActive(false);
        return;
    }
    // Without a delay the collider must be switched on here, because Update returns early and
    // would never do it.
    if (defaultCollider) defaultCollider->SetEnabled(activationDelay <= 0);
    isInteracted_ = false;
    timeToActivation_ = activationDelay;
}

void EventInteraction::Update() {
    // Once the delay is spent nothing more happens here, so a collider that Dispose has switched
    // off stays off.
    if (timeToActivation_ <= 0) return;
    timeToActivation_ -= Time::DeltaTime();
    if (timeToActivation_ <= 0 && defaultCollider) defaultCollider->SetEnabled(true);
}

void EventInteraction::OnTriggerEnter(Collider& other) {
    if (isInteracted_ || timeToActivation_ > 0) return;
    const Ref<GameObject>& player = GameContext::Current().playerObject;
    if (!player || &other.Node() != player.Get()) return;
    if (auto* animation = Node().Find<NeutralAnimationController>()) animation->Spawned();
    // Set before the call, since OnInteraction may finish the event at once, as a trainer with
    // nothing to teach does.
    isInteracted_ = true;
    OnInteraction();
}

void EventInteraction::Dispose() {
    if (auto* animation = Node().Find<NeutralAnimationController>()) animation->Dispose();
    if (defaultCollider) defaultCollider->SetEnabled(false);
    // The node is a parameter because a coroutine keeps its parameters in its own frame, while a
    // capture would die with this temporary lambda. It is tested after the wait, as the node may
    // be gone by then.
    StartRoutine([](Ref<GameObject> node) -> Routine {
        co_await Seconds(kLeaveSeconds);
        if (node) node->SetActive(false);
    }(Leased(Node())));
}

void AngelInteraction::OnInteraction() {
    Events().StartAngelEvent(*this);
}

void FortuneWheelInteraction::OnInteraction() {
    Events().StartFortuneWheelEvent(*this);
}

void MerchantInteraction::OnInteraction() {
    Events().StartMerchantEvent(*this);
}

void TrainerInteraction::OnInteraction() {
    Events().StartTrainerEvent(*this);
}

}  // namespace zarn::battle
