#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "net/command/error_enum.h"
#include "protocol/profile/awards.h"
#include "protocol/profile/items.h"

namespace zarn::runner {

/// The term that a match's failures fall back on when their code has no text of its own.
inline constexpr std::string_view kConnectionLostKey = "ConnectionLost";

/// The count before a race.
class ICountDownPopup {
public:
    virtual void SetCount(int count) = 0;
    virtual void SetEnable(bool enabled) = 0;

protected:
    ~ICountDownPopup() = default;
};

/// What a level's end shows.
struct LevelFinishView {
    bool isVictory = false;
    bool isLastLevel = false;
    bool canRestartWithAds = false;
    int place = 0;
    int cups = 0;
    int gold = 0;
};

/// Where a race meets the menus: the main menu's screens and the popups over a race. A game started without the main
/// menu has none, so fetch it with `GameRegister::Find`.
class IRaceScreens {
public:
    virtual ICountDownPopup& CountDown() = 0;

    /// Exactly one of the three continues; the replays have been paid for when they are called.
    virtual void ShowLevelFinish(const LevelFinishView& view, Action onClose, Action onRestartByAds,
                                 Action onRestartByCreditsOrLife) = 0;
    /// `type` is `FINISH` or `ADVERTISING`; the first may also offer a spin for an advertisement.
    virtual void ShowFortuneWheel(protocol::FortuneWheelType type, bool withAdsOption, Action onClose) = 0;
    /// The match's result: a place, or 0 for a defeat. The closing says whether an advertisement was shown from it.
    virtual void ShowMatchResult(int place, Callback<void(bool isAdsShowed)> onClose) = 0;
    /// The result of the chapter run in the profile, on the same screen; opening it reports the run.
    virtual void ShowChapterResult(Callback<void(bool isAdsShowed)> onClose) = 0;
    /// A one-button box with the text of `code`, network failures included, falling back to `kConnectionLostKey`.
    virtual void ShowRoundError(net::ErrorEnum code, Action onClose) = 0;

    /// Once the home scene is there.
    virtual bool IsRunnerTabActive() = 0;
    /// Opens the main menu on the runner's page or the campaign's.
    virtual void ShowMainMenu(bool runnerPage) = 0;
    /// Both play pages show the chest arriving in its slot.
    virtual void ShowChestReceived(const protocol::ChestItem& chest) = 0;
    /// Whether the change of name opened itself.
    virtual bool ShowChangeNameIfNeed() = 0;
    /// Asks for a rating of the game, at the levels chosen for it.
    virtual void RateIfNeed() = 0;

protected:
    ~IRaceScreens() = default;
};

}  // namespace zarn::runner
