/*
 * Builds the widget tree of the run's result window and binds its changing parts to the menu's
 * fields, through which the rest of the class fills it in. Five blocks are made first as separate
 * views, then sized and stacked in one column inside the popup. The tree starts in the chapter's
 * form, with the place, the lost-race picture and the rating hidden. Presses lead back into the
 * menu: to its bonus handlers, its tap handler and Close.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "ui/battle/victory_menu.h"
#include "ui/core/kit.h"

namespace zarn::ui {

View VictoryMenu::Layout() {
    using Self = VictoryMenu;
    // Layout is static, so the window to bind to arrives as `self`. The handlers below capture
    // that reference, which names the window itself and so outlives this builder, but not the
    // window.
    return kit::Window<Self>("VictoryMenu", [](Self& self) -> Views {
        // Stages and Place have the same size and take the same spot, so showing one means hiding
        // the other.
        const View stages = kit::Group(
            "Progress",
            {kit::Sunburst("Shine", 420).Bind(self.shine),
             kit::Group("Crowns", {kit::Icon("Crown", "crown", 130).At(Align::kTop, {0, 10})}).Fill().Bind(self.crowns),
             kit::Title("Stages", 130).Size(300, 170).Bind(self.level),
             kit::Title("Place", 150).Size(300, 170).Hidden().Bind(self.placeNumTop),
             kit::Group("Out", {kit::Sunburst("Shine", 360, palette::kGrey), kit::Icon("Flag", "raceOut", 190)})
                 .At(Align::kTop, {360, 250}, {0, 0})
                 .Hidden()
                 .Bind(self.raceOut),
             kit::Label("Chapter", 40).Bottom(60).Bind(self.chapterText)});
        // The group is 20 wider than the bar's full width, 381 + 20 = 401, which leaves 10 free at
        // either end. Run starts with no width at that inset of 10, and its pivot on the left edge
        // lets it grow rightwards as it is widened.
        const View exp = kit::Row(
            "Experience", {.spacing = 20},
            {kit::Group("UserLevel",
                        {kit::Icon("Star", "iconStar", 104).Tint(palette::kYellow),
                         kit::Label("Level", 40).At(Align::kCenter, {100, 56}, {0, -4}).Bind(self.userLevel)})
                 .Size(110, 104),
             kit::Group("Bars",
                        {kit::Bar("Booster", {0, 44}, palette::kYellow).Fill().Bind(self.expProgressBooster, "Fill"),
                         kit::Shape("Run", BoxStyle{.radius = 22, .color = palette::kGreen})
                             .At(Align::kLeft, {0, 44}, {10, 0})
                             .Pivot({0, 0.5f})
                             .Bind(self.expProgress)})
                 .Size(VictoryMenu::kExpBarWidth + 20, 64)});
        // The three labels fill the same box and none starts hidden, so whoever shows the rating
        // must leave just one visible.
        const View cups =
            kit::Group("Cups", {kit::Label("Won", 44).TextColor(palette::kGreen).Fill().Bind(self.addedCupsVictory),
                                kit::Label("Kept", 44).TextColor(palette::kYellow).Fill().Bind(self.addedCupsLose),
                                kit::Label("Lost", 44).TextColor(palette::kRed).Fill().Bind(self.subtractedCups)});
        const View rating =
            kit::Row(
                "Rating", {.spacing = 20},
                {kit::Icon("ChapterIcon", "ChapterMiniIcon1", 80).Bind(self.chapterIcon),
                 kit::Group("Bar", {kit::Bar("Cups", {0, 44}, palette::kBlue).Fill().Bind(self.ratingProgress, "Fill")})
                     .Size(VictoryMenu::kRatingBarWidth + 20, 64),
                 cups.Size(150, 80)})
                .Hidden()
                .Bind(self.ratingBlock);
        // The title reaches down to 16 + 60 = 76, and both the cells and NoLoot begin at 80,
        // sharing one space. The scroller and its content are bound apart.
        const View loot = kit::Well(
            "Loot", {kit::Label("LootTitle", 40).Term("Loot").Top(60, {0, 16}).Bind(self.lootText),
                     kit::Label("NoLoot", 40).Term("NoLoot").Fill({24, 80, 24, 16}).Hidden().Bind(self.noLoot),
                     kit::ScrollRow("Cells", {.spacing = VictoryMenu::kLootSpacing})
                         .Fill({16, 80, 16, 16})
                         .Bind(self.lootScroll)
                         .Bind(self.lootPanel, "Content")});
        // Two buttons and the gap take 380 + 30 + 380 = 790 of the row's 800, so wider buttons
        // need a wider row.
        const View bonus = kit::Row("Bonus", {.spacing = 30},
                                    {kit::IconCaptionButton("DoubleForVideo", kit::Role::Video, "advertising")
                                         .Size(380, 150)
                                         .OnClick({self, [&self] { self.OnWatchAds(); }})
                                         .Bind(self.watchAdsBtn)
                                         .Bind(self.adsButtonDescription, "Caption"),
                                     kit::PriceButton("DoubleForCrystals", kit::Role::Confirm, "CoinsX2")
                                         .Size(380, 150)
                                         .OnClick({self, [&self] { self.OnBuy(); }})
                                         .Bind(self.buyBtn)
                                         .Bind(self.price, "Price")
                                         .Bind(self.buyIcon, "PriceIcon")})
                               .Bind(self.bonusBlock);
        // Close may refuse and return false; the result is dropped here, so such a press leaves
        // the window open.
        const kit::Frame frame{.title = "Victory",
                               .onClose = {self, [&self] { self.Close(); }},
                               .accent = palette::kYellow,
                               .closeOnBackdrop = false};
        // With every line shown the column needs 1110 for its lines and 6 × 22 = 132 for the gaps,
        // 1242 of the popup's 1440. Check this sum before adding a line.
        return {kit::Popup(
                    self, {960, 1440}, frame,
                    {kit::TapArea("Window").Fill().OnClick({self, [&self] { self.OnTapWindow(); }}),
                     kit::Column("Lines", {.spacing = 22},
                                 {stages.Size(800, 330), kit::Label("Beat", 40).Size(800, 90).Bind(self.placeNumBottom),
                                  exp.Size(800, 90), rating.Size(800, 90), loot.Size(840, 290), bonus.Size(800, 160),
                                  kit::Label("TapToClose", 38).Term("TapToClose").Size(600, 60).Bind(self.tapToClose)})
                         .Fill()})
                    .Bind(self.closeBtn, "Close")};
    });
}

}  // namespace zarn::ui
