#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/object.h"

namespace zarn::inline engine {

/// One subscription to an event. It can be ignored when the subscription should last as long as its owner.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<Owner> owner) : owner_(std::move(owner)) {}

    void Disconnect() {
        if (const auto owner = owner_.lock()) *owner = {};
    }

    bool IsConnected() const {
        const auto owner = owner_.lock();
        return owner && owner->IsAlive();
    }

private:
    std::weak_ptr<Owner> owner_;
};

/// Disconnects when destroyed or assigned to.
class ScopedConnection : public Connection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection connection) : Connection(std::move(connection)) {}
    ScopedConnection(ScopedConnection&&) = default;
    ~ScopedConnection() { Disconnect(); }

    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        Disconnect();
        Connection::operator=(std::move(other));
        return *this;
    }
};

/// Calls its listeners in the order they subscribed. A listener may subscribe, unsubscribe or destroy anything, the
/// event included: new listeners wait for the next emission, removed ones are skipped. Exceptions reach the emitter.
template <class... Args>
class Event {
public:
    Event() = default;
    /// Listeners belong to one object, so a copy starts without any.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    Connection Subscribe(Owner owner, std::function<void(Args...)> function) {
        std::erase_if(listeners_, [](const auto& listener) { return !listener->owner.IsAlive(); });
        const auto& added = listeners_.emplace_back(std::make_shared<Listener>(owner, std::move(function)));
        return Connection(std::shared_ptr<Owner>(added, &added->owner));
    }

    Connection Subscribe(Callback<void(Args...)> callback) { return Subscribe(callback.GetOwner(), callback); }

    /// `changed.Subscribe(this, &Window::Refresh)`
    template <class Self, class Class>
    Connection Subscribe(Self* self, void (Class::*method)(Args...)) {
        return Subscribe(Owner(self), [self, method](Args... args) { (self->*method)(std::forward<Args>(args)...); });
    }

    /// Removes every listener of this owner.
    void Unsubscribe(Owner owner) {
        for (const auto& listener : listeners_) {
            if (listener->owner == owner) listener->owner = {};
        }
    }

    void Clear() {
        for (const auto& listener : std::exchange(listeners_, {})) listener->owner = {};
    }

    /// The listeners whose owners live.
    size_t ListenerCount() const {
        size_t alive = 0;
        for (const auto& listener : listeners_) alive += listener->owner.IsAlive() ? 1 : 0;
        return alive;
    }

    bool HasListeners() const {
        for (const auto& listener : listeners_) {
            if (listener->owner.IsAlive()) return true;
        }
        return false;
    }

    void Emit(Args... args) const {
        for (const auto& listener : std::vector(listeners_)) {
            if (listener->owner.IsAlive()) listener->function(args...);
        }
    }

private:
    struct Listener {
        Owner owner;
        std::function<void(Args...)> function;
    };

    std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace zarn::inline engine
