/*
 * Handles platform accounts, the player's language and name, bug reports and two messages that are
 * taken without effect. The account requests go through ProvenCredentials first, so no binding is
 * looked up or made for a wrong platform token. Preferences are tidied and stored by TakePrefs,
 * which code elsewhere can call as well. AddAccountHandlers has to run before the table can route
 * these requests.
 */
#include "server/features/accounts.h"

#include "engine/core/console.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "net/command/service_messages.h"
#include "protocol/features/device.h"
#include "protocol/profile/profile_link.h"
#include "server/features/features.h"
#include "server/features/inbox.h"

namespace zarn::server {

using namespace protocol;
using net::ErrorEnum;

namespace {

// Counted in decoded letters, not bytes: 32 letters of two bytes each fill 64 bytes.
constexpr size_t kLongestName = 32;

std::string Tidied(std::string_view text) {
    // Decoding comes before the cut, so that it can't split a letter of several bytes. A text of
    // blanks ends up empty.
    std::u32string letters = DecodeUtf8(Trim(text));
    std::erase_if(letters, [](char32_t letter) { return letter < U' '; });
    return EncodeUtf8(letters.substr(0, kLongestName));
}

Credentials ProvenCredentials(const Call& call, const auto& request) {
    const Credentials credentials{request.platformId, request.platformUserId, request.platformToken};
    Require(call.accounts.IsGenuine(credentials), ErrorEnum::UNAUTHORIZED, "Wrong platform token");
    return credentials;
}

void LookUpProfile(Call& call, const GetProfileRequest& request, GetProfileResponse& response) {
    const std::optional<int32_t> owner = call.accounts.PlayerOf(ProvenCredentials(call, request));
    // An account bound to nobody is no error; the response then goes out without a profile.
    if (owner) response.profileStructure = call.players.Load(*owner).profile;
}

// An account leads to the profile it is bound to; a new account may be bound to the caller's own profile only.
void LinkProfile(Call& call, const LinkProfileRequest& request, LinkProfileResponse& response) {
    const Credentials credentials = ProvenCredentials(call, request);
    const int32_t profileId = request.linkProfileId;
    if (const std::optional<int32_t> owner = call.accounts.PlayerOf(credentials)) {
        // The profile need not be the caller's own, which lets an account lead from a new profile
        // back to an older one.
        Require(*owner == profileId, ErrorEnum::LINK_EXISTS, "The account belongs to another profile");
    } else {
        Require(profileId == call.Profile().id, ErrorEnum::UNAUTHORIZED, "That is someone else's profile");
        Require(!call.accounts.HasAccountOn(profileId, credentials.platformId), ErrorEnum::LINK_EXISTS,
                "The profile has another account on this platform");
        call.accounts.Bind(credentials, profileId);
    }
    response.token = call.accounts.IssueToken(profileId);
    response.profileStructure = call.players.Load(profileId).profile;
}

void SetPrefs(Call& call, const PlayerPrefsRequest& request, PlayerPrefsResponse& response) {
    // A copy, because TakePrefs changes the stored language in place.
    const std::string language = call.Profile().playerPrefs->lang;
    TakePrefs(call, request.prefs);
    response.prefs = call.Profile().playerPrefs;
    // The letters are read again in the new language.
    if (call.Profile().playerPrefs->lang != language) call.pushesAfter.push_back(InboxOf(call));
}

void PrintBugReport(Call& call, const net::BugReport& report) {
    Console::Log(Format("Server: bug report of player {0}: {1}", call.Profile().id, report.subject));
}

// A server on the player's own machine has no use for an advertising id or a push address, and keeps neither.
void IgnoreAdvertisingId(Call&, const AdvertisingIdSetRequest&, AdvertisingIdSetResponse&) {}
void IgnorePushAddress(Call&, const RegisterForNotifyRequest&) {}

}  // namespace

void TakePrefs(Call& call, const std::optional<PlayerPrefsRecord>& prefs) {
    if (!prefs) return;
    // The profile must have its preferences by now, as value() throws without them.
    PlayerPrefsRecord& kept = call.Profile().playerPrefs.value();
    // The language is replaced in any case, whereas a blank name leaves the old one in place.
    kept.lang = Tidied(prefs->lang);
    if (const std::string name = Tidied(prefs->name); !name.empty()) kept.name = name;
}

std::string PublicName(int32_t profileId, const std::string& chosenName) {
    // Profile 42 without a name shows as Player_42.
    return chosenName.empty() ? Format("Player_{0}", profileId) : chosenName;
}

void AddAccountHandlers(HandlerTable& table) {
    table.On(LookUpProfile);
    table.On(LinkProfile);
    table.On(SetPrefs);
    table.On(PrintBugReport);
    table.On(IgnoreAdvertisingId);
    table.On(IgnorePushAddress);
}

}  // namespace zarn::server
