#include "ui/core/kit.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/top_menu.h"

namespace zarn::ui {
namespace {

constexpr float kBarHeight = 150;
constexpr Vector2 kFill{TopMenu::kInternalProgressWidth, 22};

/// A counter of a currency, with a plus that leads to where more can be had.
View Counter(std::string name, std::string sprite, Ref<Text>& amount, Ref<GameObject>& button) {
    return kit::TapArea(name,
                        {kit::Pill("Pill", {kit::FittedLabel("Amount", 44).Bind(amount).At(Align::kCenter, {10, 0})})
                             .Size(230, 76),
                         kit::Icon("Icon", std::move(sprite), 92).At(Align::kLeft, {-30, 0}),
                         kit::Icon("Plus", "iconPlus", 40).Tint(palette::kGreen).At(Align::kRight, {-8, 0})})
        .Size(230, 100)
        .Bind(button);
}

}  // namespace

View TopMenu::Layout(MainMenu& menu) {
    return kit::Part<TopMenu>(
               "TopMenu",
               [&menu](TopMenu& self) -> Views {
                   self.mainMenu = menu;
                   const View level =
                       kit::Group(
                           "Level",
                           {kit::Bar("Experience", kFill, palette::kBlue)
                                .At(Align::kLeft, {50, -36})
                                .Bind(self.experienceProgressbar, "Fill"),
                            kit::Icon("Star", "iconStar", 120).Tint(palette::kYellow).At(Align::kLeft, {0, 0}),
                            kit::Label("LevelNumber", 44).Size(120, 60).At(Align::kLeft, {0, -2}).Bind(self.userLevel)})
                           .Size(270, 130);
                   const View energy =
                       kit::TapArea("Energy", {kit::Bar("EnergyBar", kFill, palette::kGreen)
                                                   .At(Align::kLeft, {52, 0})
                                                   .Bind(self.energyProgressbar, "Fill"),
                                               kit::Label("EnergyText", 40)
                                                   .Size(200, 50)
                                                   .At(Align::kLeft, {62, 2})
                                                   .Bind(self.currentEnergyText),
                                               kit::Icon("Icon", "energyIcon", 92).At(Align::kLeft, {0, 0}),
                                               kit::Label("RestoreTimer", 32)
                                                   .Size(200, 40)
                                                   .At(Align::kLeft, {62, -48})
                                                   .Bind(self.restoreTimerText),
                                               kit::Label("SpendEnergy", 44)
                                                   .Says("-5")
                                                   .TextColor(palette::kBadText)
                                                   .Size(120, 60)
                                                   .At(Align::kBottom, {0, -32})
                                                   .Bind(self.spendEnergyInformer)})
                           .Size(270, 130)
                           .Bind(self.energyBtn)
                           .Bind(self.defaultEnergyPanel);
                   return {
                       kit::Row("Bar", {.spacing = 16, .padding = {20, 10, 20, 10}},
                                {level, energy, Counter("Coins", "coinIcon", self.coins, self.coinsBtn),
                                 Counter("Crystals", "crystalIcon", self.credits, self.creditsBtn)})
                           .Fill({0, 0, 130, 0}),
                       kit::IconButton("Settings", "iconGear", kit::Role::Neutral, 110)
                           .At(Align::kRight, {-20, 0})
                           .OnClick(self, &TopMenu::OnSettingsBtnClick),
                   };
               })
        .Top(kBarHeight, {0, 24, 0, 0});
}

}  // namespace zarn::ui
