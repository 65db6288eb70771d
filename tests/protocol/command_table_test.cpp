/*
 * Pins down the wire format of the command table. Sample commands go through the binary and JSON
 * forms and back, and hand-written hex bodies fix the position and width of fields, which a round
 * trip alone would not reveal if reader and writer shared a mistake. The remaining tests cover
 * input that only a peer could produce, truncated bodies, oversized counts, unregistered classes
 * and the hiding of tokens. BodyOf and Read are the two directions most of them use, and both work
 * on bodies without the header.
 */
#include "protocol/command_table.h"

#include <gmock/gmock.h>

#include "engine/core/format.h"
#include "foundation/game_settings.h"
#include "foundation/record/json_codec.h"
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
    // The order of the branches matters: text and maps are ranges too, so they must be caught
    // before the general range branch.
    if constexpr (OptionalField<T>) {
        Fill(value.emplace(), counter);
    } else if constexpr (Record<T>) {
        ForEachField(value, [&]<class Field>(Field, auto& member) {
            // Fields marked Nameless keep their defaults.
            if constexpr (!Field::template kHas<Nameless>) Fill(member, counter);
        });
        // The version decides which fields a body contains, so an arbitrary counter value would
        // select a layout by chance. This replaces whatever the loop above assigned.
        if constexpr (requires { value.serialVersion; }) value.serialVersion = GameSettings::PvpSerializerVersion;
    } else if constexpr (TextField<T>) {
        // The Cyrillic letter takes two bytes in UTF-8, so a length counted in characters instead
        // of bytes would be caught.
        value = "ж" + ToText(++counter);
    } else if constexpr (MapField<T>) {
        typename T::key_type key{};
        Fill(key, counter);
        Fill(value[key], counter);
    } else if constexpr (std::ranges::range<T>) {
        typename T::value_type element{};
        Fill(element, counter);
        // A null element comes first, so that the marker for an absent element is exercised along
        // with a filled one.
        value = {NullElement<typename T::value_type>(), element};
    } else {
        // Yields 2 for a counter of 1, 127 for 126, then 1 for 127. The result is never zero, so
        // it differs from a default, and it fits a signed byte. Values repeat after 127 steps.
        value = static_cast<T>(++counter % 127 + 1);
    }
}

template <class T>
CommandPtr Filled() {
    auto command = std::make_shared<T>();
    // Starting from zero each time makes the sample for a type the same on every run.
    int counter = 0;
    Fill(*command, counter);
    return command;
}

class CommandTable : public testing::Test {
protected:
    CommandTable() { DraskModuleContext::INSTANCE.init(context); }

    // Serializes the command with its header, then reads the header off so that the body alone is
    // left in the buffer. Each use also checks that the header holds the number registered for the
    // command's dynamic type and a length equal to the bytes remaining.
    Bytes BodyOf(const BasicCommand& command) {
        ChannelBuffer buffer;
        registry.serializeCommand(command, buffer);
        const CommandHeader header = registry.deserializeHeader(buffer);
        EXPECT_EQ(header, (CommandHeader{registry.GetCommandId(typeid(command)), buffer.readableBytes()}));
        return BinarySerializeUtils::getBytes(buffer);
    }

    // Takes a body without a header, so the caller supplies the number that selects the reader.
    // Bytes left over after the last field are not checked here.
    CommandPtr Read(int16_t number, Bytes body) {
        ChannelBuffer buffer(std::move(body));
        return registry.deserializeCommand(buffer, number);
    }

    ApplicationContext context{nullptr};
    // Refers into context, which must therefore be declared first.
    BinarySerializer& registry = context.serializer;
};

TEST_F(CommandTable, EveryCommandSurvivesBothForms) {
// Turns each entry of the command lists into a map element of number and filled sample, so a
// command added to a list is tested without further work here.
#define ZARN_SAMPLE(number, Type) {number, Filled<Type>()},
    const std::map<int16_t, CommandPtr> samples = {ZARN_CONNECTION_COMMANDS(ZARN_SAMPLE) ZARN_COMMANDS(ZARN_SAMPLE)};
    // A map keeps one entry per number, so this count catches a number used twice as well as a
    // command added or dropped. It has to be updated along with the lists.
    EXPECT_EQ(samples.size(), 73u);
    for (const auto& [number, sample] : samples) {
        const std::string json = registry.CommandToJson(*sample);
        // Sample to body and back to a command, compared as JSON.
        EXPECT_EQ(registry.CommandToJson(*Read(number, BodyOf(*sample))), json);
        // Sample to JSON and back to a command, compared as bytes, so a field absent from the JSON
        // form but filled in the sample would show.
        EXPECT_EQ(BodyOf(*registry.CommandFromJson(number, json)), BodyOf(*sample)) << json;
    }
}

TEST_F(CommandTable, BodiesHaveTheAgreedLayout) {
    // The 14 bytes that open a response with default values: id, requestId and errCode at four
    // bytes each, then the two-byte length of an empty errMessage. The case for command 1000 shows
    // them filled.
    const std::string answer = "00000000 00000000 00000000 0000";
    // Takes a count of bytes and gives two hex digits for each, so zeros(9) is 18 digits.
    const auto zeros = [](size_t bytes) { return std::string(2 * bytes, '0'); };
    // Each case holds a command number, the JSON the command is built from and the expected body
    // in hex. Spaces in the hex merely part the fields for the reader.
    const struct {
        // Command 11002 appears three times because its serialVersion changes the layout: version
        // 1 ends before profileRating, version 2 adds that and four more bytes, and version 3 adds
        // a further two.
        int16_t number;
        // Fields left out take their defaults but still occupy their place: command 23 is given no
        // id, and its body opens with 00000000 all the same. An id too large for four bytes keeps
        // its low half, so 4294967301 is written as 00000005.
        std::string json;
        // Numbers have their most significant byte first, and true is FF. Lists and text carry a
        // two-byte count, so levels [5,6] becomes 0002 00000005 00000006, whereas the payload of
        // command 1 has a four-byte one. A nested record follows the marker 0001, and a null one
        // is just 0000.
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
        // Every other command, each field with a value of its own, so that two fields swapped would show.
        {4, R"({"registrationId":"ab"})", "00000000 0002 6162"},
        {6, R"({"id":1})", "00000001"},
        {7,
         R"({"item":{"currency":6000,"level":2,"isEquipped":true,"equippedByHeroId":3,"equippedAt":4,"propsHash":5}})",
         "00000000 0001 1770 00000002 FF 00000003 0004 00000005"},
        {8, R"({"purchaseKey":"k","withdrawKind":2,"clientLocalTime":"t","currentHeroId":3})",
         "00000000 0001 6B 0002 0001 74 0003"},
        {10, R"({"subject":"s","body":"b"})", "00000000 0001 73 0001 62"},
        {11, R"({"id":2})", "00000002"},
        {12, R"({"bonus":9})", "00000000 00 0009"},
        {13, R"({"mainItem":{"level":1},"extraItems":[{"level":2}]})",
         "00000000 0001 0000 00000001 00 00000000 0000 00000000  0001 0001 0000 00000002 00 00000000 0000 00000000"},
        {15, R"({"prefs":{"lang":"en","name":"A"}})", "00000000 0001 0002 656E 0001 41"},
        {16, R"({"platformId":3,"platformUserId":"u","platformToken":"t"})", "00000000 0003 0001 75 0001 74"},
        {17, R"({"linkProfileId":2,"platformId":3,"platformUserId":"u","platformToken":"t"})",
         "00000000 00000002 0003 0001 75 0001 74"},
        {20, R"({"item":{"level":7}})", "00000000 0001 0000 00000007 00 00000000 0000 00000000"},
        {21, R"({"chapterNumber":1,"amount":2,"withdrawKind":13})", "00000000 00000001 00000002 000D"},
        {22, R"({"merchantType":1,"chapter":2,"heroId":3,"slotNum":4})", "00000000 0001 0002 0003 00000004"},
        {24, "{}", "00000000"},
        {25, R"({"action":1,"inboxMessageId":17})", "00000000 0001 00000011"},
        {26, "{}", "00000000"},
        {27, R"({"advertisingId":"x"})", "00000000 0001 78"},
        {29, R"({"message":"hi","toGlobal":true})", "00000000 0002 6869 FF"},
        {30, "{}", "00000000"},
        {31, R"({"chestIndex":2})", "00000000 00000002"},
        {32, R"({"chestIndex":3})", "00000000 00000003"},
        {35, "{}", ""},
        {51, R"({"clientTime":-1})", "00000000 FFFFFFFFFFFFFFFF"},
        {100, R"({"id":6})", "00000006"},
        {1002, R"({"serverTime":5,"runnerPlayPrice":6})", answer + "0000 00000005 0000 00000006"},
        {1006, R"({"resultTalent":3,"talents":[{"talent":2,"level":4}],"talentUpgradeCount":5,"coins":6})",
         answer + "0003 0001 0001 0002 0004 00000005 00000006"},
        {1007,
         R"({"coins":1,"scrolls":[{"currency":6001,"count":2}],"equipment":[null],"heroes":[{"id":3,"locked":true}]})",
         answer + "00000001 0001 0001 1771 00000002 0001 0000 0001 0001 00000003 FF 0000 0000"},
        {1008,
         R"({"purchaseKey":"k","awards":[{"awardKind":7,"count":1,"itemId":6002}],"serverTime":9,)"
         R"("adsAndOffersStructure":{"advertisingPurchases":{"a":1}},)"
         R"("guaranteedEpicAwardStatus":[{"namePayment":"n","countsLeft":2}]})",
         answer + "0001 6B 0001 0001 0007 00000001 1772 0000 00000009 0001 0001 0001 61 00000001 0000 0000 " +
             "0001 0001 0001 6E 00000002"},
        {1009, R"({"stageId":1,"stageRewards":[7,9]})", answer + "00000001 0000 0002 00000007 00000009"},
        {1011, R"({"rewardedTime":60,"awards":[null]})", answer + "0000003C 0001 0000"},
        {1012, R"({"awards":[{"awardKind":2,"count":3}]})", answer + "0001 0001 0002 00000003 0000 0000"},
        {1013, R"({"resultItem":{"currency":9002,"level":3},"backpack":[{"currency":9003}]})",
         answer + "0000 0001 232A 0003 0000 0000 0000 0000 0001 0001 232B 0000 0000 0000"},
        {1015, R"({"errCode":3,"prefs":{"lang":"de"}})", "00000000 00000000 00000003 0000 0001 0002 6465 0000"},
        {1017, R"({"token":"t"})", answer + "0001 74 0000"},
        {1018, R"({"awards":[{"awardKind":9,"count":10}]})", answer + "0001 0001 0009 0000000A 0000 0000"},
        {1021, R"({"chapterNumber":2,"loots":[{"loot":[]},null]})", answer + "00000002 0002 0001 0000 0000 0000"},
        {1022, R"({"merchantType":1,"slotNum":2})", answer + "0001 00000002 0000"},
        {1023,
         R"({"pass":{"seasonId":"s","seasonEndTime":5,"grade":2,"taskProgress":7,"awardsTaken":"AQI="},)"
         R"("rewards":[{"tierIx":1,"grade":1}]})",
         answer + "0001 0001 73 00000005 0002 00000007 0002 0102 0001 0001 00000001 0001 0000"},
        {1024,
         R"({"season":{"id":"s","task":{"type":3,"amount":4},)"
         R"("tiers":[{"amount":10,"baseAward":"b","goldAward":"g"}]}})",
         answer + "0000 0001 0001 73 0001 0003 00000004 0001 0001 0000000A 0001 62 0000 0001 67"},
        {1025,
         R"({"inbox":[{"id":1,"creationDate":2,"read":true,"title":"t","body":"b","expireDate":3,"awardsString":"a"}]})",
         answer + "0000 0001 0001 00000001 0000000000000002 FF 0001 74 0001 62 0000000000000003 0000 0001 61"},
        {1027, R"({"requestId":4})", "00000000 00000004 00000000 0000"},
        {1028, R"({"item":{"currency":9002,"level":1,"props":[{"id":2,"value":3}],"rollCount":4},"runeCount":5})",
         answer + "0001 232A 0001 0001 0001 0002 0003 0004 00000005"},
        {1029, R"({"error":1,"chatMuteUntil":100})", answer + "0001 00000064"},
        {1030, R"({"topProfiles":[{"id":1,"name":"n","level":2,"rating":3}]})",
         answer + "0001 0001 00000001 0001 6E 00000002 00000003"},
        {1031, R"({"chest":{"index":1,"chestTypeId":2,"episode":3,"openFinishTime":4},"serverTime":5})",
         answer + "0001 00000001 00000002 00000003 00000004 0000 00000005"},
        {1032, R"({"awards":[{"awardKind":8,"count":2,"itemId":9002,"props":[{"id":1,"value":150}]}]})",
         answer + "0001 0001 0008 00000002 232A 0001 0001 0001 0096"},
        {1033, R"({"serverTime":5,"credits":6})", answer + "0000 00000005 00000006"},
        {1034, "{}", ""},
        {1035, R"({"coins":1,"runnerPlayPrice":2})", answer + "00000001 00000002"},
        {1051, R"({"clientTime":1,"num":2})", answer + "0000000000000001 00000002"},
        {1100, R"({"comment":"c"})", answer + "0001 63"},
        {2005, R"({"id":1})", "00000001 0000"},
        {2014, R"({"version":33686784})", "00000000 02020500"},
        {2023, "{}", "00000000 0000 0000"},
        {10020, R"({"message":{"profileId":1,"name":"n","message":"m","dateTime":2},"toGlobal":true})",
         "0001 00000001 0001 6E 0001 6D 00000002 FF"},
        {11001,
         R"({"serialVersion":3,"matchId":1,"rivals":[{"profileId":2,"name":"r","skin":3,"rating":4}],"levels":["l"],)"
         R"("spawnPosition":5,"rivalRuns":[{"recordMeta":{"serialVersion":3,"spawnPosition":1,"totalTimeMillis":9,)"
         R"("finished":true},"recordData":"AQ=="}],"runLevelRewards":[{"place":1,"fortuneWheelType":2}]})",
         answer + "00000003 0000000000000001 0001 0001 00000002 0001 72 00000003 00000004 0001 0001 6C 05 " +
             "0001 0001 0001 00000003 01 00000000 00000009 FF 0001 01 0001 0001 00000001 0000 0002"},
        {11001, R"({"serialVersion":2,"matchId":1})", answer + "00000002 0000000000000001 0000 0000 00 0000"},
    };
    for (const auto& [number, json, body] : cases) {
        // From JSON to bytes: fixes what is written.
        EXPECT_EQ(ByteArray::bytesToHex(BodyOf(*registry.CommandFromJson(number, json))), ReplaceAll(body, " ", ""))
            << json;
        // From bytes to a command and back to the same bytes: a field read at the wrong width or
        // place would come out different.
        EXPECT_EQ(BodyOf(*Read(number, Hex(body))), Hex(body)) << json;
    }
}

/// The records a handshake carries its table changes in; each field holds a value of its own, so that two swapped show.
template <class T>
void ExpectLayout(BinarySerializer& registry, std::string_view json, std::string_view body) {
    const T record = FromJson<T>(json);
    ChannelBuffer written;
    // Structures are looked up by type and have neither a command number nor a header, so the
    // buffer holds nothing but the fields.
    registry.serializeStructure(typeid(T), record, written);
    EXPECT_EQ(ByteArray::bytesToHex(BinarySerializeUtils::getBytes(written)), ReplaceAll(body, " ", "")) << json;
    ChannelBuffer stream(Hex(body));
    // The any_cast demands exactly T, so a reader that produced another type would throw here.
    // Records are compared through their JSON text.
    EXPECT_EQ(ToJson(std::any_cast<T>(registry.deserializeStructure(typeid(T), stream))), ToJson(record)) << json;
}

TEST_F(CommandTable, TheHandshakesTableChangesHaveTheAgreedLayout) {
    // Negative values are written in two's complement, so the last delta, -6, becomes FFFFFFFA.
    ExpectLayout<SandboxSettingsResource>(
        registry,
        R"({"chapter":1,"sinceStageProgress":2,"enemyInitialHpDelta":3,"enemyInitialDamageDelta":4,)"
        R"("enemyInitialAttackSpeedDelta":5,"enemyInitialMissileSpeedDelta":-6})",
        "00000001 00000002 00000003 00000004 00000005 FFFFFFFA");
    ExpectLayout<RunLevelRewardResource>(
        registry,
        R"({"id":1,"runLevel":2,"place":-1,"coinsRangeStr":"c","awardsStr":"d","maxChestId":4,)"
        R"("displayedWheels":"w","fortuneWheelType":2,"ab":"x"})",
        "00000001 00000002 FFFFFFFF 0001 63 0001 64 00000004 0001 77 0002 0001 78");
    ExpectLayout<DisassemblingResource>(registry, R"({"rarity":4,"coins":5,"scrollsCount":6})",
                                        "0004 00000005 00000006");
    ExpectLayout<PaymentStructure>(registry,
                                   R"({"paymentKey":"k","priceString":"p","paymentParams":"q","isActive":true})",
                                   "0001 6B 0001 70 0001 71 FF");
}

TEST_F(CommandTable, ReadsWhatOnlyAPeerWouldWrite) {
    // The same opening fields as in a default response, but with each bit of requestId set.
    const std::string answer = "00000000 FFFFFFFF 00000000 0000";
    const auto reward = std::dynamic_pointer_cast<StageRewardResponse>(
        Read(1009, Hex(answer + "00000001 0000 0002 00000007 00000007 ABCD")));
    // FFFFFFFF is read as an unsigned number, not as -1.
    EXPECT_EQ(reward->requestId, 4294967295);
    // The body lists 7 twice and the set keeps one. The trailing ABCD, beyond the last field, is
    // ignored.
    EXPECT_EQ(reward->stageRewards, std::set{7});
    // Hex 63 is 99; a kind is kept and printed as a number instead of being refused.
    EXPECT_THAT(Read(33, Hex("00000000 00000000 0063"))->ToString(), HasSubstr(R"("withdrawKind": 99})"));
    // The writer uses FF for true, but the reader also takes 07 as true.
    EXPECT_THAT(Read(9, Hex("00000000 00000000 07"))->ToString(), HasSubstr(R"("advertisingBonus": True})"));
    // These are pointers, so equality means that both reads return one shared object. A change
    // made to it through one pointer would be seen through the other.
    EXPECT_EQ(Read(1034, {}), Read(1034, {}));
    // JSON null gives a null pointer, not a command with default fields, so callers must be ready
    // for it.
    EXPECT_EQ(registry.CommandFromJson(2, "null"), nullptr);

    // A list of two elements, the first null, the second made up of text, numbers and text. It
    // takes the place of the empty list's 0000 in the layout case for 1016: there 84 bytes follow
    // the record's marker, here 82 and then this list.
    const std::string retiredList = "0002 0000 0001 0001 61 0000 00000001 00000002 0001 62";
    const auto lookup = std::dynamic_pointer_cast<GetProfileResponse>(Read(
        1016, Hex(answer + "0001" + std::string(2 * 82, '0') + retiredList + "0001 2E 00 0000 0000 00000002 0000")));
    // The fields behind the list are still found, so its elements were read through to the right
    // length, although the next check shows that none are kept.
    EXPECT_EQ(lookup->profileStructure->lastPaymentTime, 2);
    EXPECT_TRUE(lookup->profileStructure->retired.empty());
}

TEST_F(CommandTable, ACutBodyNamesEachRecordBeingRead) {
    try {
        // Id 9, a marker for a present record and the text en are sound; then a text claims five
        // bytes where one is left. The failure thus arises inside the nested record.
        Read(15, Hex("00000009 0001 0002 656E 0005 41"));
        FAIL();
    } catch (const DeserializationException& error) {
        // The outer message prints the command as far as it was read. Its prefs are still null
        // because the nested record never finished.
        EXPECT_THAT(error.what(),
                    AllOf(StartsWith("in deserialization [Generated.Zarn.Messages.Client.PlayerPrefsRequest]: "),
                          HasSubstr("\nself: {\"COMMAND\": \"PlayerPrefsRequest\", \"id\": 9, \"prefs\": null}")));
        EXPECT_EQ(std::any_cast<PlayerPrefsRequest>(error.self).id, 9);
        // The inner failure is kept as the cause and names the nested record, but it does not
        // print a self of its own.
        EXPECT_THAT([&] { std::rethrow_exception(error.cause); },
                    ThrowsMessage<DeserializationException>(
                        AllOf(StartsWith("in deserialization [Generated.Zarn.Messages.Structures.PlayerPrefsRecord]: "),
                              HasSubstr("Need 5, maximum is 1"), Not(HasSubstr("self: ")))));
    }
    // A huge count with no bytes behind it must end in this exception, whether or not its top bit
    // is set.
    EXPECT_THROW(Read(1, Hex("0002 00 7FFFFFFF")), DeserializationException);
    EXPECT_THROW(Read(1, Hex("0002 00 FFFFFFFF")), DeserializationException);
}

TEST_F(CommandTable, RefusesWhatACountCannotHold) {
    PostToChat post;
    // The largest length that two bytes can hold. The 7 other bytes are the id at four, the length
    // at two and the flag at one.
    post.message.assign(65535, 'a');
    EXPECT_EQ(BodyOf(post).size(), 65535u + 7);
    post.message += 'a';
    // Written as two bytes, 65536 would wrap to 0 and the reader would lose its place, so the
    // writer refuses it.
    EXPECT_THAT([&] { BodyOf(post); }, ThrowsMessage<Error>("encoded string too long: 65536 bytes"));

    RepeatLevelUpAwardRequest repeat;
    // The same limit applies to the number of elements in a list.
    repeat.levels.resize(65536);
    EXPECT_THROW(BodyOf(repeat), Error);
}

TEST_F(CommandTable, KnowsExactClassesOnly) {
    // The lookup fails while serializing, before BodyOf reaches its header check.
    EXPECT_THAT([&] { BodyOf(RegisterForNotify()); },
                ThrowsMessage<Error>(StartsWith("Can't find serializer for object: {")));
    EXPECT_THAT([&] { Read(3, {}); }, ThrowsMessage<Error>("Can't find serializer for command: 3"));
    EXPECT_THAT([&] { registry.GetCommandId(typeid(ChapterRun)); },
                ThrowsMessage<Error>("Invalid command type ChapterRun"));
    // Unlike the command lookups above, which throw, this one reports an unregistered type by
    // returning null.
    EXPECT_EQ(registry.getStructureSerializer(typeid(HeroEquipment)), nullptr);
}

TEST_F(CommandTable, KeepsTokensAndLocalFlagsToThemselves) {
    LinkProfileRequest link;
    link.platformUserId = "someone";
    link.platformToken = "hush";
    link.sentFromBackground = true;
    // ToString leaves the token out but keeps the user id, so the text still tells which account
    // is meant.
    EXPECT_THAT(link.ToString(), AllOf(HasSubstr("someone"), Not(HasSubstr("hush"))));
    // The JSON form has to carry the token, since a command is rebuilt from it. It leaves out
    // sentFromBackground, which therefore never reaches the peer this way.
    EXPECT_EQ(registry.CommandToJson(link),
              R"({"id":0,"linkProfileId":0,"platformId":0,"platformUserId":"someone","platformToken":"hush"})");
    // The check goes by number, so it can be made before a body has been decoded.
    for (const int16_t number : {16, 17, 1016, 1017}) EXPECT_TRUE(registry.CarriesSecrets(number));
    EXPECT_FALSE(registry.CarriesSecrets(1002));
}

}  // namespace
}  // namespace zarn::protocol
