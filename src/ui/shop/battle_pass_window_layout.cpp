/*
 * Lays out the battle pass: a reward cell, the tier row made of three such cells, the window with
 * its recycled list of rows, and the panel that leads to it. The builders bind nodes to the fields
 * that the Init, Reload and init methods fill. State marks such as the lock, the check, the glow
 * and the row's selector start hidden and wait for those methods.
 */
#include "engine/widgets/recycling_list.h"
#include "ui/core/kit.h"
#include "ui/core/list_row.h"
#include "ui/core/notification_label.h"
#include "ui/menus/rewarding_popup.h"
#include "ui/shop/battle_pass_window.h"

namespace zarn::ui {
namespace {

// Shared by the reward cells and the column captions over the list. Three cells with two gaps of
// 36 take 642, which fits the 660 wide rewards row.
constexpr float kCellSize = 190;
// The height is also the list's item size, so the row and the list's scroll arithmetic change
// together.
constexpr Vector2 kTierSize{880, 230};
// The panel's other widths follow from this: the caption is 40 narrower, and the whole panel is
// 140 wider, 440 in all.
constexpr float kPanelBarWidth = 300;

}  // namespace

View BattlePassRewardCell::Layout(std::string name) {
    return kit::Part<BattlePassRewardCell>(
               std::move(name),
               [](BattlePassRewardCell& self) -> Views {
                   // A zero shadow offset spreads the shadow evenly, so it reads as light around
                   // the cell and not as depth.
                   const BoxStyle halo{.radius = 44,
                                       .color = palette::kYellow.WithAlpha(0.35f),
                                       .outline = 8,
                                       .outlineColor = palette::kYellow,
                                       .shadow = 18,
                                       .shadowOffset = {0, 0},
                                       .shadowColor = palette::kYellow.WithAlpha(0.6f)};
                   // The glow comes first to lie behind the reward and reaches 10 beyond the cell
                   // on each side. The lock's shade and the check mark come after the reward to
                   // lie over it.
                   return {kit::Pulsing(kit::Shape("Glow", halo).Fill(-10)).Hidden().Bind(self.glow),
                           kit::TapArea("Button", {CommonRewardCell::Layout().Fill().Bind(self.commonRewardCell)})
                               .Fill()
                               .Bind(self.button),
                           kit::Group("Locked", {kit::Shape("Shade", BoxStyle{.radius = 36, .color = palette::kInk})
                                                     .Tint(Color(1, 1, 1, 0.55f))
                                                     .Fill(),
                                                 kit::Icon("Lock", "tabLock", 80).At(Align::kCenter, {0, 10})})
                               .Fill()
                               .Hidden()
                               .Bind(self.locked),
                           kit::Icon("Received", "iconCheck", 90)
                               .At(Align::kTopRight, {90, 90}, {14, 14})
                               .Hidden()
                               .Bind(self.received)};
               })
        .Size(kCellSize, kCellSize);
}

View BattlePassTierItem::Layout() {
    return kit::Part<BattlePassTierItem>(
               "Tier",
               [](BattlePassTierItem& self) -> Views {
                   // The selector follows the back card and reaches 6 past the row, so the marked
                   // tier gets a coloured face and rim while the number and rewards stay on top.
                   return {kit::Card("Back", {}, palette::kWell).Fill(),
                           kit::Card("Selector", {}, palette::kTeal).Fill(-6).Hidden().Bind(self.selector),
                           kit::Pill("Number", {kit::Title("Text", 56).Fill(4).Bind(self.tierNumberText)})
                               .At(Align::kLeft, {120, 110}, {16, 0}),
                           kit::Row("Rewards", {.spacing = 36},
                                    {BattlePassRewardCell::Layout("Base").Bind(self.baseRewardCell),
                                     BattlePassRewardCell::Layout("Silver").Bind(self.silverRewardCell),
                                     BattlePassRewardCell::Layout("Gold").Bind(self.goldRewardCell)})
                               .At(Align::kRight, {660, kCellSize}, {-24, 0})};
               })
        .Size(kTierSize.x, kTierSize.y);
}

View BattlePassWindow::Layout() {
    using Self = BattlePassWindow;
    return kit::Window<Self>("BattlePassWindow", [](Self& self) -> Views {
        const View level =
            kit::Row("Level", {.spacing = 16},
                     {kit::Icon("Star", "iconStar", 90), kit::FittedLabel("Tiers", 60).Bind(self.currentLevelText)});
        // The icon starts with the sprite that init also falls back to for a season without a
        // task.
        const View task =
            kit::Row("Task", {.spacing = 16},
                     {kit::Icon("MissionIcon", "battle_pass_task_clear_stage", 80).Bind(self.missionIcon),
                      kit::Label("MissionText", 40).TextAlign(Align::kLeft).Size(640, 90).Bind(self.missionText)});
        // Takes its width from the constant that UpdateProgressBar multiplies by, so a full fill
        // matches the bar. The bound widget is the child named Fill; resizing the bar itself would
        // shrink its frame too.
        const View bar =
            kit::Bar("Progress", {BattlePassWindow::internalProgressWidth, 40}).Bind(self.progressBar, "Fill");
        const View columns =
            kit::Row("Columns", {.spacing = 36},
                     {kit::Label("Base", 36).Term("PassBase").Size(kCellSize, 50),
                      kit::Label("Silver", 36).Term("PassSilver").TextColor(palette::kSoftText).Size(kCellSize, 50),
                      kit::Label("Gold", 36).Term("PassGold").TextColor(palette::kGoldText).Size(kCellSize, 50)});
        // The five lines take 50 + 90 + 90 + 52 + 50, and four gaps of 18 bring that to 404. They
        // get 440 at the top of the popup, and the list starts at 450, so a new line here needs
        // both numbers raised.
        const View body = kit::Column(
            "Lines", {.spacing = 18, .align = Align::kTop},
            {kit::Label("Description", 38).TextColor(palette::kSoftText).Size(900, 50).Bind(self.description),
             level.Size(900, 90), task.Size(900, 90), bar.Size(BattlePassWindow::internalProgressWidth + 12, 52),
             columns.At(Align::kTop, {880, 50}).Size(880, 50)});
        // Closing goes through Hide and not straight to ClosePopup, because Hide also turns the
        // tabs back on. The list makes rows from the tier layout and reuses them while scrolling,
        // 230 high with 16 between, so BattlePassTierItem::Reload must set whatever differs
        // between tiers. The 160 left free at the bottom holds the 130 high take-all button.
        return {kit::Popup(
            self, {980, 1700}, {.title = "BattlePassTitle", .onClose = {self, [&self] { self.Hide(); }}},
            {body.Top(440),
             kit::Well("Tiers", {View("Scroll")
                                     .With<RecyclingList>(
                                         RecyclingOptions{.itemSize = kTierSize.y, .spacing = 16, .padding = 12},
                                         ListRow<BattlePassTierItem>::Of(BattlePassTierItem::Layout()))
                                     .Fill(6)
                                     .Bind(self.infinityScrollView)})
                 .Fill({0, 450, 0, 160}),
             kit::ActionButton("TakeAll", kit::Role::Confirm)
                 .Term("TakeAll")
                 .Bottom(130, {250, 0, 250, 0})
                 .Bind(self.takeAllButton)})};
    });
}

View BattlePassPanel::Layout() {
    return kit::Part<BattlePassPanel>(
               "BattlePassPanel",
               [](BattlePassPanel& self) -> Views {
                   // The level number has the same place and width as the star, so it sits on top
                   // of it. Caption and bar start at 110, just past the star's right edge at 100.
                   // The notification label is added to the button and so hides along with Body.
                   const View content =
                       kit::BlankButton(
                           "Button", kit::Role::Neutral,
                           {kit::Icon("Star", "iconStar", 80).At(Align::kLeft, {90, 90}, {10, 6}),
                            kit::Title("Level", 44).At(Align::kLeft, {90, 60}, {10, 6}).Bind(self.levelText),
                            kit::Label("Caption", 34)
                                .Term("BattlePassTitle")
                                .At(Align::kTopLeft, {kPanelBarWidth - 40, 44}, {110, -10}),
                            kit::Bar("Progress", {kPanelBarWidth, 30})
                                .At(Align::kBottomLeft, {kPanelBarWidth, 34}, {110, 26})
                                .Bind(self.progressBar, "Fill")})
                           .Fill()
                           .Bind(self.button)
                           .Add({NotificationLabel::Layout().Bind(self.notificationLabel)});
                   // Hidden until BattlePassPanel::Init finds a running season, so no empty panel
                   // shows before the data is there.
                   return {kit::Group("Body", {content}).Fill().Hidden().Bind(self.body)};
               })
        .Size(kPanelBarWidth + 140, 130);
}

}  // namespace zarn::ui
