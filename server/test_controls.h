#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <typeindex>

#include "net/command/error_enum.h"
#include "server/player.h"

namespace zarn::server {

class GameServer;

/// What tests and scripts may do to a server in their own process. None of it can be reached over the network.
/// Player 0 is the one the server saw last.
class TestControls {
public:
    /// What happens to one answer. Its command has been carried out all the same.
    struct Fault {
        enum class Kind { None, Delay, Drop, Corrupt };

        Kind kind = Kind::None;
        double seconds = 0;
    };

    explicit TestControls(GameServer& game);

    /// Each spoils the next answer to a `Request`; without one, the next answer to anything but a ping.
    template <class Request = void>
    void DropNext() {
        Plan(typeid(Request), {Fault::Kind::Drop});
    }
    template <class Request = void>
    void CorruptNext() {
        Plan(typeid(Request), {Fault::Kind::Corrupt});
    }
    /// The server really stalls until `Clock::Current()` has moved on, so a virtual clock must not be waiting for it
    /// (`Http::SetWaitsOnVirtualClock`). `Http::SetVirtualDelay` is the way to make answers late by an exact time.
    template <class Request = void>
    void DelayNext(double seconds) {
        Plan(typeid(Request), {Fault::Kind::Delay, seconds});
    }
    /// The next `Answer` is changed by `change`, which sees the player as the command left them: an answer as another
    /// server might give it.
    template <class Answer>
    void AmendNext(std::function<void(Answer&, const Player&)> change) {
        const std::scoped_lock lock(lock_);
        amendments_.push_back(
            {typeid(Answer), [change = std::move(change)](net::BasicCommand& answer, const Player& player) {
                 change(static_cast<Answer&>(answer), player);
             }});
    }
    /// Forgets the faults, refusals and amendments that no answer has taken yet, so that the server answers
    /// faithfully again.
    void ClearFaults();
    /// The next `Request` is not carried out, and its answer carries `code`, as a handler's refusal would.
    template <class Request>
    void RefuseNext(net::ErrorEnum code) {
        const std::scoped_lock lock(lock_);
        refusals_.push_back({typeid(Request), code});
    }

    /// `what` is, in any letter case, an award kind ("coins", "experience", "gold_chest_key"), a scroll or item
    /// ("ring_scroll", "belt_red_rare"), or "pass" for progress in the season. For "run_chest" and "skin" the amount
    /// is the id; "chapter" and "stage" are set to it. The game learns of it at its next check-in.
    void Grant(std::string_view what, int32_t amount, int32_t playerId = 0);
    void Edit(const std::function<void(Player&)>& change, int32_t playerId = 0);
    Player PlayerState(int32_t playerId = 0) const;
    protocol::UserProfileStructure Profile(int32_t playerId = 0) const { return PlayerState(playerId).profile; }

    /// A line from a player who plays elsewhere; the games hear of it with their next ping.
    void PostChat(std::string_view name, std::string_view text, int32_t authorId = kVisitorId);
    static constexpr int32_t kVisitorId = 90'001;
    /// Every handshake from now on offers interstitials, after games and when a level is left, from level 2 on.
    void OfferInterstitials();
    /// Moves the server's clock alone; the game follows when an answer next tells it the time.
    void SkipTime(int32_t seconds);
    /// The player's special offers end so many seconds from now, as though the player had come that much longer ago.
    /// The game hears of it with the next offers push.
    void EndOffersIn(int32_t seconds, int32_t playerId = 0);
    int32_t Now() const;

    /// The bodies put to "record-event/", and the queries of connection reports; the latest few hundred of each.
    std::vector<std::string> RecordedEvents() const;
    std::vector<std::string> ConnectionReports() const;

private:
    friend class HttpsListener;

    struct PlannedFault {
        std::type_index request;
        Fault fault;
    };

    struct PlannedAmendment {
        std::type_index answer;
        std::function<void(net::BasicCommand&, const Player&)> change;
    };

    void Plan(std::type_index request, Fault fault);
    Fault TakeFaultFor(std::type_index request);
    std::optional<net::ErrorEnum> TakeRefusalFor(std::type_index request);
    void Amend(net::BasicCommand& answer, const Player& player);
    void Note(std::vector<std::string>& notes, std::string text);

    GameServer& game_;
    mutable std::mutex lock_;
    std::vector<PlannedFault> faults_;
    std::vector<std::pair<std::type_index, net::ErrorEnum>> refusals_;
    std::vector<PlannedAmendment> amendments_;
    std::vector<std::string> events_;
    std::vector<std::string> reports_;
};

}  // namespace zarn::server
