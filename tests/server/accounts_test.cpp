/*
 * Tests how the server tells callers apart, from a guest's check-in to linked accounts and broken
 * requests. The fixture's device stands for the caller: its headers carry the identity and, after
 * CheckIn, the token. Replacing it with another Guest plays a different device against the same
 * server, so the profiles made earlier in a test remain.
 */
#include "engine/platform/files.h"
#include "tests/server/server_fixture.h"

namespace zarn::server {
namespace {

using namespace net;
using namespace protocol;
using enum ErrorEnum;

using Accounts = test::ServerFixture;

constexpr int16_t kProvider = 11;

TEST_F(Accounts, AGuestGetsOneProfileAndATokenThatIsNotStored) {
    const int32_t id = CheckIn().id;
    const std::string token = device.headers.at(AuthHeader::USER_AUTH_TOKEN);
    // Without the platform's user id the token alone has to lead to the profile.
    device.headers.erase(AuthHeader::PLATFORM_USER_ID);
    EXPECT_EQ(CheckIn().id, id);

    // The same guest with fresh headers: the profile is found again, but a new token is issued.
    device = Guest("first");
    EXPECT_EQ(CheckIn().id, id);
    EXPECT_NE(device.headers.at(AuthHeader::USER_AUTH_TOKEN), token);
    // Quotes and SQL in a guest's id are plain text, so this is simply another guest with a
    // profile of his own.
    device = Guest("'); DROP TABLE players; --");
    EXPECT_NE(CheckIn().id, id);

    // The first token must not stand in readable form in the files of the data folder.
    for (const auto& file : std::filesystem::directory_iterator(dataFolder)) {
        EXPECT_EQ(ReadFile(file)->find(token), std::string::npos) << file;
    }
}

TEST_F(Accounts, ACallerWithBadHeadersGetsTheGenericError) {
    // Each case spoils one header of an otherwise good guest; nullopt leaves the header out
    // altogether.
    const std::tuple<AuthHeader, std::optional<std::string>, ErrorEnum> cases[] = {
        {AuthHeader::USER_AUTH_TOKEN, "made up", UNAUTHORIZED},
        {AuthHeader::PLATFORM_AUTH_TOKEN, "not the key", UNAUTHORIZED},
        {AuthHeader::PLATFORM_USER_ID, std::nullopt, REQUEST_HEADER_MISSING},
        {AuthHeader::PLATFORM_ID, "ten", INVALID_ARGUMENT},
        {AuthHeader::VERSION, "1", OUTDATED_VERSION},
    };
    for (const auto& [header, value, code] : cases) {
        Device caller = Guest("someone");
        caller.headers.erase(header);
        if (value) caller.headers[header] = *value;
        TopRequest request;
        request.id = 7;
        const Commands answers = Put(caller, BodyOf(request));
        EXPECT_EQ(Pick<ErrorResponse>(answers).ErrEnum(), code);
        // The refusal still carries the request's id, so the caller can match it to what was
        // asked.
        EXPECT_EQ(Pick<ErrorResponse>(answers).requestId, 7);
        // An outdated version is answered with one more command beside the error.
        EXPECT_EQ(answers.size(), code == OUTDATED_VERSION ? 2u : 1u);
    }
    EXPECT_THROW(controls.Profile(), Error);
}

TEST_F(Accounts, ALinkedAccountLeadsToItsProfileFromAnyDevice) {
    const int32_t id = CheckIn().id;
    const auto lookUp = Make<GetProfileRequest>(kProvider, "me", "proof");
    // Asking for an account that is not linked yet is no error; the answer just holds no profile.
    EXPECT_FALSE(ExpectOk<GetProfileResponse>(lookUp).profileStructure);
    ExpectOk<LinkProfileResponse>(Make<LinkProfileRequest>(id, kProvider, "me", "proof"));
    EXPECT_EQ(CheckIn().id, id);

    device = Guest("second");
    // The second device gets its own profile first, so the next check shows that the lookup
    // follows the account and not the device.
    CheckIn();
    EXPECT_EQ(ExpectOk<GetProfileResponse>(lookUp).profileStructure->id, id);
    // Linking the same account to the same profile again succeeds and returns a token. With it in
    // the headers, this device checks in to the first profile.
    device.headers[AuthHeader::USER_AUTH_TOKEN] =
        ExpectOk<LinkProfileResponse>(Make<LinkProfileRequest>(id, kProvider, "me", "proof")).token;
    EXPECT_EQ(CheckIn().id, id);
}

TEST_F(Accounts, NobodyCanLinkTheirWayIntoAnotherProfile) {
    const int32_t victim = CheckIn().id;
    ExpectOk<LinkProfileResponse>(Make<LinkProfileRequest>(victim, kProvider, "victim", "proof"));
    device = Guest("thief");
    const int32_t own = CheckIn().id;

    EXPECT_FALSE(ExpectRefusal<GetProfileResponse>(Make<GetProfileRequest>(kProvider, "victim", "guess"), UNAUTHORIZED)
                     .profileStructure);
    EXPECT_EQ(
        ExpectRefusal<LinkProfileResponse>(Make<LinkProfileRequest>(victim, kProvider, "victim", "guess"), UNAUTHORIZED)
            .token,
        "");
    // The proof fits the caller's own account, but the profile named is not his, so the link is
    // refused.
    ExpectRefusal<LinkProfileResponse>(Make<LinkProfileRequest>(victim, kProvider, "thief", "mine"), UNAUTHORIZED);
    ExpectOk<LinkProfileResponse>(Make<LinkProfileRequest>(own, kProvider, "thief", "mine"));
    // The same request as two lines above, but the account is now linked to the caller's own
    // profile, so the answer changes to LINK_EXISTS.
    ExpectRefusal<LinkProfileResponse>(Make<LinkProfileRequest>(victim, kProvider, "thief", "mine"), LINK_EXISTS);
}

TEST_F(Accounts, NoBodyCanCrashTheServerOrGoUnanswered) {
    CheckIn();
    // A well-formed request that the server has no handler for gets an answer of its own, unlike
    // an empty body.
    EXPECT_EQ(Ask<ErrorResponse>(FakeRequest()).ErrEnum(), NOT_IMPLEMENTED);
    EXPECT_EQ(Pick<ErrorResponse>(Put(device, "")).ErrEnum(), INVALID_ARGUMENT);

    Console::SetEcho(Console::Echo::Nothing);
    // A fixed seed gives the same changes in every run, so a failure can be repeated.
    RandomSource random(1);
    for (const Frames::Form form : {Frames::Form::Json, Frames::Form::Binary}) {
        const std::string valid = BodyOf(
            CheckInFrom(device, {{.chapter = 1, .stages = {1}, .coins = {5}, .drops = {{.currency = 7000}}}}), form);
        // The server answers in the form it was asked in, JSON or binary.
        EXPECT_EQ(frames.Read(game.Answer({device.headers, valid}).body).at(0).form, form);
        for (int i = 0; i < 100; ++i) {
            // Starts from the valid body each time, so one byte at most differs and changes do not
            // add up.
            std::string body = valid;
            body[random.Range(0, static_cast<int>(body.size()))] = static_cast<char>(random.Next());
            // A changed byte may still leave a valid request, so any answer will do, as long as
            // there is one.
            EXPECT_FALSE(Put(device, body).empty());
        }
    }
}

}  // namespace
}  // namespace zarn::server
