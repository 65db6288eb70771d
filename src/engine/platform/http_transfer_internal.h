#pragma once

#include <atomic>
#include <memory>
#include <string>

#include <curl/curl.h>

#include "engine/platform/http.h"

namespace zarn::inline engine {

/// One request on libcurl. The thread that runs it writes its outcome and then sets `done`; whoever sees `done` may
/// read the outcome.
class HttpTransfer {
public:
    /// Throws when the request can't be made.
    explicit HttpTransfer(const HttpRequest& request);
    HttpTransfer(const HttpTransfer&) = delete;

    CURL* Handle() const { return handle_.get(); }
    /// Takes libcurl's word that the transfer behind `handle` has ended.
    static void Finish(CURL* handle, CURLcode result);
    /// Ends it without an answer, when it could not even be started.
    void Fail(std::string message);

    HttpState state = HttpState::Processing;
    HttpResponse response;
    std::string errorMessage;
    std::atomic<bool> done = false;

private:
    template <class Value>
    void Set(CURLoption option, Value value);
    void SetDestination(const std::string& url);
    void SetContent(const HttpRequest& request);
    void AddHeaderLine(const std::string& line);
    void ReadAnswer();

    static size_t OnBody(char* bytes, size_t, size_t count, void* self);
    static int OnConnected(void* self, char*, char*, int, int);

    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, &curl_slist_free_all};
    char errorText_[CURL_ERROR_SIZE] = {};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), &curl_easy_cleanup};
    bool connected_ = false;
};

}  // namespace zarn::inline engine
