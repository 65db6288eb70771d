/*
 * Picks the products of one payment type out of the configured payment resources, leaving inactive
 * ones out and returning copies in the order they are stored.
 */
#include "ui/shop/cell_section.h"

#include "config/resources/resource_manager.h"
#include "foundation/game_register.h"

namespace zarn::ui {

std::vector<BankProduct> ActiveProducts(config::PaymentType type) {
    std::vector<BankProduct> products;
    for (const config::PaymentResource* product : GameRegister::Get<config::ResourceManager>().GetPaymentResources()) {
        if (product->isActive && product->paymentType == type) products.push_back(*product);
    }
    return products;
}

}  // namespace zarn::ui
