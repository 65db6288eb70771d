#pragma once

#include <functional>
#include <thread>

namespace zarn::services {

/// Calls back from another thread, as the real services do, but waits for it so that scripts repeat exactly.
inline void RunOnWorker(const std::function<void()>& work) {
    std::thread(work).join();
}

}  // namespace zarn::services
