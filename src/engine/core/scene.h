#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace zarn::inline engine {

/// Owns every object and runs the components' per-frame callbacks, in the order the components were created.
class Scene {
public:
    static Scene& Current();

    const std::vector<GameObject*>& Roots() const { return roots_; }

    // Searches go in hierarchy order and see active objects only, unless told otherwise.

    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindAllWithTag(std::string_view tag);

    template <class T>
    static T* FindComponent(Inactive inactive = Inactive::Skip) {
        GameObject* found = Walk(inactive, [](const GameObject& object) { return object.Find<T>() != nullptr; });
        return found ? found->Find<T>() : nullptr;
    }

    template <class T>
    static std::vector<T*> FindAllComponents(Inactive inactive = Inactive::Skip) {
        std::vector<T*> all;
        Walk(inactive, [&](const GameObject& object) { return object.Collect(all), false; });
        return all;
    }

    /// Destroys every root that is not kept across scenes.
    void Unload();
    size_t ObjectCount() const { return objects_.size(); }

private:
    friend class Component;
    friend class Engine;
    friend class GameObject;

    struct TickList {
        /// A component with its place in the order, kept here so that sorting reads no component.
        struct Entry {
            uint64_t order;
            Component* component;
        };

        /// Puts the components in the order they were made, which is the order they run in.
        void Sort();

        std::vector<Entry> components;
        /// The first so many are in order: a pooled object's components that come back join at the end.
        size_t sorted = 0;
    };

    static GameObject* Walk(Inactive inactive, const std::function<bool(GameObject&)>& visit);

    GameObject& Adopt(std::unique_ptr<GameObject> object);
    void Bury(GameObject& object);
    void Bury(std::unique_ptr<Component> component) { deadComponents_.push_back(std::move(component)); }
    void Schedule(Component& component);

    void RunStarts();
    void RunPhysicsStep() { Run(Component::kPhysicsStep, &Component::PhysicsStep); }
    void RunUpdates() { Run(Component::kUpdate, &Component::Update); }
    void RunLateUpdates() { Run(Component::kLateUpdate, &Component::LateUpdate); }
    void RunBeforeDraw() { Run(Component::kBeforeDraw, &Component::BeforeDraw); }
    void Run(Component::Tick tick, void (Component::*callback)());
    void NotifyPaused(bool paused);
    void DestroyAll();
    void FreeDestroyed();

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<Ref<Component>> pendingStarts_;
    std::array<TickList, Component::kTickCount> ticks_;
    std::vector<std::unique_ptr<GameObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
};

}  // namespace zarn::inline engine
