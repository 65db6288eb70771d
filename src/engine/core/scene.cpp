/*
 * Owns the game objects, searches them, and starts, ticks and finally frees their components.
 * Schedule queues a component for its start and puts it on the list of each tick it wants; Run
 * then performs the pending starts, sorts the list and makes the calls. Buried objects and
 * components stay in memory until FreeDestroyed, which first drops idle entries from the tick
 * lists, because those hold raw pointers.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/error.h"

namespace zarn::inline engine {

Scene& Scene::Current() {
    return Engine::Current().GetScene();
}

GameObject* Scene::Find(std::string_view name) {
    return Walk(Inactive::Skip, [&](const GameObject& object) { return object.Name() == name; });
}

GameObject* Scene::FindWithTag(std::string_view tag) {
    return Walk(Inactive::Skip, [&](const GameObject& object) { return object.Tag() == tag; });
}

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag) {
    std::vector<GameObject*> all;
    Walk(Inactive::Skip, [&](GameObject& object) {
        if (object.Tag() == tag) all.push_back(&object);
        return false;
    });
    return all;
}

// Stops at the first object for which `visit` returns true; a visitor that collects returns false
// to see them all. It must not change `roots_`, which is being iterated.
GameObject* Scene::Walk(Inactive inactive, const std::function<bool(GameObject&)>& visit) {
    for (const GameObject* root : Current().roots_) {
        if (inactive == Inactive::Skip && !root->IsActive()) continue;
        if (GameObject* found = root->Walk(inactive, visit)) return found;
    }
    return nullptr;
}

void Scene::Unload() {
    // Works on a copy, since destroying a root changes `roots_`.
    for (GameObject* root : std::vector(roots_)) {
        if (!root->keptAcrossScenes_ && !root->Parent()) root->Destroy();
    }
}

GameObject& Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->sceneSlot_ = objects_.size();
    return *objects_.emplace_back(std::move(object));
}

void Scene::Bury(GameObject& object) {
    // Fills the gap with the last object, so nothing else moves. Burying slot 1 of 5 puts the
    // object from slot 4 into slot 1 and corrects its `sceneSlot_`.
    std::swap(objects_[object.sceneSlot_], objects_.back());
    objects_[object.sceneSlot_]->sceneSlot_ = object.sceneSlot_;
    deadObjects_.push_back(std::move(objects_.back()));
    objects_.pop_back();
}

void Scene::Schedule(Component& component) {
    if (!component.started_) pendingStarts_.emplace_back(component);
    for (size_t tick = 0; tick < ticks_.size(); ++tick) {
        // The flag prevents a second entry when a component comes back before FreeDestroyed has
        // dropped its old one.
        if (!component.wantsTick_[tick] || std::exchange(component.listed_[tick], true)) continue;
        TickList& list = ticks_[tick];
        // With orders 1, 2, 5 all sorted, adding 7 raises `sorted` to 4. Adding 3 instead leaves
        // it at 3, and later additions stay uncounted until Sort runs.
        const bool inOrder = list.sorted == list.components.size() &&
                             (list.components.empty() || list.components.back().order < component.creationOrder_);
        list.components.push_back({component.creationOrder_, &component});
        if (inOrder) list.sorted = list.components.size();
    }
}

void Scene::TickList::Sort() {
    if (sorted == components.size()) return;
    // Only the newcomers are sorted, and merged into the rest: sorting them all each time a few came back cost more
    // than running them in a crowd.
    const auto newcomers = components.begin() + static_cast<ptrdiff_t>(sorted);
    std::ranges::sort(newcomers, components.end(), {}, &Entry::order);
    // With 1, 2, 5 sorted and 9, 3 new, the tail becomes 3, 9 and the merge gives 1, 2, 3, 5, 9.
    std::ranges::inplace_merge(components, newcomers, {}, &Entry::order);
    sorted = components.size();
}

void Scene::RunStarts() {
    // OnStarted may schedule further components, which are started in another round.
    while (!pendingStarts_.empty()) {
        std::vector<Component*> batch;
        for (const Ref<Component>& pending : std::exchange(pendingStarts_, {})) {
            if (pending) batch.push_back(pending.Get());
        }
        std::ranges::sort(batch, {}, &Component::creationOrder_);
        for (Component* component : batch) {
            // A component that is not running is dropped unstarted, and a later Schedule queues it
            // again. The flag is set before the call, so an OnStarted that throws is not repeated.
            if (component->running_ && !std::exchange(component->started_, true))
                Guarded([&] { component->OnStarted(); });
        }
    }
}

void Scene::Run(Component::Tick tick, void (Component::*callback)()) {
    RunStarts();
    TickList& list = ticks_[tick];
    list.Sort();
    // Components that join during the pass wait for the next one.
    for (size_t i = 0, count = list.components.size(); i < count; ++i) {
        Component& component = *list.components[i].component;
        // An earlier callback may have stopped this component, or set running one that RunStarts
        // passed over.
        if (component.running_ && component.started_) Guarded([&] { (component.*callback)(); });
    }
}

void Scene::NotifyPaused(bool paused) {
    for (Component* component : FindAllComponents<Component>()) {
        if (component->running_) Guarded([&] { component->OnApplicationPaused(paused); });
    }
}

void Scene::DestroyAll() {
    while (!roots_.empty()) roots_.back()->Destroy();
    FreeDestroyed();
}

void Scene::FreeDestroyed() {
    // A destructor may destroy further objects.
    do {
        for (size_t tick = 0; tick < ticks_.size(); ++tick) {
            TickList& list = ticks_[tick];
            // Needed because `sorted` is set to the full size below, which would otherwise count
            // unsorted newcomers as in order.
            list.Sort();
            // Only those that leave are written to: a store to each of thousands of components would make every one
            // of their lines dirty, every frame.
            std::erase_if(list.components, [tick](const TickList::Entry& entry) {
                Component& component = *entry.component;
                if (component.running_ && component.wantsTick_[tick]) return false;
                component.listed_[tick] = false;
                return true;
            });
            list.sorted = list.components.size();
        }
        auto components = std::exchange(deadComponents_, {});
        // These objects are freed at the end of the block, before the loop condition is tested, so
        // whatever their destructors bury gets another round.
        const auto objects = std::exchange(deadObjects_, {});
        // Components go first, so that their destructors still find their objects.
        components.clear();
        // Empties each object's list before the object itself is destroyed.
        for (const auto& object : objects) std::exchange(object->components_, {});
    } while (!deadObjects_.empty() || !deadComponents_.empty());
}

}  // namespace zarn::inline engine
