/*
 * Runs the game and its server on one virtual clock and registers the commands that disturb either
 * side or compare the two. Start brings up the server and then the game; after that, a restart or
 * a change of device goes through StopGame, which replaces the engine, and StartGame, which sets
 * the game up on it. The chosen device decides which folder and account the next start uses. The
 * server reads the engine's clock, which fixes the order in which the two are created, paused and
 * destroyed.
 */
#include "tools/drive/local_game.h"

#include <algorithm>
#include <atomic>
#include <memory>

#include <fmt/format.h>

#include "app/game.h"
#include "controllers/tables/user_profile_dao.h"
#include "engine/audio/audio.h"
#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/enum_names.h"
#include "engine/core/error.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "foundation/game_register.h"
#include "model/profile/user_profile.h"
#include "protocol/features/purchases.h"
#include "protocol/features/rewards.h"
#include "protocol/features/upgrades.h"
#include "protocol/race/race_messages.h"
#include "server/economy/ledger.h"
#include "server/local_server.h"
#include "server/test_controls.h"
#include "services/settings/user_settings.h"
#include "tools/drive/autoplay.h"
#include "tools/drive/chapter_command.h"
#include "tools/drive/character_passer.h"
#include "tools/drive/driver.h"
#include "tools/drive/monkey.h"
#include "tools/drive/sums.h"

namespace zarn::drive {
namespace {

/// A request that a script may name, by the word it uses for it, with what it may do to the next one.
struct NamedRequest {
    std::string_view word;
    // Plain function pointers, so that requests of different types fit into one constexpr table.
    void (*refuse)(server::TestControls&, net::ErrorEnum);
    void (*drop)(server::TestControls&);
};

// The request type is fixed inside the two lambdas. They capture nothing, which lets them convert
// to the function pointers of the table.
template <class Request>
constexpr NamedRequest Named(std::string_view word) {
    return {word, [](server::TestControls& controls, net::ErrorEnum code) { controls.RefuseNext<Request>(code); },
            [](server::TestControls& controls) { controls.DropNext<Request>(); }};
}

// FindRequest lists these words by hand in its error message, so a new entry has to be added there
// as well.
constexpr NamedRequest kNamedRequests[] = {
    Named<protocol::UpgradeEquipRequest>("upgrade"),
    Named<protocol::FuseEquipRequest>("fuse"),
    Named<protocol::DisassembleEquipRequest>("disassemble"),
    Named<protocol::RerollItemPropertiesRequest>("reroll"),
    Named<protocol::MatchmakeRequest>("match"),
    Named<protocol::PurchaseRequest>("purchase"),
    Named<protocol::TakeTimeRewardRequest>("timereward"),
};

const NamedRequest& FindRequest(std::string_view word) {
    const auto* found = std::ranges::find(kNamedRequests, word, &NamedRequest::word);
    if (found == std::end(kNamedRequests))
        throw Error(fmt::format(
            "the server knows upgrade, fuse, disassemble, reroll, match, purchase or timereward, not \"{}\"", word));
    return *found;
}

}  // namespace

LocalGame::LocalGame(std::filesystem::path dataFolder, uint64_t seed, int64_t startMilliseconds)
    : dataFolder_(std::move(dataFolder)), seed_(seed), clock_(startMilliseconds) {
    // The engine comes before the server, which reads its clock. This first engine gets the plain
    // seed; later ones add the number of starts so far.
    engine_ = std::make_unique<Engine>(EngineOptions{.clock = &clock_, .seed = seed_});
    server_ = std::make_unique<server::LocalServer>(
        server::LocalServer::Options{.dataFolder = dataFolder_ / "server", .seed = seed_});
}

// The server goes first because it reads the engine's clock. Doing this in the body, before the
// members are destroyed, keeps the console lines and their mutex alive for anything logged during
// the shutdown.
LocalGame::~LocalGame() {
    if (server_) server_->Stop();
    server_.reset();
    engine_.reset();
}

// The handlers hold a pointer to this object, and some a reference to the driver, so both must
// still exist whenever a script runs.
void LocalGame::AddCommands(Driver& driver) {
    std::function<void(bool)> autoplay = AddAutoplayCommand(driver);
    AddCharactersCommand(driver);
    AddChapterCommand(driver);
    // The monkey reaches the private restart and comparison through these callbacks. It draws its
    // choices from the same seed as the game, so one seed describes the whole run.
    AddMonkeyCommand(driver, {.server = Server(),
                              .restart = [this] { Restart(); },
                              .checkSynced = [this] { CheckSynced(); },
                              .autoplay = std::move(autoplay),
                              .seed = seed_});
    driver.AddCommand("restart", [this](Driver::Arguments) { Restart(); });
    // The usage only demands one argument, so each branch checks its own count. A known word with
    // the wrong number of arguments ends in the last branch, like an unknown word.
    driver.AddCommand("server WHAT ...", [this, &driver](Driver::Arguments arguments) {
        const std::string& what = arguments[0].text;
        if (what == "down" && arguments.size() == 1) {
            Server().Stop();
        } else if (what == "up" && arguments.size() == 1) {
            Server().Start();
        } else if (what == "grant" && arguments.size() >= 3) {
            // Everything after the second argument belongs to the sum, which may use remembered
            // names. The cast cuts off a fraction: 2.9 grants 2.
            const double amount = Sum(arguments.subspan(2), [&driver](const std::string& name) -> const std::string& {
                return driver.Recall(name);
            });
            Server().Controls().Grant(arguments[1].text, static_cast<int32_t>(amount));
        } else if (what == "drop" && arguments.size() == 1) {
            Server().Controls().DropNext();
        } else if (what == "drop" && arguments.size() == 2) {
            FindRequest(arguments[1].text).drop(Server().Controls());
        } else if (what == "corrupt" && arguments.size() == 1) {
            Server().Controls().CorruptNext();
        } else if (what == "delay" && arguments.size() == 2) {
            Http::SetVirtualDelay(arguments[1].Number());
        } else if (what == "chat" && arguments.size() == 3) {
            Server().Controls().PostChat(arguments[1].text, arguments[2].text);
        } else if (what == "interstitials" && arguments.size() == 1) {
            Server().Controls().OfferInterstitials();
        } else if (what == "skip" && arguments.size() == 2) {
            Server().Controls().SkipTime(static_cast<int32_t>(arguments[1].Number()));
        } else if (what == "offersend" && arguments.size() == 2) {
            Server().Controls().EndOffersIn(static_cast<int32_t>(arguments[1].Number()));
        } else if (what == "runs" && arguments.size() == 2) {
            // A check, not an action: the step fails unless the server has credited exactly this
            // many runs.
            const size_t credited = Server().Controls().PlayerState().creditedRuns.size();
            if (credited != static_cast<size_t>(arguments[1].Number()))
                throw Error(fmt::format("the server has credited {} chapter runs", credited));
        } else if (what == "bonus" && arguments.size() == 3) {
            const auto bonus = TryParseEnum<protocol::BonusType>(arguments[1].text);
            if (!bonus) throw Error(fmt::format("\"{}\" is no bonus item", arguments[1].text));
            // The local copy owns the list that the iterator below points into.
            const protocol::UserProfileStructure profile = Server().Controls().PlayerState().profile;
            const auto held = std::ranges::find(profile.bonuses, *bonus, &protocol::BonusItem::bonus);
            // A bonus that is missing from the profile counts as 0, so a script can also check
            // that the player holds none.
            const int32_t count = held == profile.bonuses.end() ? 0 : held->count;
            if (count != static_cast<int32_t>(arguments[2].Number()))
                throw Error(fmt::format("the server holds {} of {}", count, arguments[1].text));
        } else if (what == "refuse" && arguments.size() == 3) {
            // The code is parsed before the request is looked up, so an unknown code is the error
            // that a script with both wrong gets to see.
            const auto code = TryParseEnum<net::ErrorEnum>(arguments[2].text);
            if (!code) throw Error(fmt::format("\"{}\" is no error code", arguments[2].text));
            FindRequest(arguments[1].text).refuse(Server().Controls(), *code);
        } else {
            throw Error(
                "use: server down, server up, server grant WHAT SUM, server chat NAME TEXT, server interstitials, "
                "server skip SECONDS, server offersend SECONDS, server runs N, server bonus BONUS N, server refuse "
                "REQUEST CODE, server drop "
                "[REQUEST], server corrupt "
                "or server delay SECONDS");
        }
    });
    driver.AddCommand("clock SECONDS", [this](Driver::Arguments arguments) {
        const auto seconds = static_cast<int32_t>(arguments[0].Number());
        // The server reads the same clock, so it is moved back by as much and keeps its own time.
        Server().Controls().SkipTime(-seconds);
        // The widening comes before the multiplication: 30 days are 2,592,000 seconds, and their
        // 2,592,000,000 milliseconds would not fit into 32 bits.
        clock_.SetUnixMilliseconds(clock_.UnixMilliseconds() + int64_t{seconds} * 1000);
    });
    driver.AddCommand("synced", [this](Driver::Arguments) { CheckSynced(); });
    driver.AddCommand("disk WHAT ...", [this](Driver::Arguments arguments) {
        const std::string& what = arguments[0].text;
        // An empty function takes the hook away again.
        if (what == "free" && arguments.size() == 1) return SetFullDiskForTests({});
        const bool afterSome = arguments.size() == 3 && arguments[1].text == "after";
        if (what != "full" || (arguments.size() != 1 && !afterSome))
            throw Error("use: disk full, disk full after WRITES or disk free");
        // Only the device's disk: the server keeps its data elsewhere.
        auto left = std::make_shared<std::atomic<int>>(afterSome ? static_cast<int>(arguments[2].Number()) : 0);
        // The hook keeps the folder of the device that is current now, so a later `device` does
        // not move it. The counter is shared because a std::function must be copyable, which an
        // atomic is not, and because its copies have to count together.
        SetFullDiskForTests([device = dataFolder_ / device_, left](const std::filesystem::path& file) {
            // The paths are compared part by part: with the device folder /d/first, the file
            // /d/first/save matches, but /d/first2/save and /d/server/save do not.
            const bool onDevice =
                std::mismatch(device.begin(), device.end(), file.begin(), file.end()).first == device.end();
            // fetch_sub returns the value before the subtraction. After "disk full after 2" the
            // calls see 2, 1 and 0, so the third is the first to fail. Files outside the device's
            // folder never reach the counter.
            return onDevice && left->fetch_sub(1) <= 0;
        });
    });
    // StartGame reads the name for both the data folder and the account, so it has to change
    // before that call. The server and its data stay the same for every device.
    driver.AddCommand("device NAME", [this](Driver::Arguments arguments) {
        StopGame();
        device_ = arguments[0].text;
        StartGame();
    });
    driver.AddCommand("logged \"TEXT\" COUNT", [this](Driver::Arguments arguments) {
        const std::string& text = arguments[0].text;
        const std::scoped_lock lock(linesMutex_);
        // Counts lines, not occurrences: a line that contains the text twice counts once. A count
        // of 0 checks that nothing of the kind was logged.
        const auto count = std::ranges::count_if(
            lines_, [&](const std::string& line) { return line.find(text) != std::string::npos; });
        if (count != static_cast<long>(arguments[1].Number()))
            throw Error(fmt::format("\"{}\" was logged {} times", text, count));
    });
    // Checks the state of the sound and does not change it.
    driver.AddCommand("sound muted|audible", [](Driver::Arguments arguments) {
        const bool muted = arguments[0].text == "muted";
        if (!muted && arguments[0].text != "audible") throw Error("use: sound muted or sound audible");
        if (Audio::IsMuted() != muted) throw Error(Audio::IsMuted() ? "the game is muted" : "the game is not muted");
    });
    driver.AddCommand("closed", [](Driver::Arguments) {
        if (!Engine::Current().QuitRequested()) throw Error("the game has not asked to end");
    });
    driver.AddCommand("account NAME", [this](Driver::Arguments arguments) {
        // Only stored here, since the settings receive it in StartGame.
        accounts_[device_] = arguments[0].text == "none" ? "" : arguments[0].text;
    });
}

// Collects the differences instead of stopping at the first, so that one error tells them all. The
// monkey calls this again after each frame while it waits for the two sides to agree, and takes
// the exception as "not yet".
void LocalGame::CheckSynced() {
    const model::UserProfile& game = GameRegister::Get<model::UserProfile>();
    // Asks for the player by the game's own id, as the server may know several after a change of
    // device or account.
    const server::Player player = Server().Controls().PlayerState(game.id);
    const protocol::UserProfileStructure& server = player.profile;
    std::vector<std::string> differences;
    const auto compare = [&](std::string_view what, int64_t ours, int64_t theirs) {
        if (ours != theirs) differences.push_back(fmt::format("{} {} against the server's {}", what, ours, theirs));
    };
    compare("coins", game.coins, server.coins);
    compare("crystals", game.credits, server.credits);
    compare("level", game.level, server.level);
    compare("experience", game.experience, server.exp);
    // Only the number of items is compared, not which ones they are.
    compare("items", static_cast<int64_t>(game.backpack.size()), static_cast<int64_t>(server.backpack.size()));
    // The device keeps its own energy, spent and restored since it last reported; the server must hold nothing more
    // that the device has not heard of, or its next report would change it.
    const protocol::SimpleProfileStructure held(GameRegister::Get<controllers::UserProfileDao>().LastSyncStruct());
    compare("energy", game.energy, server::EnergyOnCheckIn(player, held, game.energy));
    for (const protocol::BonusItem& bonus : server.bonuses)
        compare(EnumName(bonus.bonus), game.GetBonusCount(bonus.bonus), bonus.count);
    if (!differences.empty())
        throw Error("the game differs from the server: " + fmt::format("{}", fmt::join(differences, "; ")));
}

void LocalGame::Start() {
    // Listening starts before the game does, so that its first lines are caught. What the server
    // logs while starting is cleared again by StartGame.
    listening_ = Console::Listen([this](const ConsoleMessage& message) {
        const std::scoped_lock lock(linesMutex_);
        lines_.emplace_back(message.text);
    });
    server_->Start();
    StartGame();
}

void LocalGame::StartGame() {
    if (!engine_) engine_ = std::make_unique<Engine>(EngineOptions{.clock = &clock_, .seed = seed_ + starts_});
    // Each engine gets a seed of its own, yet a repeated run gets the same ones: with seed 7 the
    // first start uses 7, the next 8, then 9.
    ++starts_;
    {
        const std::scoped_lock lock(linesMutex_);
        lines_.clear();
    }
    app::ConfigureApplication(dataFolder_ / device_, server_->CertificateFile(), buildKind);
    // No browser opens under the driver; scripts see the page in the log.
    Application::Settings().urlOpener = [](const std::string& url) { Console::Log("Opened " + url); };
    // A device for which no account was named gets an empty id here, as the map creates the
    // missing entry. This comes before app::StartGame so that the game starts with the account in
    // its settings.
    services::UserSettings::TryLoadUserSettings().platformId = accounts_[device_];
    app::StartGame(server_->Origin());
}

void LocalGame::StopGame() {
    // The server reads the engine's clock, so it must not be answering while there is none.
    const bool wasRunning = server_->IsRunning();
    if (wasRunning) server_->Stop();
    // The old engine is destroyed before the new one is made; a plain assignment would have both
    // alive at once. The new one is made here and not left to StartGame, because the server needs
    // its clock as soon as it runs again.
    engine_.reset();
    engine_ = std::make_unique<Engine>(EngineOptions{.clock = &clock_, .seed = seed_ + starts_});
    if (wasRunning) server_->Start();
}

void LocalGame::Restart() {
    StopGame();
    StartGame();
}

}  // namespace zarn::drive
