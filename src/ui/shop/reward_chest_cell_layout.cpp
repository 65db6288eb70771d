/*
 * Builds the widget trees of a chest cell, the row of cells and the unlock popup, and binds their
 * nodes to the fields that the logic drives. A cell holds four faces stacked over the same area,
 * and the popup holds the parts of all its states at once; `UpdateState` and the popup's `Init`
 * then switch parts on and off instead of building new ones. Chest icons, times, prices and ranges
 * start without content, since they come from the chest at run time. The logic uses the bound
 * fields without null checks, so a field that loses its `Bind` here breaks it.
 */
#include "engine/widgets/button.h"
#include "ui/core/kit.h"
#include "ui/shop/reward_chest_cell.h"

namespace zarn::ui {
namespace {

constexpr Vector2 kCellSize{240, 250};

// The shared base of the three faces that hold a chest: it fills the cell, takes taps over its
// whole area and starts hidden until `UpdateState` picks a face.
View Look(std::string name, Views children) {
    return kit::TapArea(std::move(name), std::move(children)).Fill().Hidden();
}

}  // namespace

View RewardChestCell::Layout(std::string name) {
    using Self = RewardChestCell;
    return kit::Part<Self>(
               name,
               [](Self& self) -> Views {
                   const View empty = kit::Well("Empty", {kit::Label("Caption", 30).Term("EmptyChestSlot").Fill(12)})
                                          .Fill()
                                          .Hidden()
                                          .Bind(self.empty);
                   // One node is bound both as the object to show or hide and as the button, so a
                   // hidden face takes its button with it. The same holds for the two faces below.
                   const View locked =
                       Look("Locked", {kit::Card("Face", {}, palette::kPanelShade).Fill(),
                                       kit::Icon("Icon", {}, 150).At(Align::kTop, {0, -6}).Bind(self.lockedIcon),
                                       kit::Pill("Time", {kit::Label("Text", 32).Fill({10, 0}).Bind(self.lockedTime)})
                                           .At(Align::kBottom, {200, 54}, {0, 44}),
                                       kit::Label("Hint", 30).Term("TapToOpen").At(Align::kBottom, {220, 40}, {0, 4})})
                           .Bind(self.locked)
                           .Bind(self.startOpeningAndShowUnlockPopupButton);
                   // Has its own icon and time text, apart from the locked face. `Init` and
                   // `UpdateTime` write to both sets whichever face is visible, so both must be
                   // bound.
                   const View opening =
                       Look("Opening",
                            {kit::Card("Face", {}, palette::kBlue).Fill(),
                             kit::Icon("Icon", {}, 150).At(Align::kTop, {0, -6}).Bind(self.unlockedIcon),
                             kit::Pill("Time", {kit::Label("Text", 32).Fill({10, 0}).Bind(self.unlockedTime)})
                                 .At(Align::kBottom, {200, 54}, {0, 44}),
                             kit::Row("Price", {.spacing = 6},
                                      {kit::Icon("PriceIcon", "crystalIcon", 40),
                                       kit::FittedLabel("Amount", 32).Bind(self.priceInCristals)})
                                 .At(Align::kBottom, {220, 40}, {0, 4})})
                           .Bind(self.unlocked)
                           .Bind(self.showUnlockPopupButton);
                   const View ready =
                       Look("Ready", {kit::Card("Face", {}, palette::kGreen).Fill(),
                                      kit::Sunburst("Shine", 240).At(Align::kTop, {0, -40}),
                                      kit::Pulsing(kit::Icon("Icon", {}, 160))
                                          .At(Align::kTop, {0, -6})
                                          .Bind(self.readyToCollectIcon),
                                      kit::Title("Open", 40).Term("OpenChest").At(Align::kBottom, {220, 60}, {0, 10})})
                           .Bind(self.readyToCollect)
                           .Bind(self.collectChestButton);
                   // All four fill the same area, so only the one that is active should be seen.
                   return {empty, locked, opening, ready};
               })
        .Size(kCellSize.x, kCellSize.y);
}

View RewardChestSlots::Layout() {
    return kit::Part<RewardChestSlots>("ChestSlots", [](RewardChestSlots& self) -> Views {
        Views cells;
        // The position in `cells` is the slot's index in the profile, while the node names count
        // from one: `cells[0]` is "ChestSlot1".
        for (size_t i = 0; i < self.cells.size(); ++i)
            cells.push_back(RewardChestCell::Layout("ChestSlot" + std::to_string(i + 1)).Bind(self.cells[i]));
        return {kit::Row("Cells", {.spacing = 16}, std::move(cells)).Fill()};
    });
}

View UnlockChestRewardPopup::Layout() {
    using Self = UnlockChestRewardPopup;
    return kit::Window<Self>("UnlockChestPopup", [](Self& self) -> Views {
        // Takes the field by reference, so that `Bind` fills the popup's own member and not a
        // copy. Three pills of 240 with two gaps of 16 make 752, within the 780 given to the row.
        const auto range = [](std::string name, std::string sprite, Ref<Text>& field) {
            return kit::Pill(
                       name,
                       {kit::Row("Line", {.spacing = 8},
                                 {kit::Icon("Icon", std::move(sprite), 60), kit::FittedLabel("Text", 40).Bind(field)})
                            .Fill({12, 4})})
                .Size(240, 80);
        };
        const View ranges = kit::Row(
            "Ranges", {.spacing = 16},
            {range("Coins", "coinIcon", self.coinsRange), range("Scrolls", "RingScroll", self.randomScrollsRange),
             range("Keys", "gold_chest_key", self.goldChestKeysRange)});
        // The height is the sum of its lines: 50 for the caption, 4 of spacing and 70 for the time
        // make 124. `Init` hides the group as a whole when it shows the warning.
        const View timeGroup = kit::Column("TimeGroup", {.spacing = 4},
                                           {kit::Label("Caption", 36).Size(700, 50).Bind(self.timerDescription),
                                            kit::Title("Time", 60).Size(700, 70).Bind(self.time)})
                                   .Size(700, 124)
                                   .Bind(self.timeGroup);
        // All three together would need 980, more than the 800 of the row, but `Init` shows at
        // most one of the first two. The widest visible pair is 320 + 20 + 300 = 640.
        const View buttons = kit::Row("Buttons", {.spacing = 20},
                                      {kit::IconCaptionButton("SpeedUp", kit::Role::Video, "advertising")
                                           .Term("SpeedUp")
                                           .Size(320, 140)
                                           .Bind(self.speedUpButton),
                                       kit::ActionButton("StartOpening", kit::Role::Confirm)
                                           .Size(320, 140)
                                           .Term("StartOpening")
                                           .Bind(self.startOpeningButton),
                                       kit::PriceButton("OpenNow", kit::Role::Neutral, "OpenNow")
                                           .Size(300, 140)
                                           .Bind(self.openChestButton)
                                           .Bind(self.priceInCristals, "Price")
                                           .Bind(self.priceIcon, "PriceIcon")});
        // Closing goes through `Hide`, which ignores the request while the popup is animating.
        const kit::Frame frame{.onClose = {self, [&self] { self.Hide(); }}, .accent = palette::kPurple};
        // Starts at the full height, which `Init` changes with the state. The ranges end at 165 +
        // 80 = 245 from the top; the warning from 248 and the time group from 270 overlap, which
        // works because they are never shown together.
        return {kit::Popup(
                    self, {900, kHeight}, frame,
                    {kit::Group("Chest",
                                {kit::Sunburst("Shine", 260).Fill(), kit::Icon("Icon", {}, 170).Fill().Bind(self.icon)})
                         .At(Align::kTop, {200, 160}, {0, 0}),
                     ranges.At(Align::kTop, {780, 80}, {0, -165}), timeGroup.At(Align::kTop, {700, 124}, {0, -270}),
                     kit::Paragraph("Warning", 30)
                         .Term("AnotherChestOpening")
                         .At(Align::kTop, {780, 90}, {0, -248})
                         .Bind(self.warning),
                     buttons.At(Align::kBottom, {800, 140}, {0, 0})})
                    .Bind(self.title, "Title")};
    });
}

}  // namespace zarn::ui
