/*
 * Asks the server to fuse or take apart equipment and brings the profile in line with the answer.
 * Both actions check in first, so the server judges the items by the latest state, and send their
 * request only after that. On success the changes are made locally, item by item, and the refund
 * is added; on a refusal the server's items replace the local ones. Either way the profile is
 * updated before the caller's callback runs. The remaining methods tell whether an item can be
 * fused at all and whether enough equal ones are owned.
 */
#include "controllers/fuse_equipment_controller.h"

#include "config/resources/currency_resource.h"
#include "config/resources/resource_manager.h"
#include "controllers/check_in_controller.h"
#include "controllers/product_receiving_service.h"
#include "foundation/logging/mobile_logger.h"
#include "model/profile/user_profile.h"

namespace zarn::controllers {

using protocol::EquipmentItem;
using protocol::EquipmentRef;

// A refusal carries the server's items, which the client takes in place of its own. They are kept on disk at once, as
// any other change of the profile is, or a game killed before the next save would bring back the items of before.
void FuseEquipmentController::TakeServerItems(const protocol::FuseEquipResponse& response) {
    // Stops at the shorter of the two lists, so slots that the answer doesn't cover keep their
    // items.
    for (size_t slot = 0; slot < response.equipment.size() && slot < profile_.equipments.size(); ++slot) {
        profile_.SetEquipmentItem(static_cast<protocol::EquipmentType>(slot), response.equipment[slot]);
    }
    profile_.backpack = response.backpack;
    PersistProfile();
}

void FuseEquipmentController::FuseItems(std::vector<EquipmentRef> items, Callback<void(const FusingResult&)> onResult) {
    // Must come before `front()`, which has no defined result on an empty vector.
    if (items.empty()) {
        onResult(FusingResult{.result = ErrorEnum::INVALID_ARGUMENT});
        return;
    }
    protocol::FuseEquipRequest request;
    request.mainItem = items.front();
    // Of the items A, B and C, A is the main one and is changed in place, while B and C are used
    // up.
    request.extraItems.assign(items.begin() + 1, items.end());
    auto failed = [onResult](ErrorEnum error) { onResult(FusingResult{.result = error}); };
    // The request is captured by value because it is needed again when the answer comes: ApplyFuse
    // reads from it which items to change and remove.
    auto send = [this, request, onResult, failed] {
        connection_.SendMatched<protocol::FuseEquipResponse>(
            request,
            {Owner::Forever(),
             [this, request, onResult](const protocol::FuseEquipResponse& response) {
                 if (!response.IsOk()) {
                     TakeServerItems(response);
                     onResult(FusingResult{.result = response.ErrEnum()});
                     return;
                 }
                 onResult(ApplyFuse(request, response));
             }},
            {Owner::Forever(), failed});
    };
    Get<CheckInController>().SyncIfNeedAndThen({Owner::Forever(), send}, {Owner::Forever(), failed}, true, false);
}

FuseEquipmentController::FusingResult FuseEquipmentController::ApplyFuse(const protocol::FuseEquipRequest& request,
                                                                         const protocol::FuseEquipResponse& response) {
    const EquipmentRef& main = *request.mainItem;
    // `resultLevel` is the main item's level as it was requested, which may differ from the level
    // that `nextItem` has after the fuse.
    FusingResult result{
        .nextItem = response.resultItem, .resultLevel = static_cast<int16_t>(main.level), .refund = response.refund};
    EquipmentItem* item = profile_.GetItemByRef(main);
    if (!item) {
        MobileLogger::logError("Replace currence after fuse falied: not found item " + ToText(main));
    } else {
        // Copied before the fields below are overwritten, so the caller can show the item before
        // and after.
        result.prevItem = *item;
        if (response.resultItem) {
            // Changes the item where it lies, so a worn item stays worn.
            item->currency = response.resultItem->currency;
            item->level = response.resultItem->level;
            item->props = response.resultItem->props;
            item->rollCount = response.resultItem->rollCount;
        }
    }
    // Runs after the main item has been updated, because erasing from the backpack moves the items
    // behind it and `item` could then point at another one.
    for (const EquipmentRef& extra : request.extraItems) RemoveFromProfile(extra);
    // Waits until the item is changed and the extras are gone, so the parameters count neither the
    // old form nor a worn extra.
    profile_.RecalculateParameters();
    Get<ProductReceivingService>().InitProfile(response.refund);
    return result;
}

void FuseEquipmentController::RemoveFromProfile(const EquipmentRef& itemRef) {
    int index = -1;
    // An item that isn't found is logged and skipped, so the other extras are still removed.
    if (!profile_.GetItemByRef(itemRef, &index) || index < 0) {
        MobileLogger::logError("Removing item after fuse falied: not found item " + ToText(itemRef));
        return;
    }
    if (itemRef.IsEquipped()) {
        // A worn item leaves its slot empty instead of being erased, since the position in the
        // list is the equipment type and the later slots must not shift.
        profile_.equipments.at(index).reset();
    } else {
        profile_.backpack.erase(profile_.backpack.begin() + index);
    }
}

void FuseEquipmentController::DisassembleEquip(EquipmentRef itemRef,
                                               Callback<void(const protocol::DisassembleEquipResponse&)> onResult,
                                               ErrorCallback onFail) {
    // One handler serves both a failed check-in and a missing answer, so either is shown and then
    // passed to `onFail`.
    const ErrorCallback showError = ShowErrorThen(std::move(onFail));
    auto send = [this, itemRef, onResult, showError] {
        protocol::DisassembleEquipRequest request;
        request.item = itemRef;
        connection_.SendMatched<protocol::DisassembleEquipResponse>(
            std::move(request),
            {Owner::Forever(),
             [this, itemRef, onResult](const protocol::DisassembleEquipResponse& response) {
                 if (response.IsOk()) {
                     RemoveFromProfile(itemRef);
                     profile_.RecalculateParameters();
                     Get<ProductReceivingService>().InitProfile(response.refund);
                 } else {
                     TakeServerItems(response);
                 }
                 // Called after a refusal too, so the caller has to look at the answer's result.
                 onResult(response);
             }},
            showError);
    };
    Get<CheckInController>().SyncIfNeedAndThen({Owner::Forever(), send}, showError, true, false);
}

bool FuseEquipmentController::IsFusible(const EquipmentItem& item) {
    const config::CurrencyResource* resource =
        GameRegister::Get<config::ResourceManager>().FindCurrencyResource(item.currency);
    // An item without a known resource or family can't be fused, and LEGENDARY is the rarity at
    // which fusing ends.
    return resource && !dynamic_cast<const config::UnknownCurrencyResource*>(resource) && !resource->family.empty() &&
           resource->rarity < protocol::ResourceRarity::LEGENDARY;
}

bool FuseEquipmentController::CanFuse(const EquipmentItem& item) const {
    if (!IsFusible(item)) return false;
    const auto owned = profile_.AllObtainedItems();
    // The count includes the item itself if it is owned: were three needed, it and two equal ones
    // would do. Only the kind is compared, not the level.
    return std::ranges::count(owned, item.currency, &EquipmentItem::currency) >= ITEMS_TO_FUSE;
}

bool FuseEquipmentController::HasItemsToFuse() const {
    // Worn items add to the count inside CanFuse, but the search starts only from items in the
    // backpack.
    return std::ranges::any_of(profile_.backpack, [this](const EquipmentItem& item) { return CanFuse(item); });
}

}  // namespace zarn::controllers
