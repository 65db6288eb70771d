#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

namespace zarn::test {

/// A real HTTP server on a free loopback port, which remembers what it was asked.
class HttpListener {
public:
    /// It runs on the server's threads.
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    explicit HttpListener(const Handler& answer = [](const auto&, auto&) {}) {
        const auto record = [this, answer](const httplib::Request& request, httplib::Response& response) {
            {
                const std::scoped_lock lock(mutex_);
                requests_.push_back(request);
            }
            answer(request, response);
        };
        server_.new_task_queue = [] { return new httplib::ThreadPool(4); };
        server_.set_keep_alive_max_count(1).Get(".*", record).Put(".*", record);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    ~HttpListener() { server_.stop(); }

    std::string Origin() const { return "http://127.0.0.1:" + std::to_string(port_); }

    std::vector<httplib::Request> Requests() const {
        const std::scoped_lock lock(mutex_);
        return requests_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<httplib::Request> requests_;
    httplib::Server server_;
    int port_ = 0;
    std::jthread thread_;
};

}  // namespace zarn::test
