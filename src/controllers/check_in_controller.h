#pragma once

#include <string>
#include <string_view>

#include "controllers/abstract_controller.h"
#include "engine/core/routine.h"

namespace zarn::protocol {
struct CheckInRequest;
struct CheckInResponse;
struct PlayerPrefsRecord;
struct UserProfileStructure;
}  // namespace zarn::protocol

namespace zarn::controllers {

/// Keeps the profile in step with the server: reports the stored runs, the equipment and the energy, and takes the
/// server's profile in return. That replaces items, chests and merchants, so hold none of them across a check-in.
class CheckInController : public AbstractController {
public:
    CheckInController();

    using SuccessCallback = Callback<void(const protocol::CheckInResponse&)>;
    using RefusalCallback = Callback<void(const net::AbstractResponse&)>;

    /// Asks for the handshake too, and tries again every ten seconds until `callback` can be called.
    void SendInitialCheckIn(SuccessCallback callback);
    /// Reports a run that has just been stored, without troubling the player if that fails.
    void BackgroundSyncProgress(Action onSuccess = {});
    /// Checks in first only if the server's copy is out of date in a way that matters to the caller.
    void SyncIfNeedAndThen(Action onSuccess, ErrorCallback onError, bool changingEquipmentMatters,
                           bool switchingHeroMatters);
    bool ShouldSync(bool changingEquipmentMatters, bool switchingHeroMatters) const;

    /// While the initial check-in waits for its next try, this one takes its place.
    void SendRequest(bool handshake, SuccessCallback onSuccess, RefusalCallback onError,
                     ErrorCallback networkErrorCallback, bool sentFromBackground);

    /// Sends the language and the name; nobody waits for the answer.
    void OnPlayerPrefsChange();
    /// The language, and the name that the player chose on this device.
    static protocol::PlayerPrefsRecord CurrentPrefs();

    /// Seconds of game time between two tries of the initial check-in.
    static constexpr float REPEAT_INTERVAL = 10;
    /// The preference that holds the name the player chose.
    static constexpr std::string_view kNicknameKey = "LOCAL_NICKNAME";

private:
    enum class InitialCheckInState { none, waitingForResponse, scheduled };

    struct Receivers {
        SuccessCallback onSuccess;
        RefusalCallback onError;
        ErrorCallback onNetworkError;
        bool isInitial = false;
    };

    void Send(bool handshake, bool sentFromBackground, Receivers receivers);
    void Fill(protocol::CheckInRequest& request) const;
    void HandleResponse(const net::AbstractResponse& response, size_t reportedRuns, const Receivers& receivers);
    void Succeed(const protocol::CheckInResponse& response, const Receivers& receivers);
    void Fail(const net::AbstractResponse& response, const Receivers& receivers);
    void CompleteInitialCheckIn(const protocol::CheckInResponse& response, const SuccessCallback& next);
    void ScheduleRepeat(const std::string& warning);
    Routine RepeatSend();
    void OnExchangeEnded(const net::BasicCommand& command, net::HttpErrorEnum error, int milliseconds, int frames);
    Routine Resync();
    bool HasEquipmentChanged(const protocol::UserProfileStructure& lastSync) const;

    InitialCheckInState initialState_ = InitialCheckInState::none;
    SuccessCallback initialCallback_;
    Lifetime repeat_;
    Lifetime resync_;
    bool resyncPending_ = false;
    /// Whether the last answer's profile held other coins or crystals than the device did. The top bar counts some
    /// sums up by itself, so it is told to rewrite only the figures that the server changed.
    bool coinsChanged_ = false;
    bool creditsChanged_ = false;
};

}  // namespace zarn::controllers
