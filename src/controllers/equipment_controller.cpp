/*
 * Rerolls one property of an item on the server and copies the outcome into the profile. A
 * check-in goes first, and the request is sent only if that succeeds. IsItemChanging is raised for
 * the whole exchange and lowered on each way out, before the callback runs, so the callback can
 * already start another change.
 */
#include "controllers/equipment_controller.h"

#include "controllers/check_in_controller.h"
#include "controllers/product_receiving_service.h"
#include "controllers/roles/main_menu_view.h"
#include "model/profile/user_profile.h"
#include "protocol/features/upgrades.h"

namespace zarn::controllers {

void EquipmentController::RerollItemProperty(protocol::EquipmentRef itemRef, int16_t propertyId,
                                             RerollCallback callback) {
    IsItemChanging = true;
    auto fail = [this, callback] {
        IsItemChanging = false;
        callback(std::nullopt);
    };
    auto send = [this, itemRef, propertyId, callback, fail] {
        protocol::RerollItemPropertiesRequest request;
        request.item = itemRef;
        request.propertyId = propertyId;
        connection_.Send<protocol::RerollItemPropertiesResponse>(
            std::move(request),
            {Owner::Forever(),
             [this, itemRef, callback](const protocol::RerollItemPropertiesResponse& response) {
                 IsItemChanging = false;
                 // An accepted exchange without an item changes neither item nor runes, and the
                 // caller gets nothing, as after a failure.
                 if (response.item) ApplyReroll(itemRef, response);
                 callback(response.item);
             }},
            {Owner::Forever(), [fail](ErrorEnum) { fail(); }});
    };
    Get<CheckInController>().SyncIfNeedAndThen(
        {Owner::Forever(), send}, ShowErrorThen({Owner::Forever(), [fail](ErrorEnum) { fail(); }}), true, false);
}

void EquipmentController::ApplyReroll(const protocol::EquipmentRef& itemRef,
                                      const protocol::RerollItemPropertiesResponse& response) {
    if (protocol::EquipmentItem* item = profile_.GetItemByRef(itemRef)) {
        // Only the roll count and the properties are taken over; level and kind stay as they are
        // in the profile. If the item is no longer found, the runes below are still settled.
        item->rollCount = response.item->rollCount;
        item->props = response.item->props;
        profile_.RecalculateParameters();
    }
    // Only a reroll spends runes, so the server's count can only be lower; a higher one is not ours to give.
    const int spent = profile_.GetBonusCount(protocol::BonusType::EQUIP_REROLL_RUNE) - response.runeCount;
    // With 10 runes here and 7 in the answer, 3 are subtracted; with 12 in the answer the
    // difference is -2 and 0 is subtracted.
    Get<ProductReceivingService>().SubtractPriceComponent(protocol::WithdrawKindEnum::EQUIP_REROLL_RUNE,
                                                          std::max(0, spent));
    Get<IMainMenuView>().UpdateEquipmentTab();
}

}  // namespace zarn::controllers
