/*
 * Keeps a countdown to a certain epic item for each family of products, where a family is a prefix
 * of the payment name. StartEpicGuarantees writes the counts into a profile, and
 * ApplyEpicGuarantee later runs a product's awards through CountItems, which may replace some of
 * them in place.
 */
#include "server/economy/epic_guarantee.h"

#include "config/resources/resource_manager.h"
#include "server/economy/loot.h"
#include "server/rules.h"

namespace zarn::server {

using namespace protocol;

namespace {

void CountItems(Call& call, std::string_view family, int32_t longestRun, Awards& awards) {
    std::vector<GuaranteedEpicAwardStatus>& statuses = call.Profile().guaranteedEpicAwardStatus;
    const auto isOfFamily = [&](const GuaranteedEpicAwardStatus& status) {
        return status.namePayment.starts_with(family);
    };
    const auto first = std::ranges::find_if(statuses, isOfFamily);
    // Names of one family carry equal counts, so the first one found speaks for all.
    int32_t countsLeft = first != statuses.end() ? first->countsLeft : longestRun;

    for (GenericAwardStructure& award : awards) {
        if (award.awardKind != AwardKindEnum::EQUIPMENT) continue;
        const bool isEpic =
            call.tables.GetCurrencyResource(static_cast<CurrencyType>(award.itemId)).rarity >= ResourceRarity::EPIC;
        // An epic item skips the decrement and resets the count. With a longest run of 10, nine
        // lesser items bring it to 1, and a tenth brings it to 0 and is replaced by an epic one.
        if (!isEpic && --countsLeft > 0) continue;
        if (!isEpic) award = RollItemOfRarity(call, ResourceRarity::EPIC);
        countsLeft = longestRun;
    }
    for (GuaranteedEpicAwardStatus& status : statuses) {
        if (isOfFamily(status)) status.countsLeft = countsLeft;
    }
}

}  // namespace

// Appends without looking for existing entries, so it is meant for a profile that has none yet.
void StartEpicGuarantees(Call& call) {
    OrderedMap<std::string, int32_t> countsByName;
    for (const auto& [family, longestRun] : call.rules.epicGuarantees) {
        for (const config::PaymentResource* product : call.tables.GetPaymentResources()) {
            if (product->namePayment.starts_with(family)) countsByName.emplace(product->namePayment, longestRun);
        }
    }
    for (const auto& [name, count] : countsByName) {
        call.Profile().guaranteedEpicAwardStatus.push_back({.namePayment = name, .countsLeft = count});
    }
}

void ApplyEpicGuarantee(Call& call, std::string_view namePayment, Awards& awards) {
    for (const auto& [family, longestRun] : call.rules.epicGuarantees) {
        // Only the first matching family counts; a name outside every family leaves the awards
        // alone.
        if (namePayment.starts_with(family)) return CountItems(call, family, longestRun, awards);
    }
}

}  // namespace zarn::server
