#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"
#include "engine/core/routine.h"
#include "engine/platform/http.h"
#include "net/http/http_error.h"

namespace zarn::net {

using RequestHeaders = OrderedMap<std::string, std::string>;

/// One HTTP request, with everything that can go wrong reduced to a code and a text. Destroying it abandons it.
class DraskHttpClient {
public:
    /// How logs and failure reports name the client.
    static constexpr std::string_view kName = "DraskPlatformHttpClient";

    explicit DraskHttpClient(HttpRequest request) : exchange_(std::move(request)) {}

    /// Starts the request; `co_await` the result to wait for its end.
    RoutineWait Send();
    bool IsDone() const { return exchange_.IsDone(); }
    const std::string& Url() const { return exchange_.Request().url; }

    bool IsSuccess() const { return IsOK(ErrorCode()); }
    HttpErrorEnum ErrorCode() const { return Verdict().code; }
    /// Empty on success.
    const std::string& ErrorText() const { return Verdict().text; }

    /// -1 without an answer.
    int ResponseStatusCode() const;
    /// By their names in lower case. Like `ResponseData`, it throws without an answer.
    const std::map<std::string, std::string>& ResponseHeaders() const { return exchange_.Response().value().headers; }
    std::span<const uint8_t> ResponseData() const;

    /// What the text of an error page stands for; `INDEFINITE` when we can't tell.
    static HttpErrorEnum checkMsg(std::string_view msg);

private:
    struct Outcome {
        HttpErrorEnum code = HttpErrorEnum::OK;
        std::string text;
    };

    const Outcome& Verdict() const;
    Outcome validateResponse() const;
    static Outcome validateStatusCode(const HttpResponse& response);

    HttpExchange exchange_;
    mutable std::optional<Outcome> verdict_;
};

/// Time-outs are in milliseconds. The request is not started.
struct DraskHttpClientFactory {
    /// A GET.
    static std::unique_ptr<DraskHttpClient> CreateHttpClient(std::string serverUrl, int connectTimeout, int timeout);
    /// A PUT of exactly these bytes.
    static std::unique_ptr<DraskHttpClient> CreateHttpClient(std::string serverUrl, int connectTimeout, int timeout,
                                                             std::span<const uint8_t> requestData,
                                                             const RequestHeaders& headers = {});
};

}  // namespace zarn::net
