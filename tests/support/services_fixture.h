#pragma once

#include <algorithm>

#include "net/connection/connection_factories.h"
#include "net/connection/main_connection.h"
#include "protocol/command_table.h"
#include "services/services.h"
#include "tests/support/feedback_spy.h"
#include "tests/support/foundation_fixture.h"
#include "tests/support/http_listener.h"

namespace zarn::test {

/// The services with their stand-ins, talking to a listener that takes every request and hands out a user token.
class ServicesFixture : public FoundationFixture {
protected:
    static constexpr char kUserToken[] = "the-issued-user-token";

    ServicesFixture() {
        services::RegisterServices(server.Origin());
        net::AddConnectionFactories(protocol::DraskModuleContext::INSTANCE);
    }

    static void Connect() { GameRegister::Get<net::MainConnection>().Initialize(); }

    int RequestsContaining(std::string_view text) const {
        return std::ranges::count_if(server.Requests(),
                                     [&](const auto& request) { return request.body.find(text) != text.npos; });
    }

    std::atomic<int> status = 200;
    HttpListener server{[this](const httplib::Request&, httplib::Response& response) {
        response.status = status;
        response.set_header("x-drk-user-token", kUserToken);
    }};
    FeedbackSpy feedback;
};

}  // namespace zarn::test
