/*
 * Runs one HTTP exchange and boils its end down to a code and a text. Send starts the exchange and
 * gives back a wait for its end; the first question about success, code or text then goes through
 * Verdict, which looks at the exchange's state, then at the content type and body, then at the
 * status. That verdict is kept for the client's lifetime, so it must not be asked for before
 * IsDone holds: an early question would fix an invalid-state error for good.
 */
#include "net/http/http_client.h"

#include "engine/core/console.h"
#include "engine/core/format.h"
#include "engine/core/text.h"

namespace zarn::net {
namespace {

using enum HttpErrorEnum;

struct KnownText {
    std::string_view text;
    HttpErrorEnum code;
};

// These four serve twice: checkMsg looks for their text in a page, and validateStatusCode returns
// it as the error text when only the status tells.
constexpr KnownText kBadRequest{"400 Bad Request", BAD_REQUEST_400};
constexpr KnownText kUnauthorized{"401 Unauthorized", UNAUTHORIZED_401};
constexpr KnownText kNotFound{"404 Not Found", NOT_FOUND_404};
constexpr KnownText kBadGateway{"502 Bad Gateway", BAD_GATEWAY_502};

// The first that occurs in a page wins.
constexpr KnownText kPageFragments[] = {
    {"couldn't connect to host", HAS_NO_RESPONSE_FROM_SERVER},
    {"The request timed out", HAS_NO_RESPONSE_FROM_SERVER},
    {"Recv failure: Connection was reset", HAS_NO_RESPONSE_FROM_SERVER},
    kNotFound,
    {"Unable to resolve host", UNABLE_TO_RESOLVE_HOST},
    kBadGateway,
    {"mordic.net.UnknownHostException", UNKNOWN_HOST_EXCEPTION},
    {"Could not resolve host", COULD_NOT_RESOLVE_HOST},
    {"mordic.net", MORDIC_NET},
};

/// Proxies and captive portals answer with a page, often under a status of 200.
bool IsErrorPage(const HttpResponse& response) {
    // The lookup relies on header names being in lower case. The value is lowered here, so
    // "Text/HTML" counts, and so does text/plain; an answer without the header is not taken for a
    // page.
    const auto type = response.headers.find("content-type");
    return type != response.headers.end() && ToLower(type->second).find("text") != std::string::npos;
}

}  // namespace

RoutineWait DraskHttpClient::Send() {
    exchange_.Send();
    // The condition captures this, so the client has to stay alive while a routine waits on it.
    return Until([this] { return IsDone(); });
}

int DraskHttpClient::ResponseStatusCode() const {
    return exchange_.Response() ? exchange_.Response()->status : -1;
}

std::span<const uint8_t> DraskHttpClient::ResponseData() const {
    // The span looks into the body that the exchange holds, so it must not outlive the client.
    const std::string& body = exchange_.Response().value().body;
    return {reinterpret_cast<const uint8_t*>(body.data()), body.size()};
}

HttpErrorEnum DraskHttpClient::checkMsg(std::string_view msg) {
    // These two must be the whole message but may differ in case; the fragments below may stand
    // anywhere but need exact case. So "401 unauthorized" is recognised, while "404 not found"
    // ends as INDEFINITE.
    for (const auto& [text, code] : {kUnauthorized, kBadRequest}) {
        if (EqualsIgnoreCase(msg, text)) return code;
    }
    // The order of the table decides, not the position in the page. The longer
    // mordic.net.UnknownHostException therefore has to stand before mordic.net, which it contains.
    for (const auto& [text, code] : kPageFragments) {
        if (msg.find(text) != std::string_view::npos) return code;
    }
    return INDEFINITE;
}

const DraskHttpClient::Outcome& DraskHttpClient::Verdict() const {
    // Later calls neither search the body again nor log an abort twice. The write takes no lock,
    // so questions to one client belong on one thread.
    if (!verdict_) verdict_ = validateResponse();
    return *verdict_;
}

DraskHttpClient::Outcome DraskHttpClient::validateResponse() const {
    const std::string& reason = exchange_.ErrorMessage();
    switch (exchange_.State()) {
        case HttpState::Finished: return validateStatusCode(*exchange_.Response());
        case HttpState::Error:
            return {REQUEST_ERROR, reason.empty() ? "Unknown Request Error" : "Request Error: " + reason};
        // An abort has no text, so an empty ErrorText alone does not prove success; the code does.
        case HttpState::Aborted: Console::LogWarning("Request Aborted"); return {REQUEST_ABORTED};
        case HttpState::ConnectionTimedOut: return {CONNECT_TIMEOUT, "Connection Timed Out"};
        case HttpState::TimedOut: return {REQUEST_TIMEOUT, "Request Timed Out"};
        default: return {REQUEST_ERROR, Format("Invalid Request State '{0}'", exchange_.State())};
    }
}

DraskHttpClient::Outcome DraskHttpClient::validateStatusCode(const HttpResponse& response) {
    // Has to come before the status check, where a page under 200 would pass as success. It also
    // outranks a telling status: a 404 whose text page holds no known fragment gives
    // RECONNECT_ACTION, not NOT_FOUND_404.
    if (IsErrorPage(response)) {
        const HttpErrorEnum code = checkMsg(response.body);
        return {code == INDEFINITE ? RECONNECT_ACTION : code, response.body};
    }
    if (response.IsSuccess()) return {};
    for (const auto& [text, code] : {kBadRequest, kUnauthorized, kNotFound, kBadGateway}) {
        // Relies on these enumerators having the HTTP status as their number. A status outside the
        // four, such as 503, falls through to HTTP_STATUS_CODE.
        if (response.status == static_cast<int>(code)) return {code, std::string(text)};
    }
    return {HTTP_STATUS_CODE, Format("{0} Bad HTTP status code", response.status)};
}

std::unique_ptr<DraskHttpClient> DraskHttpClientFactory::CreateHttpClient(std::string serverUrl, int connectTimeout,
                                                                          int timeout) {
    return std::make_unique<DraskHttpClient>(
        HttpRequest{.url = std::move(serverUrl), .connectTimeoutMs = connectTimeout, .timeoutMs = timeout});
}

std::unique_ptr<DraskHttpClient> DraskHttpClientFactory::CreateHttpClient(std::string serverUrl, int connectTimeout,
                                                                          int timeout,
                                                                          std::span<const uint8_t> requestData,
                                                                          const RequestHeaders& headers) {
    // Headers and bytes are copied into the request, so the caller's buffer is needed only until
    // this returns.
    return std::make_unique<DraskHttpClient>(HttpRequest{.method = HttpMethod::Put,
                                                         .url = std::move(serverUrl),
                                                         .headers = {headers.begin(), headers.end()},
                                                         .body = {requestData.begin(), requestData.end()},
                                                         .connectTimeoutMs = connectTimeout,
                                                         .timeoutMs = timeout});
}

}  // namespace zarn::net
