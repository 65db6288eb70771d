#include "controllers/check_in_controller.h"

#include "controllers/battle_pass_controller.h"
#include "controllers/roles/sync_listener.h"
#include "controllers/tables/chapter_run_dao.h"
#include "controllers/tables/save_point_dao.h"
#include "controllers/tables/user_profile_dao.h"
#include "engine/core/localization.h"
#include "engine/platform/preferences.h"
#include "foundation/logging/mobile_logger.h"
#include "foundation/timing/server_time_synchronization.h"
#include "model/profile/user_profile.h"
#include "net/command/service_messages.h"
#include "net/connection/main_connection.h"
#include "net/http/http_error.h"
#include "net/monitor/network_monitor.h"
#include "protocol/profile/check_in.h"
#include "protocol/profile/player_prefs.h"
#include "services/analytics/tracking_backends.h"

namespace zarn::controllers {

using namespace protocol;

namespace {

/// An item of no kind is no item.
const std::optional<EquipmentItem>& SlotOf(const EquipmentSlots& slots, size_t slot) {
    static const std::optional<EquipmentItem> kEmpty;
    if (slot >= slots.size() || EquipmentItem::GetId(slots[slot]) == CurrencyType::INDEFINITE) return kEmpty;
    return slots[slot];
}

/// Runs `finally` when it goes out of scope, also when a callback has thrown.
template <class Function>
struct Finally {
    Function finally;
    ~Finally() { finally(); }
};

}  // namespace

CheckInController::CheckInController() {
    connection_.OnResult.Subscribe(this, &CheckInController::OnExchangeEnded);
}

void CheckInController::SendInitialCheckIn(SuccessCallback callback) {
    if (initialState_ != InitialCheckInState::none) {
        MobileLogger::logWarning("Repeated call of DoInitialCheckIn", true);
        return;
    }
    initialCallback_ = std::move(callback);
    initialState_ = InitialCheckInState::waitingForResponse;
    Send(true, true, {.isInitial = true});
}

void CheckInController::BackgroundSyncProgress(Action onSuccess) {
    const SuccessCallback synced{this, [this, onSuccess](const CheckInResponse&) {
                                     if (initialState_ == InitialCheckInState::none) {
                                         MobileLogger::log("Successfully synced progress", true);
                                         Get<ISyncListener>().OnProfileSyncedWithServer(coinsChanged_, creditsChanged_);
                                     }
                                     onSuccess();
                                 }};
    SendRequest(false, synced, {}, {}, true);
}

void CheckInController::SyncIfNeedAndThen(Action onSuccess, ErrorCallback onError, bool changingEquipmentMatters,
                                          bool switchingHeroMatters) {
    if (!ShouldSync(changingEquipmentMatters, switchingHeroMatters)) return onSuccess();
    SendRequest(false, {this, [onSuccess](const CheckInResponse&) { onSuccess(); }},
                {this, [onError](const net::AbstractResponse& answer) { onError(answer.ErrEnum()); }}, onError, false);
}

bool CheckInController::ShouldSync(bool changingEquipmentMatters, bool switchingHeroMatters) const {
    if (Get<ChapterRunDao>().RowCount() > 0) return true;
    const UserProfileStructure& lastSync = Get<UserProfileDao>().LastSyncStruct();
    if (changingEquipmentMatters && HasEquipmentChanged(lastSync)) return true;
    return switchingHeroMatters && lastSync.skin != profile_.currentHeroId;
}

bool CheckInController::HasEquipmentChanged(const UserProfileStructure& lastSync) const {
    if (lastSync.equipment.empty()) return true;
    for (size_t slot = 0; slot < kEquipmentSlotCount; ++slot) {
        if (SlotOf(lastSync.equipment, slot) != SlotOf(profile_.equipments, slot)) return true;
    }
    return false;
}

void CheckInController::SendRequest(bool handshake, SuccessCallback onSuccess, RefusalCallback onError,
                                    ErrorCallback networkErrorCallback, bool sentFromBackground) {
    Receivers receivers{std::move(onSuccess), std::move(onError), std::move(networkErrorCallback)};
    if (initialState_ == InitialCheckInState::scheduled) {
        repeat_.Renew();
        initialState_ = InitialCheckInState::waitingForResponse;
        receivers.isInitial = true;
        handshake = true;
    }
    Send(handshake, sentFromBackground, std::move(receivers));
}

// The request is filled when its turn comes, so that it never reports what an earlier check-in has had confirmed.
void CheckInController::Send(bool handshake, bool sentFromBackground, Receivers receivers) {
    const auto request = std::make_shared<CheckInRequest>();
    request->handshake = handshake;
    request->sentFromBackground = sentFromBackground;
    const auto reportedRuns = std::make_shared<size_t>(0);
    const Action fill{this, [this, request, reportedRuns] {
                          Fill(*request);
                          *reportedRuns = request->runs.size();
                      }};
    const net::CommandCallback answered{this, [this, reportedRuns, receivers](const net::BasicCommand& command) {
                                            HandleResponse(static_cast<const net::AbstractResponse&>(command),
                                                           *reportedRuns, receivers);
                                        }};
    const ErrorCallback failed{this, [this, receivers](ErrorEnum error) {
                                   if (receivers.isInitial && initialState_ != InitialCheckInState::none) {
                                       ScheduleRepeat("Initial check-in network error " + EnumName(error));
                                   }
                                   receivers.onNetworkError(error);
                               }};
    connection_.SendWhenDue(request, fill, answered, net::MatchesRequest<CheckInResponse, net::ErrorResponse>(request),
                            failed);
}

void CheckInController::Fill(CheckInRequest& request) const {
    const UserProfileStructure& lastSync = Get<UserProfileDao>().LastSyncStruct();
    auto& runs = Get<ChapterRunDao>();
    request.profile.emplace(lastSync);
    request.runs = runs.Body();
    request.timePoint = runs.TimePointNow();
    request.equipment = profile_.equipments.empty() ? EquipmentSlots(kEquipmentSlotCount) : profile_.equipments;
    request.currentSkin = profile_.currentHeroId;
    request.energy = static_cast<int16_t>(profile_.energy);
    request.energyUpdateTime = static_cast<int32_t>(profile_.lastEnergyUpdateTime);
    request.prefs = CurrentPrefs();
    request.abGroup = profile_.abGroup ? std::optional(profile_.abGroup->SerializeToString()) : std::nullopt;
    request.appsFlyerId = Get<services::IInstallAttribution>().DeviceId();
}

PlayerPrefsRecord CheckInController::CurrentPrefs() {
    return {.lang = Localization::CurrentLanguage(), .name = Preferences::GetString(kNicknameKey)};
}

void CheckInController::OnPlayerPrefsChange() {
    PlayerPrefsRequest request;
    request.prefs = CurrentPrefs();
    connection_.Post(std::move(request));
}

void CheckInController::HandleResponse(const net::AbstractResponse& response, size_t reportedRuns,
                                       const Receivers& receivers) {
    if (dynamic_cast<const net::ErrorResponse*>(&response)) {
        logError(response);
        return Fail(response, receivers);
    }
    const auto* checkIn = dynamic_cast<const CheckInResponse*>(&response);
    if (!checkIn) return;

    // The runs that the answer credited leave the disk before its profile is stored. The profile that the device
    // reports tells the server which answer it has received; killed between the two writes the other way round, the
    // game would report those runs again while holding it, and the server would take them for new ones.
    const bool isOk = checkIn->IsOk();
    if (isOk) Get<ChapterRunDao>().OnSync(reportedRuns);
    coinsChanged_ = creditsChanged_ = false;
    // Even a refusal carries the server's profile, which is the truth.
    if (checkIn->userProfile) {
        const bool syncEnergy = Get<SavePointDao>().RowCount() == 0;
        const ChestSlots before = profile_.chests;
        const int coins = profile_.coins;
        const int credits = profile_.credits;
        Get<UserProfileDao>().OnSync(*checkIn->userProfile, syncEnergy);
        coinsChanged_ = profile_.coins != coins;
        creditsChanged_ = profile_.credits != credits;
        Get<ISyncListener>().OnServerProfileStored();
        // The first answer after a start only tells the device what it holds; later ones bring what was won since.
        const bool first = receivers.isInitial && initialState_ != InitialCheckInState::none;
        const std::vector<ChestItem> won =
            first ? std::vector<ChestItem>{} : ChestItem::Arrivals(before, profile_.chests);
        if (!won.empty()) Get<ISyncListener>().OnChestsWon(won);
    }
    if (!isOk) {
        logError(*checkIn);
        return Fail(*checkIn, receivers);
    }
    // This answer holds all that the server did before it.
    resync_.Renew();
    resyncPending_ = false;
    Get<ServerTimeSynchronization>().Init(checkIn->serverTime);
    Get<BattlePassController>().InitBattlePass(checkIn->battlePass);
    Succeed(*checkIn, receivers);
}

void CheckInController::Succeed(const CheckInResponse& response, const Receivers& receivers) {
    if (receivers.isInitial && initialState_ != InitialCheckInState::none) {
        CompleteInitialCheckIn(response, receivers.onSuccess);
    } else {
        receivers.onSuccess(response);
    }
}

void CheckInController::Fail(const net::AbstractResponse& response, const Receivers& receivers) {
    if (receivers.isInitial && initialState_ != InitialCheckInState::none) {
        ScheduleRepeat("Invalid initial check-in response " + response.ToString());
    }
    receivers.onError(response);
}

// Whatever the callbacks do, the initial check-in is over; until they return, others can tell that it was under way.
void CheckInController::CompleteInitialCheckIn(const CheckInResponse& response, const SuccessCallback& next) {
    const Finally forget{[this] { initialState_ = InitialCheckInState::none; }};
    initialCallback_.CallOnce(response);
    next(response);
}

void CheckInController::ScheduleRepeat(const std::string& warning) {
    if (Get<net::MainConnection>().ErrorPopupEnabled) MobileLogger::logWarning(warning, true);
    initialState_ = InitialCheckInState::scheduled;
    repeat_.Renew();
    StartRoutine(repeat_, RepeatSend());
}

Routine CheckInController::RepeatSend() {
    while (initialState_ == InitialCheckInState::scheduled) {
        co_await Seconds(REPEAT_INTERVAL);
        if (initialState_ != InitialCheckInState::scheduled) co_return;
        if (!Get<net::NetworkMonitor>().IsServerReachable()) continue;

        auto& connection = Get<net::MainConnection>();
        if (connection.ErrorPopupEnabled) MobileLogger::logWarning("Repeating initial check-in", true);
        // Until start-up has succeeded, its failures are nobody's business.
        connection.ErrorPopupEnabled = false;
        initialState_ = InitialCheckInState::waitingForResponse;
        Send(true, true, {.isInitial = true});
        co_return;
    }
}

// An answer lost on its way back may leave the server having done what was asked, such as taking a race's fee or
// upgrading an item, while the game still shows the profile from before. So after any failed exchange the game checks
// in once the server can be reached again, and takes the server's profile, which is the truth.
void CheckInController::OnExchangeEnded(const net::BasicCommand& command, net::HttpErrorEnum error, int, int) {
    if (net::IsOK(error) || typeid(command) == typeid(net::Ping) || resyncPending_) return;
    resyncPending_ = true;
    resync_.Renew();
    StartRoutine(resync_, Resync());
}

Routine CheckInController::Resync() {
    // The initial check-in, under way or waiting to be tried again, brings the whole profile by itself. The wait is
    // on the real clock, as a window that stops the game's, such as a race's result, must not hold it back.
    do {
        co_await RealSeconds(REPEAT_INTERVAL);
    } while (initialState_ != InitialCheckInState::none || !Get<net::NetworkMonitor>().IsServerReachable());
    resyncPending_ = false;
    MobileLogger::log("Checking in after a failed exchange", true);
    BackgroundSyncProgress();
}

}  // namespace zarn::controllers
