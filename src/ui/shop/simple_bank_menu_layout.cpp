/*
 * Lays out the compact bank over a backdrop, with the starter offer above a panel of crystal
 * packs.
 */
#include "ui/core/kit.h"
#include "ui/shop/offer_section.h"
#include "ui/shop/simple_bank_menu.h"

namespace zarn::ui {

namespace {

// Only this many cells are bound to the section that `Init` fills.
constexpr int kCrystalCells = 3;

}  // namespace

View SimpleBankMenu::Layout() {
    return kit::Window<SimpleBankMenu>("SimpleBankMenu", [](SimpleBankMenu& self) -> Views {
        Views crystals;
        for (int i = 0; i < kCrystalCells; ++i)
            crystals.push_back(
                CrystalCellBehaviour::Layout("CrystalPack" + std::to_string(i + 1)).Bind(self.CrystalsSection.cells));
        // The cells end at 230 + 440 = 670 from the top, inside the panel's height of 720.
        const View panel = kit::Card(
            "Panel",
            {kit::Ribbon("Header", palette::kBlue).Term("BankCrystalsTitle").At(Align::kTop, {900, 110}, {0, -30}),
             kit::Label("Hint", 40).Term("SimpleBankHint").At(Align::kTop, {940, 60}, {0, -150}),
             kit::Row("Cells", {.spacing = 20}, std::move(crystals))
                 .At(Align::kTop, {1040, 440}, {0, -230})
                 .Bind(self.CrystalsSection.section),
             kit::CloseButton("Exit").At(Align::kTopRight, {112, 116}, {10, 20}).Bind(self.exitBtn)},
            palette::kPanel);
        // The offer starts hidden, and `SimpleBankMenu::Init` shows it when there is one.
        return {kit::Backdrop(), kit::Column("Lines", {.spacing = 20},
                                             {OfferSection::Layout("StarterOffer").Hidden().Bind(self.StarterOffer),
                                              panel.Size(1060, 720)})
                                     .At(Align::kCenter, {1060, 1080}, {0, -350})};
    });
}

}  // namespace zarn::ui
