/*
 * Builds the idle reward popup from top to bottom: time gathered, income rates, awards, the two
 * bonus offers and the take button. The buttons call the popup's click handlers, and the bound
 * fields are what `UpdateMenu` fills or hides.
 */
#include "ui/campaign/reward_cell.h"
#include "ui/campaign/time_reward_popup.h"
#include "ui/core/common_cell.h"
#include "ui/core/kit.h"

namespace zarn::ui {

View TimeRewardPopup::Layout() {
    using Self = TimeRewardPopup;
    return kit::Window<Self>("TimeRewardPopup", [](Self& self) -> Views {
        Views cells;
        // All four cells go into one vector, whose order is the order of the awards. They take 4 *
        // 170 + 3 * 20 = 740, which fits the well's 780 less 16 on either side, 748. Another count
        // or size has to be checked against that.
        for (int i = 0; i < 4; ++i) cells.push_back(RewardCell("Reward", 170).Bind(self.rewardCells));
        // The two pills and their gap fill the line exactly: 260 + 40 + 460 = 760.
        const View income =
            kit::Row("Income", {.spacing = 40},
                     {kit::Pill("CoinsRate", {kit::Row("Line", {.spacing = 8},
                                                       {kit::Icon("Icon", "coinIcon", 60),
                                                        kit::FittedLabel("Value", 40).Bind(self.coinsIncome)})
                                                  .Fill({16, 4, 20, 4})})
                          .Size(260, 80),
                      // Wider, since it names the items in words.
                      kit::Pill("ItemsRate", {kit::Row("Line", {.spacing = 8},
                                                       {kit::Icon("Icon", "SocksBlue", 60),
                                                        kit::FittedLabel("Value", 40).Bind(self.itemsIncome)})
                                                  .Fill({16, 4, 20, 4})})
                          .Size(460, 80)});
        // A column needs 50 + 8 + 130 = 188 of its 190. Its bottom alignment is what keeps a
        // button in place when the caption above it goes, since `UpdateMenu` can hide the video's
        // caption alone.
        const View bonus =
            // Each offer's caption stands over its button, and the buttons stay level when a caption is hidden.
            kit::Row("Bonus", {.spacing = 30},
                     {kit::Column("ByCrystals", {.spacing = 8, .align = Align::kBottom},
                                  {kit::Label("Description", 36).Size(300, 50).Bind(self.creditsButtonDescription),
                                   kit::PriceButton("CreditsButton", kit::Role::Neutral)
                                       .Size(300, 130)
                                       .OnClick(self, &Self::OnCreditsClick)
                                       .Bind(self.creditsButton)
                                       .Bind(self.price, "Price")
                                       .After([](Widget& button) {
                                           // The icon is inside the price button and has no field
                                           // here, so it is looked up by name once the button is
                                           // built. If there is no such child, the button keeps
                                           // the look it has.
                                           if (GameObject* icon = button.Node().FindDescendant("PriceIcon"))
                                               icon->Get<Image>().SetSprite("crystalIcon");
                                       })})
                          .Size(300, 190),
                      kit::Column("ByVideo", {.spacing = 8, .align = Align::kBottom},
                                  {kit::Label("Description", 36).Size(300, 50).Bind(self.adsButtonDescription),
                                   kit::IconCaptionButton("AdsButton", kit::Role::Video, "advertising")
                                       .Term("Watch")
                                       .Size(300, 130)
                                       .OnClick(self, &Self::OnAdsClick)
                                       .Bind(self.adsButton)})
                          .Size(300, 190)});
        // The lines take 90 + 80 + 210 + 190 + 140 = 710, and four gaps of 26 bring that to 814 of
        // the popup's 1020, the rest being left for the frame. Cells and empty text lie over each
        // other in the well, which works because `UpdateMenu` shows the text just when no cell is
        // active.
        const View body = kit::Column(
            "Lines", {.spacing = 26, .align = Align::kTop},
            {kit::Pill("Playtime", {kit::Label("Text", 44).Fill({20, 4}).Bind(self.totalPlaytime)}).Size(760, 90),
             income.Size(760, 80),
             kit::Well("Awards", {kit::Row("Cells", {.spacing = 20}, std::move(cells)).Fill(16),
                                  kit::Paragraph("Empty", 40)
                                      .Term("TimeRewardEmpty")
                                      .TextAlign(Align::kCenter)
                                      .TextColor(palette::kSoftText)
                                      .Fill(24)
                                      .Bind(self.emptyText)})
                 .Size(780, 210),
             bonus.Size(760, 190),
             kit::ActionButton("TakeButton", kit::Role::Main)
                 .Term("Take")
                 .Size(420, 140)
                 .OnClick(self, &Self::OnTakeClick)
                 .Bind(self.takeButton)});
        // Closing from the frame goes through `Hide`, which takes no reward, so what has gathered
        // is left with the controller.
        return {kit::Popup(self, {900, 1020}, {.title = "TimeRewardTitle", .onClose = {self, [&self] { self.Hide(); }}},
                           {body})};
    });
}

}  // namespace zarn::ui
