#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/resources/payment_resource.h"
#include "protocol/features/offers.h"
#include "ui/shop/bank_cells.h"

namespace zarn::inline engine {
class Widget;
}  // namespace zarn::inline engine

namespace zarn::ui {

class View;

class Offer;

/// The special offers, under the time they have left. The bank opens its screen only while one is active.
class SpecialOfferSection final : public Component {
public:
    static constexpr float HEADER_HEIGHT = 110 + 80 + 2 * 24;
    static constexpr float CELL_HEIGHT = 330 + 24;

    void Init(const std::optional<protocol::SpecialOffersStructure>& offers, BuyCallback buyCallback);
    void UpdateTimers();
    void Refresh();
    void RemoveOffer(const std::string& paymentKey);
    int GetFreeOffersCount() const;
    bool HasActiveOffers() const { return hasActiveOffers_; }
    /// Their common end has passed; they stay closed until the next push.
    bool IsExpired() const;

    Ref<Text> timeLeftLabel;
    std::vector<Ref<Offer>> OffersCells;
    /// The column of panels; it and the section grow with the offers shown.
    Ref<Widget> offersColumn;

private:
    std::vector<config::SpecialOfferResource> offersResources_;
    BuyCallback buyCallback_;
    int32_t expireTime_ = 0;
    bool hasActiveOffers_ = false;
};

}  // namespace zarn::ui
