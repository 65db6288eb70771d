/*
 * Builds the node tree of the chest window and ties its parts to the fields that the window's
 * logic fills and animates. Chest, lone prize and bunch grid share the middle of the screen, and
 * the opening routine shows them in turn. Pictures and most texts start empty or plain here, since
 * the Init methods set them for the chest at hand.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/particle_graphic.h"
#include "ui/core/kit.h"
#include "ui/menus/rewarding_popup.h"
#include "ui/shop/open_chest_reward_cell.h"
#include "ui/shop/open_chest_window.h"

namespace zarn::ui {
namespace {

/// Soft lights that drift out from behind the prize and fade, for as long as it is shown.
const ParticleSettings kIconGlow{.loop = true,
                                 .rate = 14,
                                 .radius = 150,
                                 .lifetime = {1.2f, 2},
                                 .speed = {30, 90},
                                 .look = ParticleLook::Glow,
                                 .size = {120, 220},
                                 .endScale = 1.6f,
                                 .additive = 0.7f,
                                 .worldSpace = false,
                                 .unscaledTime = true};

/// Small enough that each prize's light stays within its own share of the grid.
constexpr float kBunchPlate = 170;

}  // namespace

// The grid of five columns holds the ten cells in two rows: 5 * 210 + 4 * 6 = 1074 of its 1080 in
// width, and 2 * 262 + 12 = 536 of its 540 in height. A change to kBunchCells, the cell size or
// the spacing has to keep within that.
View OpenChestWindow::Layout() {
    using Self = OpenChestWindow;
    return kit::Window<Self>("OpenChestWindow", [](Self& self) -> Views {
        // Binding adds the cells to RewardCells in the order they are made, and InitChestBunch
        // puts award i into cell i.
        Views bunchCells;
        for (int i = 0; i < kBunchCells; ++i)
            bunchCells.push_back(
                OpenChestRewardCell::Layout("BunchReward" + std::to_string(i), kBunchPlate).Bind(self.RewardCells));
        // Sits inside the get button, below. The icon and number are rewritten by
        // InitNextResourceForBuying; the caption stays the same for whatever is on offer.
        const View price = kit::Row(
            "PriceRow", {.spacing = 10},
            {kit::FittedLabel("Caption", 48).Term("OpenAnother"), kit::Icon("PriceIcon", {}, 62).Bind(self.PriceIcon),
             kit::FittedLabel("Price", 50).Bind(self.PriceText)});
        // A separate node above the button, bound as a whole as well as by its number, so that
        // caption and number can be hidden together when there is no discount.
        const View defaultPrice =
            kit::Row(
                "DefaultPrice", {.spacing = 8},
                {kit::FittedLabel("Was", 36).Term("RegularPrice"),
                 kit::FittedLabel("DefaultPriceText", 36).TextColor(palette::kBadText).Bind(self.DefaultPriceText)})
                .At(Align::kBottom, {600, 50}, {0, 300})
                .Bind(self.DefaultPrice);
        // The order matters: the icon's glow is listed before the prize so that it lies behind it.
        // The grid, 540 high about 285, ends at 15, just above the title, whose upper edge is at
        // -10. The get button has no click handler here because InitCommon gives it one, while the
        // close button is wired on the spot.
        return {
            kit::Wallpaper("Backdrop", palette::kNight, palette::kInk),
            kit::Shape("Glow", GlowArt{}, palette::kPurple).At(Align::kCenter, Vector2(1300), {0, 200}).Bind(self.back),
            kit::Group("Shine", {kit::Sunburst("Rays", 900).Fill()})
                .At(Align::kCenter, Vector2(900), {0, 260})
                .Bind(self.shine),
            kit::Icon("Chest", {}, 480).At(Align::kCenter, {0, 200}).Bind(self.chestIcon),
            kit::Group("Single",
                       {kit::Group("IconGlow")
                            .At(Align::kCenter, Vector2(10))
                            .With<ParticleGraphic>(kIconGlow)
                            .Bind(self.IconGlowParticles),
                        CommonRewardCell::NamedLayout("Prize", 300).Bind(self.productCell).At(Align::kCenter, {0, 0})})
                .At(Align::kCenter, {400, 400}, {0, 260})
                .Bind(self.single),
            kit::Grid("Bunch", {.cellSize = {210, 262}, .spacing = {6, 12}, .columns = 5}, bunchCells)
                .At(Align::kCenter, {1080, 540}, {0, 285})
                .Bind(self.bunch),
            kit::Title("Title", 72).At(Align::kCenter, {960, 100}, {0, -60}).Bind(self.Title),
            kit::Label("Rarity", 48).At(Align::kCenter, {960, 70}, {0, -135}).Bind(self.Rarity),
            kit::Paragraph("Description", 38).At(Align::kCenter, {900, 120}, {0, -235}).Bind(self.Description),
            kit::Paragraph("Guarantee", 38)
                .At(Align::kCenter, {900, 90}, {0, -330})
                .Bind(self.GuaranteedEpicAwardDescription),
            defaultPrice,
            kit::BlankButton("Get", kit::Role::Confirm, {price.Fill({24, 16, 24, 30})})
                .At(Align::kBottom, {620, 150}, {0, 130})
                .Bind(self.GetButton),
            kit::CloseButton("Close")
                .At(Align::kTopRight, {-30, -220})
                .OnClick(self, &Self::Close)
                .Bind(self.closeButton)};
    });
}

}  // namespace zarn::ui
