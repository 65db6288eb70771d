#include "protocol/command_table.h"

#include <gmock/gmock.h>

#include "engine/core/format.h"
#include "net/codec/binary_serialize_utils.h"
#include "protocol/records.h"
#include "tests/support/hex.h"

namespace zarn::protocol {
namespace {

using namespace net;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using testing::ThrowsMessage;

/// Gives every field a value of its own, and every collection some elements.
template <class T>
void Fill(T& value, int& counter) {
    if constexpr (OptionalField<T>) {
        Fill(value.emplace(), counter);
    } else if constexpr (Record<T>) {
        ForEachField(value, [&]<class Field>(Field, auto& member) {
            if constexpr (!Field::template kHas<Nameless>) Fill(member, counter);
        });
        if constexpr (requires { value.serialVersion; }) value.serialVersion = kRaceSerialVersion;
    } else if constexpr (TextField<T>) {
        value = "ж" + ToText(++counter);
    } else if constexpr (MapField<T>) {
        typename T::key_type key{};
        Fill(key, counter);
        Fill(value[key], counter);
    } else if constexpr (std::ranges::range<T>) {
        typename T::value_type element{};
        Fill(element, counter);
        value = {NullElement<typename T::value_type>(), element};
    } else {
        value = static_cast<T>(++counter % 127 + 1);
    }
}

template <class T>
CommandPtr Filled() {
    auto command = std::make_shared<T>();
    int counter = 0;
    Fill(*command, counter);
    return command;
}

class CommandTable : public testing::Test {
protected:
    CommandTable() { DraskModuleContext::INSTANCE.init(context); }

    Bytes BodyOf(const BasicCommand& command) {
        ChannelBuffer buffer;
        registry.serializeCommand(command, buffer);
        const CommandHeader header = registry.deserializeHeader(buffer);
        EXPECT_EQ(header, (CommandHeader{registry.GetCommandId(typeid(command)), buffer.readableBytes()}));
        return BinarySerializeUtils::getBytes(buffer);
    }

    CommandPtr Read(int16_t number, Bytes body) {
        ChannelBuffer buffer(std::move(body));
        return registry.deserializeCommand(buffer, number);
    }

    ApplicationContext context{nullptr};
    BinarySerializer& registry = context.serializer;
};

TEST_F(CommandTable, EveryCommandSurvivesBothForms) {
#define ZARN_SAMPLE(number, Type) {number, Filled<Type>()},
    const std::map<int16_t, CommandPtr> samples = {ZARN_CONNECTION_COMMANDS(ZARN_SAMPLE) ZARN_COMMANDS(ZARN_SAMPLE)};
    EXPECT_EQ(samples.size(), 73u);
    for (const auto& [number, sample] : samples) {
        const std::string json = registry.CommandToJson(*sample);
        EXPECT_EQ(registry.CommandToJson(*Read(number, BodyOf(*sample))), json);
        EXPECT_EQ(BodyOf(*registry.CommandFromJson(number, json)), BodyOf(*sample)) << json;
    }
}

TEST_F(CommandTable, BodiesHaveTheAgreedLayout) {
    const std::string answer = "00000000 00000000 00000000 0000";
    const auto zeros = [](size_t bytes) { return std::string(2 * bytes, '0'); };
    const struct {
        int16_t number;
        std::string json;
        std::string body;
    } cases[] = {
        {1, R"({"commandId":2,"encoding":1,"payload":"AQID"})", "0002 01 00000003 010203"},
        {34, "{}", ""},
        {1000, R"({"id":4294967301,"requestId":7,"errCode":2,"errMessage":"жж"})",
         "00000005 00000007 00000002 0004 D0B6D0B6"},
        {9, R"({"id":3,"stageId":12,"advertisingBonus":true})", "00000003 0000000C FF"},
        {18, R"({"id":4,"levels":[5,6]})", "00000004 0002 00000005 00000006"},
        {33, R"({"id":7,"chestIndex":1,"withdrawKind":9})", "00000007 00000001 0009"},
        {23, R"({"tierIx":-1,"gradeId":2})", "00000000 FFFFFFFF 00000002"},
        {28, R"({"item":{"currency":9002,"level":3,"isEquipped":true,"equippedAt":-1,"propsHash":181},"propertyId":5})",
         "00000000 0001 232A 00000003 FF 00000000 FFFF 000000B5 0005"},
        {1020,
         R"({"refund":[null,{"awardKind":2,"count":9}],"equipment":[null,{"currency":9002,"level":3,"props":[{"id":1,"value":150}]}]})",
         answer + "0002 0000 0001 0002 00000009 0000 0000  0000  0002 0000 0001 232A 0003 0001 0001 0001 0096 0000  "
                  "0000 0000"},
        {2, R"({"handshake":true,"runs":[{}],"energy":-2})",
         "00000000 FF 0000 0001 0001" + zeros(54) + "00000000 0000 00000000 FFFE 00000000 0000 0000 0000"},
        {1016, R"({"profileStructure":{"id":1,"abGroup":".","lastPaymentTime":2}})",
         answer + "0001 00000001" + zeros(80) + "0001 2E 00 0000 0000 00000002 0000"},
        {2003,
         R"({"firstPaymentRewardPopupCooldownHours":23,"interstitialOnExitEnabled":true,"currencyCategoryFactors":{"1":1.5},"installAppsReward":{"a":true}})",
         zeros(4 + 64) + "00000017" + zeros(28) + "FF" + zeros(37) + "0001 00000001 3FC00000" + zeros(22) +
             "0001 0001 61 FF 00"},
        {2004, "{}", zeros(15)},
        {10001, R"({"serialVersion":3,"episodeId":65535,"levels":["a"],"levelVersions":[101]})",
         "00000000 00000003 FFFF 0001 0001 61 0001 0065"},
        {10002, R"({"matchId":1,"place":2})", zeros(8) + "0000000000000001" + zeros(10) + "00000002"},
        {11002, R"({"serialVersion":1,"profileRating":5})", answer + "00000001" + zeros(9)},
        {11002, R"({"serialVersion":2,"profileRating":5})", answer + "00000002" + zeros(9) + "00000005 00000000"},
        {11002, R"({"serialVersion":3,"profileRating":5})", answer + "00000003" + zeros(9) + "00000005 00000000 0000"},
    };
    for (const auto& [number, json, body] : cases) {
        EXPECT_EQ(ByteArray::bytesToHex(BodyOf(*registry.CommandFromJson(number, json))), ReplaceAll(body, " ", ""))
            << json;
        EXPECT_EQ(BodyOf(*Read(number, Hex(body))), Hex(body)) << json;
    }
}

TEST_F(CommandTable, ReadsWhatOnlyAPeerWouldWrite) {
    const std::string answer = "00000000 FFFFFFFF 00000000 0000";
    const auto reward = std::dynamic_pointer_cast<StageRewardResponse>(
        Read(1009, Hex(answer + "00000001 0000 0002 00000007 00000007 ABCD")));
    EXPECT_EQ(reward->requestId, 4294967295);
    EXPECT_EQ(reward->stageRewards, std::set{7});
    EXPECT_THAT(Read(33, Hex("00000000 00000000 0063"))->ToString(), HasSubstr(R"("withdrawKind": 99})"));
    EXPECT_THAT(Read(9, Hex("00000000 00000000 07"))->ToString(), HasSubstr(R"("advertisingBonus": True})"));
    EXPECT_EQ(Read(1034, {}), Read(1034, {}));
    EXPECT_EQ(registry.CommandFromJson(2, "null"), nullptr);

    const std::string retiredList = "0002 0000 0001 0001 61 0000 00000001 00000002 0001 62";
    const auto lookup = std::dynamic_pointer_cast<GetProfileResponse>(Read(
        1016, Hex(answer + "0001" + std::string(2 * 82, '0') + retiredList + "0001 2E 00 0000 0000 00000002 0000")));
    EXPECT_EQ(lookup->profileStructure->lastPaymentTime, 2);
    EXPECT_TRUE(lookup->profileStructure->retired.empty());
}

TEST_F(CommandTable, ACutBodyNamesEachRecordBeingRead) {
    try {
        Read(15, Hex("00000009 0001 0002 656E 0005 41"));
        FAIL();
    } catch (const DeserializationException& error) {
        EXPECT_THAT(error.what(),
                    AllOf(StartsWith("in deserialization [Generated.Zarn.Messages.Client.PlayerPrefsRequest]: "),
                          HasSubstr("\nself: {\"COMMAND\": \"PlayerPrefsRequest\", \"id\": 9, \"prefs\": null}")));
        EXPECT_EQ(std::any_cast<PlayerPrefsRequest>(error.self).id, 9);
        EXPECT_THAT([&] { std::rethrow_exception(error.cause); },
                    ThrowsMessage<DeserializationException>(
                        AllOf(StartsWith("in deserialization [Generated.Zarn.Messages.Structures.PlayerPrefsRecord]: "),
                              HasSubstr("Need 5, maximum is 1"), Not(HasSubstr("self: ")))));
    }
    EXPECT_THROW(Read(1, Hex("0002 00 7FFFFFFF")), DeserializationException);
    EXPECT_THROW(Read(1, Hex("0002 00 FFFFFFFF")), DeserializationException);
}

TEST_F(CommandTable, RefusesWhatACountCannotHold) {
    PostToChat post;
    post.message.assign(65535, 'a');
    EXPECT_EQ(BodyOf(post).size(), 65535u + 7);
    post.message += 'a';
    EXPECT_THAT([&] { BodyOf(post); }, ThrowsMessage<Error>("encoded string too long: 65536 bytes"));

    RepeatLevelUpAwardRequest repeat;
    repeat.levels.resize(65536);
    EXPECT_THROW(BodyOf(repeat), Error);
}

TEST_F(CommandTable, KnowsExactClassesOnly) {
    EXPECT_THAT([&] { BodyOf(RegisterForNotify()); },
                ThrowsMessage<Error>(StartsWith("Can't find serializer for object: {")));
    EXPECT_THAT([&] { Read(3, {}); }, ThrowsMessage<Error>("Can't find serializer for command: 3"));
    EXPECT_THAT([&] { registry.GetCommandId(typeid(ChapterRun)); },
                ThrowsMessage<Error>("Invalid command type ChapterRun"));
    EXPECT_EQ(registry.getStructureSerializer(typeid(HeroEquipment)), nullptr);
}

TEST_F(CommandTable, KeepsTokensAndLocalFlagsToThemselves) {
    LinkProfileRequest link;
    link.platformUserId = "someone";
    link.platformToken = "hush";
    link.sentFromBackground = true;
    EXPECT_THAT(link.ToString(), AllOf(HasSubstr("someone"), Not(HasSubstr("hush"))));
    EXPECT_EQ(registry.CommandToJson(link),
              R"({"id":0,"linkProfileId":0,"platformId":0,"platformUserId":"someone","platformToken":"hush"})");
    for (const int16_t number : {16, 17, 1016, 1017}) EXPECT_TRUE(registry.CarriesSecrets(number));
    EXPECT_FALSE(registry.CarriesSecrets(1002));
}

}  // namespace
}  // namespace zarn::protocol
