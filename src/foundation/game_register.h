#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "foundation/singleton_behaviour.h"

namespace zarn::inline foundation {

/// The game's services, one of each type, made on first request. They end with the engine, newest first, so a service
/// may keep a plain reference to any other that its constructor asked for. Main thread only.
class GameRegister final : public SingletonBehaviour<GameRegister> {
public:
    /// A host for routines that must outlive scene loads.
    static GameRegister& Self() { return Instance(); }

    /// Makes the service with its factory, or else its default constructor. Throws for an interface or a component
    /// that nobody has registered, and for constructors that ask for each other.
    template <class T>
    static T& Get() {
        return *static_cast<T*>(Obtain(typeid(T), DefaultFactory<T>()));
    }

    template <class T>
    static void Build() {
        Get<T>();
    }

    /// Null when the service has not been made, or was an object that has since been destroyed.
    template <class T>
    static T* Find() {
        return static_cast<T*>(Lookup(typeid(T)));
    }

    /// Registers an instance that lives elsewhere: `Set<IToasts>(*this)`. An `Object` drops out when it is destroyed.
    template <class T>
    static void Set(std::type_identity_t<T>& instance) {
        Store(typeid(T), Hold<T>(instance));
    }

    /// Registers an instance and keeps it until the engine ends, even if it is replaced.
    template <class T>
    static void Set(std::type_identity_t<std::shared_ptr<T>> instance) {
        Store(typeid(T), Hold<T>(std::move(instance)));
    }

    /// `factory` returns a `unique_ptr`, a `shared_ptr`, or a reference to something that lives elsewhere.
    template <class T, class Function>
    static void AddFactory(Function factory) {
        StoreFactory(typeid(T), [factory]() mutable { return Hold<T>(factory()); });
    }

    /// Makes the service `Actor` answer for an interface of a lower floor.
    template <class Role, std::derived_from<Role> Actor>
    static void Bind() {
        AddFactory<Role>([]() -> Role& { return Get<Actor>(); });
    }

private:
    struct Service {
        void* instance = nullptr;
        Owner life;
        std::shared_ptr<void> storage;
    };
    class Table;

    template <class T>
    static Service Hold(T& instance) {
        const Object* object = nullptr;
        if constexpr (std::is_polymorphic_v<T>) object = dynamic_cast<const Object*>(&instance);
        return {&instance, object ? Owner(object) : Owner::Forever()};
    }

    template <class T>
    static Service Hold(std::shared_ptr<T> instance) {
        return {instance.get(), instance ? Owner::Forever() : Owner(), std::move(instance)};
    }

    template <class T>
    static auto DefaultFactory() -> Service (*)() {
        if constexpr (std::is_default_constructible_v<T> && !std::is_base_of_v<Component, T>) {
            return [] { return Hold<T>(std::make_shared<T>()); };
        } else {
            return nullptr;
        }
    }

    static void* Obtain(const std::type_info& type, Service (*defaultFactory)());
    static void* Lookup(const std::type_info& type);
    static void Store(const std::type_info& type, Service service);
    static void StoreFactory(const std::type_info& type, std::function<Service()> factory);
};

}  // namespace zarn::inline foundation
