/*
 * Builds the widgets of the chapter overlay and binds them to the fields that BattleUI and
 * BossHpBar work on. Small functions make the pieces and Layout places them against the edges of
 * the screen. Several start hidden and are shown by the overlay's code when they have something to
 * say. Piece names matter too, since CoveredHeight finds the top pieces by name.
 */
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/battle/battle_ui.h"
#include "ui/core/kit.h"

namespace zarn::ui {
namespace {

constexpr Vector2 kBarSize{kProgressBarWidth, BattleUI::kBarHeight};
// Negative offsets run down from the top edge. Both bars hang at this height, as they show in
// turn.
constexpr float kBarTop = -150;
constexpr float kTrack = kProgressBarWidth + 12;  // The bar's track has a rim of 6 on each side.

View CoinsCounter(BattleUI& self) {
    return kit::Pill(
        "Coins",
        {kit::Row("Line", {.spacing = 10, .padding = {14, 0, 24, 0}},
                  {kit::Icon("Icon", "bigCoin", 76), kit::FittedLabel("Count", 48).Says("0").Bind(self.coinsCount)})
             .Fill()});
}

// The field is bound to the fill, whose width the tweens change. Its parent is what gets switched
// on and off, so the fill must stay a direct child of the bar.
View ExperienceBar(BattleUI& self) {
    return kit::Bar("ExpBar", kBarSize, palette::kBlue).Bind(self.levelProgressBar, "Fill");
}

// Only the track starts hidden. The part around it stays active and holds the component that
// brings the track back.
View BossBar() {
    return kit::Part<BossHpBar>("BossHp", [](BossHpBar& bar) -> Views {
        return {kit::Bar("Track", kBarSize, palette::kRed)
                    .Fill()
                    .Hidden()
                    .Bind(bar.bossHpProgressBar, "Fill")
                    .Add({kit::Label("Name", 38).Term("Boss").Fill(),
                          kit::Icon("Skull", "bossIcon", 90).At(Align::kLeft, {-30, 0})})};
    });
}

// The fields point at the texts, but MoveText slides and hides their parents, so each text has to
// sit directly in its ribbon or pill.
View InfoPanel(BattleUI& self) {
    return kit::Group(
        "Info",
        {kit::Ribbon("InfoTitle", palette::kPurple).At(Align::kTop, {0, -300}).Hidden().Bind(self.infoTitle, "Title"),
         kit::Pill("InfoDescription",
                   {kit::Paragraph("Text", 36).TextColor(kWhite).Fill({24, 10}).Bind(self.infoDescription)})
             .At(Align::kTop, {860, 130}, {0, -440})
             .Hidden()});
}

// Starts hidden and without a picture; UpdateActiveSkillBtn supplies both once the hero has an
// active skill.
View ActiveAbility(BattleUI& self) {
    return kit::BlankButton("ActiveAbility", kit::Role::Main,
                            {kit::Icon("Icon", {}, 120).At(Align::kCenter, {0, 14}).Bind(self.activeAbilityIcon),
                             kit::Bar("Charge", {150, 18}, palette::kOrange)
                                 .At(Align::kBottom, {0, 16})
                                 .Bind(self.activeAbilityProgressBar, "Fill")})
        .At(Align::kBottomRight, {210, 210}, {-70, 440})
        .Hidden()
        .Bind(self.activeAbilityBtn);
}

}  // namespace

// The pause button gets its click here, while the active ability gets its listener in Init.
View BattleUI::Layout() {
    return kit::Part<BattleUI>(
               "BattleUI",
               [](BattleUI& self) -> Views {
                   return {
                       CoinsCounter(self).At(Align::kTopLeft, {250, 96}, {24, -36}),
                       kit::IconButton("Pause", "iconPause", kit::Role::Neutral, 116)
                           .At(Align::kTopRight, {-24, -26})
                           .OnClick(self, &BattleUI::OnPauseClick),
                       kit::Label("Level", 46).Says(" ").At(Align::kTop, {400, 64}, {0, -50}).Bind(self.level),
                       ExperienceBar(self).At(Align::kTop, {0, kBarTop}),
                       BossBar().At(Align::kTop, {kTrack, 64}, {0, kBarTop}).Bind(self.bossHpBar),
                       kit::Pill("WaveInformer", {kit::Label("Wave", 38).Fill({24, 4}).Bind(self.wave)})
                           .At(Align::kTop, {600, 70}, {0, -222})
                           .Hidden(),
                       InfoPanel(self).Fill(),
                       ActiveAbility(self),
                   };
               })
        .Fill()
        .With<SafeArea>();
}

}  // namespace zarn::ui
