/*
 * Builds the widget tree of the bar along the top of the main menu, together with two particle
 * bursts that belong to the same part. The builder passed to `kit::Part` receives the `TopMenu`
 * and hands the widgets that change later to its fields through `Bind`, so other code reaches them
 * through those fields and not by searching the tree. A `Bind` with a name picks a child of the
 * widget, as "Fill" does for both progress bars. Nothing here sets live values: the texts and bars
 * stay as built until the bound fields are written.
 */
#include "engine/widgets/canvas.h"
#include "engine/widgets/particle_graphic.h"
#include "ui/core/kit.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/top_menu.h"

namespace zarn::ui {
namespace {

// Room for the tallest children, the level and the energy panel, which are 130 high.
constexpr float kBarHeight = 150;
// Shared by the experience and energy bars, so that they keep the same thickness.
constexpr float kBarThickness = 20;

/// A counter of a currency, with a plus that leads to where more can be had.
View Counter(std::string name, std::string sprite, Ref<Text>& amount, Ref<GameObject>& button) {
    // The pill takes the right 194 of 244 and so begins at 50, which puts its first 34 units under
    // the 84-wide icon. The label therefore starts at 34 and ends at 142, and the plus covers 148
    // to 184. Change one of these widths and the others must follow.
    return kit::TapArea(
               std::move(name),
               // A long count shrinks in the room left of the plus, rather than running under it.
               {kit::Pill("Pill", {kit::Label("Amount", 42).Bind(amount).At(Align::kLeft, {108, 60}, {34, 0}),
                                   kit::Icon("Plus", "iconPlus", 36).Tint(palette::kGreen).At(Align::kRight, {-10, 0})})
                    .At(Align::kRight, {194, 72}, {0, 0}),
                kit::Icon("Icon", std::move(sprite), 84).At(Align::kLeft, {0, 0})})
        .Size(244, 100)
        .Bind(button);
}

/// The coins or crystals that fly to their counter. `TopMenu` aims them each time.
/// Above the menus' windows, below the shared views such as the loading screen.
constexpr int kFlightSortOrder = 50;

View Flight(std::string name, std::string sprite, Ref<ParticleSystem>& system) {
    // Nothing plays when the object is enabled, so a burst has to be started through the bound
    // system. Unscaled time keeps the sprites moving while game time is slowed or stopped.
    const ParticleSettings settings{.playOnEnable = false,
                                    .burst = 14,
                                    .radius = 40,
                                    .speed = {0, 60},
                                    .sprite = std::move(sprite),
                                    .size = {56, 80},
                                    .endScale = 0.7f,
                                    .spin = {-120, 120},
                                    .worldSpace = false,
                                    .unscaledTime = true};
    // On a layer of its own, so that coins won in an open window fly over it to the counter.
    return kit::Group(std::move(name))
        .Size(10, 10)
        .With<Canvas>(std::optional<int>(kFlightSortOrder))
        .With<ParticleGraphic>(settings)
        .Bind(system);
}

}  // namespace

// `menu` is captured by reference, so it must still be alive when the builder runs.
View TopMenu::Layout(MainMenu& menu) {
    return kit::Part<TopMenu>(
               "TopMenu",
               [&menu](TopMenu& self) -> Views {
                   self.mainMenu = menu;
                   // The star takes the top 104 of 130 and the bar lies 4 to 24 above the bottom,
                   // which leaves 2 between them. The number's box, 56 high and 26 down, has its
                   // middle at 54, close to the star's own at 52.
                   const View level =
                       kit::Group(
                           "Level",
                           {kit::Bar("Experience", {kExperienceBarWidth, kBarThickness}, palette::kBlue)
                                .At(Align::kBottom, {0, 4})
                                .Bind(self.experienceProgressbar, "Fill"),
                            kit::Icon("Star", "iconStar", 104).Tint(palette::kYellow).At(Align::kTop, {0, 0}),
                            kit::Label("LevelNumber", 40).At(Align::kTop, {100, 56}, {0, -26}).Bind(self.userLevel)})
                           .Size(126, 130);
                   // The pill is raised by 8 to make room for the restore timer along the bottom
                   // edge. The same view is bound twice, once as the button and once as the panel.
                   const View energy =
                       kit::TapArea(
                           "Energy",
                           {kit::Pill("Pill", {kit::Label("EnergyText", 38)
                                                   .At(Align::kTop, {170, 44}, {0, -4})
                                                   .Bind(self.currentEnergyText),
                                               kit::Bar("EnergyBar", {kEnergyBarWidth, kBarThickness}, palette::kGreen)
                                                   .At(Align::kBottom, {0, 8})
                                                   .Bind(self.energyProgressbar, "Fill")})
                                .At(Align::kRight, {200, 84}, {0, 8}),
                            kit::Icon("Icon", "energyIcon", 84).At(Align::kLeft, {0, 8}),
                            kit::Label("RestoreTimer", 30)
                                .At(Align::kBottomRight, {200, 36}, {0, -4})
                                .Bind(self.restoreTimerText),
                            kit::Label("SpendEnergy", 44)
                                .Says("-5")
                                .TextColor(palette::kBadText)
                                .At(Align::kBottom, {120, 60}, {0, -32})
                                .Bind(self.spendEnergyInformer)})
                           .Size(270, 130)
                           .Bind(self.energyBtn)
                           .Bind(self.defaultEnergyPanel);
                   // The row's children need 126 + 270 + 244 + 244 + 106 = 990 and four gaps of
                   // 12, so 1038 in all. The bursts are siblings of the row and not members of it,
                   // so they take no slot in its spacing.
                   return {kit::Row("Bar", {.spacing = 12},
                                    {level, energy, Counter("Coins", "coinIcon", self.coins, self.coinsBtn),
                                     Counter("Crystals", "crystalIcon", self.credits, self.creditsBtn),
                                     kit::IconButton("Settings", "iconGear", kit::Role::Neutral, 106)
                                         .OnClick(self, &TopMenu::OnSettingsBtnClick)})
                               .Fill(),
                           Flight("CoinsParticles", "coinIcon", self.coinsParticles),
                           Flight("CrystalsParticles", "crystalIcon", self.crystalsParticles)};
               })
        .Top(kBarHeight, {0, 20, 0, 0});
}

}  // namespace zarn::ui
