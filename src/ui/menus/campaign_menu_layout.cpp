/*
 * Builds the campaign page as one content group that holds the chapter pictures, the title, the
 * buttons, the chest slots and the reward column. Widgets that the page changes later are bound to
 * its fields; the others are left to their own parts or click handlers. The pictures start hidden,
 * and UpdateMenu shows the one for the chosen chapter.
 */
#include "ui/campaign/chapter_cards.h"
#include "ui/campaign/chapter_reward_window.h"
#include "ui/campaign/fast_battle_popup.h"
#include "ui/core/app_menu.h"
#include "ui/core/kit.h"
#include "ui/menus/campaign_menu.h"
#include "ui/menus/free_crystals_button.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/play_tab_layout.h"
#include "ui/shop/battle_pass_window.h"
#include "ui/shop/chat_menu.h"
#include "ui/shop/inbox_popup.h"
#include "ui/shop/install_app_popup.h"
#include "ui/shop/offers_popup.h"
#include "ui/shop/rate_application.h"
#include "ui/shop/reward_chest_cell.h"

namespace zarn::ui {

View CampaignMenu::Layout() {
    return kit::Part<CampaignMenu>("CampaignPage", [](CampaignMenu& self) -> Views {
        Views art;
        // Chapters count from 1 and are added in order, so chapter 3 ends up at index 2, the index
        // that UpdateMenu switches on. A picture added out of order would show for the wrong
        // chapter.
        for (int chapter = 1; chapter <= kChapterArtCount; ++chapter) {
            const std::string sprite(ChapterArt(chapter));
            art.push_back(
                kit::Group("Chapter_" + sprite, {kit::Sunburst("Shine", 900, palette::kTeal).At(Align::kCenter, {0, 0}),
                                                 kit::Icon("Art", sprite, 420).At(Align::kCenter, {0, 0})})
                    .Hidden()
                    .Bind(self.chapters));
        }
        // The cost is a fixed text here, while the energy taken is ENERGY_PLAY_COST, so a new cost
        // has to be set in both places.
        const View play = kit::BlankButton(
            "Play", kit::Role::Main,
            {kit::Row("PlayContent", {.spacing = 14},
                      {kit::FittedLabel("Caption", 60).Term("Play"), kit::PlatedIcon("EnergyIcon", "energyIcon", 76),
                       kit::FittedLabel("Cost", 56).Says("5")})
                 .Fill({24, 8, 24, 20})});
        // Offsets are counted from the edge a part is aligned to. Above the bottom, the play
        // button takes 90 to 260, the chests 290 to 540, and the pictures begin at 560, so a
        // taller part needs those above it moved. Init looks for a child named Count in the
        // Waiting badge, which a replacement would have to keep. HideWhenAway is given the single
        // Content node, so a widget placed outside that group would not be covered by it.
        return {
            kit::Group(
                "Content",
                {kit::Group("Art", std::move(art)).Fill({0, 300, 0, 560}),
                 // Between the corner buttons, so that a long name shrinks rather than run under them.
                 kit::Title("ChapterName", 64).At(Align::kTop, {720, 90}, {0, -20}).Bind(self.chapterName),
                 kit::Label("ChapterProgress", 44).At(Align::kTop, {900, 60}, {0, -110}).Bind(self.curChapterProgress),
                 // The runner page's chat button counts the unread lines.
                 ChatButton::Layout(false).At(Align::kTopLeft, {30, -30}),
                 BattlePassPanel::Layout().At(Align::kTop, {440, 130}, {0, -180}),
                 kit::Column("FeatureButtons", {.spacing = 16, .align = Align::kTop},
                             {OffersButton::Layout(), LetterButton::Layout(), InstallAppRewardButton::Group()})
                     .At(Align::kTopLeft, {200, 492}, {5, -180}),
                 RateAppRewardButton::Layout().At(Align::kTopRight, {-30, -30}).Bind(self.rateAppRewardButton),
                 RewardChestSlots::Layout().At(Align::kBottom, {1010, 250}, {0, 290}).Bind(self.rewardChestCells),
                 play.At(Align::kBottom, {560, 170}, {0, 90}).Bind(self.playBtn),
                 // The campaign's reward windows.
                 kit::Column(
                     "RewardButtons", {.spacing = 60},
                     {play_tab::ChaptersButton(self),
                      play_tab::StageRewardButton(
                          self, {kit::Pill("Next", {kit::Label("Text", 30).Fill({8, 0}).Bind(self.stageRewardText)})
                                     .At(Align::kBottom, {170, 48}, {0, -30}),
                                 kit::Badge("Waiting").Hidden().Bind(self.stageRewardLabel)}),
                      play_tab::TimeRewardButton(self),
                      kit::IconButton("FastBattleButton", "fastBattleIcon", kit::Role::Confirm, 130)
                          .Add({play_tab::Caption("FastBattleTitle")})
                          .OnClick({self, [] { AppMenu::Main().fastBattlePopup->Show(); }})
                          .Bind(self.fastBattleBtn)})
                     .At(Align::kRight, {170, 720}, {-24, 160}),
                 FreeCrystalsButton::Layout()
                     .At(Align::kLeft, {150, 150}, {30, -110})
                     .Bind(self.freeCrystalsButton, "FreeCrystalsButton")})
                .After([&self](Widget& content) { self.HideWhenAway(content.Node()); })};
    });
}

}  // namespace zarn::ui
