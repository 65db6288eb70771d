/*
 * Builds the bank page as a tree of views and ties its nodes to the fields that BankMenu, its tab
 * bar and its sections work with. BankMenu::Layout makes the bar first, then the sections one by
 * one, then the scroll column that sets their order on screen. Last, it hands the bar the scroll
 * view it has to resize. Special offers, the starter offer, runes and the offerwall start hidden,
 * and their bound references are the handles for showing them.
 */
#include "engine/widgets/particle_graphic.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "ui/core/kit.h"
#include "ui/core/notification_label.h"
#include "ui/menus/rewarding_popup.h"
#include "ui/shop/bank_menu.h"
#include "ui/shop/bank_menu_tab_btn.h"
#include "ui/shop/bank_top_menu.h"
#include "ui/shop/chest_section.h"
#include "ui/shop/offer_section.h"
#include "ui/shop/offers_popup.h"
#include "ui/shop/special_offer_section.h"

namespace zarn::ui {
namespace {

// These counts drive the loops in BankMenu::Layout, and so how many cells are bound to each list.
// The rows that hold the cells are 1040 wide whatever the count.
constexpr int kCrystalCells = 3;
constexpr int kCoinCells = 3;
constexpr int kRuneCells = 3;
// Height and gap add up to 140, the room the scroll view leaves at its top and the amount
// BankTopMenu gives back when the bar hides.
constexpr float kBarHeight = 130;
constexpr float kBarGap = 10;

// The type has to be set in the builder because a BankMenuTabBtn starts out as CURRENCY. Without
// it every tab would report CURRENCY, and GetButton would find neither of the other two. Term and
// type are captured by value, so the builder doesn't depend on this function's parameters.
View ScreenButton(std::string name, std::string term, BankMenuScreenIndex type) {
    return kit::Part<BankMenuTabBtn>(name,
                                     [type, term](BankMenuTabBtn& self) -> Views {
                                         self.type = type;
                                         return {kit::Tab("Button").Term(term).Fill().Bind(self.btn),
                                                 NotificationLabel::Layout().Bind(self.notificationLabel)};
                                     })
        .Size(320, 112);
}

View SectionHeader(std::string name, std::string term, Color color) {
    return kit::Ribbon(std::move(name), color).Size(900, 110).Term(std::move(term));
}

}  // namespace

View BankMenu::Layout() {
    return kit::Part<BankMenu>("BankPage", [](BankMenu& self) -> Views {
        const View bar = kit::Part<BankTopMenu>("BankTopMenu", [&self](BankTopMenu& top) -> Views {
            // Kept while the bar is built, since the After step at the end of Layout reaches the
            // bar through this reference.
            self.bankTopMenu = Ref<BankTopMenu>(top);
            // All three tabs bind to the same list. BankTopMenu looks them up by type and not by
            // position, so their order here only decides how they stand in the row. Three tabs of
            // 320 with two gaps of 16 take 992.
            return {
                kit::Row("Buttons", {.spacing = 16},
                         {ScreenButton("SpecialTab", "BankSpecial", BankMenuScreenIndex::SPECIAL).Bind(top.buttons),
                          ScreenButton("ChestTab", "BankChests", BankMenuScreenIndex::CHEST).Bind(top.buttons),
                          ScreenButton("CurrencyTab", "BankCurrency", BankMenuScreenIndex::CURRENCY).Bind(top.buttons)})
                    .Fill()
                    .Bind(top.container)};
        });

        // Node names count from 1 while the loop counts from 0, so the cells are CrystalPack1 to
        // CrystalPack3.
        Views crystals;
        for (int i = 0; i < kCrystalCells; ++i)
            crystals.push_back(
                CrystalCellBehaviour::Layout("CrystalPack" + std::to_string(i + 1)).Bind(self.crystalsSection.cells));
        Views coins;
        for (int i = 0; i < kCoinCells; ++i)
            coins.push_back(
                CoinCellBehaviour::Layout("CoinPack" + std::to_string(i + 1)).Bind(self.coinsSection.cells));

        // The height is 134 for the 110 header and the 24 gap under it, plus 424 for each of the
        // four chest cells, 1830 in all. A fifth cell needs another 424 here, as the size doesn't
        // follow the column's content.
        const View chests =
            kit::Part<ChestSection>(
                "ChestSection",
                [&self](ChestSection& section) -> Views {
                    // BankMenu keeps two handles on this section: the component, taken here, and
                    // its node, bound below as chestSectionObject.
                    self.chestSection = Ref<ChestSection>(section);
                    return {kit::Column("Cells", {.spacing = 24},
                                        {SectionHeader("ChestsHeader", "BankChestsTitle", palette::kPurple),
                                         FreeChestCellBehaviour::Layout("FreeChest").Bind(section.freeChest),
                                         ChestCellBehaviour::Layout("GoldChest").Bind(section.goldChest),
                                         ChestCellBehaviour::Layout("EpicChest").Bind(section.epicChest),
                                         ChestsBunchCellBehaviour::Layout("ChestsBunch").Bind(section.chestsBunch)})
                                .Fill()};
                })
                .Size(1040, 134 + 4 * 424)
                .Bind(self.chestSectionObject);

        // Header 110, gap 20 and cells 440 make 570, which fits the fixed 580.
        const View crystalSection = kit::Column("CrystalsSection", {.spacing = 20},
                                                {SectionHeader("CrystalsHeader", "BankCrystalsTitle", palette::kBlue),
                                                 kit::Row("Cells", {.spacing = 20}, crystals).Size(1040, 440)})
                                        .Size(1040, 580)
                                        .Bind(self.crystalsSection.section);
        // Header, price line, cells and discount line take 110 + 50 + 440 + 50, and three gaps of
        // 16 bring that to 698 of the 720 given. The price and discount labels have no term here,
        // so their text has to come through the bound fields.
        const View coinSection =
            kit::Column(
                "CoinsSection", {.spacing = 16},
                {SectionHeader("CoinsHeader", "BankCoinsTitle", palette::kOrange),
                 kit::Label("ChapterPrices", 36).Size(980, 50).Bind(self.coinsDescription),
                 kit::Row("Cells", {.spacing = 20}, coins).Size(1040, 440),
                 kit::Group(
                     "Discount",
                     {kit::Label("Text", 34).TextColor(palette::kGoodText).Fill().Bind(self.discountDescription)})
                     .Size(980, 50)})
                .Size(1040, 720)
                .Bind(self.coinsSection.section);
        // Rune packs reuse the crystal cell with other colours. What tells them apart for BankMenu
        // is the list they bind to, runesSection.cells.
        Views runes;
        for (int i = 0; i < kRuneCells; ++i)
            runes.push_back(
                CrystalCellBehaviour::Layout("RunePack" + std::to_string(i + 1), palette::kPurple, palette::kPink)
                    .Bind(self.runesSection.cells));
        // Starts hidden as a whole, header and hint included, because the bound node is the outer
        // column. Its content needs 632 of the 640: 110 + 50 + 440 and two gaps of 16.
        const View runeSection = kit::Column("RunesSection", {.spacing = 16},
                                             {SectionHeader("RunesHeader", "BankRunesTitle", palette::kPurple),
                                              kit::Label("Hint", 36).Term("BankRunesHint").Size(980, 50),
                                              kit::Row("Cells", {.spacing = 20}, runes).Size(1040, 440)})
                                     .Size(1040, 640)
                                     .Hidden()
                                     .Bind(self.runesSection.section);
        // The section is sized for its header and a full set of OffersPopup::kPanels offers,
        // although the offers start hidden. The column inside is sized by the same product, and
        // both are bound, so they can be resized when fewer offers show.
        const View special =
            kit::Part<SpecialOfferSection>(
                "SpecialSection",
                [&self](SpecialOfferSection& section) -> Views {
                    self.specialOfferSection = Ref<SpecialOfferSection>(section);
                    Views panels;
                    // One hidden panel is made for each offer that can be shown at once, so the
                    // section fills ready panels from OffersCells instead of building new ones.
                    for (int i = 0; i < OffersPopup::kPanels; ++i) {
                        panels.push_back(
                            Offer::Layout("Offer" + std::to_string(i + 1)).Hidden().Bind(section.OffersCells));
                    }
                    return {kit::Column(
                                "Cells", {.spacing = 24, .align = Align::kTop},
                                {SectionHeader("SpecialHeader", "OffersTitle", palette::kPink),
                                 kit::Pill("Timer",
                                           {kit::Label("Time", 40).Fill({20, 4, 20, 4}).Bind(section.timeLeftLabel)})
                                     .Size(700, 80),
                                 kit::Column("Offers", {.spacing = 24, .align = Align::kTop}, std::move(panels))
                                     .Size(1040, OffersPopup::kPanels * SpecialOfferSection::CELL_HEIGHT)
                                     .Bind(section.offersColumn)})
                                .Fill()};
                })
                .Size(1040,
                      SpecialOfferSection::HEADER_HEIGHT + OffersPopup::kPanels * SpecialOfferSection::CELL_HEIGHT)
                .Hidden()
                .Bind(self.specialSectionObject);

        // The card is laid out by hand: the icon spans 30 to 200 from the left edge, and the texts
        // start at 220 to clear it.
        const View offerwall = kit::Card("OfferwallItem",
                                         {kit::Icon("Icon", "iconTasks", 150).At(Align::kLeft, {170, 170}, {30, 0}),
                                          kit::Label("Title", 48)
                                              .Term("OfferwallTitle")
                                              .TextAlign(Align::kLeft)
                                              .At(Align::kTopLeft, {520, 70}, {220, -40}),
                                          kit::Paragraph("Text", 36)
                                              .Term("OfferwallText")
                                              .TextAlign(Align::kLeft)
                                              .At(Align::kBottomLeft, {490, 100}, {220, 30}),
                                          kit::ActionButton("Open", kit::Role::Main)
                                              .Term("OfferwallOpen")
                                              .At(Align::kRight, {240, 130}, {-30, 0})
                                              .OnClick(self, &BankMenu::OnOfferwallClick)},
                                         palette::kTeal)
                                   .Size(1000, 240)
                                   .Hidden()
                                   .Bind(self.OfferwallItem);
        const View starter = OfferSection::Layout("StarterOffer").Hidden().Bind(self.StarterOfferSection);
        // The order of this list is the order on the page from top to bottom. The second Bind
        // names a child, so scrollRect refers to the scroll view and content to the node inside it
        // that holds the sections.
        const View scroll =
            kit::ScrollColumn("Scroll", {.spacing = 30, .padding = {0, 20, 0, 60}},
                              {special, chests, starter, crystalSection, coinSection, runeSection, offerwall})
                .Fill({0, kBarHeight + kBarGap, 0, 0})
                .Bind(self.scrollRect)
                .Bind(self.content, "Content");
        // After runs once the bar and the scroll view are in place. The lines below need that,
        // since they go through bankTopMenu and scrollRect.
        return {
            kit::Group("Content", {bar.Top(kBarHeight, {20, 0, 20, 0}), scroll}).Fill().After([&self](Widget& content) {
                self.HideWhenAway(content.Node());
                self.bankTopMenu->viewport = Ref<Widget>(*self.scrollRect->Node().Find<Widget>());
                // Must stay the same sum as the scroll view's top margin above. CheckSingleTab
                // sets the top offset from this value, so a different one would make the sections
                // jump when the bar comes back.
                self.bankTopMenu->barHeight = kBarHeight + kBarGap;
            })};
    });
}

}  // namespace zarn::ui
