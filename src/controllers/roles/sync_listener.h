#pragma once

namespace zarn::protocol {
struct HandshakeNotification;
}

namespace zarn::controllers {

/// The application's share of keeping in step with the server.
class ISyncListener {
public:
    virtual ~ISyncListener() = default;

    /// A check-in has replaced the profile, and perhaps its A/B group: `ABTestService::OnSync`.
    virtual void OnServerProfileStored() = 0;
    /// The menus and the profile's daily advertisement attempts are out of date.
    virtual void OnProfileSyncedWithServer(bool updateCoins, bool updateCredits) = 0;
    /// The settings are applied and stored; its tables and lists are left, the install rewards last.
    virtual void OnConfigurationReceived(const protocol::HandshakeNotification& handshake) = 0;
};

}  // namespace zarn::controllers
