/*
 * Fills a small shop with the starter offer and the crystal packs, and passes taps on them to the
 * main bank menu's own handler. `Show` refills it on each opening.
 */
#include "ui/shop/simple_bank_menu.h"

#include <functional>

#include "engine/audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/widgets/button.h"
#include "ui/core/app_menu.h"
#include "ui/menus/main_menu.h"
#include "ui/shop/bank_menu.h"
#include "ui/shop/offer_section.h"

namespace zarn::ui {

void SimpleBankMenu::Init() {
    BankMenu* bank = AppMenu::Main().bankMenu.Get();
    // Without the bank there is no handler for purchases, so the cells stay as they were.
    if (!bank) return;
    const std::optional<BankProduct>& starter = bank->StarterOfferResource();
    // Hidden when there is no starter offer or when the section turns it down.
    StarterOffer->Node().SetActive(
        starter && StarterOffer->InitByResource(*starter, {bank, std::bind_front(&BankMenu::OnCellClick, bank)}));
    FillCells(CrystalsSection, ActiveProducts(config::PaymentType::CREDITS), "SimpleBankMenu",
              [bank](CrystalCellBehaviour& cell, const BankProduct& product) {
                  cell.Init(product, {bank, std::bind_front(&BankMenu::OnCellClick, bank)});
              });
}

void SimpleBankMenu::Show(Action closeCallback) {
    closeCallback_ = std::move(closeCallback);
    Init();
    Node().SetActive(true);
    Audio::Play("WindowOpen");
    if (exitBtn) exitBtn->SetListener({this, [this] { Exit(); }});
}

void SimpleBankMenu::Exit() {
    Audio::Play("WindowClose");
    Node().SetActive(false);
    // Taken out of the field first, so the callback may show the menu again with a new one.
    if (Action callback = std::move(closeCallback_)) callback();
}

}  // namespace zarn::ui
