#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace zarn::test {

struct SelfSignedCertificate {
    SelfSignedCertificate() {
        X509* draft = certificate.get();
        X509_gmtime_adj(X509_getm_notBefore(draft), -3600);
        X509_gmtime_adj(X509_getm_notAfter(draft), 3600);
        X509_NAME_add_entry_by_txt(X509_get_subject_name(draft), "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(draft, X509_get_subject_name(draft));
        X509_set_pubkey(draft, key.get());
        X509_sign(draft, key.get(), EVP_sha256());
    }

    void Save(const std::filesystem::path& path) const {
        const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(path.c_str(), "w"), &BIO_free);
        PEM_write_bio_X509(file.get(), certificate.get());
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), &EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), &X509_free};
};

/// A real HTTP server on a free loopback port, which remembers what it was asked. With a certificate it speaks HTTPS.
class HttpListener {
public:
    /// It runs on the server's threads.
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    explicit HttpListener(
        const Handler& answer = [](const auto&, auto&) {}, const SelfSignedCertificate* tls = nullptr)
        : server_(tls ? std::make_unique<httplib::SSLServer>(tls->certificate.get(), tls->key.get())
                      : std::make_unique<httplib::Server>()),
          origin_(tls ? "https://127.0.0.1:" : "http://127.0.0.1:") {
        const auto record = [this, answer](const httplib::Request& request, httplib::Response& response) {
            {
                const std::scoped_lock lock(mutex_);
                requests_.push_back(request);
            }
            answer(request, response);
        };
        server_->new_task_queue = [] { return new httplib::ThreadPool(4); };
        server_->set_keep_alive_max_count(1).Get(".*", record).Put(".*", record);
        origin_ += std::to_string(server_->bind_to_any_port("127.0.0.1"));
        thread_ = std::jthread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) std::this_thread::yield();
    }

    ~HttpListener() { server_->stop(); }

    std::string Origin() const { return origin_; }

    std::vector<httplib::Request> Requests() const {
        const std::scoped_lock lock(mutex_);
        return requests_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<httplib::Request> requests_;
    std::unique_ptr<httplib::Server> server_;
    std::string origin_;
    std::jthread thread_;
};

}  // namespace zarn::test
