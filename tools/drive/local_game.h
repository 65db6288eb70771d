#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/core/clock.h"
#include "engine/core/console.h"

namespace zarn::inline engine {
class Engine;
}

namespace zarn::server {
class LocalServer;
}

namespace zarn::drive {

class Driver;

/// From the runner page into chapter 1's first fight, past its opening pick: where tests and benchmarks of a live level
/// begin.
inline constexpr const char* kEnterFirstFight = R"(
    tap Campaign
    until CampaignPage/Play
    wait 1
    tap CampaignPage/Play
    until NewAbilityWindow/Ability2 15
    wait 3
    tap NewAbilityWindow/Ability2
    until Controls/MovementStick 5
    wait 1
)";

/// The whole game and a local server in this process, on one virtual clock, with the commands that act on them:
///
///     restart               ends the game without warning and starts it again on the same data
///     server down|up        stops or starts answering; the game finds out as a phone would
///     server grant WHAT SUM gives the player something, which the game learns of at its next check-in; a negative
///                           sum takes coins or crystals away
///     server skip SECONDS   moves the server's clock alone
///     clock SECONDS         moves the device's clock alone, as a player setting its date and time would
///     server refuse REQUEST CODE  the next upgrade, fuse, disassemble or reroll is not carried out, and is answered
///                           with the error code, as a refusing handler would
///     server drop|corrupt   the next answer but a ping is cut off, or arrives spoiled; its command is carried out
///     server delay SECONDS  answers to requests sent from now on take so long on the game's clock; 0 ends it
///     monkey SECONDS        plays at random for so long while the server misbehaves (tools/drive/monkey.h)
///     device NAME           goes on as another installation, with data of its own ("first" is the one at the start)
///     account NAME          the account that the sign-in provider signs in with from the next start; "none" cancels
///     logged "TEXT" COUNT   so many lines of the console so far, in this start of the game, contain the text
///     closed                the game has asked to end
///     disk full [after N]   the device's writes fail as on a full disk, after N more have landed
///     disk free             they succeed again
class LocalGame {
public:
    /// The game keeps its data in `dataFolder`/NAME for each device, and the server in `dataFolder`/server. The
    /// clock starts at `startMilliseconds` (Unix time), so that a later run on the same data can go on from a later
    /// time.
    LocalGame(std::filesystem::path dataFolder, uint64_t seed, int64_t startMilliseconds = VirtualClock::kDefaultStart);
    ~LocalGame();

    /// Before `Start`.
    void AddCommands(Driver& driver);
    /// Before `Start`: every start of the game is one of this kind.
    app::BuildKind buildKind = app::BuildKind::Release;
    /// Starts the server and the game.
    void Start();
    server::LocalServer& Server() { return *server_; }

private:
    void StartGame();
    void StopGame();
    void Restart();
    /// Compares the balances of the game's profile with the server's, without a check-in.
    void CheckSynced();

    std::filesystem::path dataFolder_;
    uint64_t seed_;
    VirtualClock clock_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<server::LocalServer> server_;
    std::string device_ = "first";
    std::map<std::string, std::string> accounts_;  // By device.
    int starts_ = 0;
    std::mutex linesMutex_;           // Any thread may log.
    std::vector<std::string> lines_;  // Since the game last started.
    Console::Subscription listening_;
};

}  // namespace zarn::drive
