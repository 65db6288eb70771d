/*
 * Builds the widget tree of the ability pick: the level pill, the reel of cells, the row of respin
 * buttons and a notice for an empty pool. The builder binds the parts that change to the window's
 * fields and ties the buttons to its methods. The respin row and the notice begin hidden, and the
 * window's code turns them on as the choice goes along.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/battle/ability_cell.h"
#include "ui/battle/new_ability_window.h"
#include "ui/core/kit.h"

namespace zarn::ui {

View NewAbilityWindow::Layout() {
    using Self = NewAbilityWindow;
    return kit::Window<Self>("NewAbilityWindow", [](Self& self) -> Views {
        Views cells;
        // The cells are bound from top to bottom, Ability1 to Ability3. The order matters:
        // GetAbilitiesStr takes index 1 for the middle one.
        for (int i = 0; i < kAbilitiesToSelect; ++i)
            cells.push_back(AbilityCell::Layout("Ability" + std::to_string(i + 1)).Size(780, 190).Bind(self.cells));
        // Three cells of 190 with two gaps of 18 take 606 of the reel's 660. The marker is 820 by
        // 214 against a cell of 780 by 190, which leaves 20 at each side and 12 above and below
        // the cell it frames.
        const View reel = kit::Well(
            "Reel", {kit::Column("Cells", {.spacing = 18}, std::move(cells)).Fill(),
                     kit::Shape("Marker",
                                BoxStyle{.radius = 48, .color = kClear, .outline = 8, .outlineColor = palette::kYellow})
                         .Size(820, 214)});
        // The two buttons and their gap take 750 of the row's 780. SpinAgain has two overloads, so
        // a lambda picks the one without arguments, which chooses the currency itself.
        const View respin = kit::Row("SpinAgain", {.spacing = 30},
                                     {kit::IconCaptionButton("SpinAgainForVideo", kit::Role::Video, "advertising")
                                          .Term("SpinAgain")
                                          .Size(360, 140)
                                          .OnClick(self, &Self::SpinAgainForAds)
                                          .Bind(self.spinAgainBtnForAds),
                                      kit::PriceButton("SpinAgainForPrice", kit::Role::Confirm, "SpinAgain")
                                          .Size(360, 140)
                                          .OnClick({self, [&self] { self.SpinAgain(); }})
                                          .Bind(self.spinAgainBtn)
                                          .Bind(self.spinAgainPrice, "Price")
                                          .Bind(self.spinAgainIcon, "PriceIcon")})
                                .Hidden()
                                .Bind(self.spinAgainPanel);
        // With no ability to tap, this button is the way on. It calls Close directly, so onHide
        // runs but no ability is reported.
        const View empty = kit::Group("EmptyPool", {kit::Paragraph("Text", 44).Term("NoAbilitiesLeft").Top(200),
                                                    kit::ActionButton("Continue", kit::Role::Main)
                                                        .Term("Continue")
                                                        .At(Align::kBottom, {400, 140}, {0, 40})
                                                        .OnClick({self, [&self] { self.Close(); }})})
                               .Fill()
                               .Hidden()
                               .Bind(self.emptyPool);
        // A tap beside the popup must not close it, since the level-up would then pass without a
        // pick.
        const kit::Frame frame{.title = "NewAbility", .accent = palette::kYellow, .closeOnBackdrop = false};
        // The notice is a sibling of the column, so showing it does not shift the lines. These
        // take 80 + 660 + 150 and two gaps of 24, 938 in all.
        return {kit::Popup(self, {920, 1300}, frame,
                           {kit::Column("Lines", {.spacing = 24},
                                        {kit::Pill("Level", {kit::Label("Text", 44).Fill({20, 0}).Bind(self.title)})
                                             .Size(600, 80)
                                             .Bind(self.titlePanel),
                                         reel.Size(840, 660), respin.Size(780, 150)})
                                .Fill(),
                            empty})};
    });
}

}  // namespace zarn::ui
