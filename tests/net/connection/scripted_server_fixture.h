/*
 * Puts a local HTTPS listener where the main connection's settings point, so that tests exchange
 * real requests and choose the answers. A PUT body is decoded to a command, a default answer is
 * prepared, and the oldest scripted step, if there is one, may then change it. Steps are used up
 * one to a request, so they must be queued in the order of the requests meant to meet them. Ask
 * sends a numbered request and leaves its result in outcomes.
 */
#pragma once

#include <deque>

#include "engine/core/format.h"
#include "foundation/logging/logger.h"
#include "foundation/string_utils.h"
#include "net/http/envelope.h"
#include "net/http/message_converter.h"
#include "protocol/features/diagnostics.h"
#include "tests/support/connection_fixture.h"
#include "tests/support/http_listener.h"

namespace zarn::test {

/// The main connection facing an HTTPS server that plays a script, and otherwise answers a `TestRequest` properly.
class ScriptedServerFixture : public ConnectionFixture {
protected:
    using Step = std::function<void(const net::BasicCommand& request, httplib::Response&)>;

    ScriptedServerFixture() {
        protocol::DraskModuleContext::INSTANCE.init(context);
        quietLog_.infoEnabled = false;
        // The certificate the listener presents is written to the very path caFile names, so the
        // client can verify it.
        certificate_.Save(Application::Settings().caFile = dataFolder / "server.pem");
        settings.SERVER_MAIN = {server.Origin() + "/main/", server.Origin() + "/stats", true};
        settings.PvpServerUrl = server.Origin() + "/races/";
    }

    void Script(Step step) {
        const std::scoped_lock lock(mutex_);
        script_.push_back(std::move(step));
    }

    void ScriptRaw(int status, std::string body = {}, std::string type = "application/octet-stream") {
        // Captured by value, since the step runs after ScriptRaw has returned.
        Script([=](const auto&, httplib::Response& response) {
            response.status = status;
            response.set_content(body, type);
        });
    }

    std::string Frame(const net::BasicCommand& command, bool json = true) const {
        const net::CommandPtr envelope = net::Envelope::Wrap(command, context.serializer);
        const Bytes frame = converter.serializeToBytes(json ? *envelope : command);
        return {frame.begin(), frame.end()};
    }

    // Echoes the request's id and clientTime; a command of another type gets a response with its
    // defaults.
    static protocol::TestResponse AnswerTo(const net::BasicCommand& command) {
        protocol::TestResponse response;
        if (const auto* request = dynamic_cast<const protocol::TestRequest*>(&command)) {
            response.requestId = request->id;
            response.clientTime = request->clientTime;
        }
        return response;
    }

    /// Notes "number: OK", or the failure's name, in `outcomes`.
    void Ask(int number, net::IConnection& connection = Main(), bool background = false) {
        protocol::TestRequest request;
        request.clientTime = number;
        request.sentFromBackground = background;
        // Serves both callbacks below, so a response's error code and a failure are noted in the
        // same form.
        const auto note = [this, number](net::ErrorEnum code) { outcomes.push_back(Format("{0}: {1}", number, code)); };
        connection.SendMatched<protocol::TestResponse>(
            request, {Owner::Forever(), [note](const auto& response) { note(response.ErrEnum()); }},
            {Owner::Forever(), note});
    }

private:
    void Answer(const httplib::Request& request, httplib::Response& response) {
        if (request.method != "PUT") return;
        net::CommandPtr command = converter.readFromStream(StringUtils::GetBytes(request.body)).at(0);
        const auto envelope = std::dynamic_pointer_cast<net::HttpProtoCommand>(command);
        if (envelope) command = net::Envelope::Unwrap(*envelope, context.serializer);
        // Set before the script is consulted: with an empty script this answer stands, and a step
        // overwrites just what it wants different.
        response.set_content(Frame(AnswerTo(*command), envelope != nullptr), "application/octet-stream");

        Step step;
        {
            const std::scoped_lock lock(mutex_);
            if (script_.empty()) return;
            step = std::move(script_.front());
            script_.pop_front();
        }
        // Outside the lock, so that a step which stalls holds up its own request alone.
        step(*command, response);
    }

    // Guards script_, which Script fills and Answer drains.
    std::mutex mutex_;
    std::deque<Step> script_;
    VorlaLogger quietLog_;
    SelfSignedCertificate certificate_;

protected:
    net::ApplicationContext context{nullptr};
    net::CommandHttpMessageConverter converter{quietLog_, context.serializer};
    // Declared after the converter, certificate and script its handler uses, so it is built after
    // them and destroyed before them.
    HttpListener server{[this](const auto& request, auto& response) { Answer(request, response); }, &certificate_};
    std::vector<std::string> outcomes;
};

}  // namespace zarn::test
