/*
 * Builds the widget trees of a hero cell and of the carousel that holds such cells. The Bind calls
 * connect the built widgets to the component's fields, which the component's methods then work
 * with. The panel hands the cell's layout to an object pool as its template, and
 * HeroesScrollPanel::Init draws its cells from that pool.
 */
#include "engine/widgets/canvas.h"
#include "engine/widgets/carousel.h"
#include "foundation/pools/object_pool.h"
#include "ui/core/kit.h"
#include "ui/hero/hero_cell.h"
#include "ui/hero/heroes_scroll_panel.h"

namespace zarn::ui {
namespace {

// The parts fit tightly in the height of 220: the 128 portrait hangs 14 below the top and so ends
// 78 above the bottom, while the name, 56 high and raised by 20, ends at 76. Changing one of these
// numbers can make them overlap.
constexpr Vector2 kCellSize{200, 220};
constexpr float kPortraitSize = 128;
constexpr float kMarkSize = 64;
/// Between neighbours: the one beside the middle shows whole, and the next peeks in at the edge.
constexpr float kCellSpacing = 30;

// Binds the card twice: to its own field, so that one frame can be switched for the other, and to
// the list shared with the cell's other graphics.
View Frame(const char* name, Color color, Ref<GameObject>& field, std::vector<Ref<Graphic>>& fading) {
    return kit::Card(name, {}, color).Fill().Bind(field).Bind(fading);
}

}  // namespace

View ScrollHeroCell::Layout() {
    using Self = ScrollHeroCell;
    return kit::Part<Self>(
               "HeroCell",
               [](Self& self) -> Views {
                   const BoxStyle disc{.radius = BoxStyle::kRound,
                                       .color = palette::kGreen,
                                       .outline = 5,
                                       .outlineColor = palette::kInk};
                   // The selected frame, the lock and the chosen disc start hidden, so a new cell
                   // looks owned and unselected until it is told otherwise. A graphic added here
                   // also needs its own Bind to graphicElements, as the tick has inside its disc.
                   return {
                       kit::TapArea(
                           "Body",
                           {Frame("DefaultFrame", palette::kPanelShade, self.defaultFrame, self.graphicElements),
                            Frame("SelectedFrame", palette::kTeal, self.selectedFrame, self.graphicElements).Hidden(),
                            kit::Icon("Portrait", {}, kPortraitSize)
                                .At(Align::kTop, Vector2(kPortraitSize), {0, -14})
                                .Bind(self.icon)
                                .Bind(self.graphicElements),
                            kit::Label("Name", 38)
                                .At(Align::kBottom, {kCellSize.x - 24, 56}, {0, 20})
                                .Bind(self.label)
                                .Bind(self.graphicElements),
                            kit::Icon("Type", {}, kMarkSize)
                                .At(Align::kTopLeft, Vector2(kMarkSize), {-8, 8})
                                .Bind(self.typeIcon)
                                .Bind(self.graphicElements),
                            kit::Icon("Lock", "tabLock", 84)
                                .At(Align::kBottom, Vector2(84), {0, 22})
                                .Hidden()
                                .Bind(self.lockIcon)
                                .Bind(self.graphicElements),
                            kit::Shape("Chosen", disc)
                                .At(Align::kTopRight, Vector2(kMarkSize), {8, 8})
                                .Add({kit::Icon("Tick", "iconCheck").Fill(12).Bind(self.graphicElements)})
                                .Hidden()
                                .Bind(self.selectedIcon)
                                .Bind(self.graphicElements)})
                           .Fill()
                           .Bind(self.body)
                           .Bind(self.button)};
               })
        .Size(kCellSize.x, kCellSize.y);
}

View HeroesScrollPanel::Layout() {
    using Self = HeroesScrollPanel;
    return kit::Part<Self>("HeroesScrollPanel", [](Self& self) -> Views {
        return {kit::Shape("Spot", GlowArt{}, palette::kTeal.WithAlpha(0.55f)).At(Align::kCenter, {420, 300}, {0, 0}),
                kit::Group("Heroes")
                    .Fill()
                    .Before([](Widget& widget) {
                        // Cells 200 wide with a gap of 30 put neighbouring centres 230 apart.
                        widget.Add<Carousel>(CarouselOptions{.spacing = kCellSpacing, .snapTime = 0.3f});
                    })
                    .With<ObjectPool>(ScrollHeroCell::Layout().AsTemplate())
                    .Bind(self.scrollView)
                    .Bind(self.cellsContainer)
                    .Bind(self.cellsPool)};
    });
}

}  // namespace zarn::ui
