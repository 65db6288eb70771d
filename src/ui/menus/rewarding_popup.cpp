/*
 * Fills award cells and runs the popup that presents them one after another. `Show` takes cells
 * from the pool, sizes the frame, shrinks the cells and the close text to nothing and hands
 * `PopCells` to `OpenPopup`. `PopCells` schedules the whole sequence at once as delayed tweens,
 * and the last of them lets a tap reach `Hide`. `Hide` closes the window and runs the callback
 * that `Show` stored. A cell can also be filled from a product's reward description, which the
 * popup itself doesn't use.
 */
#include "ui/menus/rewarding_popup.h"

#include <algorithm>
#include <charconv>

#include "config/resources/icon_keys.h"
#include "config/resources/payment_helper.h"
#include "config/resources/rarity_helper.h"
#include "config/resources/resource_manager.h"
#include "engine/audio/audio.h"
#include "engine/core/enum_names.h"
#include "engine/core/localization.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "foundation/game_register.h"
#include "foundation/pools/object_pool.h"
#include "ui/core/app_menu.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/top_menu.h"

namespace zarn::ui {
namespace {

using protocol::AwardKindEnum;

constexpr float kPopSeconds = 0.5f;
constexpr float kQuickPopSeconds = 0.3f;
// Nine cells pop over 4.5 seconds at half a second each, while ten need only 3 seconds plus one
// scroll.
constexpr size_t kCellsForQuickPops = 10;

}  // namespace

void CommonRewardCell::Init(const protocol::GenericAwardStructure& award) {
    icon->SetSprite(config::AwardHelper::GetAwardIconKey(award));
    label->SetLiteralText("x" + std::to_string(award.count));
    const bool counted = award.awardKind != AwardKindEnum::EQUIPMENT;
    label->Node().SetActive(counted);
    if (LabelBack) LabelBack->SetActive(counted);
    // A scroll's own resource is wanted only for its name.
    const bool isItem = !counted || (Caption && award.awardKind == AwardKindEnum::SCROLL);
    // Equipment has its resource looked up in either form of the cell, because its rarity picks
    // the plate. So `item` is set whenever `counted` is false, and the plate's use of
    // `item->rarity` can't meet null.
    const config::CurrencyResource* item =
        isItem ? &GameRegister::Get<config::ResourceManager>().GetCurrencyResource(award.itemId) : nullptr;
    if (Back) {
        Back->SetSprite(counted ? config::IconsHelper::AdjustBackByAwardKind(award.awardKind)
                                : config::IconsHelper::AdjustEquipmentBackByRarity(item->rarity));
    }
    if (!Caption) return;
    Caption->SetLiteralText(Localization::Translate(item ? item->nameKey : EnumName(award.awardKind)));
    Caption->SetColor(item ? config::RarityHelper::GetTextColor(item->rarity) : kWhite);
}

// The division drops an incomplete last run. With 27 cells `runs` is 2, so the position goes 1,
// 0.5, 0. With 20 cells it is 1, and the first scroll already goes from 1 to 0. The clamp at 0
// matters because `PopCells` also asks after the final full run, when the list is at the bottom.
float RewardingPopup::NextScrollPosition(float position, size_t cells) {
    const auto runs = static_cast<int>(cells / kCellsPerScroll) - 1;
    // One run more than fits is the whole rest of the list: straight to the bottom.
    if (runs <= 0) return 0;
    return std::max(0.f, position - 1.f / static_cast<float>(runs));
}

bool CommonRewardCell::Init(const config::PaymentResource::RewardParam& param) {
    const auto isCount = [](std::string_view value) {
        return !value.empty() && std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; });
    };
    label->SetLiteralText("x" + param.Value);
    // A reward may name one item or scroll of its own.
    const auto currency = TryParseEnum<protocol::CurrencyType>(param.Key);
    // The key is tried as a currency before it is tried as a payment type, so a key that names
    // both shows the currency's own resource. A currency without a resource falls through to the
    // payment types.
    if (const config::CurrencyResource* item =
            currency ? GameRegister::Get<config::ResourceManager>().FindCurrencyResource(*currency) : nullptr) {
        // An earlier call with an unknown key may have left this cell inactive, so it is switched
        // on again here.
        Node().SetActive(true);
        icon->SetSprite(item->iconKey);
        ShowCount(item->IsScroll() && isCount(param.Value));
        if (Back) {
            Back->SetSprite(item->IsScroll() ? config::IconsHelper::AdjustBackByAwardKind(AwardKindEnum::SCROLL)
                                             : config::IconsHelper::AdjustEquipmentBackByRarity(item->rarity));
        }
        return true;
    }
    const auto type = TryParseEnum<config::PaymentType>(param.Key);
    Node().SetActive(type.has_value());
    if (!type) return false;
    icon->SetSprite(config::PaymentHelper::GetPaymentIconKey(*type));
    // One item goes without a count, but a pack of several says how many.
    const bool equipment = config::PaymentHelper::IsEquipment(*type);
    // Decides on the count of a piece of equipment: "1" stays hidden and "3" is shown. A number
    // too large for an int is still a number above one, so it counts as several.
    const auto isSeveral = [](std::string_view count) {
        int value = 0;
        const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), value);
        return error == std::errc::result_out_of_range || (error == std::errc() && value > 1);
    };
    ShowCount(isCount(param.Value) && (!equipment || isSeveral(param.Value)));
    if (Back) {
        Back->SetSprite(equipment ? config::IconsHelper::AdjustEquipmentBackByRarity(param.MinRarityChance)
                                  : config::IconsHelper::AdjustBackByPaymentType(*type));
    }
    return true;
}

void CommonRewardCell::ShowCount(bool shown) {
    label->Node().SetActive(shown);
    if (LabelBack) LabelBack->SetActive(shown);
}

void RewardingPopup::Show(const protocol::Awards& awards, std::string_view titleKey, bool enableCloseCollider,
                          Action closeCallBack, bool showTweensOnClosePopup) {
    enableCloseCollider_ = enableCloseCollider;
    title->SetTerm(std::string(titleKey));
    // A list shown over one still open keeps what that one was to do on closing, such as crediting a chest.
    if (Action pending = std::move(closeCallBack_); pending && closeCallBack) {
        // Both callbacks are kept and the older one runs first. When only one of them is set, the
        // other branch stores that one unchanged.
        closeCallBack_ = {this, [pending, next = std::move(closeCallBack)] {
                              pending();
                              next();
                          }};
    } else {
        closeCallBack_ = pending ? std::move(pending) : std::move(closeCallBack);
    }
    showTweensOnClosePopup_ = showTweensOnClosePopup;

    cellsPool->ReturnAll();
    rewardCells.clear();
    // The frame goes back to its height without rows, because the popup is reused and may still be
    // as tall as the previous list.
    if (decor) decor->SetHeight(frameAroundRows_);
    for (size_t i = 0; i < awards.size(); ++i) {
        GameObject& cell = cellsPool->GetObject();
        cell.SetParent(cellsContainer.Get(), Keep::Local);
        CommonRewardCell& reward = cell.Get<CommonRewardCell>();
        reward.Init(awards[i]);
        rewardCells.emplace_back(reward);
        // Must come before `GrowByRow`, which multiplies this height by the number of rows.
        if (cellHeight == 0) cellHeight = cell.Get<Widget>().SizeDelta().y;
        // True at the first cell of each row: seven awards call it at indexes 0, 3 and 6, with
        // rows 1, 2 and 3.
        if (i % kCellsPerRow == 0) GrowByRow(i / kCellsPerRow + 1);
    }
    const auto has = [&](AwardKindEnum kind) {
        return std::ranges::any_of(awards, [kind](const auto& award) { return award.awardKind == kind; });
    };
    // The awards are not kept after this call, so what `Hide` needs for its closing tweens is
    // noted here.
    hasCoinsAward_ = has(AwardKindEnum::COINS);
    hasCreditsAward_ = has(AwardKindEnum::CREDITS);

    // Drops the subscription left by an earlier showing. Otherwise a tap could close this list
    // before its cells have popped, and `Hide` would be subscribed once more each time.
    closeCollider->clicked.Clear();
    closeText->SetLocalScale(0);
    for (const Ref<CommonRewardCell>& cell : rewardCells) cell->Node().SetLocalScale(0);
    OpenPopup({this, [this] { PopCells(); }});
    if (scrollRect) scrollRect->SetNormalizedPosition(1);
}

// Sets the full height instead of adding to it, so a repeated call with the same row changes
// nothing. From the fourth row on the frame stays as it is and the list scrolls instead.
void RewardingPopup::GrowByRow(size_t rows) {
    if (!decor || rows > kVisibleRows) return;
    decor->SetHeight(frameAroundRows_ + static_cast<float>(rows) * (cellHeight + kRowSpacing));
}

// `delay` is the running start time of the next step. With 12 cells each step takes 0.3 seconds:
// the ninth cell starts at 2.4, the scroll at 2.7, the tenth cell at 3.0 and the twelfth at 3.6,
// and the close text follows at 3.9.
void RewardingPopup::PopCells() {
    const float seconds = rewardCells.size() < kCellsForQuickPops ? kPopSeconds : kQuickPopSeconds;
    float delay = 0;
    // Tracked here and not read back before each scroll, since the view has not moved yet while
    // the later scrolls are being scheduled.
    float position = scrollRect ? scrollRect->NormalizedPosition() : 0;
    for (size_t i = 0; i < rewardCells.size(); ++i) {
        GameObject& node = rewardCells[i]->Node();
        Tweens::Delay(node, delay)
            .OnComplete({node,
                         [&node, seconds] {
                             WindowTweenHelper::AppearSound(
                                 Tweens::Scale(node, 1, seconds).SetEase(Ease::OutBounce).Unscaled());
                         }})
            .Unscaled();
        delay += seconds;
        if (!scrollRect || (i + 1) % kCellsPerScroll != 0) continue;
        position = NextScrollPosition(position, rewardCells.size());
        ScrollView& scroll = *scrollRect;
        Tweens::Value<float>(
            scroll, [&scroll] { return scroll.NormalizedPosition(); },
            [&scroll](float at) { scroll.SetNormalizedPosition(at); }, position, kScrollSeconds)
            .SetDelay(delay)
            .Unscaled();
        delay += kScrollSeconds;
    }
    // Without the collider the close text stays at scale zero and no tap is subscribed, so the
    // owner has to call `Hide`.
    if (!enableCloseCollider_) return;
    Tweens::Delay(*closeText, delay)
        .OnComplete({this,
                     [this, seconds] {
                         Tweens::Scale(*closeText, 1, seconds)
                             .SetEase(Ease::OutBounce)
                             .Unscaled()
                             .OnComplete(
                                 {this, [this] { closeCollider->clicked.Subscribe(this, &RewardingPopup::Hide); }});
                     }})
        .Unscaled();
}

void RewardingPopup::Hide() {
    Action flyIn;
    if (showTweensOnClosePopup_) flyIn = AppMenu::Main().topMenu->GetTweensFromCenter(hasCreditsAward_, hasCoinsAward_);
    // When the window refuses to close, the callback stays stored for a later attempt.
    if (!ClosePopup(std::move(flyIn))) return;
    // The callback leaves the member before it runs, so one that calls `Show` again can store its
    // successor there.
    if (Action callback = std::move(closeCallBack_)) callback();
}

}  // namespace zarn::ui
