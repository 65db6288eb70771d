/*
 * Describes the widget trees of the race overlay, the countdown and the finish popup, and joins
 * them under one RaceScreens root. Each tree binds its widgets into the fields of its own
 * component, whose methods then fill, tween, show and hide them. All three start hidden, and
 * BindRaceRoles builds the root once on a canvas kept across scenes, so the same widgets serve
 * race after race and each showing has to reset them.
 */
#include "engine/widgets/canvas.h"
#include "ui/battle/race_screens.h"
#include "ui/core/kit.h"

namespace zarn::ui {
namespace {

View RunnerUILayout() {
    return kit::Part<RunnerUI>(
               "RunnerUI",
               [](RunnerUI& self) -> Views {
                   // RunnerUI shows and hides the round and debug blocks through the direct parent
                   // of their texts, so "Count" must stay right inside the "Round" pill and "Text"
                   // right inside "Debug". Another wrapper between them would be switched instead,
                   // leaving the outer block standing.
                   return {
                       kit::Pill(
                           "Qualification",
                           {kit::Row(
                                "Line", {.spacing = 16},
                                {kit::FittedLabel("Label", 40).Bind(self.qualifiedLabel),
                                 kit::FittedLabel("Count", 48).TextColor(palette::kYellow).Bind(self.qualifiedCount)})
                                .Fill({28, 8, 28, 8})})
                           .At(Align::kTop, {560, 96}, {0, -150}),
                       kit::Pill("Round", {kit::Label("Count", 40).Fill({16, 8, 16, 8}).Bind(self.roundCount)})
                           .At(Align::kTopRight, {200, 88}, {-40, -150}),
                       kit::Title("PopupText", 84).At(Align::kCenter, {1000, 140}, {0, 420}).Bind(self.popupText),
                       kit::IconButton("Exit", "iconArrowUp", kit::Role::Danger, 112)
                           .Turned(90)
                           .At(Align::kTopLeft, {112, 112}, {40, -140})
                           .OnClick(self, &RunnerUI::OnExitClick)
                           .Bind(self.exitBtn),
                       kit::Group("Debug", {kit::Label("Text", 30).Fill().Bind(self.debugText)})
                           .At(Align::kBottom, {600, 50}, {0, 420}),
                   };
               })
        .Fill()
        .With<SafeArea>()
        .Hidden();
}

View CountDownLayout() {
    return kit::Part<CountDownPopup>(
               "CountDownPopup",
               [](CountDownPopup& self) -> Views {
                   // The burst and the number are siblings because SetEnable scales them apart:
                   // the number shrinks from 1.6 to 1 while the burst grows from 0.6 to 1. The
                   // number's colour is set with each count, so none is given here.
                   return {
                       kit::Sunburst("Turn", 520, palette::kYellow)
                           .At(Align::kCenter, {520, 520}, {0, 200})
                           .Bind(self.turnIcon),
                       kit::Title("Counter", 300).At(Align::kCenter, {600, 360}, {0, 200}).Bind(self.counter),
                   };
               })
        .Fill();
}

View FinishLayout() {
    return kit::Part<FinishPopupMenu>(
               "FinishPopupMenu",
               [](FinishPopupMenu& self) -> Views {
                   // FinishPopupMenu hides a zero amount by switching off the grandparent of its
                   // text, and gold also on a loss. The nesting of pill, amount and text therefore
                   // matters: with one more level in between, something other than the whole pill
                   // would vanish.
                   const View earnings = kit::Row(
                       "Earnings", {.spacing = 32},
                       {kit::Pill(
                            "Cups",
                            {kit::Amount("CupsValue", "cupIcon", 56).Fill({24, 8, 24, 8}).Bind(self.cups, "Amount")})
                            .Size(300, 110),
                        kit::Pill(
                            "Gold",
                            {kit::Amount("GoldValue", "coinIcon", 56).Fill({24, 8, 24, 8}).Bind(self.gold, "Amount")})
                            .Size(300, 110)});
                   // Only what sits inside "Faded" follows the alpha that Update raises from 0 to
                   // 1 over FadeOutTime; the banner, the crown and the closing controls stay
                   // outside it. The place and the tips share the same space, about 120 to 380 and
                   // 100 to 300 above the centre, which works because Show turns on the place for
                   // a win and the tips for a loss. Both closing controls call Hide, and SetBuying
                   // unlocks them together.
                   return {
                       kit::Backdrop(),
                       kit::Ribbon("Banner", palette::kPink)
                           .At(Align::kTop, {1000, 200}, {0, -360})
                           .Bind(self.youWonBG)
                           .Bind(self.youWonText, "Title"),
                       kit::Sunburst("Crown", 360).At(Align::kTop, {360, 360}, {0, -530}).Bind(self.crown),
                       kit::Group("Faded",
                                  {kit::Group("Place", {kit::Title("Number", 220).Fill().Bind(self.place)})
                                       .At(Align::kCenter, {400, 260}, {0, FinishPopupMenu::WON_PLACE_POS_Y})
                                       .Bind(self.placeContainer),
                                   earnings.At(Align::kCenter, {700, 120}, {0, -310}),
                                   kit::Paragraph("Tips", 42)
                                       .Term("RaceTips")
                                       .At(Align::kCenter, {860, 200}, {0, 200})
                                       .Bind(self.tips),
                                   kit::Row("Replays", {.spacing = 28},
                                            {kit::IconCaptionButton("RestartByAds", kit::Role::Video, "advertising")
                                                 .Term("RaceReplay")
                                                 .OnClick(self, &FinishPopupMenu::OnRestartByAdsClick)
                                                 .Bind(self.restartByAds),
                                             kit::PriceButton("RestartByCredits", kit::Role::Main, "RaceReplay")
                                                 .OnClick(self, &FinishPopupMenu::OnRestartByCreditsOrLifeClick)
                                                 .Bind(self.restartByCreditsOrLife)
                                                 .Bind(self.creditsOrLifePrice, "Price")
                                                 .Bind(self.creditsOrLifeIcon, "PriceIcon")})
                                       .At(Align::kBottom, {900, 150}, {0, 420})})
                           .Fill()
                           .With<WidgetGroup>()
                           .Bind(self.fadedGroup),
                       kit::TapArea("TapToClose", {kit::Label("Caption", 40).Term("TapToContinue").Fill()})
                           .At(Align::kBottom, {900, 90}, {0, 300})
                           .OnClick(self, &FinishPopupMenu::Hide)
                           .Bind(self.tapToClose),
                       kit::ActionButton("Close")
                           .Term("Continue")
                           .At(Align::kBottom, {420, 140}, {0, 160})
                           .OnClick(self, &FinishPopupMenu::Hide)
                           .Bind(self.closeBtn),
                   };
               })
        .Fill()
        .Hidden();
}

}  // namespace

// Gives the root that BindRaceRoles builds and registers; its three fields must be bound here,
// since the methods of RaceScreens use them without a null check.
View RaceScreens::Layout() {
    return kit::Part<RaceScreens>("RaceScreens",
                                  [](RaceScreens& self) -> Views {
                                      // The countdown is hidden here, while the other two layouts
                                      // hide themselves. SetEnable wakes its node whether the
                                      // count goes on or off, and RaceScreens::Close puts it away
                                      // again.
                                      return {RunnerUILayout().Bind(self.runnerUI),
                                              CountDownLayout().Hidden().Bind(self.countDown),
                                              FinishLayout().Bind(self.finishPopup)};
                                  })
        .Fill();
}

}  // namespace zarn::ui
