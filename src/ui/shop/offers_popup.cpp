/*
 * Takes in the special offers that the server pushes, counts down to their common end and passes a
 * press on an offer to the bank. A push goes through InitByNotify, which keeps the readable active
 * offers and the end time, then runs UpdateTimers and Init; Init hands the offers to
 * FillOfferPanels. OfferPopupTimer calls UpdateTimers as time passes, and that method hides the
 * buttons and the popup once no time is left. The popup holds the state, and OffersButton's static
 * methods copy the visibility, badge and countdown to the buttons in the scene.
 */
#include "ui/shop/offers_popup.h"

#include "config/resources/payment_helper.h"
#include "controllers/offers_controller.h"
#include "controllers/product_prices.h"
#include "engine/audio/audio.h"
#include "engine/core/console.h"
#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/localization.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget.h"
#include "foundation/game_register.h"
#include "foundation/timing/server_time_synchronization.h"
#include "foundation/timing/time_utils.h"
#include "ui/core/app_menu.h"
#include "ui/core/notification_label.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/rewarding_popup.h"
#include "ui/shop/bank_menu.h"

namespace zarn::ui {
namespace {

using protocol::ResourceRarity;

constexpr int64_t kOneMinute = 60;
constexpr float kPanelBase = 300;  // The frame, the title and the countdown.
constexpr float kPanelStep = 354;  // One offer and the space under it.

/// Days, hours and minutes, and seconds only in the last minute.
std::string TimeLeftText(int64_t seconds) {
    // At 60 seconds the seconds are still left out, at 59 they appear. OfferPopupTimer uses the
    // same bound to start refreshing every second.
    return TimeUtils::LongStringTime(seconds, {.showSeconds = seconds < kOneMinute});
}

void TakeInBank(const BankProduct& product, Vector2 position) {
    // An offer that has just ended is taken off the screen instead: the server would refuse it after the video.
    OffersPopup* popup = AppMenu::Main().offersPopup.Get();
    if (popup && popup->SecondsLeft() == 0) return popup->UpdateTimers();
    if (BankMenu* bank = AppMenu::Main().bankMenu.Get()) bank->OnCellClick(product, position);
}

}  // namespace

std::optional<std::vector<config::PaymentResource::RewardParam>> ReadOfferRewards(const std::string& paymentKey,
                                                                                  std::string_view paymentParams) {
    try {
        // A bad text is reported by an exception. Turning it into an empty result here lets the
        // callers drop one offer and carry on.
        return config::PaymentHelper::ExtractPaymentParams(paymentParams, 1);
    } catch (const std::exception& error) {
        Console::LogError("Offer " + paymentKey + " cannot be read: " + error.what());
        return std::nullopt;
    }
}

std::vector<config::SpecialOfferResource> ActiveOffers(const std::optional<protocol::SpecialOffersStructure>& offers) {
    std::vector<config::SpecialOfferResource> active;
    if (!offers) return active;
    for (const protocol::OfferStructure& offer : offers->offers) {
        // The rewards read here are thrown away: the reading only tests the text, and Offer::Init
        // reads it again when it fills a panel.
        if (!offer.isActive || !ReadOfferRewards(offer.paymentKey, offer.paymentParams)) continue;
        try {
            // The try sits inside the loop, so an offer whose resource cannot be built is skipped
            // and those after it are still taken.
            active.emplace_back(offer);
        } catch (const std::exception& error) {
            Console::LogError("Offer " + offer.paymentKey + " cannot be shown: " + error.what());
        }
    }
    return active;
}

void FillOfferPanels(const std::vector<Ref<Offer>>& panels, const std::vector<config::SpecialOfferResource>& offers,
                     const BuyCallback& buyCallback) {
    for (const Ref<Offer>& panel : panels) panel->Node().SetActive(false);
    size_t filled = 0;
    for (const config::SpecialOfferResource& offer : offers) {
        if (filled == panels.size()) {
            Console::LogWarning(Format("{0} offers have come, and only {1} show", offers.size(), panels.size()));
            break;
        }
        Offer& panel = *panels[filled];
        panel.Node().SetActive(true);
        // The count moves on only when Init succeeds, so a refused offer leaves its panel to the
        // next one. If the second of three offers fails, the third goes into the second panel and
        // the third panel stays hidden.
        if (panel.Init(offer, buyCallback)) {
            ++filled;
        } else {
            panel.Node().SetActive(false);
        }
    }
}

// A panel.

namespace {

constexpr Color kYellowGlow(1, 0.9411765f, 0.02745098f, 1);
constexpr Color kTealGlow(0.1960784f, 1, 0.827451f, 1);
constexpr Color kVioletGlow(0.6627451f, 0.6196079f, 1, 1);
/// From `COMMON` up.
constexpr std::array GLOW_COLORS_BY_RARITY{kYellowGlow, kYellowGlow, kTealGlow, kVioletGlow, kVioletGlow, kVioletGlow};

}  // namespace

Color Offer::GlowColorOf(ResourceRarity rarity) {
    // The subtraction is unsigned: a rarity below COMMON wraps round to a huge index, fails the
    // bound check and gets the violet glow, as does one past the end of the table.
    const auto index = static_cast<size_t>(rarity) - static_cast<size_t>(ResourceRarity::COMMON);
    return index < GLOW_COLORS_BY_RARITY.size() ? GLOW_COLORS_BY_RARITY[index] : kVioletGlow;
}

size_t Offer::BackIndexOf(ResourceRarity rarity) {
    const int index = static_cast<int>(rarity) - 1;
    // Rarity 1 gives plate 0 and rarity 4 gives plate 3. Rarity 0 gives -1 and rarity 5 gives 4,
    // both out of range, so both fall back to plate 0.
    return index >= 0 && index < kBacks ? static_cast<size_t>(index) : 0;
}

bool Offer::Init(const config::SpecialOfferResource& resource, BuyCallback buyCallback) {
    const auto params = ReadOfferRewards(resource.paymentKey, resource.paymentParams);
    // Nothing has been changed yet, so a refused offer leaves the panel's resource, callback and
    // widgets as they were.
    if (!params) return false;
    buyCallback_ = std::move(buyCallback);
    resource_ = resource;
    InitBackByRarity(resource.value);
    const Color glow = GlowColorOf(resource.value);
    GlowSprite->SetColor(glow);
    for (const Ref<ParticleSystem>& glints : Effects) {
        glints->settings.colors = {glow, kWhite};
        glints->Clear();
    }
    Title->SetTerm(resource.nameKey);
    Price->SetTerm("Get");
    PriceIcon->SetSprite("advertising");
    setVisibleRedLabel(true);
    Button->SetListener({this, [this] { OnButtonClick(); }});

    for (const Ref<CommonRewardCell>& cell : Cells) cell->Node().SetActive(false);
    Console::Log("res: " + resource.paymentParams);
    size_t filled = 0;
    for (const config::PaymentResource::RewardParam& param : *params) {
        if (filled == Cells.size()) {
            Console::LogWarning("Offer " + resource.paymentKey + " holds more rewards than its panel shows");
            break;
        }
        // The index stays within LabelBacks because the layout makes kCells cells and the check
        // above stops at their number. If the cell then refuses its reward, the next one sets the
        // same plates again.
        InitLabelBackByRarity(filled, resource.value);
        if (Cells[filled]->Init(param)) {
            ++filled;
        } else {
            Console::LogWarning("Offer " + resource.paymentKey + ": no such reward as " + param.Key);
        }
    }
    return true;
}

void Offer::OnButtonClick() {
    if (buyCallback_) buyCallback_(resource_, Vector2(0));
}

void Offer::InitBackByRarity(ResourceRarity rarity) {
    const size_t shown = BackIndexOf(rarity);
    for (size_t i = 0; i < BacksByRarity.size(); ++i) BacksByRarity[i]->SetActive(i == shown);
}

void Offer::InitLabelBackByRarity(size_t cell, ResourceRarity rarity) {
    const size_t shown = BackIndexOf(rarity);
    const std::vector<Ref<GameObject>>& backs = LabelBacks[cell];
    for (size_t i = 0; i < backs.size(); ++i) backs[i]->SetActive(i == shown);
}

void Offer::setVisibleRedLabel(bool value) {
    if (value) {
        label->SetMessageOnRedBubble("!");
    } else {
        label->SetActive(false);
    }
}

// The popup.

void OffersPopup::OnCreated() {
    // The first offers come with the first check-in, long before anyone opens the popup.
    GameRegister::Get<controllers::OffersController>().PopupOffersReceived.Subscribe(
        this, [this](const std::optional<protocol::SpecialOffersStructure>& offers) { InitByNotify(offers); });
    // The time left is written out with the language's own units.
    Localization::LanguageChanged().Subscribe(this, [this] {
        if (HasOffers()) UpdateTimers();
    });
}

void OfferPopupTimer::Update() {
    refreshIntervalCounter -= Time::UnscaledDeltaTime();
    OffersPopup* popup = AppMenu::Main().offersPopup.Get();
    // The last minute shows its seconds, and the end hides the offers the moment it comes.
    const bool lastMinute = popup && popup->HasOffers() && popup->SecondsLeft() < kOneMinute &&
                            popup->SecondsLeft() != popup->ShownSecondsLeft();
    // In the last minute a refresh runs whenever the whole second differs from the one shown. When
    // the label shows 1 and the time reaches 0, the two differ once more, which hides the offers;
    // after that both are 0 and the minute interval applies again.
    if (refreshIntervalCounter > 0 && !lastMinute) return;
    refreshIntervalCounter = REFRESH_INTERVAL;
    if (popup) popup->UpdateTimers();
}

void OffersPopup::InitByNotify(const std::optional<protocol::SpecialOffersStructure>& specialOffers) {
    offersResources = ActiveOffers(specialOffers);
    const bool holdsVideoOffer = std::ranges::any_of(offersResources, [](const config::SpecialOfferResource& offer) {
        return offer.priceString.find(ADVERTISING) != std::string::npos;
    });
    // This comes before UpdateTimers, which hides the buttons again if the pushed offers have
    // already ended.
    OffersButton::ShowAll(HasOffers());
    if (!HasOffers()) return;
    // The end time tells one batch from another, so it must be compared before it is overwritten
    // below. The push can be read here because offers were kept, which an empty push never yields.
    const bool newBatch = specialOffers->expireTime != expireTime;
    OffersButton::SetBadgeAll(holdsVideoOffer && (!wasShown || newBatch));
    expireTime = specialOffers->expireTime;
    UpdateTimers();
    Init();
}

void OffersPopup::Show() {
    UpdateTimers();
    Init();
    OpenPopup();
    OffersButton::SetBadgeAll(false);
    // From now on a push with the same end time no longer lights the badge, while one with a new
    // end time does if it holds a video offer.
    wasShown = true;
}

void OffersPopup::Hide() {
    // UpdateTimers calls this at each refresh after the end, so a popup that is not open must be
    // left alone.
    if (!IsOpen() || !IsEnabled()) return;
    ClosePopup();
}

int64_t OffersPopup::SecondsLeft() const {
    // An end at 1000 and a server clock at 1005 give -5, which becomes 0. Callers can therefore
    // test for the end with `== 0`.
    return std::max<int64_t>(expireTime - GameRegister::Get<ServerTimeSynchronization>().GetCurrentServerTime(), 0);
}

void OffersPopup::UpdateTimers() {
    const int64_t left = SecondsLeft();
    // OfferPopupTimer compares this with the time left. It starts at -1, which SecondsLeft cannot
    // return, so the first comparison finds a difference.
    shownSecondsLeft_ = left;
    if (left == 0) {
        OffersButton::ShowAll(false);
        Hide();
    }
    const std::string text = TimeLeftText(left);
    OffersButton::SetTimeAll(text);
    labelSecondText->SetLiteralText(text);
}

void OffersPopup::RemoveOffer(const std::string& paymentKey) {
    const auto found = std::ranges::find(offersResources, paymentKey, &config::SpecialOfferResource::paymentKey);
    // An unknown key removes nothing, but the panels and the buttons are still refreshed.
    if (found != offersResources.end()) offersResources.erase(found);
    Init();
    OffersButton::ShowAll(HasOffers() && SecondsLeft() > 0);
}

void OffersPopup::Init() {
    FillOfferPanels(OffersCells, offersResources, {Owner::Forever(), &TakeInBank});
    labelFirstText->SetTerm("OffersTimeLeft");
    // The panel grows with the offers, so that one offer does not sit in an empty box.
    const size_t shown = std::min(offersResources.size(), OffersCells.size());
    // One offer gives 300 + 354 = 654, two give 1008 and three 1362. With no offers the height
    // stays at that of one.
    if (Widget* panel = GetPopupTransform())
        panel->SetSize(kVertical, kPanelBase + static_cast<float>(std::max<size_t>(shown, 1)) * kPanelStep);
}

// The pages' button.

void OffersButton::ShowAll(bool visible) {
    // Inactive buttons are included, so a page that is hidden now has the right state when it
    // opens. Only the body is switched, not the button's own node.
    for (OffersButton* button : Scene::FindAllComponents<OffersButton>(Inactive::Include))
        button->body->SetActive(visible);
}

void OffersButton::SetBadgeAll(bool visible) {
    for (OffersButton* button : Scene::FindAllComponents<OffersButton>(Inactive::Include)) {
        if (visible) {
            button->badge->SetMessageOnRedBubble("!");
        } else {
            button->badge->SetActive(false);
        }
    }
}

void OffersButton::SetTimeAll(const std::string& text) {
    for (OffersButton* button : Scene::FindAllComponents<OffersButton>(Inactive::Include))
        button->timer->SetLiteralText(text);
}

}  // namespace zarn::ui
