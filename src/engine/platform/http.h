#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/enum_names.h"

namespace zarn::inline engine {

enum class HttpMethod { Get, Put };

/// `Finished` means that an answer came, whatever its status. It and the states after it are final.
ZARN_ENUM(HttpState, Initial, Processing, Finished, Error, Aborted, ConnectionTimedOut, TimedOut);

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;  ///< Only http and https. Certificates are verified, and redirects are not followed.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;  ///< Any bytes.
    int connectTimeoutMs = 20'000;
    int timeoutMs = 60'000;  ///< For the whole exchange.
};

struct HttpResponse {
    int status = 0;
    std::map<std::string, std::string> headers;  ///< The first value of each, by its name in lower case.
    std::string body;

    bool IsSuccess() const { return (status >= 200 && status < 300) || status == 304; }
};

/// One request and its outcome. Its state changes only at the start of a frame; destroying it abandons it.
class HttpExchange {
public:
    explicit HttpExchange(HttpRequest request);
    HttpExchange(const HttpExchange&) = delete;
    HttpExchange& operator=(const HttpExchange&) = delete;
    ~HttpExchange();

    /// Once only. A request that can't be made, such as one with a line break in a header, ends in `Error`.
    void Send();
    void Abort();

    const HttpRequest& Request() const { return request_; }
    HttpState State() const { return state_; }
    bool IsDone() const { return state_ >= HttpState::Finished; }
    /// Present when `Finished`.
    const std::optional<HttpResponse>& Response() const { return response_; }
    /// Why the state is `Error`.
    const std::string& ErrorMessage() const { return errorMessage_; }

private:
    friend class HttpPump;

    HttpRequest request_;
    HttpState state_ = HttpState::Initial;
    std::optional<HttpResponse> response_;
    std::string errorMessage_;
};

/// Requests that nobody holds, and how exchanges relate to a virtual clock.
class Http {
public:
    /// The exchange runs to its end even if the callback's owner dies first.
    static void Send(HttpRequest request, Callback<void(const HttpExchange&)> onDone = {});

    /// On a virtual clock a frame waits for the exchanges in flight, so they take no game time. This makes those sent
    /// from now on take `seconds` of it: the server gets the request at once, and its answer is held back, or times
    /// out.
    static void SetVirtualDelay(double seconds);
    /// Switch this off to test against a server that really stalls.
    static void SetWaitsOnVirtualClock(bool waits);

    static int ExchangesInFlight();
    /// Percent-encodes a value for a query.
    static std::string EscapeUrl(std::string_view text);
    /// Whether a header can carry the text: a line break or a NUL in it would end the header, and no request with
    /// such a header is made.
    static bool IsHeaderValue(std::string_view text);
};

}  // namespace zarn::inline engine
