#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/routine.h"
#include "foundation/bytes.h"
#include "net/connection/connection.h"

namespace zarn::net {

class DraskHttpClient;
class HeaderAuthenticator;
class ICommandTransformer;
class ModuleContext;

/// Carries each queued command in one HTTP PUT, hands out what comes back, and deals with what goes wrong.
class BaseHttpConnection : public Object, public IConnection {
public:
    ~BaseHttpConnection() override;

    void SendMessage(CommandPtr cmd) override { SendMessage(std::move(cmd), {}); }
    void SendMessage(CommandPtr cmd, CommandCallback callback, ResponseMatcher responseMatcher = {},
                     ErrorCallback networkErrorCallback = {}, ServiceHeaders serviceHeaders = {}) override;
    void SendWhenDue(CommandPtr cmd, Action fill, CommandCallback callback, ResponseMatcher responseMatcher,
                     ErrorCallback networkErrorCallback) override;
    Connection AddListener(std::type_index type, CommandCallback listener) override;

    /// Until then commands only queue up.
    bool IsInitialized() const override { return authenticator_ != nullptr; }
    bool IsAuthorized() const override;
    std::optional<std::string> GetSessionKey() const override;
    void SetSessionKey(std::optional<std::string> key) override;
    const std::shared_ptr<HeaderAuthenticator>& Authenticator() const { return authenticator_; }

    /// Nothing is in flight or waiting.
    bool IsIdle() const { return !inFlight_ && queue_.empty(); }

    /// After one of these nothing that waits in the queue could succeed.
    static bool IsSevere(HttpErrorEnum error);

    /// A test aid that the game never calls: from the second call on, it throws once every 35 s, as a dropped
    /// connection would.
    void emulateIOExeption();

protected:
    enum class WireFormat { Json, Binary };

    /// The time-outs and lag settings are copied now; `serverUrl` is asked anew for every request.
    BaseHttpConnection(const ModuleContext& commandTable, WireFormat format, std::function<std::string()> serverUrl);

    void SetAuthenticator(std::shared_ptr<HeaderAuthenticator> authenticator);
    /// Whether the player is waiting for this command.
    static bool IsForeground(const BasicCommand& cmd);

    /// Something was queued.
    virtual void ResetPing() {}
    /// How the log calls this connection.
    virtual std::string_view LogName() const = 0;
    virtual bool LogsBackgroundFailures() const = 0;

private:
    struct Codec;

    struct Parcel {
        CommandPtr command;
        CommandCallback callback;
        ResponseMatcher responseMatcher;
        ErrorCallback networkErrorCallback;
        ServiceHeaders serviceHeaders;
        Action fill;
    };

    struct Outcome {
        ErrorEnum error = ErrorEnum::OK;
        HttpErrorEnum httpError = HttpErrorEnum::OK;
        std::string details;
    };

    struct Elapsed {
        int milliseconds = 0;
        int frames = 0;
    };

    void SendOrEnqueueMessage(Parcel parcel);
    void TrySend();
    Routine Exchange(Parcel parcel);
    std::unique_ptr<DraskHttpClient> PrepareRequest(const Parcel& parcel);
    Routine AwaitAnswer(DraskHttpClient* client, CommandPtr cmd, Elapsed* elapsed);
    Outcome ReadAnswer(const Parcel& parcel, const DraskHttpClient& client);
    std::string DumpOf(const Parcel& parcel, ByteSpan body) const;
    bool Offer(const CommandPtr& received, const Parcel& parcel);
    bool HandleResponse(const BasicCommand& cmd, const Parcel& parcel);
    void HandleError(const Parcel& parcel, const Outcome& outcome, Elapsed elapsed);

    std::unique_ptr<Codec> codec_;
    std::unique_ptr<ICommandTransformer> transformer_;  // Absent in the binary format.
    std::shared_ptr<HeaderAuthenticator> authenticator_;
    std::function<std::string()> serverUrl_;
    int connectTimeout_;
    int timeout_;
    int thresholdLag_;
    int lagCheckPeriod_;
    std::unordered_map<std::type_index, Event<const BasicCommand&>> listeners_;
    std::deque<Parcel> queue_;
    bool inFlight_ = false;
    int64_t lastEmulatedDisconnectTime_ = 0;  // Unix milliseconds; 0 before the first call.
};

}  // namespace zarn::net
