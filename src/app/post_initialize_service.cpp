/*
 * Passes the stored profile, each later sync and each handshake on to the menus, the advertising
 * and the services that depend on them. Local start-up shows the menus once, guarded by a flag,
 * and a sync runs the same private refresh steps again on the replaced profile. A second flag
 * records whether advertising already started with the profile's id. Collaborators are looked up
 * in the register at each call, so they and the main menu must be in place before the first one.
 */
#include "app/post_initialize_service.h"

#include "app/ab_test_service.h"
#include "app/application_manager.h"
#include "config/resources/resource_manager.h"
#include "controllers/battle_pass_controller.h"
#include "controllers/fast_battle_service.h"
#include "controllers/product_receiving_service.h"
#include "controllers/time_reward_controller.h"
#include "engine/core/console.h"
#include "engine/core/error.h"
#include "foundation/game_register.h"
#include "foundation/pools/object_pool.h"
#include "foundation/timing/server_time_synchronization.h"
#include "model/profile/user_profile.h"
#include "protocol/profile/handshake.h"
#include "services/advertising/advertising_behaviour.h"
#include "services/advertising/offer_wall.h"
#include "services/analytics/profile_event_service.h"
#include "services/platform/abstract_platform_dependent.h"
#include "ui/battle/damage_notifier.h"
#include "ui/battle/scene_menu.h"
#include "ui/core/app_menu.h"
#include "ui/menus/campaign_menu.h"
#include "ui/menus/gui_instructor_controller.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/runner_menu.h"
#include "ui/menus/settings_menu.h"
#include "ui/shop/bank_menu.h"
#include "ui/shop/chat_menu.h"
#include "ui/shop/install_app_popup.h"

namespace zarn::app {
namespace {

/// Device credentials belong to no social account.
constexpr int16_t kDevicePlatformId = 10;

}  // namespace

void PostInitializeService::OnProfileInitialized() {
    // A repeated call changes nothing: it logs the error with a trace that leads to the caller,
    // and returns.
    if (profileInitialized_) {
        Console::LogError("OnProfileInitialized called multiple times, this is an error.\n" +
                          Error("called here").Trace());
        return;
    }
    GameRegister::Get<services::ProfileEventService>().FireAppLaunch();
    ui::AppMenu::Main().Init();
    GameRegister::Get<ui::GuiInstructorController>().Init();
    // Set once the menus are initialized, so a call that throws before this point doesn't count as
    // done, while one that throws further down does.
    profileInitialized_ = true;
    InitDamageNotifier();

    // With an id of 0, advertising starts under the platform login and adsInitialized_ stays
    // false, so a later sync starts it again by profile id. With an id of 57 it starts as "57" at
    // once, the settings page is filled too, and a sync skips that step.
    if (GameRegister::Get<model::UserProfile>().id < 1) {
        GameRegister::Get<services::AdvertisingBehaviour>().InitByUserId(
            GameRegister::Get<services::AbstractPlatformDependent>().GetLogin());
    } else {
        InitAdsByProfileId();
        RefreshSettingsMenu();
        adsInitialized_ = true;
    }
    RefreshDailyAdCounters();
    RefreshBank();
}

void PostInitializeService::OnServerProfileStored() {
    GameRegister::Get<ABTestService>().OnSync();
}

void PostInitializeService::OnChestsWon(const std::vector<protocol::ChestItem>& chests) {
    ui::CampaignMenu& campaign = *ui::AppMenu::Main().campaignMenu;
    for (const protocol::ChestItem& chest : chests) campaign.ShowGettingChestReward(chest);
}

void PostInitializeService::OnProfileSyncedWithServer(bool updateCoins, bool updateCredits) {
    InitialSyncSucceeded = true;
    ui::AppMenu::Main().UpdateAllParameters(updateCoins, updateCredits);
    GameRegister::Get<ui::GuiInstructorController>().OnProfileUpdated();
    if (!adsInitialized_) InitAdsByProfileId();
    // The profile has been replaced, so the attempts derived from it are worked out again before
    // the bank, which follows the profile, is refreshed.
    RefreshDailyAdCounters();
    RefreshBank();
    RefreshSettingsMenu();
    // Both pages are used without a test and must exist by the time a sync arrives, unlike the
    // bank, which may be absent.
    ui::CampaignMenu& campaign = *ui::AppMenu::Main().campaignMenu;
    ui::RunnerMenu& runner = *ui::AppMenu::Main().runnerMenu;
    campaign.InitFreeCrystalsButton();
    runner.InitFreeCrystalsButton();
    campaign.SetVisibleFastBattleButton(
        controllers::FastBattleService::IsFastBattleAllowed(GameRegister::Get<model::UserProfile>()));
    campaign.InitRateAppRewardButton();
    runner.InitRateAppRewardButton();
    campaign.InitRewardChests();
}

void PostInitializeService::OnServerConnectionEstablished() {
    GameRegister::Get<services::AbstractPlatformDependent>().PostInitialize();
    GameRegister::Get<services::OfferWall>().SetAuthorized();
}

// Applies one handshake to every service that takes a part of it. The daily limits go to
// ProductPrices here, but the attempts kept in the profile are not recomputed by this method; that
// happens at local start-up and on each sync.
void PostInitializeService::OnConfigurationReceived(const protocol::HandshakeNotification& handshake) {
    GameRegister::Get<ABTestService>().OnHandshake(handshake);
    GameRegister::Get<ServerTimeSynchronization>().Init(handshake.serverTime);
    GameRegister::Get<controllers::TimeRewardController>().ChangeMaxTimeRewardValue(handshake.maxRewardedTime);
    controllers::ProductPrices::UpdateAdsPerDayCountRestrictions(handshake.advertisingPerDayCountRestrictions);
    GameRegister::Get<controllers::BattlePassController>().InitBattleSeason(handshake.battleSeason);
    GameRegister::Get<ui::InstallAppsRewardService>().InitAppsReward(handshake.installAppsReward);
    // Both flags are true because a handshake doesn't say which balances changed. It follows the
    // clock, the limits and the season, so the menus are updated with those already applied.
    ui::AppMenu::Main().UpdateAllParameters(true, true);
    if (ui::ChatMenu* chat = ui::AppMenu::Main().chatMenu.Get()) chat->InitHistory(handshake.chatMessages);

    auto& resources = GameRegister::Get<config::ResourceManager>();
    resources.disassembleConfig = handshake.disassembleConfig;
    resources.InitPaymentsDiffResources(handshake.paymentsDiff);
    // The same currency factors go to the drops here and to the difficulty below, so a change to
    // one call should keep the two in step.
    resources.UpdateDropParamsFromServer(handshake.roundRewardsConfig, handshake.currencyCategoryFactors);
    resources.UpdateDifficultyParamsFromServer(handshake.chaptersConfig, handshake.sandboxSettings,
                                               handshake.currencyCategoryFactors);
    resources.ParseLevelsIndexList();
}

// Runs only from OnProfileInitialized, so AppManager must be set before that call for the notifier
// to get its pool; otherwise it is given null. The notifier is also registered under the battle
// interface, so that fights can reach it without knowing the ui class.
void PostInitializeService::InitDamageNotifier() {
    auto& notifier = GameRegister::Get<ui::DamageNotifier>();
    notifier.Init(ui::AppMenu::Main().sceneMenu->Node(), AppManager ? AppManager->damageContainersPool.Get() : nullptr);
    GameRegister::Set<battle::IDamageNotifier>(notifier);
}

void PostInitializeService::InitAdsByProfileId() {
    GameRegister::Get<services::AdvertisingBehaviour>().InitByUserId(
        std::to_string(GameRegister::Get<model::UserProfile>().id));
}

void PostInitializeService::RefreshSettingsMenu() {
    const services::PlatformCredentials credentials =
        GameRegister::Get<services::AbstractPlatformDependent>().GetCredentials();
    // Platform 10 gives no social login, so the page gets the profile id alone; any other
    // platform, such as 3, passes its login along.
    const std::optional<std::string> social =
        credentials.platformId == kDevicePlatformId ? std::nullopt : std::optional(credentials.login);
    ui::SettingsMenu& settings = *ui::AppMenu::Main().settingsMenu;
    settings.InitId(GameRegister::Get<model::UserProfile>().id, social);
    settings.RefreshName();
}

void PostInitializeService::RefreshBank() {
    if (ui::BankMenu* bank = ui::AppMenu::Main().bankMenu.Get()) bank->Init();
}

// Works out the remaining attempts from the profile's purchase counts and writes them back into
// the same profile. The earlier results are not an input, so repeating this on every sync doesn't
// count an attempt twice.
void PostInitializeService::RefreshDailyAdCounters() {
    using controllers::ProductPrices;
    model::UserProfile& profile = GameRegister::Get<model::UserProfile>();
    const auto& counters = profile.advertisingCountPurchases;
    profile.buyByAdEnergyAttempts = ProductPrices::GetBuyByAdEnergyAttempts(counters);
    profile.buyByAdCoinsAttempts = ProductPrices::GetBuyByAdCoinsAttempts(counters);
    profile.repeatChapterAwardAttempts = ProductPrices::GetRepeatChapterAwardAttempts(counters);
    profile.adsWheelAttempts = ProductPrices::GetBuyByAdWheelAttempts(counters);
}

}  // namespace zarn::app
