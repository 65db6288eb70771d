/*
 * Lays out the letter cell, the list popup, the single-letter popup and the button that opens the
 * list. The trees are static: parts that depend on a letter are bound to members here and then
 * filled, shown or hidden by the components' Init, Show and RebuildCells. List cells are not
 * placed in the list directly; the popup holds a pool with the cell's layout as its template, and
 * RebuildCells moves cells from there into the scroll content.
 */
#include "engine/widgets/text.h"
#include "foundation/pools/object_pool.h"
#include "ui/core/app_menu.h"
#include "ui/core/kit.h"
#include "ui/core/notification_label.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/rewarding_popup.h"
#include "ui/shop/inbox_popup.h"

namespace zarn::ui {
namespace {

constexpr Vector2 kLetterSize{840, 280};
// Three of these with gaps of 50 take 3 * 150 + 2 * 50 = 550, which just fits the 560 wide row in
// a list cell.
constexpr Vector2 kCellSize{150, 150};
// Four of these with gaps of 30 take 4 * 170 + 3 * 30 = 770 of the popup's 800 wide row. Recheck
// both sums when a count, size or gap changes.
constexpr Vector2 kFullCellSize{170, 170};

// Binds the cells to the vector in row order, which is the order FillLetterRewards fills them in.
// They start hidden because that function may leave some unused.
Views RewardCells(int count, Vector2 size, std::vector<Ref<CommonRewardCell>>& cells) {
    Views views;
    for (int i = 0; i < count; ++i)
        views.push_back(CommonRewardCell::Layout().Size(size.x, size.y).Hidden().Bind(cells));
    return views;
}

}  // namespace

// Description and Rewards overlap on purpose, as Init shows one or the other. The two time labels
// stack: Received starts 22 below the top and is 44 high, so TimeLeft starts at 66. The title ends
// at 150 + 500 = 650, just short of the time labels, which begin at 840 - 24 - 160 = 656.
View InboxLetterCell::Layout() {
    return kit::Part<InboxLetterCell>(
               "Letter",
               [](InboxLetterCell& self) -> Views {
                   // The tap area covers the whole cell, so a click on the card opens the letter.
                   return {kit::TapArea("Tap", {kit::Card("Back", {}, palette::kCard).Fill()})
                               .Fill()
                               .OnClick(self, &InboxLetterCell::OnClick),
                           kit::Icon("Unread", "redBubble", 44)
                               .At(Align::kTopLeft, {44, 44}, {14, -14})
                               .Bind(self.informer),
                           kit::Icon("Envelope", "iconLetter", 90).At(Align::kLeft, {100, 100}, {30, -10}),
                           kit::Label("Title", 44)
                               .TextAlign(Align::kLeft)
                               .At(Align::kTopLeft, {500, 60}, {150, -18})
                               .OneLine()
                               .Bind(self.title),
                           kit::Label("Received", 30)
                               .TextAlign(Align::kRight)
                               .TextColor(palette::kSoftText)
                               .At(Align::kTopRight, {160, 44}, {-24, -22})
                               .Bind(self.timeReceived),
                           kit::Label("TimeLeft", 30)
                               .TextAlign(Align::kRight)
                               .TextColor(palette::kGoldText)
                               .At(Align::kTopRight, {160, 44}, {-24, -66})
                               .Bind(self.timeLeft),
                           kit::Paragraph("Description", 34)
                               .TextAlign(Align::kLeft)
                               .At(Align::kBottomLeft, {660, 150}, {150, 16})
                               .Bind(self.description),
                           kit::Row("Rewards", {.spacing = 50}, RewardCells(kCells, kCellSize, self.cells))
                               .At(Align::kBottomLeft, {560, 160}, {150, 24})};
               })
        .Size(kLetterSize.x, kLetterSize.y);
}

// The row of buttons takes 400 + 30 + 400 = 830 of the popup's 940 width.
View InboxPopup::Layout() {
    using Self = InboxPopup;
    return kit::Window<Self>("InboxPopup", [](Self& self) -> Views {
        // Both buttons are bound because RebuildCells hides the one that has nothing to do.
        const View buttons = kit::Row("Buttons", {.spacing = 30},
                                      {kit::ActionButton("ReadAll", kit::Role::Neutral)
                                           .Term("ReadAll")
                                           .Size(400, 130)
                                           .OnClick(self, &Self::ReadAll)
                                           .Bind(self.readBtn),
                                       kit::ActionButton("CollectAll", kit::Role::Confirm)
                                           .Term("CollectAll")
                                           .Size(400, 130)
                                           .OnClick(self, &Self::CollectAllRewards)
                                           .Bind(self.collectBtn)});
        // The letters' well leaves 160 free at its lower edge, room for the 130 high buttons and a
        // gap of 30. The container bound is the scroll's "Content" node, not the scroll itself,
        // since cells must be parented to the part that moves. The pool stands beside the popup,
        // outside that content.
        return {kit::Popup(self, {940, 1400}, {.title = "InboxTitle", .onClose = {self, [&self] { self.Hide(); }}},
                           {kit::Well("Letters", {kit::ScrollColumn("Scroll", {.spacing = 18, .padding = 14})
                                                      .Fill(6)
                                                      .Bind(self.cellsContainer, "Content")})
                                .Fill({0, 0, 0, 160}),
                            buttons.Bottom(130)}),
                kit::Group("Pool").With<ObjectPool>(InboxLetterCell::Layout().AsTemplate()).Bind(self.letterCellsPool)};
    });
}

View InboxLetterPopup::Layout() {
    using Self = InboxLetterPopup;
    return kit::Window<Self>("InboxLetterPopup", [](Self& self) -> Views {
        // With all rows shown the column is 420 + 60 + 170 + 140 high plus three gaps of 24, 862
        // in all, which fits the popup's 1040. The awards title sits in a group of its own because
        // Show switches off the label's parent; placed straight in the column, an empty title
        // would hide every line.
        const View body = kit::Column(
            "Lines", {.spacing = 24, .align = Align::kTop},
            {kit::Well("Text",
                       {kit::Paragraph("Description", 40).TextAlign(Align::kTopLeft).Fill(24).Bind(self.description)})
                 .Size(800, 420),
             kit::Group("AwardsTitle", {kit::Label("Text", 44).Fill().Bind(self.awardsTitle)}).Size(800, 60),
             kit::Row("Rewards", {.spacing = 30}, RewardCells(kCells, kFullCellSize, self.cells))
                 .Size(800, kFullCellSize.y)
                 .Bind(self.rewardsRow),
             kit::ActionButton("Collect", kit::Role::Confirm)
                 .Term("Collect")
                 .Size(420, 140)
                 .OnClick(self, &Self::OnCollectClick)
                 .Bind(self.collectBtn)});
        // The frame is given no title term. Its title label is bound instead, and Show writes the
        // letter's own title there.
        return {kit::Popup(self, {900, 1040}, {.onClose = {self, [&self] { self.Hide(); }}}, {body})
                    .Bind(self.title, "Title")};
    });
}

// Only the inner body is hidden at first, and SetAll switches it on. The badge sits inside the
// button, so it comes and goes with it.
View LetterButton::Layout() {
    return kit::Part<LetterButton>(
               "LetterButton",
               [](LetterButton& self) -> Views {
                   return {kit::Group("Body", {kit::IconButton("Letters", "iconLetter", kit::Role::Neutral, 130)
                                                   .At(Align::kTop, {130, 130}, {0, 0})
                                                   .OnClick({self,
                                                             [] {
                                                                 Audio::Play("Click");
                                                                 // While the menu has no inbox popup, a click only
                                                                 // makes its sound.
                                                                 if (InboxPopup* inbox =
                                                                         AppMenu::Main().inboxPopup.Get())
                                                                     inbox->Show();
                                                             }})
                                                   .Add({NotificationLabel::Layout().Bind(self.badge)})})
                               .Fill()
                               .Hidden()
                               .Bind(self.body)};
               })
        .Size(180, 150);
}

}  // namespace zarn::ui
