#pragma once

#include <vector>

namespace zarn::protocol {
struct ChestItem;
struct HandshakeNotification;
}  // namespace zarn::protocol

namespace zarn::controllers {

/// The application's share of keeping in step with the server.
class ISyncListener {
public:
    virtual ~ISyncListener() = default;

    /// A check-in has replaced the profile, and perhaps its A/B group: `ABTestService::OnSync`.
    virtual void OnServerProfileStored() = 0;
    /// A check-in after the first one has filled slots that were empty: chests won in play, such as a chapter's.
    virtual void OnChestsWon(const std::vector<protocol::ChestItem>& chests) = 0;
    /// The menus and the profile's daily advertisement attempts are out of date.
    virtual void OnProfileSyncedWithServer(bool updateCoins, bool updateCredits) = 0;
    /// The settings are applied and stored; its tables and lists are left, the install rewards last.
    virtual void OnConfigurationReceived(const protocol::HandshakeNotification& handshake) = 0;
};

}  // namespace zarn::controllers
