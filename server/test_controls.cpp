/*
 * Lets code in the server's process change players, move its clock and spoil chosen answers.
 * Player changes go through GameServer::WithPlayer, while faults, refusals and amendments wait in
 * lists until a matching request or answer uses them up, one at a time. The constructor hooks
 * refusals and amendments into the game; HttpsListener, a friend, takes the faults and adds the
 * notes. The mutex guards these lists and the notes, not the players.
 */
#include "server/test_controls.h"

#include "config/resources/resource_manager.h"
#include "engine/core/text.h"
#include "net/command/service_messages.h"
#include "server/economy/ledger.h"
#include "server/economy/loot.h"
#include "server/game_server.h"

namespace zarn::server {

using namespace protocol;

namespace {

// The limit for each list of notes, not for both together.
constexpr size_t kNotesKept = 500;

// For a chest or a skin the amount says which one: a skin with 7 is given as count 1 of item 7,
// whereas coins with 7 are given as count 7 of item 0.
void GrantKind(Call& call, AwardKindEnum kind, int32_t amount) {
    const bool isId = kind == AwardKindEnum::RUN_CHEST || kind == AwardKindEnum::SKIN;
    Give(call, {{.awardKind = kind, .count = isId ? 1 : amount, .itemId = static_cast<int16_t>(isId ? amount : 0)}});
}

// The names are tried in order, so an award kind wins over a currency of the same name, and both
// win over the words below. Pass progress is added to, but chapter and stage are overwritten.
void GrantTo(Call& call, std::string_view what, int32_t amount) {
    if (const auto kind = TryParseEnum<AwardKindEnum>(what, LetterCase::Ignore)) {
        GrantKind(call, *kind, amount);
    } else if (const auto currency = TryParseEnum<CurrencyType>(what, LetterCase::Ignore)) {
        Give(call, AwardsOf(call, *currency, amount));
    } else if (EqualsIgnoreCase(what, "pass")) {
        call.player.pass.taskProgress += amount;
    } else if (EqualsIgnoreCase(what, "chapter")) {
        call.Profile().currentChapter = static_cast<int16_t>(amount);
    } else if (EqualsIgnoreCase(what, "stage")) {
        call.Profile().currentStage = static_cast<int16_t>(amount);
    } else if (EqualsIgnoreCase(what, "shortoflevel")) {
        // The player stands so much experience short of the next level, at the level it has.
        UserProfileStructure& profile = call.Profile();
        // If the level needs 500, an amount of 20 leaves the player at 480, and an amount of 600
        // at 0 rather than below it.
        profile.exp = std::max(call.tables.GetExperience(profile.level) - amount, 0);
    } else {
        throw Error("The server has no \"" + std::string(what) + "\" to grant");
    }
}

}  // namespace

TestControls::TestControls(GameServer& game) : game_(game) {
    // Both hooks hold a pointer to this object, so it has to outlive any request the game may
    // still answer.
    game_.SetVeto([this](std::type_index request) { return TakeRefusalFor(request); });
    game_.SetAmendment([this](net::BasicCommand& answer, const Player& player) { Amend(answer, player); });
}

void TestControls::Grant(std::string_view what, int32_t amount, int32_t playerId) {
    game_.WithPlayer(playerId, [&](Call& call) { GrantTo(call, what, amount); });
}

void TestControls::Edit(const std::function<void(Player&)>& change, int32_t playerId) {
    game_.WithPlayer(playerId, [&](Call& call) { change(call.player); });
}

Player TestControls::PlayerState(int32_t playerId) const {
    return game_.ReadPlayer(playerId);
}

void TestControls::PostChat(std::string_view name, std::string_view text, int32_t authorId) {
    // Used only to reach the database and the clock; the message belongs to authorId, which needs
    // no row in players. The id column is left out so that SQLite numbers the line.
    game_.WithPlayer(0, [&](Call& call) {
        call.database.Run("INSERT INTO chat (player, name, message, time) VALUES (?, ?, ?, ?)", authorId,
                          std::string(name), std::string(text), call.now);
    });
}

void TestControls::OfferInterstitials() {
    game_.EditHandshake([](protocol::HandshakeNotification& handshake) {
        handshake.interstitialEnabled = true;
        handshake.interstitialOnExitEnabled = true;
        handshake.interstitialLevelStart = 2;
    });
}

void TestControls::EndOffersIn(int32_t seconds, int32_t playerId) {
    game_.WithPlayer(playerId, [&](Call& call) {
        // Works back from the wanted end. At time 1,000,000 with offers lasting 86,400 seconds,
        // ending in 60 gives a regDate of 913,660, and adding the duration leads to 1,000,060.
        call.Profile().regDate = SaturatedSum(call.now - call.rules.offersDuration, seconds);
    });
}

void TestControls::SkipTime(int32_t seconds) {
    game_.SkipTime(seconds);
}

int32_t TestControls::Now() const {
    return game_.Now();
}

std::vector<std::string> TestControls::RecordedEvents() const {
    const std::scoped_lock lock(lock_);
    // Copied while the lock is held, so the caller can walk the list as new requests add to the
    // original.
    return events_;
}

std::vector<std::string> TestControls::ConnectionReports() const {
    const std::scoped_lock lock(lock_);
    return reports_;
}

void TestControls::Plan(std::type_index request, Fault fault) {
    const std::scoped_lock lock(lock_);
    faults_.push_back({request, fault});
}

void TestControls::ClearFaults() {
    const std::scoped_lock lock(lock_);
    faults_.clear();
    refusals_.clear();
    amendments_.clear();
}

// Called once for each answered request. No match gives a default Fault, whose kind None leaves
// the answer alone.
TestControls::Fault TestControls::TakeFaultFor(std::type_index request) {
    const std::scoped_lock lock(lock_);
    // The earliest plan that fits wins, even a general one. If a drop for anything is planned
    // before a corruption of one request, the first such request is dropped and the second
    // corrupted.
    const auto found = std::ranges::find_if(faults_, [&](const PlannedFault& planned) {
        return planned.request == request || (planned.request == typeid(void) && request != typeid(net::Ping));
    });
    if (found == faults_.end()) return {};
    const Fault fault = found->fault;
    faults_.erase(found);
    return fault;
}

std::optional<net::ErrorEnum> TestControls::TakeRefusalFor(std::type_index request) {
    const std::scoped_lock lock(lock_);
    const auto found = std::ranges::find_if(refusals_, [&](const auto& planned) { return planned.first == request; });
    if (found == refusals_.end()) return std::nullopt;
    // Copied out first, since erasing the entry ends the reference to it.
    const net::ErrorEnum code = found->second;
    refusals_.erase(found);
    return code;
}

void TestControls::Amend(net::BasicCommand& answer, const Player& player) {
    // Moved out so that it can run after the lock is released. A change that calls back into these
    // controls, say to plan another amendment, would otherwise deadlock on the mutex.
    std::function<void(net::BasicCommand&, const Player&)> change;
    {
        const std::scoped_lock lock(lock_);
        // Compares the answer's exact dynamic type, which is what makes the static_cast in
        // AmendNext valid.
        const auto found = std::ranges::find_if(
            amendments_, [&](const PlannedAmendment& planned) { return planned.answer == typeid(answer); });
        if (found == amendments_.end()) return;
        change = std::move(found->change);
        amendments_.erase(found);
    }
    change(answer, player);
}

// The list must be one of this object's own, because its lock is the one taken.
void TestControls::Note(std::vector<std::string>& notes, std::string text) {
    const std::scoped_lock lock(lock_);
    // Lists grow by one at a time, so testing for equality is enough: at 500 the oldest note goes
    // before the new one is added.
    if (notes.size() == kNotesKept) notes.erase(notes.begin());
    notes.push_back(std::move(text));
}

}  // namespace zarn::server
