/*
 * Keeps a map of secrets in memory and mirrors it to an encrypted file. The engine's `SecretsFile`
 * reads key and data once when it is built, and `Set` and `Delete` change its map and have it
 * write the whole file again. `Seal` and `Unseal` turn the encoded map into the stored bytes and
 * back, both through `RunCipher`. `Get` falls back to a clear value in `Preferences`, which then
 * moves into the file.
 */
#include "engine/platform/protected_store.h"

#include <map>
#include <memory>

#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"

namespace zarn::inline engine {
namespace {

// The file is a nonce, a tag, and the secrets as a CBOR map under AES-256-GCM.
constexpr size_t kKeySize = 32;
// `RunCipher` sets no nonce length, so this has to stay at OpenSSL's default for GCM, 12 bytes.
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;

enum class Direction { Decrypt, Encrypt };

unsigned char* BytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

/// Works in place. Encrypting fills `tag`; decrypting checks it.
void RunCipher(Direction direction, std::string key, std::string nonce, std::string& tag, std::string& data) {
    // The context is freed on each way out, the throw below included.
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                &EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    const bool encrypting = direction == Direction::Encrypt;
    int length = 0;
    // The steps stop at the first failure. When decrypting, the tag must be set before the final
    // step, which compares it; by then `data` is already overwritten, so a caller must drop it on
    // a throw. When encrypting, the tag exists only after the final step.
    const bool succeeded =
        cipher &&
        EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, BytesOf(key), BytesOf(nonce), encrypting) == 1 &&
        EVP_CipherUpdate(cipher, BytesOf(data), &length, BytesOf(data), static_cast<int>(data.size())) == 1 &&
        (encrypting || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1) &&
        EVP_CipherFinal_ex(cipher, BytesOf(data) + length, &length) == 1 &&
        (!encrypting || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) == 1);
    if (!succeeded) throw Error(encrypting ? "Cannot encrypt the secrets" : "it doesn't match its key");
}

// Each call draws a new nonce, because GCM breaks down if one repeats under the same key. 100
// bytes of data become 12 + 16 + 100 = 128.
std::string Seal(const std::string& key, std::string data) {
    const std::string nonce = SecureRandomBytes(kNonceSize);
    std::string tag(kTagSize, '\0');
    RunCipher(Direction::Encrypt, key, nonce, tag, data);
    return nonce + tag + data;
}

std::string Unseal(const std::string& key, const std::string& sealed) {
    // The lengths are checked first, since the cipher reads 32 key bytes whatever the string
    // holds, and `substr` needs both headers to be there.
    if (key.size() != kKeySize) throw Error("its key is lost");
    if (sealed.size() < kNonceSize + kTagSize) throw Error("it is cut short");
    std::string tag = sealed.substr(kNonceSize, kTagSize);
    std::string data = sealed.substr(kNonceSize + kTagSize);
    RunCipher(Direction::Decrypt, key, sealed.substr(0, kNonceSize), tag, data);
    return data;
}

class SecretsFile final : public System {
public:
    SecretsFile() : folder_(Application::Settings().dataFolder) {
        if (folder_.empty()) return;
        try {
            // A missing key reads as an empty one. That is harmless on a first start, when there
            // is no data file either; with a data file, `Unseal` throws.
            key_ = ReadFile(KeyFile()).value_or("");
            if (const std::optional<std::string> sealed = ReadFile(DataFile()))
                nlohmann::json::from_cbor(Unseal(key_, *sealed)).get_to(secrets);
        } catch (const std::exception& failure) {
            // A file that can't be read doesn't stop the engine: the store goes on without its
            // secrets.
            SetDamagedFileAside(DataFile(), failure.what());
        }
    }

    void Save() {
        if (folder_.empty()) return;
        if (key_.size() != kKeySize) {
            std::string key = SecureRandomBytes(kKeySize);
            // The key goes to disk before any data sealed with it, and `key_` is set only after
            // that, so if the write throws, the next `Save` makes a key again.
            WriteFileAtomically(KeyFile(), key, FileAccess::OwnerOnly);
            key_ = std::move(key);
        }
        std::string encoded;
        nlohmann::json::to_cbor(secrets, encoded);
        WriteFileAtomically(DataFile(), Seal(key_, encoded), FileAccess::OwnerOnly);
    }

    std::map<std::string, std::string> secrets;

private:
    std::filesystem::path KeyFile() const { return folder_ / "secrets.key"; }
    std::filesystem::path DataFile() const { return folder_ / "secrets.bin"; }

    // Empty when there is no data folder; the secrets then live in memory only.
    std::filesystem::path folder_;
    std::string key_;
};

void DropClearCopy(std::string_view key) {
    if (!Preferences::HasKey(key)) return;
    Preferences::DeleteKey(key);
    // Saved at once, so that the clear text doesn't stay on disk until the next frame.
    Preferences::Save();
}

}  // namespace

std::string ProtectedStore::Get(std::string_view key) {
    const auto& secrets = Engine::Get<SecretsFile>().secrets;
    if (const auto found = secrets.find(std::string(key)); found != secrets.end()) return found->second;

    const std::string clear = Preferences::GetString(key);
    // `clear` is a copy, so it can still be returned after `Set` has deleted the preference.
    if (!clear.empty()) Set(key, clear);
    return clear;
}

void ProtectedStore::Set(std::string_view key, std::string_view value) {
    SecretsFile& file = Engine::Get<SecretsFile>();
    // The exchange gives the old value, so setting the same one again writes no file. The clear
    // copy goes last: if `Save` throws, it is still there.
    if (std::exchange(file.secrets[std::string(key)], value) != value) file.Save();
    DropClearCopy(key);
}

void ProtectedStore::Delete(std::string_view key) {
    SecretsFile& file = Engine::Get<SecretsFile>();
    if (file.secrets.erase(std::string(key)) > 0) file.Save();
    // Without this, the next `Get` would find the clear copy and bring the secret back.
    DropClearCopy(key);
}

}  // namespace zarn::inline engine
