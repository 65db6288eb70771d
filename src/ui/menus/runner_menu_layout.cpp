/*
 * Builds the race page as one tree of views and connects the widgets that change later to fields
 * of RunnerMenu. Bind makes that connection, so code that fills in names, prices and progress
 * reaches its widget through the page. Shared buttons and panels come from the Layout functions of
 * their own classes, and the reward column from play_tab helpers that are given the page itself.
 */
#include "engine/widgets/layout.h"
#include "ui/core/app_menu.h"
#include "ui/core/kit.h"
#include "ui/core/off_bounds_object_disabler.h"
#include "ui/menus/free_crystals_button.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/play_tab_layout.h"
#include "ui/menus/runner_menu.h"
#include "ui/shop/battle_pass_window.h"
#include "ui/shop/chat_menu.h"
#include "ui/shop/inbox_popup.h"
#include "ui/shop/install_app_popup.h"
#include "ui/shop/offers_popup.h"
#include "ui/shop/rate_application.h"

namespace zarn::ui {
View RunnerMenu::Layout() {
    // The bindings and the closure at the end both work on the page passed in here, so it has to
    // outlive the tree.
    return kit::Part<RunnerMenu>("RunnerPage", [](RunnerMenu& self) -> Views {
        const View scenery =
            kit::Group("Scenery", {kit::Sunburst("Shine", 900).At(Align::kCenter, {0, 120}),
                                   kit::Icon("Runner", "tabRunner", 360).At(Align::kCenter, {-60, 160}),
                                   kit::Icon("Rival", "titleLeft", 240).At(Align::kCenter, {220, 60}),
                                   kit::Icon("Cup", "titlePrize", 200).At(Align::kCenter, {0, 430})});
        // The coin icon with its price and the free icon share one row, and nothing here picks
        // between them. Separate bindings let other code show one or the other, or handle the row
        // as a whole.
        const View price = kit::Row("PlayContent", {.spacing = 14},
                                    {kit::FittedLabel("Caption", 60).Term("Race"),
                                     kit::Icon("PriceIcon", "coinIcon", 70).Bind(self.Pvp1Icon),
                                     kit::FittedLabel("Price", 56).Bind(self.Pvp1PriceButtonText),
                                     kit::Icon("FreeIcon", "raceFree", 70).Bind(self.Pvp1IconPre)})
                               .Fill({24, 8, 24, 20})
                               .Bind(self.Pvp1ButtonContainer);
        // Offsets count from the edge that the alignment names. At the top the name covers 20 to
        // 110, the progress 110 to 170, and the pass panel starts at 180. At the bottom ReachLevel
        // spans 130 to 210 and Play 90 to 260, so they cover each other if both are visible.
        return {
            kit::Group(
                "Content",
                {scenery.Fill({0, 420, 0, 100}),
                 // Between the corner buttons, so that a long name shrinks rather than run under them.
                 kit::Title("ChapterName", 64).At(Align::kTop, {720, 90}, {0, -20}).Bind(self.chapterName),
                 kit::Label("ChapterProgress", 44).At(Align::kTop, {900, 60}, {0, -110}).Bind(self.curChapterProgress),
                 kit::BlankButton("Play", kit::Role::Main, {price})
                     .At(Align::kBottom, {560, 170}, {0, 90})
                     .Bind(self.playBtn),
                 RateAppRewardButton::Layout().At(Align::kTopRight, {-30, -30}).Bind(self.rateAppRewardButton),
                 BattlePassPanel::Layout().At(Align::kTop, {440, 130}, {0, -180}),
                 ChatButton::Layout().At(Align::kTopLeft, {30, -30}),
                 kit::Column("FeatureButtons", {.spacing = 16, .align = Align::kTop},
                             {OffersButton::Layout(), LetterButton::Layout(), InstallAppRewardButton::Group()})
                     .At(Align::kTopLeft, {200, 572}, {5, -180}),
                 // The chapter that the races count towards, its milestones, and what the time away has earned.
                 kit::Column("RewardButtons", {.spacing = 60},
                             {play_tab::ChaptersButton(self), play_tab::StageRewardButton(self),
                              play_tab::TimeRewardButton(self)})
                     .At(Align::kRight, {170, 530}, {-24, 160}),
                 FreeCrystalsButton::Layout()
                     .At(Align::kLeft, {150, 150}, {30, -110})
                     .Bind(self.freeCrystalsButton, "FreeCrystalsButton"),
                 kit::Label("ReachLevel", 44).At(Align::kBottom, {900, 80}, {0, 130}).Bind(self.reachLevelText)})
                .After([&self](Widget& content) { self.HideWhenAway(content.Node()); })};
    });
}

}  // namespace zarn::ui
