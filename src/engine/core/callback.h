#pragma once

#include <functional>
#include <utility>

#include "engine/core/object.h"

namespace zarn::inline engine {

template <class Signature = void()>
class Callback;

/// A function that runs later and dies with its owner: `Buy(key, {this, [this] { Refresh(); }})`.
/// Calling one that is empty, or whose owner is dead, does nothing and gives a default result.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(Owner owner, std::function<Result(Args...)> function) : owner_(owner), function_(std::move(function)) {}

    explicit operator bool() const { return function_ && owner_.IsAlive(); }
    Owner GetOwner() const { return owner_; }

    /// Runs on a copy, so the function may replace or destroy this callback.
    Result operator()(Args... args) const {
        if (!*this) return Result();
        return std::function(function_)(std::forward<Args>(args)...);
    }

    /// Empties a stored callback and then runs it, for outcomes that are reported once.
    Result CallOnce(Args... args) { return std::exchange(*this, {})(std::forward<Args>(args)...); }

private:
    Owner owner_;
    std::function<Result(Args...)> function_;
};

using Action = Callback<void()>;

}  // namespace zarn::inline engine
