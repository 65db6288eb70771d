#pragma once

#include <cstdint>
#include <optional>

#include "config/resources/economy.h"
#include "controllers/abstract_controller.h"
#include "foundation/timing/tick_engine.h"
#include "protocol/features/chests.h"

namespace zarn::controllers {

/// Opens, hurries and collects the chests in the player's row. A failure is shown and calls nothing. Apart from the
/// crystals spent, the profile is the caller's to change: it stores the chest, or gives the awards and frees the slot.
class ChestRewardController : public AbstractController, public ITickable {
public:
    using ChestCallback = Callback<void(const protocol::ChestItem& chest, int serverTime)>;

    /// Crystals for each hour that a chest has left.
    static constexpr int BoostHourCreditsPrice = config::kBoostHourCreditsPrice;

    void OpenChest(int chestIndex, ChestCallback onSuccess);
    void BoostChestByCristals(int chestIndex, int price, ChestCallback onSuccess);
    /// After the video has been watched.
    void BoostChestByAds(int chestIndex, ChestCallback onSuccess);
    void CollectChest(int chestIndex, Callback<void(const protocol::Awards&)> onSuccess);

    /// Crystals to skip so many seconds.
    static int GetTimeCreditsPrice(int seconds);

    void Tick(float deltaTime) override;

    /// At the first tick and every 15 seconds after, for whatever shows a chest's remaining time or price.
    Event<> TimersDue;

private:
    template <class Response, class Request>
    void Send(Request request, std::function<void(const Response&)> onAccepted);
    void BoostChest(int chestIndex, protocol::WithdrawKindEnum kind, int price, ChestCallback onSuccess);
    static void OnResponseFailed(ErrorEnum error, const std::string& message);

    /// Seconds of the steady clock: the server's time is set anew, either way, by every handshake, check-in and
    /// purchase, and must not hold the countdowns still.
    std::optional<double> lastTime_;
};

}  // namespace zarn::controllers
