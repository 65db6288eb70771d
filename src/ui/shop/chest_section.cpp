/*
 * Hands the bank's chest products to four fixed cells and passes later refreshes on to them. Init
 * decides by product which cell is filled, and the ads refresh waits until that has happened.
 * Opening an epic chest by key is a separate path, which remembers the bought keys in case the
 * purchase fails.
 */
#include "ui/shop/chest_section.h"

#include <functional>

#include "controllers/product_prices.h"
#include "engine/core/console.h"
#include "engine/core/format.h"
#include "engine/widgets/button.h"
#include "services/analytics/statistic_events_utils.h"
#include "ui/core/app_menu.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/rewarding_popup.h"
#include "ui/shop/cell_section.h"
#include "ui/shop/chest_cell.h"

namespace zarn::ui {
namespace {

using protocol::WithdrawKindEnum;
using Prices = controllers::ProductPrices;

}  // namespace

// Products that match none of the four kinds are skipped, and when two match the same cell the
// later one fills it again. The lambdas capture by reference, which holds because FillCell calls
// them before it returns; a cell whose texts cannot be read is hidden without stopping the others.
void ChestSection::Init(const std::vector<BankProduct>& products, BuyCallback buyCallback, BuyByKindCallback buyByKind,
                        Action refreshBank) {
    for (const BankProduct& product : products) {
        if (Prices::IsDefaultGoldChestResource(product)) {
            FillCell(*goldChest, product, "ChestSection", [&](ChestCellBehaviour& cell, const BankProduct& chest) {
                cell.Init(chest, ChestCellBehaviour::ChestType::Gold, buyByKind);
            });
        } else if (Prices::IsDefaultEpicChestResource(product)) {
            FillCell(*epicChest, product, "ChestSection", [&](ChestCellBehaviour& cell, const BankProduct& chest) {
                cell.Init(chest, ChestCellBehaviour::ChestType::Epic, buyByKind);
            });
        } else if (Prices::IsDefaultEpicChestBunchResource(product)) {
            FillCell(*chestsBunch, product, "ChestSection",
                     [&](ChestsBunchCellBehaviour& cell, const BankProduct& bunch) { cell.Init(bunch, buyCallback); });
        } else if (Prices::IsDefaultFreeChestResource(product)) {
            FillCell(*freeChest, product, "ChestSection", [&](FreeChestCellBehaviour& cell, const BankProduct& chest) {
                cell.Init(chest, buyByKind, refreshBank);
            });
        }
    }
    isInited_ = true;
}

void ChestSection::RefreshAdsInfo() {
    // The cells have no product before Init, so an early refresh is ignored.
    if (!isInited_) return;
    goldChest->RefreshByAdsInfo();
    epicChest->RefreshByAdsInfo();
    freeChest->RefreshByAdsInfo();
}

void ChestSection::GiveButtonsBack() {
    if (chestsBunch && chestsBunch->button) chestsBunch->button->SetInteractable(true);
}

void ChestSection::UpdateEverySecond() {
    freeChest->UpdateEverySecond();
}

void ChestSection::OpenEpicChestByKey(protocol::Awards keysAwards) {
    // Stored before the purchase starts, because OnBuyFail reads the keys from the member.
    keysAwards_ = std::move(keysAwards);
    epicChest->BuyByPriceKind(WithdrawKindEnum::EPIC_CHEST_KEY,
                              {this, std::bind_front(&ChestSection::OnBuyFail, this)});
}

// The keys are already bought when the chest fails to open, so they are shown as the reward and
// reported as earned.
void ChestSection::OnBuyFail(net::ErrorEnum error) {
    Console::LogWarning(Format("ChestSection: the chest by key failed with {0}; the keys are shown", error));
    AppMenu::Main().rewardingPopup->Show(keysAwards_, "PurchaseTitle", true, {}, true);
    services::StatisticEventsUtils::TrySendEarnVirtualCurrencyEvent(keysAwards_);
}

}  // namespace zarn::ui
