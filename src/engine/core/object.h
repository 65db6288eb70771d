#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

// Who may still be called. Main thread only.

namespace zarn::inline engine {

class Object;

/// Names the life that some later work belongs to. Pass `this`, a `Ref` or a `Lifetime`.
class Owner {
public:
    /// An owner that is already dead.
    Owner() = default;
    Owner(const Object* object);
    Owner(const Object& object) : Owner(&object) {}

    /// For work that captures nothing that can die.
    static Owner Forever() { return {&kForever, kForever}; }

    bool IsAlive() const { return slot_ && *slot_ == generation_; }
    bool operator==(const Owner&) const = default;

    /// For keeping work by its owner.
    struct Hash {
        size_t operator()(const Owner& owner) const {
            return reinterpret_cast<uintptr_t>(owner.slot_) ^ static_cast<size_t>(owner.generation_ * kSpread);
        }
    };

private:
    friend class Lifetime;
    static constexpr uint64_t kForever = 1;
    static constexpr uint64_t kSpread = 0x9e3779b97f4a7c15;  // An odd multiplier that scatters the low bits upwards.

    Owner(const uint64_t* slot, uint64_t generation) : slot_(slot), generation_(generation) {}

    const uint64_t* slot_ = nullptr;
    uint64_t generation_ = 0;
};

/// A life that can be ended or begun again. As a member it scopes work more narrowly than its object does: renew it,
/// and every callback, routine, tween and subscription that named it is gone.
class Lifetime {
public:
    Lifetime() = default;
    /// A copy is a different life.
    Lifetime(const Lifetime&) {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    ~Lifetime() { End(); }

    void End();
    void Renew();
    bool HasEnded() const { return ended_; }

    operator Owner() const;

private:
    mutable uint64_t* slot_ = nullptr;  // Taken when the first owner is handed out.
    bool ended_ = false;
};

/// Anything that can be referred to by `Ref` and can own later work: scene objects, components, services, agents.
class Object {
public:
    virtual ~Object() = default;

    /// False from the moment of destruction, although a scene object's memory lasts until the end of the frame.
    bool IsAlive() const { return !lifetime_.HasEnded(); }

protected:
    Object() = default;
    Object(const Object&) = default;
    Object& operator=(const Object&) = default;

    void EndLifetime() { lifetime_.End(); }

private:
    friend class Owner;
    Lifetime lifetime_;
};

inline Owner::Owner(const Object* object) {
    if (object) *this = object->lifetime_;
}

[[noreturn]] void ThrowEmptyRef(bool wasSet);

/// A pointer that goes empty instead of dangling: false once its target is destroyed, and throwing if followed then.
/// `T` may be an interface of the object, and may be incomplete where the reference is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : target_(target), life_(LifeOf(target)) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : target_(other.Get()), life_(other) {}

    /// Valid for `life` only, which must not outlast the target.
    Ref(T& target, Owner life) : target_(&target), life_(life) {}

    T* Get() const { return life_.IsAlive() ? target_ : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!life_.IsAlive()) ThrowEmptyRef(target_ != nullptr);
        return target_;
    }

    explicit operator bool() const { return life_.IsAlive(); }
    operator Owner() const { return life_; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !Get(); }

private:
    template <class U>
    static Owner LifeOf(U* target) {
        if constexpr (std::is_base_of_v<Object, U>) {
            return static_cast<const Object*>(target);
        } else {
            return dynamic_cast<const Object*>(target);
        }
    }

    T* target_ = nullptr;
    Owner life_;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

}  // namespace zarn::inline engine
