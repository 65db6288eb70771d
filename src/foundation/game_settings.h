#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zarn::inline foundation {

/// Where a game server listens.
struct MainServer {
    std::string Url;
    std::string StatsUrl;
    bool IsProduction = false;

    bool IsTest() const { return !IsProduction; }
    bool operator==(const MainServer&) const = default;
};

/// The game's settings with their built-in values. The server's handshake overwrites most of those that can change.
struct GameSettings {
    /// The running game's settings. Main thread only.
    static GameSettings& Current();

    // Versions

    static constexpr uint8_t majorVersion = 2;
    static constexpr uint8_t minorVersion = 2;
    static constexpr uint8_t buildNumber = 5;
    /// The layout of race messages and run recordings that this client writes.
    static constexpr uint32_t PvpSerializerVersion = 3;
    /// What the player sees.
    static std::string VisualVersion();
    /// What the server sees. Settings stored under another version are wiped.
    static const std::string PROTOCOL_VERSION;

    // Connections

    /// Chosen at start-up.
    MainServer SERVER_MAIN;
    const std::string& MainServerUrl() const { return SERVER_MAIN.Url; }
    std::string MAIN_CONNECTION_TYPE = "http";
    std::string PVP_CONNECTION_TYPE = "http";
    std::string PvpServerUrl;            ///< There are no races while it is empty.
    std::string ConnectionReportUrl;     ///< There are no connection reports while it is empty.
    int MainHttpConnectTimeout = 10000;  ///< Milliseconds.
    int MainHttpTimeout = 20000;         ///< Milliseconds.
    int MainHttpThresholdLag = 500;      ///< Milliseconds until an answer counts as late.
    int MainHttpLagCheckPeriod = 200;    ///< Milliseconds.
    bool MainHttpEnableBinary = false;
    int UncompressedThresholdInBytes = -1;  ///< Payloads this large are compressed; 0 or less means never.
    int NetworkMonitorInterval = 15;        ///< Seconds.
    bool ServerPingEnabled = false;
    int ServerPingTimeout = 10;                         ///< Seconds.
    static constexpr int PING_PERIOD = 15;              ///< Seconds.
    static constexpr float PING_PERIOD_IN_CHAT = 1.5f;  ///< Seconds.
    std::string DraskDevAuthKey;                        ///< For self-tests; never built into the client.
    std::string login;                                  ///< Replaces the generated login on a desktop.

    // Interface

    static constexpr int GUI_SCREEN_WIDTH = 1080;
    static constexpr int GUI_SCREEN_HEIGHT = 1920;
    static constexpr int MAX_FIXED_DPI = 440;
    bool GUI_TUTORIAL = false;  ///< While off, the main menu's tutorial counts as passed.
    bool isCinematicMode = false;

    // Economy and progress

    static constexpr int MAX_ENERGY = 20;
    bool IsUnlimitedEnergy = true;
    int OneGameExp = 500;
    int RunnerPlayPrice = 20;
    int BonusCoinsOfferLimit = 1500;  ///< A victory that pays more coins gets no offer to double them.
    int MaxRepeatAbilitySpinForCreditsPerChoice = 3;
    int MaxRepeatAbilitySpinForAdsPerChoice = 3;
    int MinProfileLevelToSpawnTrainerNPC = 5;
    bool ImmuneAfterWinning = true;
    int ForeignHeroEquipDropChancePercent = 10;
    int InitialHeroId = 0;  ///< 0 or less means any of the initial heroes.
    bool IsEpicChestBunchEqualTenEpicChests = false;
    bool OfferButtonInMapMenu = false;
    int AutoShowFirstPaymentRewardPopupPeriodSeconds = 0;  ///< 0 or less means never.
    int AutoShowBattlePassPopupPeriodSeconds = 0;          ///< 0 or less means never.
    int MinCoinsAwardToShowExclamationMark = 100;
    bool FastBattleEnabled = true;

    static constexpr int FixedPriceForCalculateDiscount = 2;
    static constexpr int DiscountMultiplierLessOrEqualFixedPrice = 3;
    static constexpr int DiscountMultiplierMoreFixedPrice = 4;
    static constexpr int MaxDiscountPriceForShowOldPrice = 60;
    /// An offer's old price is its default price times this.
    static constexpr int SaleMultiplier(double defaultPrice) {
        return defaultPrice <= FixedPriceForCalculateDiscount ? DiscountMultiplierLessOrEqualFixedPrice
                                                              : DiscountMultiplierMoreFixedPrice;
    }

    // Advertising

    bool IsInterstitialOnExitEnabled = true;
    bool IsInterstitialEnabled = false;
    int InterstitialLevelStart = 2;
    float InterstitialStagesCoeff = 0.2f;
    int InterstitialInterval = 120;  ///< Seconds.
    int FortuneWheelByAdsStartLevel = 3;

    // Analytics

    bool FbTrackAllStatistic = true;
    bool FbTrackRevenue = true;
    int FbExtraTrackingFlags = 0xfffffff;
    bool FirebaseTrackAllStatistic = true;
    bool FirebaseTrackRevenue = true;
    int FirebaseExtraTrackingFlags = 0xffffff;
    int AppsFlyerExtraTrackingFlags = 0xffffff;
    double NetIncomeCoeff = 0.65;
    std::string NetIncomeCoeffAsString() const;
    /// Anything but a number above 0 leaves the value as it is.
    void SetNetIncomeCoeffAsString(std::string_view text);
    /// The zone of A/B test dates that name none.
    static constexpr std::string_view AB_UTC_OFFSET = "+0300";

    // Races

    /// The racers at the start, then how many qualify in each level.
    std::vector<int32_t> QualificationCountPerStage = {30, 20, 10, 3};
    /// Follows the built-in counts, whatever the server sends.
    static constexpr int LevelsInRun = 3;
    bool ArenaMusicEnabled = true;
    bool AutoLoseQualificationWhenOutrun = true;
    bool RestoreOnFall = true;
    /// Added to a level's version while `RestoreOnFall` is on, which keeps the two kinds of recording apart.
    static constexpr int RestoreOnFallLevelVersionModifier = 100;
    int RestorationsPerStage = 3;
    int ReplaysForAdsPerRun = 3;
    int FailedReplayUploadPercent = 0;
    int MinUserLevelForPVP = 1;
    bool PvpAvailableForcibly = false;
};

}  // namespace zarn::inline foundation
