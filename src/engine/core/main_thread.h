#pragma once

#include <functional>

#include "engine/core/object.h"

namespace zarn::inline engine {

/// Hands work from any thread to the main one.
class MainThread {
public:
    /// Runs `work` at the start of the next frame if its owner is still alive. Make the `Owner` on the main thread.
    static void Post(Owner owner, std::function<void()> work);
    /// Whether this thread runs the engine.
    static bool IsCurrent();

private:
    friend class Engine;
    /// Makes this thread the main one and drops whatever is still queued.
    static void Reset();
    static void RunPosted();
};

}  // namespace zarn::inline engine
