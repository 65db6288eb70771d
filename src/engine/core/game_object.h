#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace zarn::inline engine {

/// Whether a search looks at inactive objects.
enum class Inactive { Skip, Include };
/// Which values an object keeps when it gets a new parent.
enum class Keep { World, Local };

using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask LayerBit(int layer) {
    return LayerMask{1} << layer;
}

/// A named node of the scene with a transform, children and components. The scene owns it: keep a `Ref`.
class GameObject final : public Object, public Transform {
public:
    /// Fills an empty object with children and components.
    using Builder = std::function<void(GameObject&)>;

    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    /// Runs `builder` on a new object that stays inactive meanwhile, so that no component is enabled before the whole
    /// tree exists. `Clone` runs the builder again.
    static GameObject& Build(std::string name, const Builder& builder, GameObject* parent = nullptr,
                             bool active = true);
    GameObject& AddChild(std::string name) { return Create(std::move(name), this); }
    /// A fresh, active build of an object made by `Build`, with this one's name and local transform.
    GameObject& Clone(GameObject* parent = nullptr) const;

    /// Takes the object and its children out of the scene now, and frees them at the end of the frame.
    void Destroy();
    void DestroyChildren();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// The names from the root down, joined by slashes.
    std::string Path() const;
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    /// From 0 to 31. A new child starts on its parent's layer.
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    void SetLayerRecursively(int layer);

    bool IsActive() const { return activeSelf_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    /// Holds while the object is a root.
    void KeepAcrossScenes(bool keep = true) { keptAcrossScenes_ = keep; }

    GameObject* Parent() const { return parent_; }
    GameObject& Root();
    void SetParent(GameObject* parent, Keep keep = Keep::World);
    /// What the last `SetParent` kept.
    Keep LastKeep() const { return lastKeep_; }
    /// True for the object itself too.
    bool IsInside(const GameObject& ancestor) const;
    /// Copy it before a loop that destroys or moves children.
    const std::vector<GameObject*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    GameObject& Child(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

    /// A child by name or by a path such as "Header/Title", active or not.
    GameObject* FindChild(std::string_view path) const;
    /// The first object of this name at any depth below, active or not.
    GameObject* FindDescendant(std::string_view name) const;

    /// Constructs the component, then calls its `OnCreated` and, on an active object, its `OnEnabled`.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        const Receiving receiving(*this);
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    // `T` may be a component's class, a base class or an interface. Children are searched depth first, starting with
    // this object whether or not it is active.

    template <class T>
    T* Find() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// Throws when there is none.
    template <class T>
    T& Get() const {
        if (T* found = Find<T>()) return *found;
        ThrowMissing(typeid(T));
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Find<T>();
        return found ? *found : Add<T>();
    }

    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> all;
        Collect(all);
        return all;
    }

    template <class T>
    T* FindInChildren(Inactive inactive = Inactive::Skip) const {
        T* found = nullptr;
        Walk(inactive, [&](const GameObject& object) { return (found = object.Find<T>()) != nullptr; });
        return found;
    }

    template <class T>
    std::vector<T*> FindAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> all;
        Walk(inactive, [&](const GameObject& object) { return object.Collect(all), false; });
        return all;
    }

    template <class T>
    T* FindInParents() const {
        T* found = Find<T>();
        return found || !parent_ ? found : parent_->FindInParents<T>();
    }

    /// Visits this object and its descendants until `visit` returns true, and gives the one it stopped at.
    /// `visit` must not change the hierarchy.
    GameObject* Walk(Inactive inactive, const std::function<bool(GameObject&)>& visit) const;

    /// The owner for work that belongs to one use of a pooled object: it also dies when the pool calls `EndLease`.
    Owner Lease() const { return lease_; }
    void EndLease();

private:
    friend class Component;
    friend class Scene;

    /// Tells a component under construction which object it is for.
    class Receiving {
    public:
        explicit Receiving(GameObject& object);
        ~Receiving() { receiving_ = outer_; }

    private:
        GameObject* outer_;
    };

    explicit GameObject(std::string name) : name_(std::move(name)) {}

    template <class T>
    void Collect(std::vector<T*>& all) const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
    }

    Component& Adopt(std::unique_ptr<Component> component);
    void Remove(Component& component);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    std::vector<GameObject*>& Siblings() const;
    void UpdateActivity();
    void PropagateActivity(std::vector<Component*>& affected);
    void NotifyComponents(void (Component::*callback)());
    void NotifyMoved(GameObject* formerParent);
    void InvalidateChildren() override;

    static inline GameObject* receiving_ = nullptr;

    std::string name_;
    std::string tag_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Builder builder_;
    Lifetime lease_;
    size_t sceneSlot_ = 0;
    int layer_ = 0;
    Keep lastKeep_ = Keep::Local;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool keptAcrossScenes_ = false;
    bool building_ = false;
    bool dying_ = false;
};

/// References that also go empty when the object returns to its pool.
inline Ref<GameObject> Leased(GameObject& object) {
    return {object, object.Lease()};
}

template <std::derived_from<Component> T>
Ref<T> Leased(T& component) {
    return {component, component.Node().Lease()};
}

}  // namespace zarn::inline engine
