/*
 * Supplies the key and certificate files for TLS on the loopback address, reusing the pair in the
 * folder as long as it holds up. Certificate::In asks IsUsable first; failing that, it generates a
 * key, has SelfSign build a certificate around it, and writes both as PEM. The helpers that make
 * things throw through Check, whereas IsUsable answers false, so a bad pair leads to a new one and
 * not to an error.
 */
#include "server/transport/certificate.h"

#include <memory>

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "engine/core/error.h"
#include "engine/platform/files.h"

namespace zarn::server {
namespace {

constexpr long kDay = 24 * 60 * 60;
// Ten years of 365 days, 315,360,000 seconds, which still fits a 32-bit long.
constexpr long kLifetime = 3650 * kDay;

// The deleter is a plain function pointer, so each object has to be given its OpenSSL free
// function when it is made.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool succeeded) {
    if (!succeeded) throw Error("Can't make the server's certificate");
}

bool IsUsable(const Certificate& files) {
    const Owned<BIO> certificateFile(BIO_new_file(files.file.c_str(), "r"), BIO_free_all);
    const Owned<BIO> keyFile(BIO_new_file(files.keyFile.c_str(), "r"), BIO_free_all);
    if (!certificateFile || !keyFile) return false;
    const Owned<X509> certificate(PEM_read_bio_X509(certificateFile.get(), nullptr, nullptr, nullptr), X509_free);
    const Owned<EVP_PKEY> key(PEM_read_bio_PrivateKey(keyFile.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    // The null checks must precede the calls that use the pointers. The time comparison gives 0 on
    // an error, so an unreadable end date counts as expired.
    return certificate && key && X509_check_private_key(certificate.get(), key.get()) == 1 &&
           X509_cmp_current_time(X509_get0_notAfter(certificate.get())) > 0;
}

Owned<X509> SelfSign(EVP_PKEY* key) {
    Owned<X509> owned(X509_new(), X509_free);
    X509* certificate = owned.get();
    // TLS clients match the host against these names rather than the common name, so both ways of
    // writing the loopback host are listed.
    const Owned<X509_EXTENSION> addresses(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"), X509_EXTENSION_free);
    Check(certificate && addresses);
    // Points into the certificate, which goes on owning it; it must not be freed.
    X509_NAME* name = X509_get_subject_name(certificate);
    const auto* commonName = reinterpret_cast<const uint8_t*>("Zarnfolk local server");
    // The order matters: the subject is complete before it is copied as the issuer, and the
    // signature comes last because it covers everything set before it. Starting a day in the past
    // keeps the certificate valid for a clock that runs behind. The chain stops at the first step
    // that fails.
    Check(X509_set_version(certificate, X509_VERSION_3) && ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1) &&
          X509_gmtime_adj(X509_getm_notBefore(certificate), -kDay) &&
          X509_gmtime_adj(X509_getm_notAfter(certificate), kLifetime) &&
          X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0) &&
          X509_set_issuer_name(certificate, name) && X509_set_pubkey(certificate, key) &&
          X509_add_ext(certificate, addresses.get(), -1) && X509_sign(certificate, key, EVP_sha256()));
    return owned;
}

// Runs a PEM writer, which must return 1 on success, against a memory buffer.
std::string PemText(auto write) {
    const Owned<BIO> memory(BIO_new(BIO_s_mem()), BIO_free_all);
    Check(memory && write(memory.get()) == 1);
    char* text = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &text);
    // Copies the text, as the pointer leads into the buffer that is freed on return.
    return {text, static_cast<size_t>(size)};
}

}  // namespace

Certificate Certificate::In(const std::filesystem::path& folder) {
    const Certificate files{folder / "server.pem", folder / "server.key"};
    if (IsUsable(files)) return files;
    // Left in the thread's queue, the reasons would be blamed on its next TLS call.
    ERR_clear_error();

    const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    Check(key != nullptr);
    const Owned<X509> certificate = SelfSign(key.get());
    const auto writeKey = [&](BIO* out) {
        return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    };
    // A stop between the two writes leaves a key that doesn't belong to the certificate beside it;
    // IsUsable notices that next time and both are made anew.
    WriteFileAtomically(files.keyFile, PemText(writeKey), FileAccess::OwnerOnly);
    WriteFileAtomically(files.file, PemText([&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); }));
    return files;
}

}  // namespace zarn::server
