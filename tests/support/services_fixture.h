#pragma once

#include <algorithm>

#include "engine/core/text.h"
#include "engine/platform/files.h"
#include "net/connection/connection_factories.h"
#include "net/connection/main_connection.h"
#include "protocol/command_table.h"
#include "services/services.h"
#include "services/stand_ins/event_journal.h"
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

    /// What one outside service has been told: each line from its event's name on, without the closing brace.
    std::vector<std::string> Journal(const std::string& service) const {
        const std::string opening = R"("service":")" + service + R"(","event":)";
        std::vector<std::string> events;
        for (const std::string& line : Split(ReadFile(dataFolder / services::EventJournal::kFile).value_or(""), "}")) {
            if (const size_t at = line.find(opening); at != line.npos)
                events.push_back(line.substr(at + opening.size()));
        }
        return events;
    }

    std::atomic<int> status = 200;
    HttpListener server{[this](const httplib::Request&, httplib::Response& response) {
        response.status = status;
        response.set_header("x-drk-user-token", kUserToken);
    }};
    FeedbackSpy feedback;
};

}  // namespace zarn::test
