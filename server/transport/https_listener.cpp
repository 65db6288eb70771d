/*
 * Serves the game over HTTPS on the loopback address from a thread of its own. Commands arrive by
 * PUT and go to GameServer::Answer, after which a planned fault may spoil the reply; recorded
 * events and error reports are only noted for TestControls. The constructor returns once the
 * server is running, and the destructor stops it and joins the thread, so the game and the
 * controls must outlive this object.
 */
#include "server/transport/https_listener.h"

#include <httplib.h>

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "server/game_server.h"
#include "server/test_controls.h"

namespace zarn::server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
// The game takes any content type with "text" in it for an error page.
constexpr const char* kContentType = "application/octet-stream";
// The number of requests handled at once. A stalled answer occupies one of them for its whole
// delay.
constexpr size_t kWorkers = 4;
// 8 shifted by 20 bits is 8,388,608 bytes, or 8 MiB.
constexpr size_t kLargestBody = 8 << 20;
constexpr std::chrono::milliseconds kPollInterval(1);

GameServer::Request RequestOf(const httplib::Request& http, int port) {
    GameServer::Request request{.body = http.body, .origin = HttpsListener::OriginOf(port)};
    // Copies only the headers the game knows. One that wasn't sent stays out of the map instead of
    // appearing as an empty text.
    for (const net::AuthHeader header : EnumValues<net::AuthHeader>()) {
        const std::string name = net::AuthHeaderX::RawHeaderName(header);
        if (http.has_header(name)) request.headers[header] = http.get_header_value(name);
    }
    return request;
}

}  // namespace

HttpsListener::HttpsListener(const Certificate& certificate, int port, GameServer& game, TestControls& controls)
    : game_(game),
      controls_(controls),
      server_(std::make_unique<httplib::SSLServer>(certificate.file.c_str(), certificate.keyFile.c_str())),
      port_(port) {
    if (!server_->is_valid()) throw Error("Can't use the certificate " + certificate.file.string());
    // Comes before binding, because the socket options are applied when the listening socket is
    // created.
    Configure();
    AddRoutes();
    // Port 0 lets the system choose. port_ then holds the chosen number, or a negative one on
    // failure, and the second bind below is skipped; any other port is bound there as given.
    if (port == 0) port_ = server_->bind_to_any_port(kLoopback);
    if (port_ < 0 || (port != 0 && !server_->bind_to_port(kLoopback, port))) {
        throw Error(Format("Can't listen on {0}:{1}: the port is taken or not allowed", kLoopback, port));
    }
    // Started last, so an exception above leaves no running thread behind.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop that comes before this would go unnoticed.
    while (!server_->is_running()) std::this_thread::sleep_for(kPollInterval);
}

HttpsListener::~HttpsListener() {
    // Set before the stop, so that a worker inside Stall gives up; otherwise the join would last
    // as long as the delay.
    isStopping_ = true;
    server_->stop();
    thread_.join();
}

std::string HttpsListener::OriginOf(int port) {
    return Format("https://{0}:{1}", kLoopback, port);
}

void HttpsListener::Configure() {
    // The library takes ownership of the pool and deletes it.
    server_->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    server_->set_payload_max_length(kLargestBody);
    server_->set_tcp_nodelay(true);
    // An idle connection would hold a worker, and hold up a stop, for seconds.
    server_->set_keep_alive_max_count(1);
    // The library's own options would let a second server share the port unnoticed.
    server_->set_socket_options([](socket_t socket) {
        const int yes = 1;
        // Lets a restarted server take its port again while old connections still linger in
        // TIME_WAIT.
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
}

void HttpsListener::AddRoutes() {
    using httplib::Request;
    using httplib::Response;
    server_->Get(".*", [this](const Request& request, Response& response) {
        const bool isReport = request.path.ends_with("/error");
        // Keeps what follows the question mark: "/error?code=5" is noted as "code=5". Without one,
        // find gives npos, adding 1 wraps to 0, and the whole target is noted.
        if (isReport) controls_.Note(controls_.reports_, request.target.substr(request.target.find('?') + 1));
        response.status = isReport || request.path.ends_with("/ping/") ? 200 : 404;
        response.set_content("", kContentType);
    });
    // The game's and the races' addresses differ only in their paths, and every command is welcome at either.
    server_->Put(".*", [this](const Request& request, Response& response) {
        if (!request.path.ends_with("/record-event/")) return AnswerCommands(request, response);
        controls_.Note(controls_.events_, request.body);
        response.set_content("", kContentType);
    });
}

void HttpsListener::AnswerCommands(const httplib::Request& request, httplib::Response& response) {
    // The command is carried out before the fault is looked up, so a fault spoils the answer but
    // not the effect. The lookup also needs the request type that the reply names.
    GameServer::Reply reply = game_.Answer(RequestOf(request, port_));
    if (!reply.issuedToken.empty()) {
        response.set_header(net::AuthHeaderX::RawHeaderName(net::AuthHeader::USER_AUTH_TOKEN), reply.issuedToken);
    }

    using enum TestControls::Fault::Kind;
    const TestControls::Fault fault = controls_.TakeFaultFor(reply.asked);
    if (fault.kind == Delay) Stall(fault.seconds);
    // A header's length of zero bytes goes in front, so the client finds them where it expects the
    // first header and the real frames come too late.
    if (fault.kind == Corrupt) reply.body.insert(0, net::CommandHeader::kSize, '\0');
    if (fault.kind == Drop) {
        // Promises a byte and hangs up.
        response.set_content_provider(1, kContentType, [](size_t, size_t, httplib::DataSink&) { return false; });
    } else {
        response.set_content(reply.body, kContentType);
    }
}

void HttpsListener::Stall(double seconds) const {
    // The clock is read again on each turn while the sleep is real, so a virtual clock ends the
    // stall as soon as it is moved past the end.
    const double end = Clock::Current().MonotonicSeconds() + seconds;
    while (!isStopping_ && Clock::Current().MonotonicSeconds() < end) std::this_thread::sleep_for(kPollInterval);
}

}  // namespace zarn::server
