/*
 * Runs a game server in the test's own process and talks to it as a device would, through encoded
 * frames. A request goes from Make to BodyOf, Put hands the text to the server and decodes the
 * reply, and Pick finds the wanted answer among the commands. Ask joins those steps, and ExpectOk
 * and ExpectRefusal add the checks. TestControls reaches the same server from the side, to set up
 * a player or read the state without a request.
 */
#pragma once

#include <gmock/gmock.h>

#include "config/resources/economy.h"
#include "config/resources/resource_manager.h"
#include "foundation/game_settings.h"
#include "foundation/network_utils.h"
#include "foundation/record/log_text.h"
#include "protocol/records.h"
#include "server/economy/ledger.h"
#include "server/game_server.h"
#include "server/test_controls.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/temporary_data_folder.h"

namespace zarn::protocol {

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to live in the namespace of the
// structures it prints.
template <std::derived_from<net::BasicStructure> T>
void PrintTo(const T& structure, std::ostream* out) {
    *out << structure.ToString();
}

}  // namespace zarn::protocol

namespace zarn::test {

/// A game server without its socket, and devices that speak to it in JSON frames.
class ServerFixture : public TemporaryDataFolder, public EngineFixture {
protected:
    using Commands = std::vector<net::CommandPtr>;

    struct Device {
        std::map<net::AuthHeader, std::string> headers;
        /// As the last check-in gave it.
        protocol::UserProfileStructure profile;
    };

    // The profile stays default, with id 0, and there is no user token until the server issues
    // one.
    Device Guest(const std::string& login) const {
        using enum net::AuthHeader;
        return {{{VERSION, std::to_string(NetworkUtils::versionFromString(GameSettings::PROTOCOL_VERSION))},
                 {PLATFORM_ID, "10"},
                 {PLATFORM_USER_ID, login},
                 {PLATFORM_AUTH_TOKEN, rules.guestKey}}};
    }

    std::string BodyOf(const net::BasicCommand& command, server::Frames::Form form = server::Frames::Form::Json) const {
        net::ChannelBuffer body;
        frames.Write(command, form, body);
        return body.readUtf8(body.readableBytes());
    }

    Commands Put(Device& from, const std::string& body) {
        const auto reply = game.Answer({.headers = from.headers, .body = body, .origin = "https://here"});
        // The server knows the device by this token from now on. Dropping it would leave the next
        // request with the guest headers alone.
        if (!reply.issuedToken.empty()) from.headers[net::AuthHeader::USER_AUTH_TOKEN] = reply.issuedToken;
        Commands commands;
        if (reply.body.empty()) return commands;
        for (const auto& frame : frames.Read(reply.body)) commands.push_back(frame.command);
        return commands;
    }

    /// Throws when none of them is an `Answer`.
    template <class Answer>
    static Answer Pick(const Commands& commands) {
        // The first match wins. It is returned by value because Ask passes a temporary list, which
        // is gone when the call ends.
        for (const net::CommandPtr& command : commands) {
            if (const auto* answer = dynamic_cast<const Answer*>(command.get())) return *answer;
        }
        throw Error("No " + std::string(Answer::kRecordName) + " among " + Join(commands, ", "));
    }

    template <class Answer>
    Answer Ask(const net::BasicCommand& request, Device* from = nullptr) {
        return Pick<Answer>(Put(from ? *from : device, BodyOf(request)));
    }

    /// A command with its first own fields set, in order.
    template <class Command>
    static Command Make(const auto&... values) {
        Command command;
        // Starts at -1 so that the first field visited, which is not the command's own, matches no
        // value. For Make<ChestOpenRequest>(4), the first visit leaves index at 0, and the second
        // finds position 0 equal to it and assigns 4. Fields beyond the given values keep their
        // defaults.
        int index = -1;
        ForEachField(command, [&](auto, auto& field) {
            int position = 0;
            const auto assign = [&](const auto& value) {
                // The fold compiles every pairing of value and field although one at most is run,
                // so pairs that cannot be assigned must still compile.
                if constexpr (requires { field = value; }) field = value;
            };
            ((position++ == index ? assign(values) : void()), ...);
            ++index;
        });
        return command;
    }

    /// From a device on which nothing has changed.
    static protocol::CheckInRequest CheckInFrom(const Device& from, std::vector<protocol::ChapterRun> runs = {}) {
        protocol::CheckInRequest request;
        request.profile.emplace(from.profile);
        request.runs = std::move(runs);
        request.equipment = from.profile.equipment;
        request.currentSkin = from.profile.skin;
        // Id 0 marks a device that has not checked in yet. It has no energy from the server to
        // repeat, so it reports 35.
        request.energy = static_cast<int16_t>(from.profile.id == 0 ? 35 : from.profile.energy);
        request.energyUpdateTime = from.profile.energyUpdateTime;
        return request;
    }

    const protocol::UserProfileStructure& CheckIn(const protocol::CheckInRequest& request) {
        // Refreshes device.profile, which the next CheckInFrom repeats to the server. The returned
        // reference points there too, so a later check-in changes what it shows.
        return device.profile = Ask<protocol::CheckInResponse>(request).userProfile.value();
    }
    const protocol::UserProfileStructure& CheckIn() { return CheckIn(CheckInFrom(device)); }

    protocol::UserProfileStructure Profile() const { return controls.Profile(); }
    int32_t Bonus(protocol::BonusType type) const { return server::BonusCount(Profile(), type); }

    /// Expects a refusal, in the request's own answer class, that changes nothing.
    template <class Answer>
    Answer ExpectRefusal(const net::BasicCommand& request, net::ErrorEnum code) {
        // The state is compared as text, so a change in any part that the log shows fails the
        // test.
        const std::string before = LogText::Of(controls.PlayerState());
        const Answer answer = Ask<Answer>(request);
        EXPECT_EQ(EnumName(answer.ErrEnum()), EnumName(code)) << request.ToString();
        EXPECT_EQ(LogText::Of(controls.PlayerState()), before);
        return answer;
    }

    template <class Answer>
    Answer ExpectOk(const net::BasicCommand& request) {
        const Answer answer = Ask<Answer>(request);
        EXPECT_TRUE(answer.IsOk()) << request.ToString() << " got " << answer.ToString();
        return answer;
    }

    // Members are built in this order: controls needs game, and Guest reads rules.guestKey to make
    // device.
    const server::Rules rules = server::Rules::Load();
    const std::unique_ptr<const config::ResourceManager> tables = server::LoadTables();
    const server::Frames frames{0};
    server::GameServer game{dataFolder, 1};
    server::TestControls controls{game};
    Device device = Guest("first");
};

/// The same, with the device's player already on the server.
class PlayerFixture : public ServerFixture {
protected:
    PlayerFixture() { CheckIn(); }
};

}  // namespace zarn::test
