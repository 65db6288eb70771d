#include "engine/core/error.h"
#include "engine/core/text.h"
#include "engine/platform/application.h"
#include "engine/platform/http_transfer_internal.h"

namespace zarn::inline engine {
namespace {

using namespace std::string_view_literals;

constexpr size_t kLargestBody = 64 << 20;
constexpr std::string_view kLineBreakers = "\r\n\0"sv;

/// The value stays out of the message, since it may be a token.
std::string HeaderLine(const std::string& name, const std::string& value) {
    if (name.empty() || name.find_first_of("\r\n\0 :;"sv) != std::string::npos) throw Error("Invalid header name");
    if (!Http::IsHeaderValue(value)) throw Error("Invalid value of the header " + name);
    return IsBlank(value) ? name + ";" : name + ": " + value;
}

bool IsLoopback(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK)
        return false;
    const std::string host = text;
    curl_free(text);
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

}  // namespace

HttpTransfer::HttpTransfer(const HttpRequest& request) {
    SetDestination(request.url);
    SetContent(request);
    Set(CURLOPT_CONNECTTIMEOUT_MS, long{request.connectTimeoutMs});
    Set(CURLOPT_TIMEOUT_MS, long{request.timeoutMs});
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_PRIVATE, this);
    Set(CURLOPT_ERRORBUFFER, errorText_);
    Set(CURLOPT_WRITEFUNCTION, &OnBody);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_PREREQFUNCTION, &OnConnected);
    Set(CURLOPT_PREREQDATA, this);
}

void HttpTransfer::Finish(CURL* handle, CURLcode result) {
    HttpTransfer* self = nullptr;
    curl_easy_getinfo(handle, CURLINFO_PRIVATE, &self);
    if (result == CURLE_OK) {
        self->state = HttpState::Finished;
        self->ReadAnswer();
    } else if (result == CURLE_OPERATION_TIMEDOUT) {
        self->state = self->connected_ ? HttpState::TimedOut : HttpState::ConnectionTimedOut;
    } else {
        self->state = HttpState::Error;
        self->errorMessage = self->errorText_[0] ? self->errorText_ : curl_easy_strerror(result);
    }
    self->done.store(true, std::memory_order_release);
}

void HttpTransfer::Fail(std::string message) {
    state = HttpState::Error;
    errorMessage = std::move(message);
    done.store(true, std::memory_order_release);
}

template <class Value>
void HttpTransfer::Set(CURLoption option, Value value) {
    if (const CURLcode code = curl_easy_setopt(handle_.get(), option, value)) throw Error(curl_easy_strerror(code));
}

void HttpTransfer::SetDestination(const std::string& url) {
    // Without a scheme libcurl would guess one.
    if (!url.starts_with("http://") && !url.starts_with("https://"))
        throw Error("Not an http or https address: " + url);
    if (url.find_first_of(kLineBreakers) != std::string::npos) throw Error("Invalid address");
    Set(CURLOPT_URL, url.c_str());
    if (IsLoopback(url)) Set(CURLOPT_PROXY, "");
    // This replaces the system's bundle; its folder of the same certificates stays trusted.
    if (const auto& caFile = Application::Settings().caFile; !caFile.empty()) Set(CURLOPT_CAINFO, caFile.c_str());
}

void HttpTransfer::SetContent(const HttpRequest& request) {
    for (const auto& [name, value] : request.headers) AddHeaderLine(HeaderLine(name, value));
    // A name without a value keeps libcurl from adding its own.
    AddHeaderLine("Content-Type:");
    AddHeaderLine("Expect:");
    Set(CURLOPT_HTTPHEADER, headers_.get());

    if (request.method != HttpMethod::Put) return;
    Set(CURLOPT_CUSTOMREQUEST, "PUT");
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    Set(CURLOPT_COPYPOSTFIELDS, request.body.data());
}

void HttpTransfer::AddHeaderLine(const std::string& line) {
    headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
}

void HttpTransfer::ReadAnswer() {
    long status = 0;
    curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(handle_.get(), CURLH_HEADER, -1, header));)
        response.headers.emplace(ToLower(header->name), Trim(header->value));
}

size_t HttpTransfer::OnBody(char* bytes, size_t, size_t count, void* self) {
    std::string& body = static_cast<HttpTransfer*>(self)->response.body;
    if (body.size() + count > kLargestBody) return CURL_WRITEFUNC_ERROR;
    body.append(bytes, count);
    return count;
}

int HttpTransfer::OnConnected(void* self, char*, char*, int, int) {
    static_cast<HttpTransfer*>(self)->connected_ = true;
    return CURL_PREREQFUNC_OK;
}

}  // namespace zarn::inline engine
