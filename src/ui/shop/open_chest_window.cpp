/*
 * Plays the opening of a bought chest or bunch of chests, then offers a further purchase on its
 * get button. InitChest or InitChestBunch must come before Show: they fill the texts and cells and
 * set isBunch_, animationTriggerName_, resource_ and priceKind_, which the opening and the button
 * then read. Show starts the PlayOpening routine, which hides the buttons, shakes the chest,
 * reveals the prizes and at its end clears animating_. From there Close leaves through the close
 * callback, while a get click that can buy hides the window and hands product and price kind to
 * buyCallback_.
 */
#include "ui/shop/open_chest_window.h"

#include <functional>

#include "config/resources/currency_resource.h"
#include "config/resources/rarity_helper.h"
#include "config/resources/resource_manager.h"
#include "controllers/product_receiving_service.h"
#include "engine/audio/audio.h"
#include "engine/core/console.h"
#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/localization.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/game_register.h"
#include "model/profile/user_profile.h"
#include "ui/core/app_menu.h"
#include "ui/core/bank_message.h"
#include "ui/core/palette.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/rewarding_popup.h"
#include "ui/menus/top_menu.h"
#include "ui/shop/bank_menu.h"
#include "ui/shop/open_chest_reward_cell.h"
#include "ui/shop/simple_bank_menu.h"

namespace zarn::ui {
namespace {

using protocol::AwardKindEnum;
using protocol::WithdrawKindEnum;
using Prices = controllers::ProductPrices;

// The opening, in seconds of game time.
constexpr float kAppearSeconds = 0.45f;
// Not the length of one shake: PlayOpening divides it by the number of shakes and stretches the
// result by 1.5, so the shaking lasts 0.7 * 1.5 = 1.05 seconds in sum, whatever the number.
constexpr float kShakeSeconds = 0.7f;
constexpr float kDropSeconds = 0.35f;
/// The prizes of a bunch land one after another, this far apart.
constexpr float kBunchDropInterval = 0.12f;

/// How a chest of each family opens: the dearer the chest, the longer it struggles before it bursts.
struct Opening {
    Color glow;
    int shakes = 1;
    /// The first shake's punch; each next one is stronger by as much again.
    float punch = 0.2f;
    /// It also rocks from side to side as it shakes, this many degrees.
    float rock = 0;
    // Has an effect only while the window holds a bunch; PlayOpening ignores it for a lone prize.
    bool prizesOneByOne = false;
};

// The names must match those AnimationTriggerOf returns. "chest.free" and the empty name have no
// line of their own and fall to the last one: a single shake without rocking.
Opening OpeningOf(std::string_view trigger) {
    if (trigger == "chest.epic.bunch")
        return {.glow = palette::kPurple, .shakes = 3, .punch = 0.12f, .rock = 12, .prizesOneByOne = true};
    if (trigger == "chest.gold") return {.glow = palette::kOrange, .shakes = 2, .punch = 0.15f, .rock = 6};
    if (trigger == "chest.epic") return {.glow = palette::kPurple, .shakes = 3, .punch = 0.12f, .rock = 12};
    return {.glow = palette::kCard, .shakes = 1, .punch = 0.25f};
}

controllers::ProductReceivingService& Receiving() {
    return GameRegister::Get<controllers::ProductReceivingService>();
}

bool IsKey(WithdrawKindEnum kind) {
    return kind == WithdrawKindEnum::GOLD_CHEST_KEY || kind == WithdrawKindEnum::EPIC_CHEST_KEY;
}

/// Only these kinds of prize say more than their name.
bool HasDescription(AwardKindEnum kind) {
    return kind == AwardKindEnum::LIFE || kind == AwardKindEnum::SCROLL || kind == AwardKindEnum::EQUIPMENT ||
           kind == AwardKindEnum::ABILITY_TOKEN || kind == AwardKindEnum::FAST_BATTLE_TOKEN;
}

}  // namespace

// resource_ has to be set first, for InitNextResourceForBuying prices it and may swap it for
// another product. The trigger and the icon come from product, the chest being opened, and not
// from resource_, which by then is the one on offer.
void OpenChestWindow::InitCommon(const BankProduct& product, WithdrawKindEnum prevPriceKind,
                                 BuyByKindCallback buyCallback) {
    resource_ = product;
    buyCallback_ = std::move(buyCallback);
    InitNextResourceForBuying(product, prevPriceKind);
    animationTriggerName_ = AnimationTriggerOf(product);
    back->SetColor(OpeningOf(animationTriggerName_).glow);
    chestIcon->SetSprite(product.iconName);
    GetButton->SetListener({this, std::bind_front(&OpenChestWindow::OnGetButtonClick, this)});
    // OnGetButtonClick switches the button off when it buys, so a window used again has to switch
    // it back on.
    GetButton->SetInteractable(true);
}

// The first match wins. A product of no family yields an empty name, which OpeningOf answers with
// its default.
std::string OpenChestWindow::AnimationTriggerOf(const BankProduct& product) {
    // A bunch's key holds the epic family's too, so it is asked first.
    if (Prices::IsResourceOfEpicChestBunchFamily(product)) return "chest.epic.bunch";
    if (Prices::IsResourceOfFreeChestFamily(product)) return "chest.free";
    if (Prices::IsResourceOfGoldChestFamily(product)) return "chest.gold";
    if (Prices::IsResourceOfEpicChestFamily(product)) return "chest.epic";
    return {};
}

// Settles what the get button sells and in which currency, judged by how the last chest was paid.
// Credits are the starting point and remain the answer when no branch changes them: after a
// payment kind not named here, or after keys when too few are left, the same product is offered at
// its credit price.
void OpenChestWindow::InitNextResourceForBuying(const BankProduct& previous, WithdrawKindEnum prevPriceKind) {
    controllers::ProductReceivingService& receiving = Receiving();
    priceKind_ = WithdrawKindEnum::CREDITS;
    int price = Prices::GetPriceByKind(resource_, WithdrawKindEnum::CREDITS);
    // Hidden up front, as only the credits branch may bring it back; otherwise the regular price
    // of an earlier chest could stay on show.
    DefaultPrice->SetActive(false);
    if (previous.paymentKey == "chest.key.epic.10") {
        // The bunch of keys is bought again as it is.
    } else if (prevPriceKind == WithdrawKindEnum::CREDITS) {
        // Without a next discount step resource_ stays the product just opened. Both prices are
        // read after the swap, so they belong to the product on offer: a regular 300 against a
        // current 240 shows the 300 as well, while equal prices keep it hidden.
        if (const BankProduct* next = Prices::GetNextDiscountChestResource(previous)) resource_ = *next;
        const int regular = Prices::GetDefaultChestPriceInCredits(resource_);
        price = Prices::GetPriceByKind(resource_, WithdrawKindEnum::CREDITS);
        DefaultPriceText->SetLiteralText(std::to_string(regular));
        DefaultPrice->SetActive(price != regular);
    } else if (IsKey(prevPriceKind)) {
        const int keyPrice = Prices::GetPriceByKind(resource_, prevPriceKind);
        // A key price of 0 or less leaves the offer in credits. At a price of 1 with 3 keys held,
        // keys are offered again; with none held, the credit price read above stands.
        if (keyPrice > 0 && receiving.GetMoneyFromProfile(prevPriceKind) >= keyPrice) {
            priceKind_ = prevPriceKind;
            price = keyPrice;
        }
    } else if (prevPriceKind == WithdrawKindEnum::ADVERTISING) {
        // Kind and value come from the same service for the same product, so that the icon and the
        // number on the button agree.
        priceKind_ = receiving.GetPriorityPriceKind(resource_);
        price = receiving.GetPriorityPriceValue(resource_);
    }
    PriceIcon->SetSprite(Prices::GetPriceIcon(priceKind_));
    // The balance appears only for keys, and only when more are held than needed: 3 keys at a
    // price of 1 read "3 / 1", while 1 key at that price reads just "1".
    const int balance = receiving.GetMoneyFromProfile(priceKind_);
    PriceText->SetLiteralText(IsKey(priceKind_) && price < balance ? Format("{0} / {1}", balance, price)
                                                                   : std::to_string(price));
}

// An itemId of 0 stands for an award without a currency resource: item is then null, and the name
// comes from the award's kind instead.
void OpenChestWindow::InitChest(const BankProduct& product, WithdrawKindEnum prevPriceKind,
                                const protocol::GenericAwardStructure& award, BuyByKindCallback buyCallback) {
    isBunch_ = false;
    const config::CurrencyResource* item =
        award.itemId != 0 ? &GameRegister::Get<config::ResourceManager>().GetCurrencyResource(award.itemId) : nullptr;
    productCell->Init(award);
    // The window's own Title names the prize, so the cell's caption is switched off.
    productCell->Caption->Node().SetActive(false);
    InitCommon(product, prevPriceKind, std::move(buyCallback));

    // The countdown is left out when the prize has no resource or is itself epic, when nothing is
    // left to count, and for free chests. The text is then set to an empty string, which wipes the
    // line of the chest opened before.
    const int left = GameRegister::Get<model::UserProfile>().GetGuaranteedEpicAwardCountsLeft(product.namePayment);
    const bool noGuarantee = !item || left <= 0 || item->rarity == protocol::ResourceRarity::EPIC ||
                             Prices::IsResourceOfFreeChestFamily(product);
    std::string guarantee;
    if (!noGuarantee) {
        // The number goes in after the translation, so that it gets its own bold epic colouring:
        // with 7 left, "{0}" becomes a coloured "7".
        guarantee = config::RarityHelper::ReplaceByColoredBoldText(
            config::RarityHelper::TranslateWithColoredRarity(
                protocol::ResourceRarity::EPIC, "EpicChestRemainingAttempts", EPIC_AWARDS_COUNTS_LEFT_TEXT_SIZE),
            "{0}", std::to_string(left), config::RarityHelper::GetTextColor(protocol::ResourceRarity::EPIC),
            EPIC_AWARDS_COUNTS_LEFT_TEXT_SIZE);
    }
    GuaranteedEpicAwardDescription->SetText(guarantee);

    if (item) {
        Title->SetLiteralText(Localization::Translate(item->nameKey));
        Title->SetColor(config::RarityHelper::GetTextColor(item->rarity));
        Description->SetLiteralText(Localization::Translate(item->descriptionKey));
        Rarity->SetLiteralText(config::RarityHelper::Localize(item->rarity));
        Rarity->SetColor(config::RarityHelper::GetTextColor(item->rarity));
        SetIconGlow(config::RarityHelper::GetGlowColor(item->rarity));
    } else {
        SetIconGlow(DEFAULT_ICON_GLOW_COLOR);
        Title->SetLiteralText(Localization::Translate(EnumName(award.awardKind)));
        Title->SetColor(kWhite);
        Description->SetLiteralText(HasDescription(award.awardKind)
                                        ? Localization::Translate(EnumName(award.awardKind) + "_Description")
                                        : std::string());
    }
    // The item branch writes the rarity for whatever it shows, but the line is visible for
    // equipment alone.
    Rarity->Node().SetActive(award.awardKind == AwardKindEnum::EQUIPMENT);
    // Matters for the item branch, which has just written the item's description even if the
    // award's kind is not meant to show one.
    if (!HasDescription(award.awardKind)) Description->SetLiteralText({});
}

// The new colour is set before Clear, so that lights given off afterwards take it and those in the
// former colour do not linger.
void OpenChestWindow::SetIconGlow(Color color) {
    IconGlowParticles->settings.colors = {color};
    IconGlowParticles->Clear();
}

// An empty list returns before anything is touched, so the window keeps what it showed before and
// isBunch_ keeps its value.
void OpenChestWindow::InitChestBunch(const BankProduct& product, WithdrawKindEnum prevPriceKind,
                                     const protocol::Awards& awards, BuyByKindCallback buyCallback) {
    if (awards.empty()) return;
    isBunch_ = true;
    InitCommon(product, prevPriceKind, std::move(buyCallback));
    GuaranteedEpicAwardDescription->SetText(config::RarityHelper::TranslateWithColoredRarity(
        protocol::ResourceRarity::EPIC, "EpicChestBunchGuarantee", EPIC_AWARDS_COUNTS_LEFT_TEXT_SIZE));
    Title->SetLiteralText(Format("{0} x{1}", Localization::Translate("EpicChest"), awards.size()));
    Title->SetColor(kWhite);
    Rarity->Node().SetActive(false);
    Description->SetLiteralText({});
    // Surplus prizes are logged and left undrawn: 12 awards for 10 cells warn "2 of 12", though
    // the title still says x12.
    if (awards.size() > RewardCells.size())
        Console::LogWarning(Format("OpenChestWindow: {0} of {1} prizes have no cell",
                                   awards.size() - RewardCells.size(), awards.size()));
    // Cells past the last award are switched off, and PlayOpening relies on that to pick the ones
    // that land.
    for (size_t i = 0; i < RewardCells.size(); ++i) {
        RewardCells[i]->Node().SetActive(i < awards.size());
        if (i < awards.size()) RewardCells[i]->Init(awards[i]);
    }
}

// animating_ is raised before the routine starts, so IsOpening() holds from here on and get clicks
// are ignored. Callbacks left from an earlier opening are replaced without being run.
void OpenChestWindow::Show(Action closeCallBack, Action onShowCompleteCallback) {
    closeCallBack_ = std::move(closeCallBack);
    onShowCompleteCallback_ = std::move(onShowCompleteCallback);
    Node().SetActive(true);
    animating_ = true;
    AppMenu::Main().SetEnableTabRender(false, true);
    // A routine still running from an earlier Show would move the same nodes as the new one.
    opening_.Stop();
    opening_ = StartRoutine(PlayOpening());
}

// For a lone prize the steps take 0.45 + 1.05 + 0.35 = 1.85 seconds. The routine can be stopped at
// any wait by Close or a new Show, so it begins by putting the nodes it moves back to a known
// state.
Routine OpenChestWindow::PlayOpening() {
    const Opening opening = OpeningOf(animationTriggerName_);
    single->SetActive(false);
    bunch->SetActive(false);
    shine->SetActive(false);
    GetButton->Node().SetActive(false);
    closeButton->Node().SetActive(false);
    // An epic bunch cut short may have left cells at scale 0, and the branch that grows the whole
    // grid does not touch them.
    for (const Ref<OpenChestRewardCell>& cell : RewardCells) cell->Node().SetLocalScale(Vector3(1));
    GameObject& chest = chestIcon->Node();
    chest.SetActive(true);
    chest.SetLocalScale(Vector3(0.2f));
    chest.SetLocalEulerAngles(Vector3(0));
    PlayChestAppear();
    Tweens::Scale(chest, 1, kAppearSeconds);
    co_await Seconds(kAppearSeconds);
    // Two shakes get 0.525 seconds each, three get 0.35. The max keeps a count of 0 from dividing
    // by zero.
    const float shakeSeconds = kShakeSeconds / static_cast<float>(std::max(opening.shakes, 1)) * 1.5f;
    for (int shake = 1; shake <= opening.shakes; ++shake) {
        // Strength grows with the shake's number: an epic chest punches by 0.12, 0.24 and 0.36,
        // and rocks by 12, -24 and 36 degrees, changing sides each time.
        Tweens::PunchScale(chest, Vector3(opening.punch * static_cast<float>(shake)), shakeSeconds, 8, 0.5f);
        if (opening.rock > 0) {
            const float side = shake % 2 == 0 ? -1.f : 1.f;
            Tweens::PunchRotation(chest, Vector3(0, 0, side * opening.rock * static_cast<float>(shake)), shakeSeconds,
                                  6, 0.5f);
        }
        co_await Seconds(shakeSeconds);
    }
    PlayChestOpen();
    chest.SetActive(false);
    shine->SetActive(true);
    GameObject& prize = isBunch_ ? *bunch : *single;
    prize.SetActive(true);
    // When the cells land one by one they carry the scaling, so their parent stands at full size;
    // otherwise the parent itself grows from 0.3.
    prize.SetLocalScale(Vector3(isBunch_ && opening.prizesOneByOne ? 1 : 0.3f));
    if (isBunch_ && opening.prizesOneByOne) {
        // The cells are shrunk to 0 in a pass of their own before the first one lands. Done inside
        // the landing loop, those still waiting would be seen at full size.
        std::vector<GameObject*> landing;
        for (const Ref<OpenChestRewardCell>& cell : RewardCells) {
            if (!cell->Node().IsActive()) continue;
            cell->Node().SetLocalScale(Vector3(0));
            landing.push_back(&cell->Node());
        }
        // The interval is shorter than the drop, so up to three cells grow at once. Ten cells take
        // 10 * 0.12 = 1.2 seconds, and the wait after the loop lets the last one finish.
        for (GameObject* cell : landing) {
            DropItem();
            Tweens::Scale(*cell, 1, kDropSeconds);
            co_await Seconds(kBunchDropInterval);
        }
        co_await Seconds(kDropSeconds);
    } else {
        DropItem();
        Tweens::Scale(prize, 1, kDropSeconds);
        co_await Seconds(kDropSeconds);
    }
    ShowTopMenu();
    GetButton->Node().SetActive(true);
    closeButton->Node().SetActive(true);
    DisableAnimating();
}

void OpenChestWindow::PlayChestAppear() {
    Audio::Play("ChestAppear");
}

void OpenChestWindow::PlayChestOpen() {
    Audio::Play("ChestOpen");
}

// Gives the sound alone; the movement is the scale tween PlayOpening starts right after it.
void OpenChestWindow::DropItem() {
    Audio::Play("WindowPart");
}

void OpenChestWindow::ShowTopMenu() {
    TopMenu& top = *AppMenu::Main().topMenu;
    top.UpdateAllParameters(true, true);
    top.Node().SetActive(true);
}

// The callback stays stored, so it runs again on a later call and has to bear being repeated.
void OpenChestWindow::DisableAnimating() {
    animating_ = false;
    if (onShowCompleteCallback_) onShowCompleteCallback_();
}

// The routine is stopped before the flag is cleared, so that an opening cut short does not go on
// to show the prizes and buttons.
void OpenChestWindow::Close() {
    for (const Ref<OpenChestRewardCell>& cell : RewardCells) cell->Hide();
    opening_.Stop();
    DisableAnimating();
    Audio::Play("Click");
    Node().SetActive(false);
    AppMenu::Main().SetEnableTabRender(true, true);
    // Moved into a local before it runs, so the callback may call Show and store a new one without
    // overwriting itself in mid-call.
    if (Action callback = std::move(closeCallBack_)) callback();
    if (onShowCompleteCallback_) onShowCompleteCallback_();
}

// Refuses only if three things meet: the service's preferred kind is credits, the profile cannot
// afford resource_, and the button's own price is in credits. An offer in keys therefore goes
// through to buyCallback_ whatever the credit balance.
void OpenChestWindow::OnGetButtonClick() {
    if (animating_) return;
    controllers::ProductReceivingService& receiving = Receiving();
    if (receiving.GetPriorityPriceKind(resource_) != WithdrawKindEnum::CREDITS ||
        receiving.IsEnoughMoneyInProfile(resource_) || priceKind_ != WithdrawKindEnum::CREDITS) {
        GetButton->SetInteractable(false);
        Audio::Play("Click");
        // Copies, because buying may lead back to InitChest or InitChestBunch, which overwrite
        // these members while the callback is still running.
        const BankProduct product = resource_;
        const WithdrawKindEnum kind = priceKind_;
        BuyByKindCallback buy = buyCallback_;
        DisableAnimating();
        Node().SetActive(false);
        AppMenu::Main().SetEnableTabRender(true, true);
        if (buy) buy(product, Vector2(0), kind);
        return;
    }
    BankMessage::ShowNotEnoughPopup(WithdrawKindEnum::CREDITS);
    if (SimpleBankMenu* bank = AppMenu::Main().simpleBankMenu.Get()) {
        // The balance is checked again before the click is repeated, so coming back from the bank
        // without enough money does not raise the popup a second time.
        bank->Show({this, [this] {
                        if (Receiving().IsEnoughMoneyInProfile(resource_)) OnGetButtonClick();
                    }});
    }
}

}  // namespace zarn::ui
