/*
 * Runs the result window of a chapter run and of a race: title, loot, growing bars, and an offer
 * of bonus coins for a video or crystals. Both entry points build the loot first, as the offer
 * reads the coin count stored there, then keep the close callback and open the window; the bars
 * play once it is open. A bonus received is added to earnedThings_, which Close hands to the
 * callback. While paying_ is set the window neither closes nor starts another payment.
 */
#include "ui/battle/victory_menu.h"

#include <fmt/format.h>

#include "config/resources/economy.h"
#include "config/resources/icon_keys.h"
#include "config/resources/resource_manager.h"
#include "config/resources/scene_resources.h"
#include "controllers/product_receiving_service.h"
#include "controllers/user_progress_controller.h"
#include "engine/audio/audio.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget.h"
#include "foundation/game_register.h"
#include "foundation/game_settings.h"
#include "foundation/logging/mobile_logger.h"
#include "foundation/timing/wait.h"
#include "model/profile/user_profile.h"
#include "net/monitor/network_monitor.h"
#include "services/advertising/advertising_behaviour.h"
#include "services/advertising/placement.h"
#include "ui/battle/run_result_sums.h"
#include "ui/core/count_text.h"
#include "ui/core/kit.h"
#include "ui/shop/chest_cell.h"

namespace zarn::ui {
namespace {

using Kind = protocol::WithdrawKindEnum;

// The time of one step, not of the whole growth: three steps in a row take 2.4 seconds.
constexpr float kBarSeconds = 0.8f;
constexpr float kLootCellSize = 170;
/// The close button of an offer is dimmed, and fades in a frame after the window opens.
constexpr Color kCloseBtnColor{0.7f, 0.7f, 0.7f, 1};
constexpr float kCloseBtnFadeSeconds = 0.2f;

// Turns on each descendant of that name at any depth, without stopping at the first one. Nothing
// is turned off.
void ShowMark(GameObject& cell, std::string_view mark) {
    for (GameObject* child : cell.Children()) {
        if (child->Name() == mark) child->SetActive(true);
        ShowMark(*child, mark);
    }
}

// Searches depth first. A node with the right name but no text does not end the search, which goes
// on among its children; null means that no such text exists, so callers test the result.
Text* FindText(GameObject& cell, std::string_view name) {
    for (GameObject* child : cell.Children()) {
        if (child->Name() == name)
            if (Text* text = child->Find<Text>()) return text;
        if (Text* text = FindText(*child, name)) return text;
    }
    return nullptr;
}

model::UserProfile& Profile() {
    return GameRegister::Get<model::UserProfile>();
}

}  // namespace

void VictoryMenu::ShowDraskelo(CloseCallback closeCallback) {
    const model::SceneData& run = Profile().sceneData;
    const auto& resources = GameRegister::Get<config::ResourceManager>();
    const config::ChapterResource& chapter = resources.GetChapterById(run.sceneId);
    adsWatchStarted_ = false;
    paying_ = false;
    const int progress = run.stageProgress;
    // A run that ended before the last stage is no victory: it gets the plain title and no shine.
    const bool won = progress == chapter.stages;
    SetForm(false, won ? "Victory" : "Defeat");
    shine->SetActive(won);
    crowns->SetActive(won);
    raceOut->SetActive(false);

    // The loot is counted before the run is reported, which empties it.
    const bool current = Profile().currentChapter == run.sceneId;
    // The better of the chest found on the way and the one earned by stages: a found 2 against an
    // earned 3 gives 3. When both are 0 the loot has no chest.
    InitLootPanel(std::max(run.maxChestId, ChapterRunChestGrade(current, progress, chapter.stages)));
    OfferBonusCoins(chapter.chapterNumber);

    closeCallback_ = std::move(closeCallback);
    level->SetLiteralText(std::to_string(progress));
    // This writes chapterText as well, so the line below has to come after it to replace the
    // caption.
    SetChapter(chapter.chapterNumber);
    // The big number is the stages cleared, which the line under it says.
    chapterText->SetLiteralText(TranslateWithCount("StagesCleared", chapter.chapterNumber));
    placeNumTop->SetLiteralText(std::to_string(progress));
    const int percent =
        ChapterCompletionPercent(chapter.prevChapterFinishRatio, chapter.finishRatio, progress, chapter.stages);
    placeNumBottom->SetText(TranslateWithCount("YouBeat", "<size=72>" + std::to_string(percent) + "%</size>"));

    // Taken before the run is reported, which pays the experience and may raise the level: the bars start from
    // where the player stood and cross every level that the run brings.
    auto& progressController = GameRegister::Get<controllers::UserProgressController>();
    const ExpBarGrowth before{.level = Profile().level, .experience = Profile().experience};
    const int earned = progressController.GetEarnedExperience();
    const int runExp = static_cast<int>(progressController.GetExpFromRun());
    userLevel->SetLiteralText(std::to_string(before.level));
    // The bars play when the opening has ended, after the run is reported below, so they are given
    // copies and do not read the profile again.
    OpenPopup({this, [this, before, runExp, earned] { PlayExpBars(before, runExp, earned); }}, "NewLevel");
    newChapterUnlocked_ = progressController.ChapterRunCompleted(progress);
}

// A place of 0 or less stands for a race without a finishing place and gets the losing form.
// Unlike a chapter run, the race is not reported from here.
void VictoryMenu::ShowRunner(CloseCallback closeCallback, int place) {
    const model::SceneData& run = Profile().sceneData;
    const config::SceneResource& scene = GameRegister::Get<config::ResourceManager>().GetSceneById(run.sceneId);
    // A scene numbered below 1 counts as chapter 1 for the caption, the bonus and the rating bar.
    const int chapterNumber = std::max(scene.chapterNumber, 1);
    adsWatchStarted_ = false;
    paying_ = false;
    // Cleared so that Close does not announce a chapter left over from an earlier result.
    newChapterUnlocked_ = nullptr;
    const bool victory = place > 0;
    SetForm(true, victory ? "YouFinishedStage" : "Finished");
    crowns->SetActive(victory);
    shine->SetActive(victory);
    raceOut->SetActive(!victory);
    // SetForm has just turned this on for the race form; a lost race has no place to show, so it
    // goes off again. The order of the two matters.
    placeNumTop->Node().SetActive(victory);
    placeNumTop->SetLiteralText(std::to_string(place));
    placeNumBottom->SetText(victory ? Format("{0} <size=72>{1}</size> {2}!", Localization::Translate("YouTook"), place,
                                             Localization::Translate("Place"))
                                    : Localization::Translate("YouLost"));

    // Only a chest found during the race counts here, as stages earn none.
    InitLootPanel(run.maxChestId);
    OfferBonusCoins(chapterNumber);
    closeCallback_ = std::move(closeCallback);
    level->SetLiteralText(std::to_string(run.stageProgress));
    SetChapter(chapterNumber);

    userLevel->SetLiteralText(std::to_string(Profile().level));
    const int rating = static_cast<int>(run.rating);
    OpenPopup({this,
               [this, chapterNumber, rating, victory] {
                   PlayExpBars({.level = Profile().level, .experience = Profile().experience}, runCoins_, 0);
                   PlayRatingBar(chapterNumber, Profile().rating, rating);
                   ShowCupsChange(rating, victory);
               }},
              "NewLevel");
}

// One window serves both forms: a chapter run shows its stage number, a race its place and the
// rating block. Without a header text the title is left as it was.
void VictoryMenu::SetForm(bool race, std::string_view titleTerm) {
    level->Node().SetActive(!race);
    placeNumTop->Node().SetActive(race);
    ratingBlock->SetActive(race);
    if (GameObject* header = Node().FindDescendant("Header"))
        if (Text* text = header->FindInChildren<Text>()) text->SetTerm(std::string(titleTerm));
}

void VictoryMenu::SetChapter(int chapterNumber) {
    chapterText->SetLiteralText(TranslateWithCount("Chapter", chapterNumber));
    // Icon numbers start at 1, so chapter 0 takes ChapterMiniIcon1 while its caption keeps the 0.
    chapterIcon->SetSprite(Format("ChapterMiniIcon{0}", std::max(chapterNumber, 1)));
}

// Rebuilds the loot row from the run and takes down what the close callback will report. It has to
// run before OfferBonusCoins, which depends on runCoins_, and before a chapter run is reported.
void VictoryMenu::InitLootPanel(int chestId) {
    lootPanel->DestroyChildren();
    // Both referred to cells of the row just destroyed. A run without coins leaves coinsCell_
    // empty, which ReceiveBonusCoins tests for.
    coinsCell_ = {};
    chestCell_ = {};
    const model::SceneData& run = Profile().sceneData;
    const auto& resources = GameRegister::Get<config::ResourceManager>();
    // Fractions are dropped, so 12.7 counts as 12 in the cell, the offer and the earned total
    // alike.
    runCoins_ = static_cast<int>(run.coins);
    if (run.coins > 0.00001f) {
        AddLootCell("bigCoin", runCoins_, "Coins");
        // The cell just built is the last child. It is kept so that a bonus can raise its count
        // later.
        coinsCell_ = *lootPanel->Children().back();
    }
    for (const protocol::ChapterRunDrop& drop : run.items)
        AddItemCell(resources.GetCurrencyResource(drop.currency), drop.level);
    for (const auto& [bonus, count] : run.GetBonusSummary())
        AddLootCell(config::SupplyHelper::GetIconKey(bonus), count, "Supply");
    std::map<protocol::CurrencyType, int> scrolls;
    for (const auto& [type, count] : run.GetScrollSummary()) {
        AddLootCell(resources.GetCurrencyResource(type).iconKey, count, "Scroll");
        scrolls[type] = count;
    }
    if (chestId > 0) {
        ChestCell& chest = ChestCell::Layout("Chest", kLootCellSize).Build(lootPanel.Get()).Node().Get<ChestCell>();
        chest.Init(chestId);
        // Without a free slot the chest is shown, but cannot be had.
        chest.SetInactive(!Profile().HasFreeChestSlot());
        chestCell_ = chest;
    }
    const bool empty = lootPanel->Children().empty();
    lootText->SetActive(!empty);
    noLoot->SetActive(empty);
    // Comes after the last cell is added, as the margin depends on how many there are.
    CentreLoot();

    auto& progress = GameRegister::Get<controllers::UserProgressController>();
    const int exp = progress.GetEarnedExperience();
    int credits = 0;
    // The experience may bring several awards; only the crystals among them are summed for the top
    // bar's fly-in.
    for (const auto& award : progress.GetAwardByExp(exp))
        if (award.awardKind == protocol::AwardKindEnum::CREDITS) credits += award.count;
    // Copied out of the run, because a chapter's report empties it while the callback gets these
    // figures only when the window closes.
    earnedThings_ = {.coins = runCoins_,
                     .credits = credits,
                     .drop = run.items,
                     .scrolls = std::move(scrolls),
                     .exp = exp,
                     .wasTutorial = run.isTutorialRun,
                     .stageProgress = run.stageProgress,
                     .stages = resources.GetChapterById(run.sceneId).stages};
}

// Centres a row that is narrower than the view and lets a wider one scroll from its start. A row
// of 700 in a view of 900 gets a margin of 100; one of 1000 would get -50, held at 0.
void VictoryMenu::CentreLoot() {
    const auto cells = static_cast<float>(lootPanel->Children().size());
    // There is one gap fewer than there are cells; the lower bound keeps an empty row from
    // counting a gap of -1.
    const float width = cells * kLootCellSize + std::max(cells - 1, 0.f) * kLootSpacing;
    const float margin = std::max((lootScroll->GetWidget().Size().x - width) / 2, 0.f);
    lootPanel->Get<RowLayout>().SetOptions({.spacing = kLootSpacing, .padding = {margin, 0}});
    lootScroll->SetOffset(0);
}

void VictoryMenu::AddLootCell(std::string sprite, int count, std::string name) {
    Widget& cell = kit::ItemCell(std::move(name), protocol::ResourceRarity::COMMON, std::move(sprite), kLootCellSize)
                       .Build(lootPanel.Get());
    // Only counted loot turns the plate on; AddItemCell leaves it as built and writes a level
    // instead.
    ShowMark(cell.Node(), "CountPlate");
    if (Text* text = FindText(cell.Node(), "Count")) text->SetLiteralText(std::to_string(count));
}

void VictoryMenu::AddItemCell(const config::CurrencyResource& item, int itemLevel) {
    // An item is one of its kind at a level, as in the backpack, not a count.
    Widget& cell = kit::ItemCell("Item", item.rarity, item.iconKey, kLootCellSize).Build(lootPanel.Get());
    if (Text* text = FindText(cell.Node(), "Level"))
        text->SetLiteralText(Format(Localization::Translate("ItemLevel"), itemLevel));
}

// Prices the bonus, captions the video and decides whether there is an offer at all. The price and
// the doubling limit follow the player's current chapter, while the sum that a video adds follows
// the chapter passed in.
void VictoryMenu::OfferBonusCoins(int chapterNumber) {
    const auto& resources = GameRegister::Get<config::ResourceManager>();
    const config::CoinBonus bonus = config::CoinBonusFor(resources, Profile().currentChapter, runCoins_);
    // Past doubling, a video adds what it is worth in the chapter just played.
    const int chapterCoins = config::CoinBonusFor(resources, chapterNumber, runCoins_).mostForVideo;
    bonusCreditsPrice_ = bonus.creditsPrice;
    price->SetLiteralText(std::to_string(bonusCreditsPrice_));
    buyIcon->SetSprite("crystalIcon");
    const std::string coins = Localization::Translate("Coins");
    // Below the worth of a few crystals the video doubles the coins; from there on it adds a sum of its own.
    const bool addsChapterCoins = runCoins_ >= bonus.mostForVideo;
    adsButtonDescription->SetLiteralText(addsChapterCoins ? coins + " +" + std::to_string(chapterCoins)
                                                          : coins + " x2");
    // An offer needs the server, at least one whole coin, a count up to and including the limit,
    // and an attempt left. A price of 0 withdraws it as well.
    const bool offer = GameRegister::Get<net::NetworkMonitor>().IsServerReachable() && runCoins_ > 0 &&
                       runCoins_ <= GameSettings::Current().BonusCoinsOfferLimit &&
                       Profile().repeatChapterAwardAttempts > 0;
    hasBonusCoinsOffer_ = offer && bonusCreditsPrice_ > 0;
    SetVisibleBonusBlock(hasBonusCoinsOffer_);
    // Without an offer the button stays off, since a tap on the window closes it. With one such a
    // tap does nothing, and this button, coming a frame later, is the way out.
    closeBtn->Node().SetActive(false);
    if (!hasBonusCoinsOffer_) return;
    Wait::ForNextFrame({this, [this] {
                            // Asked again because the frame in between may have started a video or
                            // used up the offer.
                            if (adsWatchStarted_ || !hasBonusCoinsOffer_) return;
                            closeBtn->Node().SetActive(true);
                            if (Image* look = closeBtn->Node().Find<Image>()) {
                                // Made transparent first, so that the tint has something to fade
                                // in from. Unscaled, it does not depend on the speed of game time.
                                look->SetColor(look->GetColor().WithAlpha(0));
                                Tweens::Tint(*look, kCloseBtnColor, kCloseBtnFadeSeconds).Unscaled();
                            }
                        }});
}

// Shows either the offer or the hint that a tap closes. The video button needs a video at hand
// too, so an offer may stand with crystals alone.
void VictoryMenu::SetVisibleBonusBlock(bool visible) {
    bonusBlock->SetActive(visible);
    tapToClose->SetActive(!visible);
    const bool video = visible && GameRegister::Get<services::AdvertisingBehaviour>().IsRewardedVideoAvailable();
    watchAdsBtn->Node().SetActive(video);
    // The caption is what tells the player what the video gives, so it is shown whenever the button is.
    adsButtonDescription->Node().SetActive(video);
}

void VictoryMenu::OnWatchAds() {
    if (paying_ || !hasBonusCoinsOffer_) return;
    // Locked until the outcome, so that a second tap cannot pay twice.
    paying_ = true;
    // Set when the video is asked for, not when it pays out, and kept if it fails. Close passes it
    // on as whether an advertisement was shown.
    adsWatchStarted_ = true;
    GameRegister::Get<services::AdvertisingBehaviour>().ShowRewardedVideo(
        services::Placement::BONUS_COINS,
        {this,
         [this] {
             // The end of the video brings no coins by itself: they come with the answer to this
             // request. A failed video and a failed request both end in OnBonusFailed.
             GameRegister::Get<controllers::ProductReceivingService>().RepeatLastChapterRunAwardByAdsRequest(
                 {this, [this](const auto& response, const auto&) { ReceiveBonusCoins(response); }},
                 {this, [this](net::ErrorEnum) { OnBonusFailed(); }});
         }},
        {this, [this] { OnBonusFailed(); }});
}

void VictoryMenu::OnBuy() {
    if (paying_ || !hasBonusCoinsOffer_) return;
    paying_ = true;
    GameRegister::Get<controllers::ProductReceivingService>().RepeatLastChapterRunAwardByCreditsRequest(
        {this,
         [this](const protocol::PurchaseResponse& response, const auto& product) {
             // Taken when the answer has come, not at the tap, so a request that ends in the error
             // callback costs nothing here.
             GameRegister::Get<controllers::ProductReceivingService>().SubtractPrice(product, bonusCreditsPrice_,
                                                                                     Kind::CREDITS);
             ReceiveBonusCoins(response);
         }},
        {this, [this](net::ErrorEnum) { OnBonusFailed(); }});
}

// Lifts the lock and leaves the offer standing, so the player may try again, pay the other way or
// close the window.
void VictoryMenu::OnBonusFailed() {
    paying_ = false;
}

// Ends the offer and adds the coins that the answer lists, whatever the caption promised. Awards
// of other kinds are not counted.
void VictoryMenu::ReceiveBonusCoins(const protocol::PurchaseResponse& response) {
    int coins = 0;
    for (const auto& award : response.awards)
        if (award.awardKind == protocol::AwardKindEnum::COINS) coins += award.count;
    MobileLogger::log(fmt::format("VictoryMenu: bonus coins received: {0}", coins));
    paying_ = false;
    SetVisibleBonusBlock(false);
    closeBtn->Node().SetActive(false);
    // From here on a tap closes the window, and both ways to pay return at once.
    hasBonusCoinsOffer_ = false;
    // The callback gets the run's coins and the bonus as one sum: 120 and a bonus of 120 make 240,
    // which the cell shows too.
    earnedThings_.coins += coins;
    if (coinsCell_) {
        // The player sees the coins grow, however far the loot has been scrolled.
        lootScroll->Reveal(coinsCell_->Get<Widget>());
        Tweens::Kill(*coinsCell_);
        Tweens::PunchScale(*coinsCell_, Vector3(0.15f), 0.15f, 5, 0.5f).Unscaled();
        if (Text* text = FindText(*coinsCell_, "Count")) text->SetLiteralText(std::to_string(earnedThings_.coins));
    }
    Audio::Play("CoinsFinal");
}

// Plays the growth in two parts. The run's own experience moves both bars; what the total has
// beyond it moves the booster bar alone. With 30 from the run and 45 in total, both grow by 30 and
// the booster by 15 more.
void VictoryMenu::PlayExpBars(ExpBarGrowth bar, int runExp, int earnedTotal) {
    const auto& resources = GameRegister::Get<config::ResourceManager>();
    const auto need = [&](int lvl) { return resources.GetExperience(lvl); };
    const int maxLevel = resources.GetMaxProfileLvl();
    userLevel->SetLiteralText(std::to_string(bar.level));
    // Both bars start at the same width, the share of the level already filled before the growth.
    const float start = ExpBarGrowth::Fill(bar.level, bar.experience, need) * kExpBarWidth;
    for (Image* image : {expProgress.Get(), expProgressBooster.Get()}) {
        Tweens::Kill(image->Node());
        image->Node().Get<Widget>().SetSizeDelta({start, image->Node().Get<Widget>().Size().y});
    }
    Sequence bars(this);
    const auto append = [&](const std::vector<ExpBarStep>& steps, bool both) {
        for (const ExpBarStep& step : steps) {
            Tween tween = Tweens::Progress(this, kBarSeconds, [this, step, both, from = -1.0f](float t) mutable {
                Widget& booster = expProgressBooster->Node().Get<Widget>();
                // The start width is read on the first tick, not when the tween is built: the
                // steps are built together, and an earlier one still has to move or empty the bar.
                if (from < 0) from = booster.Size().x;
                // Moves evenly from the start width to the step's: from 100 towards 200, half the
                // time gives 150.
                const float width = from + (step.fill * kExpBarWidth - from) * t;
                booster.SetSizeDelta({std::round(width), booster.Size().y});
                if (both) expProgress->Node().Get<Widget>().SetSizeDelta({std::round(width), booster.Size().y});
            });
            // A step that ends a level raises the number and empties both bars, so the next step
            // starts from 0. The plain bar is emptied even when only the booster moves, or it
            // would show the old level's fill.
            if (step.levelUp) {
                tween = tween.OnComplete({this, [this, step] {
                                              userLevel->SetLiteralText(std::to_string(step.level));
                                              Tweens::PunchScale(userLevel->Node(), Vector3(0.3f), 0.3f).Unscaled();
                                              for (Image* image : {expProgress.Get(), expProgressBooster.Get()})
                                                  image->Node().Get<Widget>().SetSizeDelta(
                                                      {0, image->Node().Get<Widget>().Size().y});
                                          }});
            }
            bars = bars.Append(tween.Unscaled());
        }
    };
    append(bar.Grow(runExp, maxLevel, need), true);
    // Held at 0 when the total is below the run's part, as in a race, which passes a total of 0;
    // the booster then gets no growth of its own.
    append(bar.Grow(std::max(earnedTotal - runExp, 0), maxLevel, need), false);
}

// The rating's counterpart of PlayExpBars: the steps run through chapters, each with its unlock
// rating, and a step's level is a chapter number.
void VictoryMenu::PlayRatingBar(int chapterNumber, int profileRating, int earnedRating) {
    const auto& resources = GameRegister::Get<config::ResourceManager>();
    // No value for a number without a scene, which marks the end of the chapters.
    const RatingBarGrowth::UnlockOf unlockOf = [&resources](int number) -> std::optional<int> {
        const config::SceneResource* scene = resources.GetEpisodeSceneByNumber(number);
        return scene ? std::optional(scene->unlockRating) : std::nullopt;
    };
    Widget& fill = ratingProgress->Node().Get<Widget>();
    Tweens::Kill(fill.Node());
    fill.SetSizeDelta({RatingBarGrowth::Fill(chapterNumber, profileRating, unlockOf) * kRatingBarWidth, fill.Size().y});
    RatingBarGrowth bar{.chapter = chapterNumber, .rating = profileRating};
    Sequence bars(this);
    // A rating lost in the race counts as 0 here, so the bar does not run backwards.
    for (const ExpBarStep& step : bar.Grow(std::max(earnedRating, 0), unlockOf)) {
        Tween tween = Tweens::Progress(this, kBarSeconds, [this, step, from = -1.0f](float t) mutable {
            Widget& widget = ratingProgress->Node().Get<Widget>();
            if (from < 0) from = widget.Size().x;
            widget.SetSizeDelta({std::round(from + (step.fill * kRatingBarWidth - from) * t), widget.Size().y});
        });
        if (step.levelUp) {
            // Worked out now and captured as a value, because unlockOf is a local that is gone
            // when the step completes.
            const bool further = unlockOf(step.level + 1).has_value();
            tween = tween.OnComplete({this, [this, step, further] {
                                          SetChapter(step.level);
                                          Tweens::PunchScale(chapterText->Node(), Vector3(0.3f), 0.3f).Unscaled();
                                          Widget& widget = ratingProgress->Node().Get<Widget>();
                                          // The bar empties only if another chapter follows to
                                          // fill it for; at the last one it stays as the step left
                                          // it.
                                          if (further) widget.SetSizeDelta({0, widget.Size().y});
                                      }});
        }
        bars = bars.Append(tween.Unscaled());
    }
}

void VictoryMenu::ShowCupsChange(int change, bool victory) {
    // A gain of 12 reads as + 12; other values keep their plain form.
    const std::string shown = change > 0 ? Format("+ {0}", change) : std::to_string(change);
    for (Text* text : {addedCupsVictory.Get(), addedCupsLose.Get(), subtractedCups.Get()}) {
        text->SetLiteralText(shown);
        text->Node().SetActive(false);
    }
    // A race without a place can still bring a gain, so the outcome picks which of the two labels
    // shows it.
    if (change > 0) (victory ? addedCupsVictory : addedCupsLose)->Node().SetActive(true);
}

// While an offer stands a tap is ignored, so a stray one does not throw the offer away.
void VictoryMenu::OnTapWindow() {
    if (!hasBonusCoinsOffer_) Close();
}

// Returns whether the window really closed. It refuses while opening or closing and while a
// payment is under way; SceneMenu::LeaveThroughPauseMenu relies on that answer to leave the level
// the ordinary way instead.
bool VictoryMenu::Close() {
    if (!IsOpen() || IsAnimating() || paying_) return false;
    if (!ClosePopup()) return false;
    // Moved into a local first, so the callback stays alive while it runs even if it leads to a
    // new result that stores its own.
    if (auto callback = std::move(closeCallback_)) callback(adsWatchStarted_, newChapterUnlocked_, earnedThings_);
    return true;
}

}  // namespace zarn::ui
