/*
 * Checks which code the client derives from the text of an error page or exception message, where
 * wording, letter case and precedence between phrases matter.
 */
#include "net/http/http_client.h"

#include <gtest/gtest.h>

namespace zarn::net {
namespace {

TEST(HttpClientTest, ReadsTheCauseFromAnErrorPage) {
    // The timeout outranks the 404 named after it, and 404 in lower case gives -1.
    const std::pair<std::string_view, int> pages[] = {
        {"401 unauthorized", 401},
        {"Error: 401 Unauthorized", -1},
        {"400 BAD REQUEST", 400},
        {"The request timed out after a 404 Not Found", 602},
        {"<h1>404 Not Found</h1>", 404},
        {"404 not found", -1},
        {"mordic.net.UnknownHostException: Unable to resolve host", 601},
        {"mordic.net.UnknownHostException: Could not resolve host", 605},
        {"mordic.net: Could not resolve host", 4040},
        {"mordic.net.SocketException", 717},
    };
    for (const auto& [page, code] : pages) EXPECT_EQ(static_cast<int>(DraskHttpClient::checkMsg(page)), code) << page;
}

}  // namespace
}  // namespace zarn::net
