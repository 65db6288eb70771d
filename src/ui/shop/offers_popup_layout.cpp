/*
 * Builds the widgets for an offer's panel, for the popup that stacks these panels under one
 * countdown, and for the button that opens it. The builders bind each widget to the field that the
 * classes' methods use later, and in the lists the order of binding is the index those methods
 * look up. Most changing content starts hidden or blank and is set by Offer::Init,
 * OffersPopup::Init, UpdateTimers and OffersButton's static methods. The offer's own button gets
 * no click handler here, since Offer::Init sets it along with the offer.
 */
#include "engine/widgets/particle_graphic.h"
#include "ui/core/app_menu.h"
#include "ui/core/kit.h"
#include "ui/core/notification_label.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/rewarding_popup.h"
#include "ui/shop/offers_popup.h"

namespace zarn::ui {
namespace {

// The height and the gap of 24 between offers add up to 354, the kPanelStep by which the popup
// grows, so a change here has to be carried over there.
constexpr Vector2 kPanelSize{820, 330};
// Three cells and two gaps of 18 take 3 * 150 + 36 = 486, which fits the row's width of 500.
constexpr Vector2 kCellSize{150, 150};
/// The offer's badge, and how far it stands out of the button's corner.
constexpr float kBadgeSide = 64;
constexpr float kBadgeOut = 30;

// One plate a rarity, from the commonest up.
constexpr std::array kBackColors{palette::kBlue, palette::kTeal, palette::kPurple, palette::kOrange};

/// Glints that rise over the rewards; the panel tints them in its glow.
const ParticleSettings kGlints{.loop = true,
                               .rate = 5,
                               .radius = 150,
                               .lifetime = {1, 1.8f},
                               .speed = {15, 40},
                               .look = ParticleLook::Sparkle,
                               .size = {28, 50},
                               .endScale = 0.3f,
                               .additive = 0.8f,
                               .worldSpace = false,
                               .unscaledTime = true};

}  // namespace

Color Offer::LabelBackColorOf(size_t backIndex) {
    // An index past the last colour takes the first, as BackIndexOf does for rarities, so the
    // count plates keep matching the offer's plate.
    return kBackColors[backIndex < kBackColors.size() ? backIndex : 0].Darker(0.35f);
}

View Offer::Layout(std::string name) {
    return kit::Part<Offer>(
               std::move(name),
               [](Offer& self) -> Views {
                   Views backs;
                   // The plates must be bound from the commonest up, because BackIndexOf's result
                   // is used as an index into BacksByRarity. The number of colours has to equal
                   // kBacks, or that index would miss a plate.
                   for (size_t i = 0; i < kBackColors.size(); ++i) {
                       backs.push_back(kit::Card("Back" + std::to_string(i + 1), {}, kBackColors[i])
                                           .Fill()
                                           .Bind(self.BacksByRarity));
                   }
                   Views cells;
                   for (size_t i = 0; i < kCells; ++i) {
                       Views labelBacks;
                       // These follow the same order as the large plates, since
                       // InitLabelBackByRarity picks from them with the same index. All are hidden
                       // until it shows one.
                       for (size_t back = 0; back < kBackColors.size(); ++back) {
                           const BoxStyle plate{.radius = BoxStyle::kRound,
                                                .color = Offer::LabelBackColorOf(back),
                                                .outline = 3,
                                                .outlineColor = palette::kInk};
                           labelBacks.push_back(kit::Shape("LabelBack" + std::to_string(back + 1), plate)
                                                    .Fill()
                                                    .Hidden()
                                                    .Bind(self.LabelBacks[i]));
                       }
                       // The count plates are handed over to the cell, which places them in its
                       // own tree; LabelBacks keeps only the references for switching them.
                       cells.push_back(CommonRewardCell::Layout(std::move(labelBacks))
                                           .Size(kCellSize.x, kCellSize.y)
                                           .Hidden()
                                           .Bind(self.Cells));
                   }
                   // The glints come after the cells so that they are drawn over the rewards.
                   // Their offset of 274 is the middle of the row of cells, 24 + 500 / 2, at the
                   // same height of -14; move the row and they have to move with it.
                   return {kit::Group("Backs", std::move(backs)).Fill(),
                           kit::Sunburst("Glow", 300).At(Align::kLeft, {60, -10}).Bind(self.GlowSprite, "Glow"),
                           kit::Title("Title", 52).At(Align::kTop, {760, 70}, {0, -18}).Bind(self.Title),
                           kit::Row("Cells", {.spacing = 18}, std::move(cells)).At(Align::kLeft, {500, 170}, {24, -14}),
                           kit::Group("Glints")
                               .At(Align::kLeft, Vector2(10), {274, -14})
                               .With<ParticleGraphic>(kGlints)
                               .Bind(self.Effects),
                           kit::PriceButton("Button", kit::Role::Video)
                               .At(Align::kRight, {250, 130}, {-24, -14})
                               .Bind(self.Button)
                               .Bind(self.Price, "Price")
                               .Bind(self.PriceIcon, "PriceIcon")
                               // Further out of the corner than usual, clear of a caption such as Russian's,
                               // which fills the button.
                               .Add({NotificationLabel::Layout()
                                         .At(Align::kTopRight, Vector2(kBadgeSide), Vector2(kBadgeOut))
                                         .Bind(self.label)})};
               })
        .Size(kPanelSize.x, kPanelSize.y);
}

View OffersPopup::Layout() {
    using Self = OffersPopup;
    return kit::Window<Self>("OffersPopup", [](Self& self) -> Views {
        Views panels;
        // The panels stay hidden until FillOfferPanels switches them on, and their number limits
        // how many offers can show at once.
        for (int i = 0; i < kPanels; ++i)
            panels.push_back(Offer::Layout("Offer" + std::to_string(i + 1)).Hidden().Bind(self.OffersCells));
        // The caption's term is set in OffersPopup::Init, while the time beside it is rewritten by
        // UpdateTimers at each refresh.
        const View timer = kit::Pill("Timer", {kit::Row("Line", {.spacing = 10},
                                                        {kit::Icon("Icon", "timer_01", 56),
                                                         kit::FittedLabel("Caption", 40).Bind(self.labelFirstText),
                                                         kit::FittedLabel("Time", 40).Bind(self.labelSecondText)})
                                                   .Fill({20, 4, 20, 4})})
                               .Size(640, 84);
        // The offers' column is 3 * 330 + 48 = 1038 high: three panels and the two gaps of 24
        // between them. The 3 is written out, so it has to change together with kPanels.
        const View body =
            kit::Column("Lines", {.spacing = 24, .align = Align::kTop},
                        {timer, kit::Column("Offers", {.spacing = 24, .align = Align::kTop}, std::move(panels))
                                    .Size(kPanelSize.x, 3 * kPanelSize.y + 48)
                                    .Bind(self.offersContainer)});
        // The height of 1380 holds only until OffersPopup::Init sets it from the number of offers.
        // The close button goes through Hide, and so through its check that the popup is open and
        // enabled.
        return {kit::Popup(self, {920, 1380}, {.title = "OffersTitle", .onClose = {self, [&self] { self.Hide(); }}},
                           {body})};
    });
}

View OffersButton::Layout() {
    return kit::Part<OffersButton>(
               "OffersButton",
               [](OffersButton& self) -> Views {
                   // The body starts hidden and ShowAll reveals it once offers have come. It holds
                   // both the icon and the countdown, so the two appear and vanish together.
                   return {kit::Group("Body",
                                      {kit::IconButton("Offers", "iconOffers", kit::Role::Main, 130)
                                           .At(Align::kTop, {130, 130}, {0, 0})
                                           .OnClick({self,
                                                     [] {
                                                         // The popup is looked up at the moment of the press;
                                                         // if there is none, the press only makes its sound.
                                                         Audio::Play("Click");
                                                         if (OffersPopup* popup = AppMenu::Main().offersPopup.Get())
                                                             popup->Show();
                                                     }})
                                           .Add({NotificationLabel::Layout().Bind(self.badge)}),
                                       kit::Pill("Timer", {kit::Label("Time", 30).Fill({8, 2, 8, 2}).Bind(self.timer)})
                                           .At(Align::kBottom, {200, 50}, {0, 0})})
                               .Fill()
                               .Hidden()
                               .Bind(self.body)};
               })
        .Size(200, 180);
}

}  // namespace zarn::ui
