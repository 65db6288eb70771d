/*
 * Builds the widget trees of the bank's tiles: two upright packs for crystals and coins, and three
 * wide cards for chests. Each `Layout` returns a part whose builder binds widgets to the cell's
 * fields, and the cell's `Init` later fills them with a product's data. Widgets that are not bound
 * keep the look given here. The names passed to `Bind`, such as "Price" and "PriceIcon", have to
 * match the children that the kit's buttons create. Positions are fixed numbers that depend on
 * each other, so moving one part usually means moving its neighbours.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "ui/core/kit.h"
#include "ui/core/notification_label.h"
#include "ui/shop/bank_cells.h"

namespace zarn::ui {
namespace {

// Shared by the crystal and coin packs. The button below is 296 wide, which leaves 12 on either
// side.
constexpr Vector2 kPackSize{320, 440};
/// Wide enough, with a small icon, for a video button's caption in Russian to stay whole and readable.
constexpr Vector2 kPackButton{296, 110};
// Shared by the three wide chest cards, whose columns are laid out for it: the picture up to about
// 280, the text from 290 to 660, and the buttons from 676 to 976.
constexpr Vector2 kChestSize{1000, 400};
// Two of these with a gap of 18 take 258 in height, which the button columns are sized to hold.
constexpr Vector2 kChestButton{300, 120};
/// A smaller clapper, and room at the caption's end, keep a caption such as Russian's clear of the badge in the
/// button's corner.
constexpr float kBadgedVideoIcon = 56;
constexpr float kBadgeRoom = 30;
/// A chest's rays stay behind its picture: any larger and, as they turn, they run into the description beside it.
constexpr float kChestShine = 200;
/// The bunch's card, dark enough for the epic rarity's lilac to read on it.
constexpr float kBunchCardShade = 0.35f;

/// The price that the bunch saves on, struck out and named, so that it is never taken for the price asked. It stands
/// flush with the right of the button under it, and its word hides with it.
View WasPrice() {
    // Anchored to both ends of the amount and 12 wider than it, so the line keeps crossing the
    // whole number however long it is.
    const View strike = kit::Shape("Strike", BoxStyle{.radius = 3, .color = palette::kBadText})
                            .Place({.anchorMin = Align::kLeft, .anchorMax = Align::kRight, .sizeDelta = {12, 6}});
    // Pinned by its right edge 10 to the left of the amount, so a longer translation grows away
    // from the number and not over it.
    const View word = kit::FittedLabel("Was", 32)
                          .Term("RegularPrice")
                          .Place({.anchorMin = Align::kLeft,
                                  .anchorMax = Align::kLeft,
                                  .pivot = Align::kRight,
                                  .position = {-10, 0},
                                  .sizeDelta = {0, 50}});
    // The given width is 0 because a fitted label takes its width from its text. Pinned on the
    // right, it grows to the left.
    return kit::FittedLabel("Amount", 40)
        .TextColor(palette::kBadText)
        .At(Align::kRight, {0, 60}, {0, 0})
        .Add({strike, word});
}

}  // namespace

// The colours are parameters so that one layout can serve packs of different currencies. They are
// captured by value, so the builder does not depend on the caller's variables.
View CrystalCellBehaviour::Layout(std::string name, Color face, Color shine) {
    using Self = CrystalCellBehaviour;
    return kit::Part<Self>(
               name,
               [face, shine](Self& self) -> Views {
                   // The card and the rays come before the icon, so that the picture lies over
                   // both. The icon has no sprite yet; `Init` sets it from the product. It ends
                   // 230 below the top, and the amount begins at 240.
                   return {kit::Card("Face", {}, face).Fill(),
                           kit::Sunburst("Shine", 260, shine).At(Align::kTop, {0, -120}),
                           kit::Icon("Icon", {}, 190).At(Align::kTop, {0, -40}).Bind(self.Icon),
                           kit::Title("Amount", 60).At(Align::kTop, {280, 80}, {0, -240}).Bind(self.CrystalsText),
                           kit::PriceButton("Buy", kit::Role::Confirm)
                               .At(Align::kBottom, kPackButton, {0, 24})
                               .Bind(self.button)
                               .Bind(self.priceText, "Price")
                               .Bind(self.priceIcon, "PriceIcon")};
               })
        .Size(kPackSize.x, kPackSize.y);
}

View CoinCellBehaviour::Layout(std::string name) {
    using Self = CoinCellBehaviour;
    return kit::Part<Self>(name,
                           [](Self& self) -> Views {
                               // Bound both as a button and as an object: `Init` switches the
                               // whole object through `crystalsPrice`, while `button` carries the
                               // tap. The video button below is paired with `adsPrice` in the same
                               // way, has the same place and size, and starts hidden so that the
                               // two do not overlap before `Init` picks one.
                               const View crystals = kit::PriceButton("Buy", kit::Role::Confirm)
                                                         .At(Align::kBottom, kPackButton, {0, 24})
                                                         .Bind(self.button)
                                                         .Bind(self.crystalsText, "Price")
                                                         .Bind(self.crystalsPrice)
                                                         .Bind(self.crystalsIcon, "PriceIcon");
                               // One long word, such as the Russian for "Watch", shrinks on the narrow button.
                               const View video = kit::IconCaptionButton("Watch", kit::Role::Video, "advertising", 56)
                                                      .Term("Watch")
                                                      .OneLine()
                                                      .At(Align::kBottom, kPackButton, {0, 24})
                                                      .Hidden()
                                                      .Bind(self.videoButton)
                                                      .Bind(self.adsPrice);
                               // The badge belongs to the tile and not to the video button, so
                               // hiding that button does not hide it. `Init` gives it a count each
                               // time, 0 included.
                               return {
                                   kit::Card("Face", {}, palette::kOrange).Fill(),
                                   kit::Sunburst("Shine", 260).At(Align::kTop, {0, -120}),
                                   kit::Icon("Icon", {}, 190).At(Align::kTop, {0, -40}).Bind(self.Icon),
                                   kit::Title("Amount", 60).At(Align::kTop, {280, 80}, {0, -240}).Bind(self.coinsText),
                                   crystals,
                                   video,
                                   NotificationLabel::Layout("AdsBadge").Bind(self.adsNotificationLabel)};
                           })
        .Size(kPackSize.x, kPackSize.y);
}

View ChestCellBehaviour::Layout(std::string name) {
    using Self = ChestCellBehaviour;
    return kit::Part<Self>(name,
                           [](Self& self) -> Views {
                               // All three buttons at once would need 3 * 120 + 2 * 18 = 396, more
                               // than the column's 380. `RefreshByAdsInfo` shows the key or the
                               // crystal button and at times the video one, and two need just 258.
                               // The badges are children of their buttons and so disappear with
                               // them.
                               const View buttons = kit::Column(
                                   "Buttons", {.spacing = 18},
                                   {kit::IconCaptionButton("GetByAds", kit::Role::Video, "advertising",
                                                           kBadgedVideoIcon, kBadgeRoom)
                                        .Term("Get")
                                        .Size(kChestButton.x, kChestButton.y)
                                        .Add({NotificationLabel::Layout("AdsBadge").Bind(self.adsNotificationLabel)})
                                        .Bind(self.GetByAdsButton),
                                    kit::PriceButton("GetByKey", kit::Role::Neutral)
                                        .Size(kChestButton.x, kChestButton.y)
                                        .Add({NotificationLabel::Layout("KeysBadge").Bind(self.keysNotificationLabel)})
                                        .Bind(self.GetByKeyButton)
                                        .Bind(self.GetByKeyIcon, "PriceIcon")
                                        .Bind(self.GetByKeyText, "Price"),
                                    kit::PriceButton("GetByCredits", kit::Role::Confirm)
                                        .Size(kChestButton.x, kChestButton.y)
                                        .Bind(self.GetByCreditsButton)
                                        .Bind(self.GetByCreditsText, "Price")
                                        .Bind(self.GetByCreditsIcon, "PriceIcon")});
                               // The icon and the text are bound separately, so code that shows or
                               // hides the countdown has to switch both. Together they take 54 + 8
                               // + 240 = 302 of the 320 given to the row.
                               const View time =
                                   kit::Row("Time", {.spacing = 8},
                                            {kit::Icon("TimeIcon", "timer_01", 54).Bind(self.TimeDescIcon),
                                             kit::Label("TimeText", 32).Size(240, 80).Bind(self.TimeDescription)});
                               // The rays are placed by their middle, and 155 is the middle of the
                               // picture: 30 + 250 / 2. Move or resize the picture and this number
                               // must follow. The text column starts at 290, which is 10 past the
                               // picture's right edge.
                               return {kit::Card("Face", {}, palette::kPanelShade).Fill(),
                                       kit::Sunburst("Shine", kChestShine).At(Align::kLeft, {155, 10}),
                                       kit::Icon("Chest", {}, 250).At(Align::kLeft, {30, 10}).Bind(self.chestIcon),
                                       kit::Title("Title", 54)
                                           .At(Align::kTopLeft, {370, 70}, {290, -24})
                                           .TextAlign(Align::kLeft)
                                           .Bind(self.Title),
                                       kit::Paragraph("Description", 34)
                                           .At(Align::kTopLeft, {370, 170}, {290, -100})
                                           .Bind(self.Description),
                                       kit::Paragraph("Guarantee", 34)
                                           .At(Align::kBottomLeft, {370, 90}, {290, 20})
                                           .Bind(self.GuaranteedEpicDescription),
                                       buttons.At(Align::kRight, {kChestButton.x, 380}, {-24, 0}),
                                       time.At(Align::kBottomRight, {320, 80}, {-14, 4})};
                           })
        .Size(kChestSize.x, kChestSize.y);
}

View ChestsBunchCellBehaviour::Layout(std::string name) {
    using Self = ChestsBunchCellBehaviour;
    return kit::Part<Self>(name,
                           [](Self& self) -> Views {
                               // The crystal icon is fixed and not bound, because this tile's
                               // `Init` reads its price in crystals alone. The fitted label keeps
                               // icon and number together as one group, whatever the number's
                               // length.
                               const View price = kit::Row("PriceRow", {.spacing = 10},
                                                           {kit::Icon("PriceIcon", "crystalIcon", 62),
                                                            kit::FittedLabel("Price", 50).Bind(self.price)});
                               // From the top, the title takes 24 to 94, the description 100 to
                               // 240 and the guarantee 250 to 340. On the right, the old price
                               // lies 40 to 100 above the card's middle and the button ends 20
                               // above it, so 20 stays free between them. Both have the same width
                               // and the same inset of 24, which is what lines up their right
                               // edges.
                               return {kit::Card("Face", {}, palette::kPurple.Darker(kBunchCardShade)).Fill(),
                                       kit::Sunburst("Shine", kChestShine).At(Align::kLeft, {155, 0}),
                                       kit::Icon("Icon", {}, 260).At(Align::kLeft, {24, 0}).Bind(self.Icon),
                                       kit::Title("Title", 54)
                                           .At(Align::kTopLeft, {370, 70}, {290, -24})
                                           .TextAlign(Align::kLeft)
                                           .OneLine()
                                           .Bind(self.title),
                                       kit::Paragraph("Description", 34)
                                           .At(Align::kTopLeft, {370, 140}, {290, -100})
                                           .Bind(self.description),
                                       kit::Paragraph("Guarantee", 32)
                                           .At(Align::kTopLeft, {370, 90}, {290, -250})
                                           .Bind(self.descriptionEpic),
                                       kit::Group("PrevPrice", {WasPrice().Bind(self.prevPrice)})
                                           .At(Align::kRight, {kChestButton.x, 60}, {-24, 70}),
                                       kit::BlankButton("Buy", kit::Role::Confirm, {price.Fill({20, 20, 20, 30})})
                                           .At(Align::kRight, kChestButton, {-24, -40})
                                           .Bind(self.button)};
                           })
        .Size(kChestSize.x, kChestSize.y);
}

// Much like the gold and epic card, but for one fixed product: the picture and the description are
// set here and not bound, so `Init` has no need to fill them.
View FreeChestCellBehaviour::Layout(std::string name) {
    using Self = FreeChestCellBehaviour;
    return kit::Part<Self>(
               name,
               [](Self& self) -> Views {
                   // Bound as an image and not merely as an object, because `InitTime` changes the
                   // sprite with the length of the wait. The sprite given here is just the
                   // starting one.
                   const View time = kit::Row("Time", {.spacing = 8},
                                              {kit::Icon("TimeIcon", "timer_01", 54).Bind(self.timeDescIcon),
                                               kit::Label("TimeText", 32).Size(240, 80).Bind(self.timeDescription)});
                   // The button column is 260 high, enough for both buttons and their gap at 258.
                   // Raised by 20 from the middle of the 400-high card, it spans 90 to 350 above
                   // the bottom, which keeps it clear of the countdown at 4 to 84.
                   return {
                       kit::Card("Face", {}, palette::kPanelShade).Fill(),
                       kit::Sunburst("Shine", kChestShine, palette::kTeal).At(Align::kLeft, {155, 10}),
                       kit::Icon("Chest", "ShopChestFree", 250).At(Align::kLeft, {30, 10}),
                       kit::Title("Title", 54)
                           .At(Align::kTopLeft, {370, 70}, {290, -24})
                           .TextAlign(Align::kLeft)
                           .Bind(self.title),
                       kit::Paragraph("Description", 34)
                           .Term("FreeChestDescription")
                           .At(Align::kTopLeft, {370, 170}, {290, -100}),
                       kit::Column("Buttons", {.spacing = 18},
                                   {kit::IconCaptionButton("GetFree", kit::Role::Video, "advertising", kBadgedVideoIcon,
                                                           kBadgeRoom)
                                        .Term("Get")
                                        .Size(kChestButton.x, kChestButton.y)
                                        .Add({NotificationLabel::Layout("AdsBadge").Bind(self.adsNotificationLabel)})
                                        .Bind(self.getButton),
                                    kit::PriceButton("BuyFree", kit::Role::Confirm)
                                        .Size(kChestButton.x, kChestButton.y)
                                        .Bind(self.buyButton)
                                        .Bind(self.buyButtonIcon, "PriceIcon")
                                        .Bind(self.buyButtonText, "Price")})
                           .At(Align::kRight, {kChestButton.x, 260}, {-24, 20}),
                       time.At(Align::kBottomRight, {320, 80}, {-14, 4})};
               })
        .Size(kChestSize.x, kChestSize.y);
}

}  // namespace zarn::ui
