/*
 * Carries work from any thread to the main one through a queue under a mutex. `Post` appends, and
 * `RunPosted` empties the queue and runs the work in posting order.
 */
#include "engine/core/main_thread.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/error.h"

namespace zarn::inline engine {
namespace {

std::mutex queueMutex;
std::vector<Action> queue;
std::atomic<std::thread::id> mainThread = std::this_thread::get_id();

// Work runs after the lock is released, so it can call `Post` without deadlock; what it posts
// waits for the next `RunPosted`.
std::vector<Action> TakeQueue() {
    const std::scoped_lock lock(queueMutex);
    return std::exchange(queue, {});
}

}  // namespace

void MainThread::Post(Owner owner, std::function<void()> work) {
    const std::scoped_lock lock(queueMutex);
    queue.emplace_back(owner, std::move(work));
}

bool MainThread::IsCurrent() {
    return mainThread == std::this_thread::get_id();
}

void MainThread::Reset() {
    mainThread = std::this_thread::get_id();
    TakeQueue();
}

void MainThread::RunPosted() {
    for (const Action& work : TakeQueue()) Guarded(work);
}

}  // namespace zarn::inline engine
