#pragma once

#include <map>
#include <vector>

#include "protocol/features/purchases.h"
#include "protocol/profile/chapter_run.h"
#include "protocol/profile/item_kinds.h"
#include "ui/battle/exp_bar_steps.h"
#include "ui/core/tweened_window.h"

namespace zarn::config {
struct ChapterResource;
struct CurrencyResource;
}  // namespace zarn::config

namespace zarn::inline engine {
class Button;
class Image;
class ScrollView;
class Text;
}  // namespace zarn::inline engine

namespace zarn::ui {

class ChestCell;
class View;

/// What a finished run earned, as the result screen hands it on.
struct EarnedThings {
    int coins = 0;
    int credits = 0;
    std::vector<protocol::ChapterRunDrop> drop;
    std::map<protocol::CurrencyType, int> scrolls;
    int exp = 0;
    bool wasTutorial = false;
    int stageProgress = 0;
    int stages = 0;
};

/// The result of a chapter run, won or lost: the stages passed, the share of the campaign done, the experience
/// gained, the loot, and an offer to double the run's coins. Opening it reports the run to the server.
/// After a race it shows the place instead, and the rating won on its way to the next chapter.
class VictoryMenu final : public Tweened<BaseUIWindow> {
public:
    using CloseCallback = Callback<void(bool adsWatchStarted, const config::ChapterResource* newChapterUnlocked,
                                        const EarnedThings& earned)>;
    static constexpr float kExpBarWidth = 381;
    static constexpr float kLootSpacing = 16;
    static constexpr float kRatingBarWidth = 271;
    /// The product whose rate prices the coin bonus (see `config::CoinBonusFor`).
    static constexpr const char* kBonusPayment = "coins.growing.3";

    static View Layout();

    void ShowDraskelo(CloseCallback closeCallback);
    /// `place` is 0 for a lost race. The profile does not hold the race's winnings yet.
    void ShowRunner(CloseCallback closeCallback, int place);
    /// False while it cannot close yet: opening, or a bonus being paid for.
    bool Close();
    const EarnedThings& Earned() const { return earnedThings_; }
    bool HasBonusCoinsOffer() const { return hasBonusCoinsOffer_; }

    Ref<Text> level;
    Ref<Text> chapterText;
    Ref<Text> placeNumTop;
    Ref<Text> placeNumBottom;
    Ref<Text> userLevel;
    Ref<Image> expProgress;
    Ref<Image> expProgressBooster;
    Ref<GameObject> ratingBlock;
    Ref<Image> chapterIcon;
    Ref<Image> ratingProgress;
    Ref<Text> addedCupsVictory;
    Ref<Text> addedCupsLose;
    Ref<Text> subtractedCups;
    Ref<GameObject> shine;
    Ref<GameObject> crowns;
    /// Takes the place number's room when the player is out of the race.
    Ref<GameObject> raceOut;
    /// The loot scrolls sideways once it is wider than the window, and stands in the middle while it fits.
    Ref<ScrollView> lootScroll;
    Ref<GameObject> lootPanel;
    Ref<GameObject> lootText;
    /// Says so when a run brought nothing, rather than leaving the loot's well empty.
    Ref<GameObject> noLoot;
    Ref<GameObject> bonusBlock;
    Ref<Button> watchAdsBtn;
    Ref<Text> adsButtonDescription;
    Ref<Button> buyBtn;
    Ref<Text> price;
    Ref<Image> buyIcon;
    Ref<Button> closeBtn;
    Ref<GameObject> tapToClose;

private:
    using BaseUIWindow::Show;  // Opening needs the run.

    void OfferBonusCoins(int chapterNumber);
    void InitLootPanel(int chestId);
    void AddLootCell(std::string sprite, int count, std::string name);
    void AddItemCell(const config::CurrencyResource& item, int itemLevel);
    /// Loot that fits stands in the middle; the rest starts at its first cell.
    void CentreLoot();
    void SetVisibleBonusBlock(bool visible);
    void OnWatchAds();
    void OnBuy();
    void ReceiveBonusCoins(const protocol::PurchaseResponse& response);
    void OnBonusFailed();
    /// The race's form or the chapter's, and the window's title.
    void SetForm(bool race, std::string_view titleTerm);
    void PlayExpBars(ExpBarGrowth start, int runExp, int earnedTotal);
    void PlayRatingBar(int chapterNumber, int profileRating, int earnedRating);
    void ShowCupsChange(int change, bool victory);
    void SetChapter(int chapterNumber);
    void OnTapWindow();

    CloseCallback closeCallback_;
    const config::ChapterResource* newChapterUnlocked_ = nullptr;
    EarnedThings earnedThings_;
    Ref<GameObject> coinsCell_;
    Ref<ChestCell> chestCell_;
    bool hasBonusCoinsOffer_ = false;
    bool adsWatchStarted_ = false;
    bool paying_ = false;
    int bonusCreditsPrice_ = 0;
    int runCoins_ = 0;
};

}  // namespace zarn::ui
