/*
 * Builds the view trees of the fuse menu, of the two kinds of row and of the window that shows
 * what a fusion gave. Each Layout returns a description whose builder is given the component,
 * makes its children and binds them to the component's members, so other code reaches the widgets
 * through those members. The item cell and both rows also serve as templates: object pools receive
 * them here, and rows with real data are made from them later.
 */
#include "foundation/pools/object_pool.h"
#include "ui/core/kit.h"
#include "ui/hero/equipment_cell.h"
#include "ui/hero/fuse_equipment_menu.h"

namespace zarn::ui {

// The row of slots is gathered first because the body takes it over by move; the grid and then the
// body are nested into the sheet, which is the window's one child.
View FuseEquipmentMenu::Layout() {
    using Self = FuseEquipmentMenu;
    return kit::Window<Self>("FuseEquipmentMenu", [](Self& self) -> Views {
        Views slots;
        for (int i = 0; i < kSlots; ++i) {
            // A plus goes before each slot but the first, so n slots get n - 1 of them and the row
            // neither starts nor ends with one.
            if (i > 0) slots.push_back(kit::Icon("Plus", "iconPlus", 70).Tint(palette::kSoftText));
            // Each slot is bound to the same member, so the slots are reached as a group in the
            // order they are made here, left to right.
            slots.push_back(EquipmentCell::Layout("FuseSlot", 200).Bind(self.fusingCells));
        }
        // Five cells of 172 with four gaps of 22 need 5 * 172 + 4 * 22 = 948 units of width, so a
        // larger cell or gap has to be weighed against the width of the sheet. The cells are not
        // listed here: the pool makes them from the template, and cellsContainer is bound to the
        // part named "Content" inside the scroll.
        const View grid =
            kit::ScrollGrid("Items",
                            {.cellSize = Vector2(172), .spacing = Vector2(22), .columns = 5, .padding = {0, 16, 0, 16}})
                .With<ObjectPool>(EquipmentCell::Layout("FuseItem", 172).AsTemplate())
                .Bind(self.resourceCellsPool)
                .Bind(self.cellsContainer, "Content");
        // Widths of 0 are left to the column, which stretches its lines. The slots, hint and
        // buttons take 250 + 100 + 140 and the three gaps 72, 562 in all; the grid, flexible from
        // a height of 0, gets whatever remains, so making a fixed line taller shortens the grid.
        const View body = kit::Column(
            "Lines", {.spacing = 24, .align = Align::kTop, .stretch = true},
            {kit::Well("Slots", {kit::Row("Cells", {.spacing = 18}, std::move(slots)).Fill(20)}).Size(0, 250),
             kit::Paragraph("Hint", 38).Term("FuseHint").TextAlign(Align::kCenter).Size(0, 100),
             kit::Row("Buttons", {.spacing = 30},
                      {kit::ActionButton("AutoPut", kit::Role::Neutral)
                           .Term("AutoPut")
                           .Size(360, 130)
                           .OnClick(self, &Self::AutoPutClick)
                           .Bind(self.autoPutBtn),
                       kit::ActionButton("FuseButton", kit::Role::Main)
                           .Term("Fuse")
                           .Size(360, 130)
                           .OnClick(self, &Self::OnFuseClick)
                           .Bind(self.fuseBtn)})
                 .Size(0, 140),
             kit::Well("Grid", {grid.Fill(12)}).Size(0, 0).Flexible()});
        // The close handler holds self by reference, so it must not be called once the menu is
        // gone.
        return {kit::Sheet(self, {.title = "FuseTitle", .onClose = {self, [&self] { self.Hide(); }}}, {body})};
    });
}

// One line of the list of changes: name, old value, arrow, new value. The parts take 380 + 130 +
// 44 + 150 = 704 and the three gaps of 14 another 42, which makes 746 of the 760 units of width,
// so little can be widened without narrowing something else. The arrow picture points up and is
// turned by -90 to lead from the old value to the new.
View FusedItemFeatureCell::Layout() {
    using Self = FusedItemFeatureCell;
    return kit::Part<Self>(
               "FeatureRow",
               [](Self& self) -> Views {
                   return {
                       kit::Row(
                           "Body", {.spacing = 14},
                           {kit::FittedLabel("Name", 38).TextAlign(Align::kLeft).Size(380, 56).Bind(self.featureName),
                            kit::FittedLabel("Prev", 38).TextAlign(Align::kRight).Size(130, 56).Bind(self.prevValue),
                            kit::Icon("Arrow", "iconArrowUp", 44).Turned(-90).Tint(palette::kGoldText).Bind(self.arrow),
                            kit::FittedLabel("Next", 38)
                                .TextAlign(Align::kLeft)
                                .TextColor(palette::kGreen)
                                .Size(150, 56)
                                .Bind(self.nextValue)})
                           .Fill()
                           .Bind(self.body)};
               })
        .Size(760, 62);
}

// A card with a heading over its text. The heading starts 10 below the top edge and is 44 high, so
// it ends at 54; the inset of 56 starts the description just under it. If the heading's size or
// place changes, that inset has to follow, or the two overlap.
View FusedItemAttributeCell::Layout() {
    using Self = FusedItemAttributeCell;
    return kit::Part<Self>("AttributeRow",
                           [](Self& self) -> Views {
                               return {kit::Card("Body", {kit::Label("Name", 34)
                                                              .Term("FuseSpecialEffect")
                                                              .TextColor(palette::kGoldText)
                                                              .At(Align::kTop, {700, 44}, {0, -10})
                                                              .Bind(self.attributeName),
                                                          kit::Paragraph("Description", 32)
                                                              .TextAlign(Align::kCenter)
                                                              .Fill({20, 10, 20, 56})
                                                              .Bind(self.description)})
                                           .Fill()
                                           .Bind(self.body)};
                           })
        .Size(760, 150);
}

// The tree has two layers, the final state and the result cells over it, so each can be shown and
// moved by itself. Feature rows come from a pool on their own group, while attribute cards come
// from a second pool on the final state as a whole.
View FuseResultWindow::Layout() {
    using Self = FuseResultWindow;
    // Places in the body, from its middle, with y up. The result ends just above the list of what grew, and its copy
    // swells where that list will come in, so the result rises to its place as the list opens under it.
    constexpr float kConsumedY = 653;
    // Heights here are those of middles. This row is 150 high and covers 418 to 568; the consumed
    // row above, 130 high about 653, starts at 588, which leaves 20 between them.
    constexpr float kBeforeAfterY = 493;
    constexpr float kNameY = 373;
    // The rarity, 52 high, covers 286 to 338 and so touches the name, whose 70 units about 373
    // start at 338.
    constexpr float kRarityY = 312;
    // This is a top edge and not a middle, so half the group's height of 100 is taken off where it
    // is placed: 20 - 50 = -30. From the rarity's lower edge at 286 down to here 266 units stay
    // free, enough for the result cell of 200.
    constexpr float kFeaturesTop = 20;
    // Shared by the glow, the result and its copy, so that they lie exactly on one another. A cell
    // of 200 covers -350 to -150 here, inside the space of the list.
    constexpr float kCopyY = -250;
    // Also a top edge: the group is 60 high, so its middle goes to -658. The list has 20 + 628 =
    // 648 units before it reaches this.
    constexpr float kBottomElementsTop = -628;
    return kit::Window<Self>("FuseResultWindow", [](Self& self) -> Views {
        Views consumed;
        // The count comes from the fuse menu, so each slot there has its cell here. At 120 a cell
        // with gaps of 16, the row's 800 units hold six at most: 720 + 80.
        for (int i = 0; i < FuseEquipmentMenu::kSlots; ++i) {
            consumed.push_back(EquipmentCell::Layout("Consumed", 120).Bind(self.fusingCells));
        }
        // Everything in it hangs from its middle, so the whole of it rises when a long list would push the close text
        // off the window; the rows are placed by code.
        const View finalState =
            kit::Group("FinalState",
                       {kit::Row("Consumed", {.spacing = 16}, std::move(consumed))
                            .At(Align::kCenter, {800, 130}, {0, kConsumedY}),
                        kit::Row("BeforeAfter", {.spacing = 30},
                                 {EquipmentCell::Layout("BeforeCell", 140).Bind(self.beforeCell),
                                  kit::Icon("Arrow", "iconArrowUp", 70).Turned(-90).Tint(palette::kGoldText),
                                  EquipmentCell::Layout("AfterCell", 140).Bind(self.afterCell)})
                            .At(Align::kCenter, {800, 150}, {0, kBeforeAfterY}),
                        kit::Title("ItemName", 52).At(Align::kCenter, {780, 70}, {0, kNameY}).Bind(self.itemName),
                        kit::Label("Rarity", 42).At(Align::kCenter, {780, 52}, {0, kRarityY}).Bind(self.itemRarity),
                        // It grows downwards with its rows.
                        kit::Group("Features")
                            .At(Align::kCenter, {780, 100}, {0, kFeaturesTop - 50})
                            .Pivot(Align::kTop)
                            .With<ObjectPool>(FusedItemFeatureCell::Layout().AsTemplate())
                            .Bind(self.featuresCellContainer)
                            .Bind(self.featuresCellsPool),
                        kit::Group("BottomElements", {kit::Label("CloseText", 34)
                                                          .Term("TapToClose")
                                                          .TextColor(palette::kSoftText)
                                                          .Fill()
                                                          .Bind(self.closeText)})
                            .At(Align::kCenter, {700, 60}, {0, kBottomElementsTop - 30})
                            .Pivot(Align::kTop)
                            .Bind(self.bottomElements)})
                .With<ObjectPool>(FusedItemAttributeCell::Layout().AsTemplate())
                .Fill()
                .Bind(self.finalStateContainer)
                .Bind(self.attributeCellsPool);
        // The result and its glow share the body with the final state, whose middle is theirs until it rises.
        const Views body = {
            finalState, kit::Sunburst("ResultGlow", 320).At(Align::kCenter, {0, kCopyY}).Bind(self.resultGlow),
            EquipmentCell::Layout("ResultCell", 200).At(Align::kCenter, {0, kCopyY}).Bind(self.resultCell),
            EquipmentCell::Layout("ResultCellAnimated", 200)
                .At(Align::kCenter, {0, kCopyY})
                .Bind(self.resultCellAnimated),
            kit::TapArea("CloseCollider").OnClick(self, &Self::Hide)};
        // The popup's own close control and the tap area, listed last in the body, both end in
        // Hide, so that method has to cope with being called from either.
        return {kit::Popup(self, {920, 1640}, {.title = "FuseResultTitle", .onClose = {self, [&self] { self.Hide(); }}},
                           body)};
    });
}

}  // namespace zarn::ui
