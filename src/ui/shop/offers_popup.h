#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "config/resources/payment_resource.h"
#include "engine/core/color.h"
#include "protocol/features/offers.h"
#include "ui/core/tweened_window.h"
#include "ui/shop/bank_cells.h"

namespace zarn::inline engine {
class Button;
class Image;
class ParticleSystem;
class Text;
}  // namespace zarn::inline engine

namespace zarn::ui {

class CommonRewardCell;
class NotificationLabel;
class View;

/// One offer: its title on its rarity's plate, what it holds, and the button that takes it for a video.
class Offer final : public Component {
public:
    static constexpr int kCells = 3;
    static constexpr int kBacks = 4;

    static View Layout(std::string name);
    /// The glow and the glints of an offer, by its rarity.
    static Color GlowColorOf(protocol::ResourceRarity rarity);
    /// The plate shown for a rarity; past the last plate, the first.
    static size_t BackIndexOf(protocol::ResourceRarity rarity);
    /// The colour of the plates under the rewards' counts, which match the offer's own plate.
    static Color LabelBackColorOf(size_t backIndex);

    /// Rewards beyond the panel's cells, and those that cannot be read, are left out and logged. False, with nothing
    /// shown, for an offer whose text cannot be read at all.
    bool Init(const config::SpecialOfferResource& resource, BuyCallback buyCallback);
    void OnButtonClick();
    void InitBackByRarity(protocol::ResourceRarity rarity);
    /// Shows the count plate of the offer's rarity in one reward cell, by the same rule as its plate.
    void InitLabelBackByRarity(size_t cell, protocol::ResourceRarity rarity);
    void setVisibleRedLabel(bool value);
    const std::string& GetPaymentKey() const { return resource_.paymentKey; }

    Ref<Text> Title;
    Ref<Button> Button;
    std::vector<Ref<GameObject>> BacksByRarity;
    Ref<Image> GlowSprite;
    Ref<Text> Price;
    Ref<Image> PriceIcon;
    Ref<NotificationLabel> label;
    std::vector<Ref<CommonRewardCell>> Cells;
    /// For each reward cell, its count plates, one a rarity as `BacksByRarity`.
    std::array<std::vector<Ref<GameObject>>, kCells> LabelBacks;
    /// Glints in the offer's glow, drawn over its rewards and within its plate.
    std::vector<Ref<ParticleSystem>> Effects;

private:
    config::SpecialOfferResource resource_;
    BuyCallback buyCallback_;
};

/// The rewards of an offer's text, or nothing, logged, when the text cannot be read.
std::optional<std::vector<config::PaymentResource::RewardParam>> ReadOfferRewards(const std::string& paymentKey,
                                                                                  std::string_view paymentParams);
/// The active offers of a push, in order. One that cannot be read is left out and logged.
std::vector<config::SpecialOfferResource> ActiveOffers(const std::optional<protocol::SpecialOffersStructure>& offers);
/// Fills the panels in order and hides the rest; offers beyond the panels, and those that cannot be read, are left out
/// and logged.
void FillOfferPanels(const std::vector<Ref<Offer>>& panels, const std::vector<config::SpecialOfferResource>& offers,
                     const BuyCallback& buyCallback);

/// The special offers that the server pushes, under one countdown to their end.
class OffersPopup final : public PopupWindow {
public:
    static constexpr const char* ADVERTISING = "ADVERTISING";
    static constexpr int kPanels = 3;

    static View Layout();

    void InitByNotify(const std::optional<protocol::SpecialOffersStructure>& specialOffers);
    void Show();
    void Hide();
    void UpdateTimers();
    /// Until the offers' common end, by the server's clock; 0 once it has passed.
    int64_t SecondsLeft() const;
    /// What the countdown shows now.
    int64_t ShownSecondsLeft() const { return shownSecondsLeft_; }
    /// After the offer has been taken.
    void RemoveOffer(const std::string& paymentKey);
    void Init();
    bool HasOffers() const { return !offersResources.empty(); }

    Ref<GameObject> offersContainer;
    std::vector<Ref<Offer>> OffersCells;
    Ref<Text> labelFirstText;
    Ref<Text> labelSecondText;
    std::vector<config::SpecialOfferResource> offersResources;
    int32_t expireTime = 0;
    bool wasShown = false;

protected:
    void OnCreated() override;

private:
    int64_t shownSecondsLeft_ = -1;
};

/// Brings the offers' countdowns up to date once a minute, whether or not anything shows them.
class OfferPopupTimer final : public Component {
public:
    static constexpr float REFRESH_INTERVAL = 60;

    float refreshIntervalCounter = REFRESH_INTERVAL;

private:
    void Update() override;
};

/// The offers' button on the campaign and runner pages, with their countdown and a badge for new video offers.
class OffersButton final : public Component {
public:
    static View Layout();
    static void ShowAll(bool visible);
    static void SetBadgeAll(bool visible);
    static void SetTimeAll(const std::string& text);

    Ref<Text> timer;
    Ref<NotificationLabel> badge;
    Ref<GameObject> body;
};

}  // namespace zarn::ui
