/*
 * Shows the active special offers with a shared countdown and sizes the section to fit them.
 * `Init` filters the offers, and `Refresh` fills the panels from the list it keeps. The section
 * hides itself when the time runs out or the last offer is removed.
 */
#include "ui/shop/special_offer_section.h"

#include <algorithm>

#include "controllers/product_prices.h"
#include "engine/core/game_object.h"
#include "engine/core/localization.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget.h"
#include "foundation/game_register.h"
#include "foundation/timing/server_time_synchronization.h"
#include "foundation/timing/time_utils.h"
#include "ui/shop/offers_popup.h"

namespace zarn::ui {
namespace {

using protocol::WithdrawKindEnum;
using Prices = controllers::ProductPrices;
constexpr int64_t kOneMinute = 60;

}  // namespace

void SpecialOfferSection::Init(const std::optional<protocol::SpecialOffersStructure>& offers, BuyCallback buyCallback) {
    buyCallback_ = std::move(buyCallback);
    offersResources_ = ActiveOffers(offers);
    hasActiveOffers_ = !offersResources_.empty();
    // With nothing active the old expiry and panels stay untouched, and `offers`, which may be
    // empty, is not read.
    if (!hasActiveOffers_) return;
    expireTime_ = offers->expireTime;
    UpdateTimers();
    Refresh();
}

// The final second counts as expired, in step with `UpdateTimers`, which hides the section at 0
// left.
bool SpecialOfferSection::IsExpired() const {
    return expireTime_ <= GameRegister::Get<ServerTimeSynchronization>().GetCurrentServerTime();
}

void SpecialOfferSection::UpdateTimers() {
    const int64_t now = GameRegister::Get<ServerTimeSynchronization>().GetCurrentServerTime();
    // Held at zero, so a late call never shows a negative time. Seconds appear only in the last
    // minute: at 59 left, but not at 60.
    const int64_t left = std::max<int64_t>(expireTime_ - now, 0);
    if (left == 0) Node().SetActive(false);
    timeLeftLabel->SetLiteralText(Localization::Translate("OffersTimeLeft") + " " +
                                  TimeUtils::LongStringTime(left, {.showSeconds = left < kOneMinute}));
}

void SpecialOfferSection::Refresh() {
    // A tap in the second of the end, before the bank has noticed it, takes nothing and plays no video for it.
    const BuyCallback take{this, [this](const BankProduct& product, Vector2 position) {
                               if (IsExpired()) return UpdateTimers();
                               buyCallback_(product, position);
                           }};
    FillOfferPanels(OffersCells, offersResources_, take);
    // Counts the panels actually active after filling, not the offers, so the height fits what is
    // seen: two panels give the header plus twice `CELL_HEIGHT`.
    const auto shown = static_cast<float>(
        std::ranges::count_if(OffersCells, [](const Ref<Offer>& panel) { return panel->Node().IsActive(); }));
    offersColumn->SetHeight(shown * CELL_HEIGHT);
    Node().Get<Widget>().SetHeight(HEADER_HEIGHT + shown * CELL_HEIGHT);
}

void SpecialOfferSection::RemoveOffer(const std::string& paymentKey) {
    const auto found = std::ranges::find(offersResources_, paymentKey, &config::SpecialOfferResource::paymentKey);
    // An unknown key removes nothing and only redraws the section.
    if (found != offersResources_.end()) offersResources_.erase(found);
    Refresh();
    hasActiveOffers_ = !offersResources_.empty();
    if (!hasActiveOffers_) Node().SetActive(false);
}

int SpecialOfferSection::GetFreeOffersCount() const {
    return static_cast<int>(std::ranges::count_if(offersResources_, [](const config::SpecialOfferResource& offer) {
        return Prices::HasPriceByKind(offer, WithdrawKindEnum::ADVERTISING);
    }));
}

}  // namespace zarn::ui
