#include "engine/platform/http.h"

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/core/time.h"
#include "engine/platform/http_transfer_internal.h"

namespace zarn::inline engine {

/// Runs libcurl's transfers on a thread of its own, so that an exchange moves on while a frame is being made rather
/// than one step a frame. Only this thread touches the multi handle; others hand it transfers and wake it.
class HttpWorker {
public:
    using Transfer = std::shared_ptr<HttpTransfer>;

    HttpWorker() : thread_([this] { Run(); }) {}

    ~HttpWorker() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        curl_multi_wakeup(multi_.get());
        thread_.join();
        for (const Transfer& transfer : running_) curl_multi_remove_handle(multi_.get(), transfer->Handle());
    }

    void Start(std::vector<Transfer> transfers) {
        {
            const std::lock_guard lock(mutex_);
            unfinished_ += static_cast<int>(transfers.size());
            starting_.insert(starting_.end(), transfers.begin(), transfers.end());
        }
        curl_multi_wakeup(multi_.get());
    }

    /// Nothing of it is read or written from now on.
    void Abandon(Transfer transfer) {
        {
            const std::lock_guard lock(mutex_);
            abandoned_.push_back(std::move(transfer));
        }
        curl_multi_wakeup(multi_.get());
    }

    /// Until every transfer started has ended or been abandoned.
    void WaitForAll() {
        std::unique_lock lock(mutex_);
        allEnded_.wait(lock, [this] { return unfinished_ == 0; });
    }

private:
    static constexpr int kLongestSleepMs = 1000;

    void Run() {
        while (TakeOrders()) {
            int running = 0;
            curl_multi_perform(multi_.get(), &running);
            int remaining = 0;
            int ended = 0;
            while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &remaining)) {
                if (message->msg != CURLMSG_DONE) continue;
                CURL* handle = message->easy_handle;
                HttpTransfer::Finish(handle, message->data.result);
                ended += Remove(handle);
            }
            Ended(ended);
            curl_multi_poll(multi_.get(), nullptr, 0, kLongestSleepMs, nullptr);
        }
    }

    /// False once the worker is to stop.
    bool TakeOrders() {
        std::vector<Transfer> starting, abandoned;
        {
            const std::lock_guard lock(mutex_);
            if (stopping_) return false;
            starting.swap(starting_);
            abandoned.swap(abandoned_);
        }
        int ended = 0;
        for (Transfer& transfer : starting) {
            if (const CURLMcode code = curl_multi_add_handle(multi_.get(), transfer->Handle())) {
                transfer->Fail(curl_multi_strerror(code));
                ++ended;
            } else {
                running_.push_back(std::move(transfer));
            }
        }
        for (const Transfer& transfer : abandoned) ended += Remove(transfer->Handle());
        Ended(ended);
        return true;
    }

    /// 1 if it was running.
    int Remove(CURL* handle) {
        const auto found = std::ranges::find(running_, handle, &HttpTransfer::Handle);
        if (found == running_.end()) return 0;
        curl_multi_remove_handle(multi_.get(), handle);
        running_.erase(found);
        return 1;
    }

    void Ended(int count) {
        if (count == 0) return;
        {
            const std::lock_guard lock(mutex_);
            unfinished_ -= count;
        }
        allEnded_.notify_all();
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), &curl_multi_cleanup};
    std::vector<Transfer> running_;  // The worker's own.

    std::mutex mutex_;
    std::condition_variable allEnded_;
    std::vector<Transfer> starting_, abandoned_;
    int unfinished_ = 0;
    bool stopping_ = false;

    std::thread thread_;  // Last, so that it starts after everything it uses.
};

/// Hands exchanges to the worker, and settles those that have ended at the start of a frame, in the order they were
/// sent.
class HttpPump final : public System {
public:
    ~HttpPump() override {
        for (const Flight& flight : flights_) flight.exchange->state_ = HttpState::Aborted;
    }

    void Start(HttpExchange& exchange) {
        Flight& flight = flights_.emplace_back(&exchange);
        const double timeout = exchange.request_.timeoutMs / 1000.0;
        flight.timesOut = timeout > 0 && delay >= timeout;
        flight.heldUntil = Time::RealTime() + (flight.timesOut ? timeout : delay);
        try {
            flight.transfer = std::make_shared<HttpTransfer>(exchange.request_);
        } catch (const Error& failure) {
            exchange.errorMessage_ = failure.what();
        }
    }

    void Drop(const HttpExchange& exchange) {
        flights_.remove_if([&](Flight& flight) { return flight.exchange == &exchange && Forget(flight); });
    }

    void Adopt(HttpRequest request, Callback<void(const HttpExchange&)> onDone) {
        errands_.emplace_back(std::make_unique<HttpExchange>(std::move(request)), std::move(onDone)).exchange->Send();
    }

    void Poll() override {
        Launch();
        if (WaitsForAnswers()) worker_.WaitForAll();
        flights_.remove_if([this](Flight& flight) { return TrySettle(flight) && Forget(flight); });
        ReportErrands();
    }

    // On the real clock, what a frame's logic sent leaves before the frame is drawn. On a virtual one it leaves with
    // the next frame, whose start the server then sees, as it would whatever the machine's speed.
    void Layout() override {
        if (!WaitsForAnswers()) Launch();
    }

    int InFlight() const { return static_cast<int>(flights_.size()); }

    double delay = 0;
    bool waitsOnVirtualClock = true;

private:
    struct Flight {
        HttpExchange* exchange;
        std::shared_ptr<HttpTransfer> transfer;  ///< Null when the request was refused.
        bool launched = false;
        double heldUntil = 0;
        bool timesOut = false;
    };

    struct Errand {
        std::unique_ptr<HttpExchange> exchange;
        Callback<void(const HttpExchange&)> onDone;
    };

    // Sent in the order they were made, so that one connection takes them in that order too.
    void Launch() {
        std::vector<std::shared_ptr<HttpTransfer>> leaving;
        for (Flight& flight : flights_) {
            if (flight.transfer && !std::exchange(flight.launched, true)) leaving.push_back(flight.transfer);
        }
        if (!leaving.empty()) worker_.Start(std::move(leaving));
    }

    bool WaitsForAnswers() const { return waitsOnVirtualClock && Clock::Current().IsVirtual(); }

    /// Always true, for `remove_if`.
    bool Forget(Flight& flight) {
        if (flight.launched && !flight.transfer->done.load(std::memory_order_acquire)) worker_.Abandon(flight.transfer);
        return true;
    }

    static bool TrySettle(Flight& flight) {
        HttpExchange& exchange = *flight.exchange;
        if (Time::RealTime() < flight.heldUntil) return false;
        if (!flight.transfer) {
            exchange.state_ = HttpState::Error;
        } else if (flight.timesOut) {
            exchange.state_ = HttpState::TimedOut;
        } else if (flight.transfer->done.load(std::memory_order_acquire)) {
            exchange.state_ = flight.transfer->state;
            exchange.errorMessage_ = flight.transfer->errorMessage;
            if (exchange.state_ == HttpState::Finished) exchange.response_ = std::move(flight.transfer->response);
        }
        return exchange.IsDone();
    }

    // A callback may add errands, which a list takes without disturbing the walk.
    void ReportErrands() {
        for (auto errand = errands_.begin(); errand != errands_.end();) {
            if (errand->exchange->IsDone()) {
                Guarded([&] { errand->onDone(*errand->exchange); });
                errand = errands_.erase(errand);
            } else {
                ++errand;
            }
        }
    }

    HttpWorker worker_;
    std::list<Flight> flights_;
    std::list<Errand> errands_;
};

HttpExchange::HttpExchange(HttpRequest request) : request_(std::move(request)) {}

HttpExchange::~HttpExchange() {
    Abort();
}

void HttpExchange::Send() {
    if (state_ != HttpState::Initial) throw Error("The request has already been sent");
    Engine::Get<HttpPump>().Start(*this);
    state_ = HttpState::Processing;
}

void HttpExchange::Abort() {
    if (IsDone()) return;
    if (HttpPump* pump = Engine::Find<HttpPump>()) pump->Drop(*this);
    state_ = HttpState::Aborted;
}

void Http::Send(HttpRequest request, Callback<void(const HttpExchange&)> onDone) {
    Engine::Get<HttpPump>().Adopt(std::move(request), std::move(onDone));
}

void Http::SetVirtualDelay(double seconds) {
    Engine::Get<HttpPump>().delay = seconds;
}

void Http::SetWaitsOnVirtualClock(bool waits) {
    Engine::Get<HttpPump>().waitsOnVirtualClock = waits;
}

int Http::ExchangesInFlight() {
    const HttpPump* pump = Engine::Find<HttpPump>();
    return pump ? pump->InFlight() : 0;
}

bool Http::IsHeaderValue(std::string_view text) {
    using namespace std::string_view_literals;
    return text.find_first_of("\r\n\0"sv) == std::string_view::npos;
}

std::string Http::EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const unsigned char byte : text) {
        const bool unreserved = std::isalnum(byte) || std::string_view("-._~").find(byte) != std::string_view::npos;
        escaped += unreserved ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

}  // namespace zarn::inline engine
