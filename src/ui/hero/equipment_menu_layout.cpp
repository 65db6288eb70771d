/*
 * Builds the widget tree of the equipment page and binds its parts to the fields of EquipmentMenu,
 * which fills them later. From top to bottom stand the heroes' carousel, the hero's panel with
 * three slots on either side, the two tool buttons and the scrolling inventory. A blocker with the
 * purchase button lies over the lower parts and starts hidden. Most vertical positions are counted
 * from kBelowHeroes, so changing the carousel's height moves the panel, the tools, the inventory
 * and the shades together.
 */
#include "engine/widgets/canvas.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "foundation/pools/object_pool.h"
#include "ui/core/kit.h"
#include "ui/hero/character_camera.h"
#include "ui/hero/equipment_cell.h"
#include "ui/hero/equipment_menu.h"
#include "ui/hero/hero_info_popup.h"
#include "ui/hero/hero_stage.h"
#include "ui/hero/heroes_scroll_panel.h"

namespace zarn::ui {
namespace {

constexpr float kSlotSize = 176;
/// The heroes' carousel runs across the top of the page, over the hero's panel; everything else stands below it.
constexpr float kHeroesHeight = 270;
// Comes to 280: the carousel starts 10 below the top edge and is 270 high, so this is where it
// ends.
constexpr float kBelowHeroes = kHeroesHeight + 10;
constexpr float kCellSize = 172;
// Five cells and four gaps take 5 * 172 + 4 * 22 = 948, which just fits the grids' width of 956. A
// larger cell or gap needs a wider grid or fewer columns.
constexpr GridOptions kInventoryGrid{.cellSize = Vector2(kCellSize), .spacing = Vector2(22), .columns = 5};

// Each slot is bound to the same vector, so the order of binding becomes the index that
// EquipmentMenu::UpdateSlots casts to an equipment type. Moving a slot in the tree changes which
// item it shows.
View Slot(EquipmentMenu& self, const char* name) {
    return EquipmentCell::Layout(name, kSlotSize).Bind(self.slots);
}

/// The hero's figure, which turns while a finger drags across it.
View HeroView(EquipmentMenu& self) {
    return kit::Icon("HeroView", {}, 0)
        .With<HeroStage>()
        .With<CharacterCamera>()
        .With<PointerEvents>()
        .Bind(self.heroStage)
        .Bind(self.characterCamera)
        .After([](Widget& view) {
            // The stage, the turner and the pointer events sit on one node with the image, so they
            // are joined here, once the components can be fetched from it.
            view.Node().Get<HeroStage>().picture = view.Node().Get<Image>();
            auto& events = view.Node().Get<PointerEvents>();
            auto& turner = view.Node().Get<CharacterCamera>();
            events.dragAxis = UiAxis::kHorizontal;
            events.dragBegan.Subscribe(&turner, [&turner](const Pointer&) { turner.DragBegun(); });
            // Just the horizontal part of the movement is passed on, in line with the drag axis
            // set above.
            events.dragged.Subscribe(&turner, [&turner](const Pointer& pointer) { turner.OnDrag(pointer.delta.x); });
            events.dragEnded.Subscribe(&turner, [&turner](const Pointer&) { turner.DrugEnd(); });
        });
}

// Builds a titled grid for scrolls or supplies. The three references are outputs: `section` gets
// the whole block, so it can be hidden with its ribbon, while `container` and `pool` both come
// from the grid's node, so cells taken from the pool are parented to the grid itself. The heights
// are given as 0 and left to FitContent, since the number of cells varies.
View Section(const char* name, const char* term, Ref<GameObject>& section, Ref<GameObject>& container,
             Ref<ObjectPool>& pool) {
    return kit::Column(name, {.spacing = 18},
                       {kit::Ribbon("Ribbon", palette::kTeal).Term(term).Size(560, 100),
                        kit::Grid("Cells", kInventoryGrid)
                            .With<FitContent>(FitContent::kHeight)
                            .Size(956, 0)
                            .With<ObjectPool>(EquipmentCell::Layout("Cell", kCellSize).AsTemplate())
                            .Bind(container)
                            .Bind(pool)})
        .With<FitContent>(FitContent::kHeight)
        .Size(1000, 0)
        .Bind(section);
}

}  // namespace

View EquipmentMenu::Layout() {
    using Self = EquipmentMenu;
    return kit::Part<Self>("EquipmentPage", [](Self& self) -> Views {
        // The same index that EquipmentMenu::UpdateMenu compares with the menu's selected one to
        // decide whether the purchase offer may open.
        self.Type = MainMenuScreenIndex::EQUIPMENTS;
        // The slots stand around the hero in the order of their kinds: weapon, ring, socks, then belt, totem, amulet.
        const View hero = kit::Well(
            "HeroPanel",
            {
                kit::Sunburst("Shine", 620, palette::kTeal).At(Align::kCenter, {0, 10}),
                HeroView(self).At(Align::kCenter, {HeroStage::kPictureWidth, HeroStage::kPictureHeight}, {0, 10}),
                kit::Title("HeroName", 60).At(Align::kTop, {560, 80}, {0, -18}).Bind(self.heroName),
                kit::IconButton("HeroInfoButton", "iconInfo", kit::Role::Quiet, 84)
                    .At(Align::kTop, {190, -16})
                    .OnClick(self, &Self::OnHeroInfoBtnClick),
                kit::Column("LeftSlots", {.spacing = 26},
                            {Slot(self, "WeaponSlot"), Slot(self, "RingSlot"), Slot(self, "SocksSlot")})
                    .At(Align::kLeft, {kSlotSize, 3 * kSlotSize + 52}, {26, 0}),
                kit::Column("RightSlots", {.spacing = 26},
                            {Slot(self, "BeltSlot"), Slot(self, "TotemSlot"), Slot(self, "AmuletSlot")})
                    .At(Align::kRight, {kSlotSize, 3 * kSlotSize + 52}, {-26, 0}),
                HeroInfoPanel::Layout().At(Align::kBottom, {540, 90}, {0, 18}).Bind(self.heroInfoPanel),
            });

        // The first three slots are the left column's; the panel binds them in drawing order.
        const View tools = kit::Row("Tools", {.spacing = 30},
                                    // A smaller arrow, and the caption on one line, so that a long order such
                                    // as Russian's leaves the button its margins.
                                    {kit::IconCaptionButton("SortButton", kit::Role::Neutral, "iconArrowDown", 60)
                                         .OneLine()
                                         .Size(400, 120)
                                         .OnClick(self, &Self::OnSortBtnClick)
                                         .Bind(self.sortBtnText, "Caption"),
                                     kit::IconCaptionButton("FuseButton", kit::Role::Confirm, "iconPlus")
                                         .Size(400, 120)
                                         .Term("Fuse")
                                         .OnClick(self, &Self::OnFuseBtnClick)
                                         .Add({kit::Badge("CanFuse")
                                                   .After([](Widget& badge) {
                                                       // The informer answers just yes or no, from
                                                       // HasItemsToFuse, so the badge carries a fixed mark
                                                       // in place of a number.
                                                       badge.Node().FindChild("Count")->Get<Text>().SetLiteralText("!");
                                                   })
                                                   .Hidden()
                                                   .Bind(self.canFuseInformer)})});

        // The backpack, both sections and the empty notice share one scroll. UpdateMenu shows the
        // notice just when both sections are hidden and the backpack is empty.
        const View inventory = kit::ScrollColumn(
            "Inventory", {.spacing = 30, .padding = {0, 20, 0, 40}, .align = Align::kTop},
            {kit::Grid("Backpack", kInventoryGrid)
                 .With<FitContent>(FitContent::kHeight)
                 .Size(956, 0)
                 .With<ObjectPool>(EquipmentCell::Layout("BackpackItem", kCellSize).AsTemplate())
                 .Bind(self.backpackContainer)
                 .Bind(self.backpackPool),
             Section("ScrollsSection", "Scrolls", self.scrollsSection, self.scrollsContainer, self.scrollCellsPool),
             Section("SuppliesSection", "Supplies", self.supplySection, self.supplyContainer, self.supplyCellsPool),
             kit::Paragraph("InventoryIsEmpty", 44)
                 .Term("InventoryIsEmpty")
                 .TextAlign(Align::kCenter)
                 .Size(900, 160)
                 .Bind(self.inventoryIsEmptyText)});

        // Over the slots and the inventory while a hero that is not owned is on show; the carousel, the figure and its
        // name stay free, so that the player can move on.
        const Vector2 slotShade{kSlotSize + 44, 3 * kSlotSize + 92};
        // The wide shade starts at 280 + 720 = 1000, between the end of the hero's panel at 290 +
        // 700 = 990 and the tools at 1004. The side shades run from 344 to 964, around the slot
        // columns, which are 3 * 176 + 2 * 26 = 580 high and centred in the panel, so from 350 to
        // 930. The purchase button at 1170 clears the tools, which end at 1134. Moving the panel
        // or the tools means moving these as well.
        const View blocker =
            kit::Group("Blocker",
                       {kit::Backdrop("Shade").Fill({0, kBelowHeroes + 720, 0, 0}),
                        kit::Backdrop("LeftShade").At(Align::kTopLeft, slotShade, {24, -kBelowHeroes - 64}),
                        kit::Backdrop("RightShade").At(Align::kTopRight, slotShade, {-24, -kBelowHeroes - 64}),
                        // Under the shaded tools, so that it doesn't sit half over them.
                        kit::ActionButton("PurchaseButton", kit::Role::Confirm)
                            .Term("Buy")
                            .At(Align::kTop, {420, 150}, {0, -kBelowHeroes - 890})
                            .OnClick(self, &Self::OnPurchaseBtnClick)
                            .Bind(self.purchaseBtn)})
                .Fill()
                .Hidden()
                .Bind(self.interactionBlocker);
        // The blocker is the last child so that it lies over the slots, tools and inventory;
        // placed earlier, it would be covered by what it has to shade. The inventory starts at
        // 1150, 16 below the tools, and fills the rest of the page.
        return {kit::Group("Content",
                           {kit::Well("Heroes", {HeroesScrollPanel::Layout().Fill().Bind(self.heroesScrollPanel)})
                                .With<Clipper>()
                                .At(Align::kTop, {1040, kHeroesHeight}, {0, -10}),
                            hero.At(Align::kTop, {1040, 700}, {0, -kBelowHeroes - 10}),
                            tools.At(Align::kTop, {1040, 130}, {0, -kBelowHeroes - 724}),
                            inventory.Fill({20, kBelowHeroes + 870, 20, 0}), blocker})
                    .After([&self](Widget& content) { self.HideWhenAway(content.Node()); })};
    });
}

}  // namespace zarn::ui
