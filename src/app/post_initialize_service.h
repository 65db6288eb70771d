#pragma once

#include "controllers/roles/sync_listener.h"
#include "engine/core/object.h"

namespace zarn::app {

class ApplicationManager;

/// Where start-up work that needs the profile, the server or its handshake comes together: it shows the menus from
/// the stored profile once, refreshes them whenever the server has replaced the profile, and applies each handshake.
class PostInitializeService final : public Object, public controllers::ISyncListener {
public:
    /// Once, when start-up has loaded everything local.
    void OnProfileInitialized();
    void OnServerProfileStored() override;
    /// Each flies into its slot on the campaign page.
    void OnChestsWon(const std::vector<protocol::ChestItem>& chests) override;
    void OnProfileSyncedWithServer(bool updateCoins, bool updateCredits) override;
    /// Once, when the server has first answered.
    void OnServerConnectionEstablished();
    void OnConfigurationReceived(const protocol::HandshakeNotification& handshake) override;

    bool InitialSyncSucceeded = false;
    Ref<ApplicationManager> AppManager;

private:
    /// Floating numbers rise on the level's overlay, from the pool the first scene made.
    void InitDamageNotifier();
    void InitAdsByProfileId();
    void RefreshSettingsMenu();
    static void RefreshDailyAdCounters();
    /// The bank's sections follow the profile and the prices.
    static void RefreshBank();

    bool profileInitialized_ = false;
    bool adsInitialized_ = false;
};

}  // namespace zarn::app
