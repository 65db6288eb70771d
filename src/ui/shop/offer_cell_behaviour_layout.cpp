/*
 * Lays out one cell of the starter offer: the common reward cell fills it, with glints, a count
 * plate and a hero portrait placed over it. The plate and portrait start hidden, and
 * OfferCellBehaviour::Init decides which of them show.
 */
#include "engine/widgets/particle_graphic.h"
#include "ui/core/kit.h"
#include "ui/menus/rewarding_popup.h"
#include "ui/shop/offer_cell_behaviour.h"

namespace zarn::ui {

namespace {

// The glints' radius and offset are fractions of this. They start within 0.28 * 180 = 50.4 of a
// point 32.4 above the centre, so no lower than 18 below it. That is where the plate ends, 16 + 56
// = 72 above the cell's lower edge, so a change to one needs a look at the other.
constexpr float kStarterCell = 180;

/// Slow glints that rise over the picture of an item of the starter offer, clear of its count below.
const ParticleSettings kStarterGlints{.loop = true,
                                      .rate = 3,
                                      .radius = kStarterCell * 0.28f,
                                      .lifetime = {1.2f, 2},
                                      .speed = {10, 30},
                                      .look = ParticleLook::Sparkle,
                                      .size = {26, 46},
                                      .endScale = 0.3f,
                                      .colors = {palette::kYellow, kWhite},
                                      .additive = 0.8f,
                                      .worldSpace = false,
                                      .unscaledTime = true};

}  // namespace

// The glints are bound to Effects, so ToggleEffects switches them. They run on unscaled time and
// go on when game time is slowed or stopped.
View OfferCellBehaviour::Layout() {
    return kit::Part<OfferCellBehaviour>(
               "OfferCell",
               [](OfferCellBehaviour& self) -> Views {
                   const BoxStyle plate{.radius = BoxStyle::kRound, .outline = 3, .outlineColor = palette::kInk};
                   // The count is a child of its plate, so it can be seen only while the plate is
                   // active too. The portrait is shifted by 8 and sticks out a little at the
                   // corner.
                   return {
                       CommonRewardCell::Layout().Fill().Bind(self.commonRewardCell),
                       kit::Group("Glints")
                           .At(Align::kCenter, Vector2(10), {0, kStarterCell * 0.18f})
                           .With<ParticleGraphic>(kStarterGlints)
                           .Bind(self.Effects),
                       kit::Shape("ValueBack", plate)
                           .Bottom(56, {34, 0, 34, 16})
                           .Hidden()
                           .Bind(self.ValueBack)
                           .Add({kit::Label("Value", 38)
                                     .TextColor(palette::kInk)
                                     .Fill({8, 2, 8, 2})
                                     .Bind(self.ValueText)}),
                       kit::Icon("Hero", {}, 70).At(Align::kTopRight, {70, 70}, {8, 8}).Hidden().Bind(self.heroIcon)};
               })
        .Size(kStarterCell, kStarterCell);
}

}  // namespace zarn::ui
