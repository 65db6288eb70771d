#include "services/stand_ins/local_sign_in.h"

#include <openssl/sha.h>

#include "foundation/bytes.h"
#include "services/settings/user_settings.h"
#include "services/stand_ins/on_worker.h"

namespace zarn::services {
namespace {

/// The same on every installation, so that one account can be followed from one to another.
std::string TokenFor(const std::string& account, const std::string& clientId) {
    const std::string subject = clientId + '\n' + account;
    Bytes digest(SHA256_DIGEST_LENGTH);
    SHA256(reinterpret_cast<const uint8_t*>(subject.data()), subject.size(), digest.data());
    return ByteArray::bytesToHex(digest);
}

}  // namespace

void LocalSignIn::SignIn(const SignInOptions& options, std::function<void(SignInResult)> onDone) {
    const std::string& account = UserSettings::GetPlatformID();
    SignInResult result{SignInStatus::Cancelled};
    if (!account.empty()) result = {SignInStatus::Succeeded, account, TokenFor(account, options.webClientId)};
    RunOnWorker([&] { onDone(result); });
}

}  // namespace zarn::services
