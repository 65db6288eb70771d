/*
 * Sends queued commands one at a time and hands the decoded answers to listeners and to the
 * sender's callback. SendOrEnqueueMessage puts a Parcel in queue_; TrySend takes the front one and
 * starts Exchange, which runs PrepareRequest, AwaitAnswer and ReadAnswer in turn and calls TrySend
 * again at the end. A failure in these steps becomes an Outcome, which HandleError turns into
 * reports and error callbacks. Sending waits for SetAuthenticator, because PrepareRequest and
 * ReadAnswer use the authenticator without a check.
 */
#include "net/connection/base_http_connection.h"

#include "engine/core/clock.h"
#include "engine/core/console.h"
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/core/time.h"
#include "engine/core/type_name.h"
#include "engine/platform/application.h"
#include "foundation/game_register.h"
#include "foundation/game_settings.h"
#include "foundation/logging/debug_utils.h"
#include "foundation/logging/logger.h"
#include "foundation/logging/mobile_logger.h"
#include "net/codec/serializer.h"
#include "net/connection/command_transformer.h"
#include "net/connection/player_feedback.h"
#include "net/http/header_authenticator.h"
#include "net/http/http_proto_command.h"
#include "net/http/message_converter.h"
#include "net/monitor/connection_report_service.h"
#include "net/monitor/network_monitor.h"

namespace zarn::net {
namespace {

// The result of HeaderFor is dereferenced at once, so each name must be one that it knows.
void LogHeaders(const RequestHeaders& headers) {
    Console::Log("Headers: ");
    for (const auto& [name, value] : headers) {
        Console::Log(
            Format("    {0} : {1}", name, AuthHeaderX::IsSecret(*AuthHeaderX::HeaderFor(name)) ? "***" : value));
    }
}

// Envelopes are left out by exact type; Offer logs the command unwrapped from one instead.
bool IsTraced(const BasicCommand& command) {
    return Application::IsDevelopmentBuild() && typeid(command) != typeid(HttpProtoCommand);
}

// Swallows whatever the callback throws, because HandleError calls several senders in a row and
// one failure must not keep the news from the rest.
void InvokeErrorCallback(const ErrorCallback& callback, ErrorEnum error) {
    try {
        callback(error);
    } catch (const std::exception& e) {
        MobileLogger::logError(Format("Error callback failed: {0}", ExceptionText(e)));
    } catch (...) {
        MobileLogger::logError("Error callback failed: it threw something that is no exception");
    }
}

}  // namespace

// Members are initialised in the order of declaration, so context and log must stay above
// converter, which is built from them.
struct BaseHttpConnection::Codec {
    ApplicationContext context{&LoggerFactory::getLogger("platform")};
    VorlaLogger log;
    CommandHttpMessageConverter converter{log, context.serializer};
};

BaseHttpConnection::BaseHttpConnection(const ModuleContext& commandTable, WireFormat format,
                                       std::function<std::string()> serverUrl)
    : codec_(std::make_unique<Codec>()),
      serverUrl_(std::move(serverUrl)),
      connectTimeout_(GameSettings::Current().MainHttpConnectTimeout),
      timeout_(GameSettings::Current().MainHttpTimeout),
      thresholdLag_(GameSettings::Current().MainHttpThresholdLag),
      lagCheckPeriod_(GameSettings::Current().MainHttpLagCheckPeriod) {
    commandTable.init(codec_->context);
    // Whether transformer_ exists is the only trace the format leaves: PrepareRequest and Offer
    // test the pointer and pass commands through unchanged without it.
    if (format == WireFormat::Json)
        transformer_ = std::make_unique<DraskCommandTransformer>(codec_->context.serializer);
}

// Defined here because the unique_ptr members need Codec and ICommandTransformer to be complete
// types when they are destroyed, and the header only declares them.
BaseHttpConnection::~BaseHttpConnection() = default;

void BaseHttpConnection::SendMessage(CommandPtr cmd, CommandCallback callback, ResponseMatcher responseMatcher,
                                     ErrorCallback networkErrorCallback, ServiceHeaders serviceHeaders) {
    SendOrEnqueueMessage({std::move(cmd), std::move(callback), std::move(responseMatcher),
                          std::move(networkErrorCallback), std::move(serviceHeaders)});
}

// The fill action runs in PrepareRequest, once the command has left the queue, so the command
// carries the state of that moment and not of this call.
void BaseHttpConnection::SendWhenDue(CommandPtr cmd, Action fill, CommandCallback callback,
                                     ResponseMatcher responseMatcher, ErrorCallback networkErrorCallback) {
    SendOrEnqueueMessage({std::move(cmd),
                          std::move(callback),
                          std::move(responseMatcher),
                          std::move(networkErrorCallback),
                          {},
                          std::move(fill)});
}

void BaseHttpConnection::SendOrEnqueueMessage(Parcel parcel) {
    // Rejected here, in the sender's own call, since the later steps dereference the command
    // without a check.
    if (!parcel.command) throw Error("There is no command to send");
    ResetPing();
    queue_.push_back(std::move(parcel));
    TrySend();
}

// Types are matched exactly, not by inheritance: a listener for AbstractNotification doesn't hear
// an OutdatedVersionNotification. BasicCommand is the exception, as HandleResponse emits every
// command under it.
Connection BaseHttpConnection::AddListener(std::type_index type, CommandCallback listener) {
    return listeners_[type].Subscribe(std::move(listener));
}

bool BaseHttpConnection::IsAuthorized() const {
    return authenticator_ && authenticator_->IsAuthorized();
}

std::optional<std::string> BaseHttpConnection::GetSessionKey() const {
    return authenticator_ ? authenticator_->Get(AuthHeader::USER_AUTH_TOKEN) : std::nullopt;
}

// Throws until an authenticator is set, whereas GetSessionKey merely returns nullopt then.
void BaseHttpConnection::SetSessionKey(std::optional<std::string> key) {
    if (!authenticator_) throw Error("The connection is not initialised");
    authenticator_->Set(AuthHeader::USER_AUTH_TOKEN, std::move(key));
}

// Makes IsInitialized true but doesn't start the queue itself; commands queued earlier go out,
// oldest first, from the next TrySend on.
void BaseHttpConnection::SetAuthenticator(std::shared_ptr<HeaderAuthenticator> authenticator) {
    authenticator_ = std::move(authenticator);
}

bool BaseHttpConnection::IsSevere(HttpErrorEnum error) {
    using enum HttpErrorEnum;
    return error == PROPHYLACTIC_WORK || error == INCORRECT_KEY || error == BANNED || error == UNAUTHORIZED_401;
}

void BaseHttpConnection::emulateIOExeption() {
    constexpr int64_t kEmulatedDisconnectPeriod = 35'000;  // Milliseconds.
    const int64_t now = Clock::Current().UnixMilliseconds();
    if (lastEmulatedDisconnectTime_ == 0) {
        // The first call only starts the period. If it came at 1,000,000 ms, a call at 1,035,000
        // still passes, as the gap must exceed 35,000, while one at 1,035,001 throws and starts a
        // new period.
        lastEmulatedDisconnectTime_ = now;
    } else if (now - lastEmulatedDisconnectTime_ > kEmulatedDisconnectPeriod) {
        lastEmulatedDisconnectTime_ = now;
        throw Error("Emulate main connect IO exception");
    }
}

// A command that is no AbstractRequest, such as Ping, counts as background; a request is
// foreground unless it is flagged otherwise.
bool BaseHttpConnection::IsForeground(const BasicCommand& cmd) {
    const auto* request = dynamic_cast<const AbstractRequest*>(&cmd);
    return request && !request->sentFromBackground;
}

void BaseHttpConnection::TrySend() {
    if (!IsInitialized() || inFlight_ || queue_.empty()) return;
    // The parcel leaves the queue before its exchange starts, so the queue that HandleError may
    // cancel holds only the others, and no sender is told twice.
    Parcel parcel = std::move(queue_.front());
    queue_.pop_front();
    StartRoutine(this, Exchange(std::move(parcel)));
}

// The parcel is taken by value so that it lives in the coroutine's own frame across the waits.
Routine BaseHttpConnection::Exchange(Parcel parcel) {
    inFlight_ = true;
    Outcome outcome;
    Elapsed elapsed;
    bool sent = false;
    try {
        const std::unique_ptr<DraskHttpClient> client = PrepareRequest(parcel);
        sent = true;
        co_await AwaitAnswer(client.get(), parcel.command, &elapsed);
        outcome = ReadAnswer(parcel, *client);
    } catch (const std::exception& e) {
        outcome = {ErrorEnum::NET_RUNTIME_ERROR, HttpErrorEnum::RUNTIME_ERROR, ExceptionText(e)};
    }
    // A sender never hears of the outcome from inside its own call, so one that retries at once can't recurse.
    if (!sent) co_await NextFrame();

    // Cleared before the error callbacks, so a command sent from one of them can start its
    // exchange right away if it is at the front; the TrySend below then finds inFlight_ set and
    // does nothing. Response callbacks run earlier, in ReadAnswer, while the flag is still set, so
    // what they send waits for that TrySend.
    inFlight_ = false;
    if (outcome.error != ErrorEnum::OK) Guarded([&] { HandleError(parcel, outcome, elapsed); });
    Guarded([&] { OnResult.Emit(*parcel.command, outcome.httpError, elapsed.milliseconds, elapsed.frames); });
    TrySend();
}

// Builds the client without sending. An exception here, from the fill action as well, is caught in
// Exchange and reaches the sender as NET_RUNTIME_ERROR.
std::unique_ptr<DraskHttpClient> BaseHttpConnection::PrepareRequest(const Parcel& parcel) {
    parcel.fill();
    const CommandPtr toSend = transformer_ ? transformer_->TransformRequest(parcel.command) : parcel.command;
    const Bytes body = codec_->converter.serializeToBytes(*toSend);
    Console::Log("MAIN-SERVER-URL: " + serverUrl_());
    // The authenticator is given the original command, not the envelope that may travel in its
    // place.
    RequestHeaders headers = authenticator_->GetRawAuthHeaders(*parcel.command);
    LogHeaders(headers);
    // Added last, so a service header replaces an authentication header of the same name, and is
    // not in the log above.
    for (const auto& [header, value] : parcel.serviceHeaders) headers[AuthHeaderX::RawHeaderName(header)] = value;
    if (IsTraced(*parcel.command)) {
        Console::Log(Format("[{0}] SENT {1},  waiting for server... ", DraskHttpClient::kName, *parcel.command));
    }
    return DraskHttpClientFactory::CreateHttpClient(serverUrl_(), connectTimeout_, timeout_, body, headers);
}

// Both pointers belong to the Exchange that awaits this routine. The elapsed time is rewritten on
// each frame, so Exchange has the latest figures for its reports. At least one frame passes even
// if the client is done at once.
Routine BaseHttpConnection::AwaitAnswer(DraskHttpClient* client, CommandPtr cmd, Elapsed* elapsed) {
    const double startTime = Time::RealTime();
    const int64_t startFrame = Time::FrameCount();
    int nextLagReport = thresholdLag_;
    client->Send();
    do {
        co_await NextFrame();
        *elapsed = {static_cast<int>((Time::RealTime() - startTime) * 1000),
                    static_cast<int>(Time::FrameCount() - startFrame)};
        if (elapsed->milliseconds >= nextLagReport) {
            // Counted from the time measured, not from the last threshold, so one long frame gives
            // one report and no burst. With a threshold of 3000 and a period of 1000, a report at
            // 3016 ms puts the next at 4016.
            nextLagReport = elapsed->milliseconds + lagCheckPeriod_;
            Guarded([&] { OnLag.Emit(*cmd, elapsed->milliseconds, elapsed->frames); });
        }
    } while (!client->IsDone());
}

BaseHttpConnection::Outcome BaseHttpConnection::ReadAnswer(const Parcel& parcel, const DraskHttpClient& client) {
    if (!client.IsSuccess()) {
        return {ErrorEnum::NET_CONNECT_ERROR, client.ErrorCode(), Format("{0} failed", DraskHttpClient::kName)};
    }
    // Done before the body is decoded, so the headers are taken over even when the body turns out
    // to be unreadable.
    authenticator_->UpdateAuthHeaders(client.ResponseHeaders());

    const ByteSpan body = client.ResponseData();
    std::vector<CommandPtr> received;
    int64_t headerIx = 0;
    try {
        // Decoding finishes before anything is offered: if it fails midway, the commands already
        // read are dropped too. headerIx is filled in by the call and goes into the error text.
        codec_->converter.readFromStream(body, headerIx, received);
    } catch (const DeserializationException& e) {
        return {
            ErrorEnum::NET_RUNTIME_ERROR, HttpErrorEnum::DESERIALIZATION_EXCEPTION,
            Format("{0}\nheaderIx={1}/{2}, dump={3}", ExceptionText(e), headerIx, body.size(), DumpOf(parcel, body))};
    }

    // Every command is offered, since pushes also come behind the answer.
    bool handled = false;
    for (const CommandPtr& command : received) handled |= Offer(command, parcel);
    // Only a sender with a callback can miss its answer; without one, an empty body is a success.
    // The HTTP error stays OK, so HandleError doesn't count this as a transport failure.
    if (parcel.callback && !handled) return {ErrorEnum::NET_NO_RESPONSE, HttpErrorEnum::OK, "no response from server"};
    return {};
}

// The type of the request decides, as the body may be unreadable at this point: if it carries
// secrets, only the length of the answer is logged.
std::string BaseHttpConnection::DumpOf(const Parcel& parcel, ByteSpan body) const {
    const BasicCommand& request = *parcel.command;
    const ICommandResolver& resolver = codec_->context.serializer;
    const bool secret = resolver.CarriesSecrets(resolver.GetCommandId(typeid(request)));
    return secret ? Format("{0} bytes", body.size()) : ByteArray::bytesToHex(body);
}

// Returns whether the sender's callback took the command. A failed or empty transformation counts
// as not taken, and ReadAnswer goes on with the next command.
bool BaseHttpConnection::Offer(const CommandPtr& received, const Parcel& parcel) {
    const BasicCommand& framed = *received;
    if (IsTraced(framed)) Console::Log(Format("RECEIVED {0}", framed));
    try {
        const CommandPtr offered = transformer_ ? transformer_->TransformResponse(received) : received;
        if (!offered) return false;
        // The transformer returns the same pointer when there was nothing to unwrap, and the
        // command is then not logged twice.
        if (offered != received && IsTraced(*offered)) Console::Log(Format("RECEIVED TRANSFORMED {0}", *offered));
        return HandleResponse(*offered, parcel);
    } catch (const std::exception& e) {
        MobileLogger::logError(Format("transformer failed on {0}: {1}", TypeName(typeid(framed)), ExceptionText(e)),
                               true);
        return false;
    }
}

bool BaseHttpConnection::HandleResponse(const BasicCommand& cmd, const Parcel& parcel) {
    bool taken = false;
    try {
        listeners_[typeid(BasicCommand)].Emit(cmd);
        listeners_[typeid(cmd)].Emit(cmd);
        // Set before the callback runs, so a callback that throws still counts as having had its
        // answer and gets no NET_NO_RESPONSE on top. Without a matcher the callback takes every
        // command in the body, pushes included.
        taken = parcel.callback && (!parcel.responseMatcher || parcel.responseMatcher(cmd));
        if (taken) parcel.callback(cmd);
    } catch (const std::exception& e) {
        MobileLogger::logError(Format("response handler failed on {0}: {1}", TypeName(typeid(cmd)), ExceptionText(e)),
                               true);
        DebugUtils::reportBug(e, false);
    }
    return taken;
}

void BaseHttpConnection::HandleError(const Parcel& parcel, const Outcome& outcome, Elapsed elapsed) {
    // False for NET_NO_RESPONSE, where the exchange itself worked; the network monitor and the
    // connection report are then left out.
    const bool transportFailed = !IsOK(outcome.httpError);
    const bool foreground = IsForeground(*parcel.command);
    // Each step is guarded on its own: whatever fails among them, every waiting sender still hears of its failure.
    if (transportFailed) {
        Guarded([&] {
            GameRegister::Get<NetworkMonitor>().OnResult(
                false, elapsed.milliseconds, Format("{0} ({1})", outcome.httpError, outcome.details), false);
        });
    }
    if (foreground || LogsBackgroundFailures()) {
        Guarded([&] {
            MobileLogger::logError(
                Format("{0} HTTP FAILED: error {1}, http error {2}, details {3}, elapsed {4} ms / {5} frames",
                       LogName(), outcome.error, outcome.httpError, outcome.details, elapsed.milliseconds,
                       elapsed.frames),
                true);
        });
    }
    // Taken out first, so that what the callbacks send is not cancelled with the rest.
    std::deque<Parcel> cancelled;
    if (IsSevere(outcome.httpError)) cancelled.swap(queue_);
    if (foreground) Guarded([] { GameRegister::Get<IToasts>().ShowBadNews(Localization::Translate("NetworkError")); });
    if (transportFailed) {
        Guarded([&] { GameRegister::Get<ConnectionReportService>().ReportConnectionError(outcome.httpError); });
    }

    // The failed sender hears first, with the real error; the cancelled ones follow in queue order
    // with NET_CANCELED.
    InvokeErrorCallback(parcel.networkErrorCallback, outcome.error);
    for (const Parcel& dropped : cancelled) InvokeErrorCallback(dropped.networkErrorCallback, ErrorEnum::NET_CANCELED);
}

}  // namespace zarn::net
