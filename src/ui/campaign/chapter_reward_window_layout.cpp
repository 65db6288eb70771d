/*
 * Builds the widget trees of the reward window and of its milestone card, and binds their parts to
 * the public fields that the window's code works with. The card's tree serves as the template of
 * the pool, so cards appear only when Show asks for them, while the award cells are made once with
 * the window. Clicks and the sheet's close button lead back into the window's own methods.
 */
#include "engine/widgets/carousel.h"
#include "foundation/pools/object_pool.h"
#include "ui/campaign/chapter_reward_window.h"
#include "ui/campaign/reward_cell.h"
#include "ui/core/common_cell.h"
#include "ui/core/kit.h"

namespace zarn::ui {

View ChapterCell::Layout() {
    return kit::Part<ChapterCell>(
               "ChapterCell",
               [](ChapterCell& self) -> Views {
                   // The plain texts and the sprite here are placeholders in effect:
                   // ChapterCell::Init writes the icon, label and stage each time a card is taken
                   // from the pool.
                   return {
                       kit::Card("Card", {}, palette::kPanelShade).Fill(),
                       kit::Sunburst("Effect", 300).At(Align::kTop, Vector2(300), {0, 30}).Bind(self.effect),
                       kit::Icon("Icon", "chapterWood", 200).At(Align::kTop, Vector2(200), {0, -20}).Bind(self.icon),
                       kit::Label("Label", 40).At(Align::kBottom, {300, 56}, {0, 90}).Bind(self.label),
                       kit::Pill("StagePlate", {kit::Label("Stage", 44).Fill({12, 0}).Bind(self.stage)})
                           .At(Align::kBottom, {140, 70}, {0, 16})};
               })
        .Size(340, 420);
}

View ChapterRewardWindow::Layout() {
    using Self = ChapterRewardWindow;
    return kit::Window<Self>("ChapterRewardWindow", [](Self& self) -> Views {
        Views cells;
        // All four bind to the same vector, whose size is the limit on awards shown at once.
        // OnSelectionChange fills them from the front.
        for (int i = 0; i < 4; ++i) cells.push_back(RewardCell("Reward", 190).Bind(self.rewardCells));
        // One node is the pool, the carousel and the parent of the cards at once, so a card taken
        // from the pool and parented to chaptersContainer lies directly under the carousel that
        // has to collect it.
        const View carousel = kit::Group("Milestones")
                                  .With<ObjectPool>(ChapterCell::Layout().AsTemplate())
                                  .Before([](Widget& widget) { widget.Add<Carousel>(CarouselOptions{.spacing = 40}); })
                                  .Bind(self.chapterCellsPool)
                                  .Bind(self.scrollView)
                                  .Bind(self.chaptersContainer);
        const View body = kit::Column(
            "Lines", {.spacing = 30, .align = Align::kCenter, .stretch = true},
            {carousel.Size(0, 560), kit::Title("Description", 54).Size(0, 100).Bind(self.chapterDescription),
             kit::Well("Awards", {kit::Row("Cells", {.spacing = 20}, std::move(cells)).Fill(16)}).Size(0, 240),
             kit::Row("Buttons", {.spacing = 30},
                      {kit::ActionButton("TakeButton", kit::Role::Main)
                           .Term("Take")
                           .Size(380, 140)
                           .OnClick(self, &Self::OnTakeClick)
                           .Bind(self.takeButton),
                       kit::IconCaptionButton("AdsButton", kit::Role::Video, "advertising")
                           .Term("TakeMore")
                           .Size(380, 140)
                           .OnClick(self, &Self::OnAdsClick)
                           .Bind(self.adsButton)})
                 .Size(0, 150)});
        // Closing goes through Hide rather than straight to the popup, because Hide also gives the
        // app menu its tab rendering back.
        return {kit::Sheet(self, {.title = "StageRewardsTitle", .onClose = {self, [&self] { self.Hide(); }}}, {body})};
    });
}

}  // namespace zarn::ui
