#pragma once

#include "net/connection/base_http_connection.h"

namespace zarn::net {

struct OutdatedVersionNotification;

/// The connection to the game server, which every feature uses. Get it from the registry.
class MainConnection final : public BaseHttpConnection {
public:
    explicit MainConnection(const ModuleContext& commandTable);

    /// Once, at start-up. From here on it needs `IConnectionIdentity` and the interfaces of player_feedback.h.
    void Initialize();
    /// Builds the headers afresh from the device, the remembered token and the platform's credentials.
    void InitializeAuthenticator();

    /// While it is off, failures of background requests stay out of the log.
    bool ErrorPopupEnabled = false;

private:
    void ResetPing() override;
    std::string_view LogName() const override { return "MAIN"; }
    bool LogsBackgroundFailures() const override { return ErrorPopupEnabled; }

    static void SetPlatformCredentials(HeaderAuthenticator& authenticator);
    void AuthErrorHandler(const BasicCommand& cmd);
    void OnOutdatedVersionNotification(const OutdatedVersionNotification& notification);
    void DemandUpdate();
    void OnHttpResult(const BasicCommand& cmd, HttpErrorEnum httpError, int elapsedTime, int elapsedFrames);
    void OnHttpLag(const BasicCommand& cmd, int elapsedTime, int elapsedFrames);
};

}  // namespace zarn::net
