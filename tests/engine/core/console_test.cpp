/*
 * Checks that a console listener is called on the writing thread and inside the write itself, and
 * may write in turn, until its subscription is dropped.
 */
#include "engine/core/console.h"

#include <mutex>
#include <thread>

#include <gmock/gmock.h>

namespace zarn {
namespace {

using testing::ElementsAre;

TEST(Console, AListenerHearsEachThreadOnItsOwnAndMayWriteItself) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::mutex mutex;
    std::vector<std::string> heard;
    Console::Subscription subscription = Console::Listen([&](const ConsoleMessage& message) {
        {
            const std::scoped_lock lock(mutex);
            heard.push_back(std::string(message.text) + (std::this_thread::get_id() == mainThread ? "" : " elsewhere"));
        }
        // Must stay outside the lock: the answer calls this same listener again, and a std::mutex
        // cannot be taken twice by one thread.
        if (message.type == LogType::Assert) Console::Log("answered");
    });
    Console::Write(LogType::Assert, "asked", "at here.cpp:1");
    std::thread([] { Console::LogWarning("far"); }).join();
    subscription.reset();
    Console::Log("unheard");
    EXPECT_THAT(heard, ElementsAre("asked", "answered", "far elsewhere"));
}

}  // namespace
}  // namespace zarn
