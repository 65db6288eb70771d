/*
 * Turns the touches collected during a step into enter, stay and exit calls on listeners. Touches
 * gather in current_ under both serials, smaller first, so a pair has one entry whichever side
 * reports it. Deliver compares them with the previous set: ended triggers are told first, then
 * what began, then the triggers that are still valid. It has to run once a step, since a second
 * run with nothing added would report the triggers as ended.
 */
#include "engine/physics/contact_tracker.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/physics_world_internal.h"
#include "engine/physics/rigidbody.h"

namespace zarn::inline engine {
namespace {

template <class Call>
void Notify(const Ref<Collider>& own, const Ref<Collider>& other, const Call& call) {
    if (!own || !other) return;
    // Collected before the first call, because a listener may add or destroy components while this
    // list is being walked.
    std::vector<Ref<ContactListener>> listeners;
    const auto gather = [&](const GameObject& object) {
        if (!object.IsActiveInHierarchy()) return;
        for (ContactListener* listener : object.FindAll<ContactListener>()) listeners.emplace_back(listener);
    };
    gather(own->Node());
    // A collider on another object than its body tells the body's object too; if both are one
    // object, it is asked once.
    if (const Rigidbody* body = own->Body(); body && &body->Node() != &own->Node()) gather(body->Node());

    for (const auto& listener : listeners) {
        if (listener && other) Guarded([&] { call(*listener, *other); });
    }
}

// Both sides hear of a contact that was valid when its turn came, unless the first destroys the second outright.
void NotifyTrigger(const Ref<Collider>& first, const Ref<Collider>& second, void (ContactListener::*hook)(Collider&)) {
    const auto call = [hook](ContactListener& listener, Collider& other) { (listener.*hook)(other); };
    Notify(first, second, call);
    Notify(second, first, call);
}

// The touch is stored as first sees it, so a side of -1 turns its vectors round for second.
void NotifyCollision(const ContactPair& touch, const Ref<Collider>& own, const Ref<Collider>& other, float side) {
    Notify(own, other, [&](ContactListener& listener, Collider& collider) {
        listener.OnCollisionEnter(
            {collider, touch.point, touch.normal * side, touch.relativeVelocity * side, touch.impulse * side});
    });
}

}  // namespace

void ContactTracker::Add(const ColliderProxy& first, const ColliderProxy& second, ContactPair touch) {
    touch.first = first.collider;
    touch.second = second.collider;
    touch.enablings = {first.life, second.life};
    touch.order = current_.size();
    current_.emplace(std::minmax(first.serial, second.serial), touch);
}

void ContactTracker::Deliver() {
    // current_ is empty before a listener runs, so a contact reported from a callback waits for
    // the next delivery and leaves these loops alone.
    const Touches before = std::exchange(previous_, std::exchange(current_, {}));
    for (const auto& [pair, touch] : before) {
        if (touch.trigger && !previous_.contains(pair))
            NotifyTrigger(touch.first, touch.second, &ContactListener::OnTriggerExit);
    }

    std::vector<const ContactPair*> begun;
    for (const auto& [pair, touch] : previous_) {
        const auto earlier = before.find(pair);
        if (earlier == before.end() || earlier->second.trigger != touch.trigger) begun.push_back(&touch);
    }
    // Earlier meetings in the step come first, and equal fractions keep the order of reporting.
    std::ranges::sort(begun, {}, [](const ContactPair* touch) { return std::pair(touch->fraction, touch->order); });
    for (const ContactPair* touch : begun) {
        if (!touch->IsValid()) continue;
        if (touch->trigger) {
            NotifyTrigger(touch->first, touch->second, &ContactListener::OnTriggerEnter);
        } else {
            NotifyCollision(*touch, touch->first, touch->second, 1);
            NotifyCollision(*touch, touch->second, touch->first, -1);
        }
    }

    for (const auto& [pair, touch] : previous_) {
        if (touch.trigger && touch.IsValid()) NotifyTrigger(touch.first, touch.second, &ContactListener::OnTriggerStay);
    }
}

}  // namespace zarn::inline engine
