/*
 * Builds, links, activates and tears down the tree of game objects. `Create` hands each object to
 * the current scene, while the tree itself is made of plain pointers: `parent_` on one side and
 * the list returned by `Siblings` on the other, which have to change together. Whether an object
 * is active follows from its own switch, its parent and the dying and building flags, and
 * `UpdateActivity` carries a change down the subtree. Component callbacks may alter the tree, so
 * links and flags are settled before they run, and loops around them work on copies or check
 * again.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/error.h"
#include "engine/core/scene.h"
#include "engine/core/type_name.h"

namespace zarn::inline engine {

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    if (parent && !parent->IsAlive()) throw Error(fmt::format("Cannot create \"{}\" in a destroyed object", name));
    GameObject& object = Scene::Current().Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    if (parent) {
        // The parent is set before `Siblings` is asked for the list, which depends on it. The
        // activity can be copied without callbacks, as the object has no components yet.
        object.parent_ = parent;
        object.layer_ = parent->layer_;
        object.activeInHierarchy_ = parent->activeInHierarchy_;
        object.SetParentTransform(parent, false);
    }
    object.Siblings().push_back(&object);
    if (parent) parent->NotifyComponents(&Component::OnChildrenChanged);
    return object;
}

GameObject& GameObject::Build(std::string name, const Builder& builder, GameObject* parent, bool active) {
    GameObject& object = Create(std::move(name), parent);
    object.builder_ = builder;
    // Held back without touching its own switch, so that a builder may leave its object inactive.
    object.activeInHierarchy_ = false;
    // While this is set, `PropagateActivity` finds the object inactive, even if the builder
    // switches it on or moves it.
    object.building_ = true;
    try {
        builder(object);
    } catch (...) {
        object.Destroy();
        throw;
    }
    object.building_ = false;
    // Only ever switches off: with `active` true, the builder's own choice stands.
    if (!active) object.activeSelf_ = false;
    // Components added by the builder start running here, after all of them exist.
    object.UpdateActivity();
    if (object.parent_) object.parent_->NotifyComponents(&Component::OnChildrenChanged);
    return object;
}

GameObject& GameObject::Clone(GameObject* parent) const {
    if (!builder_) throw Error(fmt::format("\"{}\" has no builder to clone it with", Path()));
    // The builder makes the components afresh, so of the original's present state only the local
    // transform is carried over. The clone stays inactive until that is set, and ends up active
    // even when the original is not.
    GameObject& clone = Build(name_, builder_, parent, false);
    clone.SetLocalPosition(LocalPosition());
    clone.SetLocalRotation(LocalRotation());
    clone.SetLocalScale(LocalScale());
    clone.SetActive(true);
    return clone;
}

void GameObject::Destroy() {
    if (dying_) return;
    // Set first, so that a callback calling `Destroy` again returns at once and `UpdateActivity`
    // switches the whole subtree off.
    dying_ = true;
    UpdateActivity();

    const auto subtree = [this] {
        std::vector<GameObject*> objects;
        Walk(Inactive::Include, [&](GameObject& object) { return objects.push_back(&object), false; });
        return objects;
    };
    for (GameObject* object : subtree()) {
        if (!object->IsInside(*this)) continue;  // Rescued by an earlier callback.
        object->dying_ = true;
        for (Component* component : object->FindAll<Component>()) component->BeginDestroy();
    }
    if (!IsAlive()) return;  // A callback destroyed an ancestor, which has finished the job.

    // Collected anew, because the callbacks above may have moved objects in or out.
    for (GameObject* object : subtree()) {
        object->dying_ = true;
        object->EndLifetime();
        object->lease_.End();
        for (const auto& component : object->components_) component->EndLifetime();
        Scene::Current().Bury(*object);
    }
    // Must come before `parent_` is cleared, or the search would go through the scene's roots.
    // Descendants stay linked to this object.
    std::erase(Siblings(), this);
    SetParentTransform(nullptr, true);
    if (GameObject* parent = std::exchange(parent_, nullptr)) parent->NotifyComponents(&Component::OnChildrenChanged);
}

void GameObject::DestroyChildren() {
    // Iterates over a copy, since each child removes itself from `children_`.
    for (GameObject* child : std::vector(children_)) child->Destroy();
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + '/' + name_ : name_;
}

void GameObject::SetLayerRecursively(int layer) {
    layer_ = layer;
    for (GameObject* child : children_) child->SetLayerRecursively(layer);
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    activeSelf_ = active;
    UpdateActivity();
    // The parent hears of the switch even when an inactive ancestor keeps the object's effective
    // activity unchanged.
    if (parent_) parent_->NotifyComponents(&Component::OnChildrenChanged);
}

GameObject& GameObject::Root() {
    return parent_ ? parent_->Root() : *this;
}

void GameObject::SetParent(GameObject* parent, Keep keep) {
    if (parent == parent_ || dying_) return;
    // `IsInside` is also true for the object itself, so this rules out every cycle.
    if (parent && (!parent->IsAlive() || parent->IsInside(*this))) {
        throw Error(fmt::format("\"{}\" cannot be the parent of \"{}\"", parent->Path(), Path()));
    }
    // `Siblings` follows `parent_`: the first call yields the old list, the second the new one.
    std::erase(Siblings(), this);
    GameObject* formerParent = std::exchange(parent_, parent);
    Siblings().push_back(this);
    lastKeep_ = keep;
    SetParentTransform(parent, keep == Keep::World);
    NotifyMoved(formerParent);
    // Comes after the move callbacks, so components hear of their new parent before the move
    // starts or stops them.
    UpdateActivity();
}

bool GameObject::IsInside(const GameObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

GameObject& GameObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw Error(fmt::format("\"{}\" has no child {}", Path(), index));
    return *children_[index];
}

int GameObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void GameObject::SetSiblingIndex(int index) {
    if (dying_) return;
    std::vector<GameObject*>& siblings = Siblings();
    // The index is the final position, after removal: moving A to 2 in A, B, C gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (siblings[index] == this) return;
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + index, this);
    // No former parent is passed, so the common parent is told only once.
    NotifyMoved(nullptr);
}

GameObject* GameObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    // Takes the first child of that name and does not go back to try a namesake when the rest of
    // the path fails.
    const auto child = std::ranges::find(children_, path.substr(0, slash), &GameObject::name_);
    if (child == children_.end()) return nullptr;
    return slash == path.npos ? *child : (*child)->FindChild(path.substr(slash + 1));
}

GameObject* GameObject::FindDescendant(std::string_view name) const {
    return Walk(Inactive::Include, [&](const GameObject& object) { return &object != this && object.name_ == name; });
}

// Visits an object before its children and stops at the first visit that returns true. The
// starting object is visited even when inactive. The visitor must not add or remove children, as
// the lists are iterated in place; `Destroy` therefore collects first and acts afterwards.
GameObject* GameObject::Walk(Inactive inactive, const std::function<bool(GameObject&)>& visit) const {
    auto& self = const_cast<GameObject&>(*this);
    if (visit(self)) return &self;
    for (const GameObject* child : children_) {
        if (inactive == Inactive::Skip && !child->activeSelf_) continue;
        if (GameObject* found = child->Walk(inactive, visit)) return found;
    }
    return nullptr;
}

void GameObject::EndLease() {
    if (IsAlive()) lease_.Renew();
}

// The previous receiver is saved before the body replaces it, and a refused object leaves
// `receiving_` as it was.
GameObject::Receiving::Receiving(GameObject& object) : outer_(receiving_) {
    if (object.dying_) throw Error(fmt::format("Cannot add a component to the destroyed \"{}\"", object.Path()));
    receiving_ = &object;
}

Component& GameObject::Adopt(std::unique_ptr<Component> owned) {
    static uint64_t created = 0;
    Component& component = *components_.emplace_back(std::move(owned));
    // An exception here is reported, and the component stays. The order number is given only
    // afterwards: until then it is 0, which makes `UpdateActivity` pass the component over, and
    // `UpdateRunning` below catches up.
    Guarded([&] { component.OnCreated(); });
    component.creationOrder_ = ++created;
    component.UpdateRunning();
    return component;
}

void GameObject::Remove(Component& component) {
    const auto owned = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
    // `component` must belong to this object, as the search result is used unchecked. Ownership
    // moves to the scene, and then the emptied slot is erased.
    Scene::Current().Bury(std::move(*owned));
    components_.erase(owned);
}

void GameObject::ThrowMissing(const std::type_info& type) const {
    throw Error(fmt::format("\"{}\" has no {}", Path(), TypeName(type)));
}

std::vector<GameObject*>& GameObject::Siblings() const {
    return parent_ ? parent_->children_ : Scene::Current().roots_;
}

// Every flag is settled before the first callback, so callbacks see a consistent tree and may change it again.
void GameObject::UpdateActivity() {
    std::vector<Component*> affected;
    PropagateActivity(affected);
    for (Component* component : affected) {
        if (component->creationOrder_ != 0) component->UpdateRunning();
    }
}

void GameObject::PropagateActivity(std::vector<Component*>& affected) {
    const bool active = activeSelf_ && !dying_ && !building_ && (!parent_ || parent_->activeInHierarchy_);
    // Children depend on this flag alone from above, so if it is unchanged the subtree needs no
    // visit.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    for (const auto& component : components_) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (GameObject* child : children_) child->PropagateActivity(affected);
}

void GameObject::NotifyComponents(void (Component::*callback)()) {
    // Goes by index and rereads the size, because a callback may add components and reallocate the
    // list. It stops once a callback destroys the object.
    for (size_t i = 0; i < components_.size() && !dying_; ++i) Guarded([&] { (*components_[i].*callback)(); });
}

void GameObject::NotifyMoved(GameObject* formerParent) {
    NotifyComponents(&Component::OnParentChanged);
    if (formerParent) formerParent->NotifyComponents(&Component::OnChildrenChanged);
    if (parent_) parent_->NotifyComponents(&Component::OnChildrenChanged);
}

void GameObject::InvalidateChildren() {
    for (GameObject* child : children_) child->InvalidateWorld();
}

}  // namespace zarn::inline engine
