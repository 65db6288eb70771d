/*
 * Builds the widget trees of the fast battle popup and of its two repeated parts, the price button
 * and the loot of one battle, and binds the widgets to the fields that the popup's other code
 * works with. Pools nest here: the popup's pool holds a template of the reward item, and the item
 * carries a pool of its own with a template of the reward cell. Text, prices and loot are not set
 * here, apart from fixed terms and icons.
 */
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/pools/object_pool.h"
#include "ui/campaign/fast_battle_popup.h"
#include "ui/campaign/reward_cell.h"
#include "ui/core/common_cell.h"
#include "ui/core/kit.h"

namespace zarn::ui {
namespace {

// Binds on two levels: the inner calls fill the button part's own fields, while the last one puts
// the finished part into `field`, which is one of the popup's two button refs. The role is
// captured by value, so the builder does not lean on this call's arguments.
View BattleButton(const char* name, kit::Role role, Ref<FastBattleButton>& field) {
    return kit::Part<FastBattleButton>(
               name,
               [role](FastBattleButton& self) -> Views {
                   // The money icon is bound because an offer may cost tokens or crystals, so the
                   // crystal is just its starting picture. The energy icon has no field and stays
                   // as it is.
                   const View prices = kit::Row("Prices", {.spacing = 10},
                                                {kit::Icon("MoneyIcon", "crystalIcon", 56).Bind(self.MoneyIcon),
                                                 kit::FittedLabel("MoneyPrice", 40).Bind(self.MoneyPriceText),
                                                 kit::PlatedIcon("EnergyIcon", "energyIcon", 60),
                                                 kit::FittedLabel("EnergyPrice", 40).Bind(self.EnergyPriceText)});
                   // Title, gap and prices need 60 + 2 + 60 = 122 of the button's height of 160,
                   // which leaves 38 for the insets of the face.
                   return {kit::BlankButton(
                               "Button", role,
                               {kit::Column("Face", {.spacing = 2, .stretch = true},
                                            {kit::Label("Title", 44).Size(0, 60).Bind(self.Title), prices.Size(0, 60)})
                                    .Fill({16, 10, 16, 22})})
                               .Fill()
                               .Bind(self.button)};
               })
        .Size(380, 160)
        .Bind(field);
}

}  // namespace

// Five cells and four gaps take 5 * 140 + 4 * 10 = 740, which fits the grid's width of 760. Seven
// awards make two rows, 2 * 140 + 10 = 290 high.
View FastBattleRewardItem::Layout() {
    // The awards wrap onto as many rows as they need, so that none is cut off; the cells are large enough for their
    // counts to be read.
    constexpr GridOptions kCells{.cellSize = Vector2(140), .spacing = Vector2(10), .columns = 5};
    // The heights of 0 here and on the grid are placeholders: the grid is fitted to its rows and
    // the item to its title and grid, so both fitters are needed for an item to grow with its
    // loot.
    return kit::Part<FastBattleRewardItem>("FastBattleRewardItem",
                                           [kCells](FastBattleRewardItem& self) -> Views {
                                               return {kit::Label("Title", 40).Size(760, 54).Bind(self.Title),
                                                       kit::Grid("Cells", kCells)
                                                           .With<FitContent>(FitContent::kHeight)
                                                           .Size(760, 0)
                                                           .With<ObjectPool>(RewardCell("Reward", 140).AsTemplate())
                                                           .Bind(self.cellsContainer)
                                                           .Bind(self.cellsPool)};
                                           })
        .With<ColumnLayout>(LineOptions{.spacing = 8, .padding = {0, 6, 0, 10}, .align = Align::kTop})
        .With<FitContent>(FitContent::kHeight)
        .Size(780, 0);
}

View FastBattlePopup::Layout() {
    using Self = FastBattlePopup;
    return kit::Window<Self>("FastBattlePopup", [](Self& self) -> Views {
        // The container is the scroll's "Content" child, not the scroll itself, so that items put
        // there move with the list.
        const View list = kit::ScrollColumn("Loot", {.spacing = 12, .padding = {0, 10, 0, 10}, .align = Align::kTop})
                              .Bind(self.scrollRect)
                              .Bind(self.cellsContainer, "Content")
                              .With<ObjectPool>(FastBattleRewardItem::Layout().AsTemplate())
                              .Bind(self.cellsPool);
        // The fixed lines and the gaps take 76 + 170 + 2 * 24 = 294 of the height, and the
        // flexible well gets what is left. The list and the intro share that well, one over the
        // other. `descriptionText` is bound to the whole intro group, so switching it off also
        // hides the shine and the icon. The two buttons take 2 * 380 + 24 = 784 of the popup's
        // 900.
        const View body = kit::Column(
            "Lines", {.spacing = 24, .align = Align::kTop, .stretch = true},
            {kit::Title("ChapterName", 50).Size(0, 76).Bind(self.chapterNameText),
             // Until the first battle's loot comes, the well shows what the battles are for.
             kit::Well("Results",
                       {list.Fill(10),
                        kit::Group("Intro", {kit::Sunburst("Shine", 380, palette::kTeal).At(Align::kCenter, {0, 110}),
                                             kit::Icon("Icon", "fastBattleIcon", 220).At(Align::kCenter, {0, 110}),
                                             kit::Paragraph("Description", 40)
                                                 .Term("FastBattleDescription")
                                                 .TextAlign(Align::kCenter)
                                                 .At(Align::kCenter, {660, 200}, {0, -150})})
                            .Fill(40)
                            .Bind(self.descriptionText)})
                 .Size(0, 0)
                 .Flexible(),
             kit::Row("Buttons", {.spacing = 24},
                      {BattleButton("FastBattleX1", kit::Role::Confirm, self.FastBattleButtonX1),
                       BattleButton("FastBattleX10", kit::Role::Main, self.FastBattleButtonX10)})
                 .Size(0, 170)});
        return {kit::Popup(self, {900, 1300}, {.title = "FastBattleTitle", .onClose = {self, [&self] { self.Hide(); }}},
                           {body})};
    });
}

}  // namespace zarn::ui
