/*
 * Sends the chest requests for opening, speeding up and collecting, and hands each accepted answer
 * to the caller's callback. The public methods fill a request and go through Send, which raises
 * the loading overlay, takes it down when an answer or a network error arrives, and routes
 * failures to OnResponseFailed. Only a speed-up touches the profile here, and only when it is paid
 * in crystals. Separately, Tick signals the views at intervals to refresh their countdowns.
 */
#include "controllers/chest_reward_controller.h"

#include "config/resources/economy.h"
#include "controllers/error_text.h"
#include "controllers/product_receiving_service.h"
#include "controllers/roles/bank_messages.h"
#include "controllers/roles/main_menu_view.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "foundation/logging/mobile_logger.h"
#include "model/profile/user_profile.h"
#include "protocol/features/chests.h"

namespace zarn::controllers {

using protocol::WithdrawKindEnum;

namespace {

/// How often the timers that the menus show are refreshed, in seconds.
constexpr double UpdateTimeInSeconds = 15;

}  // namespace

template <class Response, class Request>
void ChestRewardController::Send(Request request, std::function<void(const Response&)> onAccepted) {
    // A call can end in three ways: an accepted answer, an answer that carries an error, or a
    // network error without an answer. Only the first reaches `onAccepted`, so callers need no
    // error handling of their own.
    ShowLoading();
    connection_.Send<Response>(std::move(request),
                               {Owner::Forever(),
                                [onAccepted](const Response& response) {
                                    HideLoading();
                                    if (!response.IsOk())
                                        return OnResponseFailed(response.ErrEnum(), response.errMessage);
                                    onAccepted(response);
                                }},
                               {Owner::Forever(), [](ErrorEnum error) { OnResponseFailed(error, {}); }});
}

void ChestRewardController::OpenChest(int chestIndex, ChestCallback onSuccess) {
    protocol::ChestOpenRequest request;
    request.chestIndex = chestIndex;
    Send<protocol::ChestOpenResponse>(std::move(request), [onSuccess](const protocol::ChestOpenResponse& response) {
        // An accepted answer without a chest calls nothing, so the caller must not count on
        // `onSuccess` to end a waiting state.
        if (response.chest) onSuccess(*response.chest, response.serverTime);
    });
}

void ChestRewardController::BoostChestByCristals(int chestIndex, int price, ChestCallback onSuccess) {
    // With 50 crystals a price of 50 passes, and a price of 51 stops here before any request is
    // sent. The price is not part of the request; it serves this check and the later subtraction.
    if (profile_.credits < price) {
        Get<IBankMessages>().ShowNotEnoughPopup(WithdrawKindEnum::CREDITS);
        return;
    }
    BoostChest(chestIndex, WithdrawKindEnum::CREDITS, price, std::move(onSuccess));
}

void ChestRewardController::BoostChestByAds(int chestIndex, ChestCallback onSuccess) {
    // The price of 0 is never read, since only the CREDITS branch of the answer handler uses it.
    BoostChest(chestIndex, WithdrawKindEnum::ADVERTISING, 0, std::move(onSuccess));
}

void ChestRewardController::BoostChest(int chestIndex, WithdrawKindEnum kind, int price, ChestCallback onSuccess) {
    protocol::ChestBoostRequest request;
    request.chestIndex = chestIndex;
    request.withdrawKind = kind;
    // The price and the way of paying belong to this request, so a second speed-up can't take them over.
    Send<protocol::ChestBoostResponse>(
        std::move(request), [this, kind, price, onSuccess](const protocol::ChestBoostResponse& response) {
            // Runs before the payment is booked, so a callback that reads the crystal balance
            // still sees the old one. The payment is booked even if the answer has no chest.
            if (response.chest) onSuccess(*response.chest, response.serverTime);
            if (kind == WithdrawKindEnum::ADVERTISING) {
                ProductReceivingService::ReportAdWatched();
            } else if (kind == WithdrawKindEnum::CREDITS) {
                // If the player had 100 crystals, the price was 30 and the server answers 75, the
                // profile ends at 75, whatever this subtraction left.
                Get<ProductReceivingService>().SubtractPriceComponent(WithdrawKindEnum::CREDITS, price);
                Get<IMainMenuView>().UpdateAllParameters(false, true);
                // The server's balance is the truth.
                profile_.SetCredits(response.credits);
            }
        });
}

void ChestRewardController::CollectChest(int chestIndex, Callback<void(const protocol::Awards&)> onSuccess) {
    protocol::ChestCollectRequest request;
    request.chestIndex = chestIndex;
    Send<protocol::ChestCollectResponse>(
        std::move(request),
        [onSuccess](const protocol::ChestCollectResponse& response) { onSuccess(response.awards); });
}

void ChestRewardController::OnResponseFailed(ErrorEnum error, const std::string& message) {
    HideLoading();
    Get<IBankMessages>().ShowError(error, message);
    MobileLogger::logError("=0= ChestReward error: " + ErrorText(error, message));
}

int ChestRewardController::GetTimeCreditsPrice(int seconds) {
    return config::ChestBoostPrice(seconds);
}

void ChestRewardController::Tick(float) {
    const double now = Time::RealTime();
    // The interval counts from the last signal, not from a fixed grid: after a signal at 100.0 s a
    // tick at 114.9 s returns, one at 115.2 s signals, and the next is due from 130.2 s.
    if (lastTime_ && now - *lastTime_ < UpdateTimeInSeconds) return;
    lastTime_ = now;
    TimersDue.Emit();
}

}  // namespace zarn::controllers
