#include "engine/platform/http.h"

#include <algorithm>
#include <cctype>
#include <list>

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/core/time.h"
#include "engine/platform/http_transfer_internal.h"

namespace zarn::inline engine {

/// Moves all exchanges along once a frame, and settles those that have ended in the order they were sent.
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
            flight.transfer.emplace(multi_.get(), exchange.request_);
        } catch (const Error& failure) {
            exchange.errorMessage_ = failure.what();
        }
    }

    void Drop(const HttpExchange& exchange) {
        flights_.remove_if([&](const Flight& flight) { return flight.exchange == &exchange; });
    }

    void Adopt(HttpRequest request, Callback<void(const HttpExchange&)> onDone) {
        errands_.emplace_back(std::make_unique<HttpExchange>(std::move(request)), std::move(onDone)).exchange->Send();
    }

    void Poll() override {
        if (!flights_.empty()) RunTransfers();
        flights_.remove_if(TrySettle);
        ReportErrands();
    }

    int InFlight() const { return static_cast<int>(flights_.size()); }

    double delay = 0;
    bool waitsOnVirtualClock = true;

private:
    static constexpr int kLongestSleepMs = 100;

    struct Flight {
        HttpExchange* exchange;
        std::optional<HttpTransfer> transfer;  ///< Absent when the request was refused.
        double heldUntil = 0;
        bool timesOut = false;
    };

    struct Errand {
        std::unique_ptr<HttpExchange> exchange;
        Callback<void(const HttpExchange&)> onDone;
    };

    void RunTransfers() {
        const bool waits = waitsOnVirtualClock && Clock::Current().IsVirtual();
        int running = 0;
        while (curl_multi_perform(multi_.get(), &running) == CURLM_OK && running > 0 && waits)
            curl_multi_poll(multi_.get(), nullptr, 0, kLongestSleepMs, nullptr);

        int remaining = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &remaining)) {
            if (message->msg == CURLMSG_DONE) HttpTransfer::Finish(message->easy_handle, message->data.result);
        }
    }

    static bool TrySettle(Flight& flight) {
        HttpExchange& exchange = *flight.exchange;
        if (Time::RealTime() < flight.heldUntil) return false;
        if (!flight.transfer) {
            exchange.state_ = HttpState::Error;
        } else if (flight.timesOut) {
            exchange.state_ = HttpState::TimedOut;
        } else {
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

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), &curl_multi_cleanup};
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

std::string Http::EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const unsigned char byte : text) {
        const bool unreserved = std::isalnum(byte) || std::string_view("-._~").find(byte) != std::string_view::npos;
        escaped += unreserved ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

}  // namespace zarn::inline engine
