/*
 * Answers a device's check-in by bringing the stored profile up to date and sending it back. What
 * the device reports is checked on the way in: equipment may only be rearranged, a hero must be
 * unlocked, and the update time and the group text are bounded. The pass, the runs and the
 * merchants are dealt with before that, and the response copies the profile last, so it shows the
 * outcome of the earlier steps. A request for a handshake also brings the settings, offers and
 * inbox as pushes.
 */
#include "protocol/profile/check_in.h"

#include "config/resources/economy.h"
#include "config/resources/resource_manager.h"
#include "server/economy/ledger.h"
#include "server/economy/videos.h"
#include "server/features/accounts.h"
#include "server/features/battle_pass.h"
#include "server/features/chat.h"
#include "server/features/features.h"
#include "server/features/inbox.h"
#include "server/features/merchants.h"
#include "server/features/purchases.h"
#include "server/features/runs.h"
#include "server/rules.h"

namespace zarn::server {

using namespace protocol;

namespace {

constexpr size_t kLongestAbGroup = 128;

/// The device only moves items about. Where it names one that the player doesn't own, the slot stays as it was.
void TakeEquipment(Call& call, EquipmentSlots wanted) {
    UserProfileStructure& profile = call.Profile();
    wanted.resize(kEquipmentSlotCount);
    for (int slot = 0; slot < kEquipmentSlotCount; ++slot) {
        std::optional<EquipmentItem>& worn = profile.equipment[slot];
        // An item with the INDEFINITE id stands for an empty slot. Left as it is, it would be
        // looked for in the backpack, not found, and the worn item would stay on.
        if (EquipmentItem::GetId(wanted[slot]) == CurrencyType::INDEFINITE) wanted[slot].reset();
        if (wanted[slot] == worn) continue;
        if (wanted[slot]) {
            const auto owned = std::ranges::find(profile.backpack, *wanted[slot]);
            if (owned == profile.backpack.end()) continue;
            if (EquipmentTypeX::Ix(call.tables.GetCurrencyResource(owned->currency).inventoryType) != slot) continue;
            profile.backpack.erase(owned);
        }
        // The old item goes back as the new one leaves the backpack, so a swap neither adds nor
        // loses anything. With nothing wanted, this simply takes the item off.
        if (worn) profile.backpack.push_back(*worn);
        worn = wanted[slot];
    }
}

void TakeDeviceState(Call& call, const CheckInRequest& request) {
    UserProfileStructure& profile = call.Profile();
    TakeEquipment(call, request.equipment);
    // Narrowing could turn a foreign number into a valid hero: 65537 would become 1. Comparing
    // with the original number rejects whatever doesn't fit.
    const auto hero = static_cast<int16_t>(request.currentSkin);
    if (hero == request.currentSkin && UnlockedSkins(profile).contains(hero))
        profile.skin = profile.currentHeroId = hero;
    profile.energy = EnergyOnCheckIn(call.player, request.profile, request.energy);
    profile.energyUpdateTime = std::clamp(request.energyUpdateTime, 0, call.now);
    if (request.abGroup) profile.abGroup = request.abGroup->substr(0, kLongestAbGroup);
}

// Fills in a copy of the configured handshake, so the shared rules stay untouched. Building it
// uses up the chat history, so call it only when the push will be sent.
net::CommandPtr HandshakeFor(Call& call) {
    const auto handshake = std::make_shared<HandshakeNotification>(call.rules.handshake);
    handshake->serverTime = call.now;
    handshake->pvpServerUrl = call.origin + "/zarn/race/0.2/";
    handshake->connectionReportUrl = call.origin + "/zarn/report";
    handshake->advertisingPerDayCountRestrictions = DailyVideoLimits(call);
    handshake->boostHourCreditsPrice = config::kBoostHourCreditsPrice;
    handshake->battleSeason = SeasonOf(call);
    handshake->chatMessages = TakeChatHistory(call);
    // An app stays on offer only until its reward is claimed. The key must match the "install."
    // purchase key that is marked as taken when the reward is bought.
    for (auto& [app, isOffered] : handshake->installAppsReward) {
        isOffered = isOffered && !WasTaken(call, "install." + app + ".reward.1");
    }
    return handshake;
}

void CheckIn(Call& call, const CheckInRequest& request, CheckInResponse& response) {
    UserProfileStructure& profile = call.Profile();
    // Has to be read before the next statement, which makes the time nonzero for good.
    const bool isFirst = profile.checkInTime == 0;
    // No two are alike, so the one that a device reports tells which answer it last received.
    profile.checkInTime = std::max(call.now, profile.checkInTime + 1);
    RenewPass(call);
    CreditRuns(call, request);
    RestockMerchants(call);

    // A new installation starts from a blank profile, which must not undress an old player's hero or refill the energy.
    const bool holdsProfile = request.profile && request.profile->id == profile.id;
    if (holdsProfile || !call.player.isHeldByDevice) TakeDeviceState(call, request);
    call.player.isHeldByDevice |= holdsProfile;
    TakePrefs(call, request.prefs);
    // The letter is written in the language held in the preferences, so they are taken first. It
    // also has to precede InboxOf below to appear in that push.
    if (isFirst) SendLetter(call, call.rules.welcomeLetter);
    profile.inventoryBeenUnlocked |= !profile.backpack.empty();

    if (request.handshake) {
        profile.loginTime = call.now;
        call.pushesBefore.insert(call.pushesBefore.begin(), HandshakeFor(call));
        call.pushesAfter = {OffersFor(call), InboxOf(call)};
    }
    RememberEnergyAnswer(call);
    response.userProfile = profile;
    response.serverTime = call.now;
    response.battlePass = call.player.pass;
    response.runnerPlayPrice = call.rules.runnerPlayPrice;
}

}  // namespace

void AddCheckInHandlers(HandlerTable& table) {
    table.On(CheckIn);
}

}  // namespace zarn::server
