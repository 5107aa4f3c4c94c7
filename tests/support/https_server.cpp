/*
 * Serves canned replies over HTTPS from threads of its own, so that a client can be tested against
 * delays and broken connections too. The constructor writes a key and certificate to a temporary
 * folder, then returns once the server is listening. The test's thread and the request handlers
 * share the replies, the record of requests and the stall state under one mutex. A stalled handler
 * sleeps on a condition variable until a release or a stop wakes it.
 */
#include "support/https_server.h"

#include <cstdio>
#include <stdexcept>
#include <thread>

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace duskar {
namespace {

constexpr long VALID_SECONDS = 24 * 60 * 60;

// OpenSSL reports failure through return values, which this turns into an exception that names the
// step.
void Require(bool condition, const char* step) {
    if (!condition) throw std::runtime_error(std::string("the test certificate cannot be made: ") + step);
}

void AddExtension(X509* certificate, int id, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The certificate is passed as both issuer and subject because it signs itself.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value);
    // `X509_add_ext` adds a copy, at the end for -1, so the extension made here still has to be
    // freed.
    Require(extension && X509_add_ext(certificate, extension, -1), "extension");
    X509_EXTENSION_free(extension);
}

template <class Write>
void WritePem(const std::filesystem::path& file, Write write) {
    FILE* out = std::fopen(file.c_str(), "w");
    // `write` is not called when the file could not be opened.
    Require(out && write(out), "file");
    std::fclose(out);
}

/// A key and a self-signed certificate for 127.0.0.1 and localhost.
void MakeCertificate(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    Require(key, "key");
    X509* certificate = X509_new();
    // Versions count from 0, so 2 means X.509 v3, the one that allows extensions.
    X509_set_version(certificate, 2);
    // The mask keeps the serial number from turning negative where `long` has 32 bits.
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), static_cast<long>(std::random_device()() & 0x7fffffff));
    // Starting a minute in the past keeps a check made at once from finding the certificate not
    // yet valid.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate), VALID_SECONDS);
    X509_set_pubkey(certificate, key);
    // This points into the certificate, so it is not freed on its own.
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    X509_set_issuer_name(certificate, name);
    AddExtension(certificate, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(certificate, NID_key_usage, "critical,digitalSignature,keyCertSign");
    // Clients compare the host they connect to with these names. `Address` uses the IP, so that
    // entry has to stay.
    AddExtension(certificate, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
    // The signature covers all that was set above, so it comes last.
    Require(X509_sign(certificate, key, EVP_sha256()) > 0, "signature");

    WritePem(certificateFile, [&](FILE* out) { return PEM_write_X509(out, certificate); });
    // No cipher is given, so the key is written unencrypted and the server can load it without a
    // password.
    WritePem(keyFile, [&](FILE* out) { return PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr); });
    X509_free(certificate);
    EVP_PKEY_free(key);
}

}  // namespace

class HttpsServer::Impl {
public:
    Impl(const std::filesystem::path& certificate, const std::filesystem::path& key)
        : server(certificate.c_str(), key.c_str()) {
        Require(server.is_valid(), "server");
        // One request per connection: the client has to connect again for the next.
        server.set_keep_alive_max_count(1);
        server.set_error_handler([](const httplib::Request&, httplib::Response& response) {
            // Runs for error statuses. A reply that sets status 500 and no body therefore arrives
            // with this text.
            if (response.body.empty()) response.set_content("no such page", "text/plain");
        });
        const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
            Handle(request, response);
        };
        // The pattern takes in every path, so requests without an answer are recorded as well.
        server.Get(".*", handler);
        server.Post(".*", handler);
        // The system picks a free port, known before the thread starts, so `Address` can read it
        // without the lock.
        port = server.bind_to_any_port("127.0.0.1");
        Require(port > 0, "port");
        thread = std::thread([this] { server.listen_after_bind(); });
        // A stop that comes before the loop is running is lost, and the loop would then never end.
        while (!server.is_running()) std::this_thread::yield();
    }

    ~Impl() { Stop(); }

    // The order matters: a handler still asleep in a stall would keep the join from ending, so the
    // flag is set and the sleepers woken first. A second call, as from the destructor after an
    // explicit stop, finds no thread to join.
    void Stop() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        Release();
        server.stop();
        if (thread.joinable()) thread.join();
    }

    void Release() {
        const std::lock_guard lock(mutex);
        // A count rather than a flag, so a release frees the replies waiting now and a later one
        // stalls until the next.
        ++releases;
        wake.notify_all();
    }

    void Handle(const httplib::Request& request, httplib::Response& response) {
        Reply reply{.status = 404, .body = "no such page"};
        {
            std::unique_lock lock(mutex);
            Received received{request.method, request.path, {}, request.body};
            for (const auto& [name, value] : request.headers) {
                std::string lower = name;
                // `tolower` is undefined for negative values, which a plain `char` can hold.
                for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                // A header sent twice keeps its last value.
                received.headers[lower] = value;
            }
            // Recorded before the stall, so a test can see that a request has arrived while its
            // reply is held back.
            requests.push_back(std::move(received));
            // Copied, so a new answer for the path does not change a reply already under way.
            if (const auto found = replies.find(request.path); found != replies.end()) reply = found->second;
            // With `releases` at 3 on arrival, the handler sleeps until it is 4 or the server
            // stops. Waiting gives up the mutex, so other calls get through.
            if (reply.stalls) wake.wait(lock, [this, arrival = releases] { return releases != arrival || stopping; });
        }
        response.status = reply.status;
        for (const auto& [name, value] : reply.headers) response.set_header(name, value);
        if (!reply.hangsUpAfter) return response.set_content(reply.body, reply.contentType.c_str());

        const size_t sent = std::min(*reply.hangsUpAfter, reply.body.size());
        // The full length is announced but only `sent` bytes follow. For a body of 10 that hangs
        // up after 4, the first call writes 4 and the next, at offset 4, returns false, which
        // drops the connection. The lambda keeps its own copy of the body, as `reply` is gone by
        // then.
        response.set_content_provider(reply.body.size(), reply.contentType.c_str(),
                                      [body = reply.body, sent](size_t offset, size_t, httplib::DataSink& sink) {
                                          if (offset >= sent) return false;
                                          sink.write(body.data() + offset, sent - offset);
                                          return true;
                                      });
    }

    httplib::SSLServer server;
    int port = 0;
    std::thread thread;

    // Guards the members below it.
    mutable std::mutex mutex;
    std::condition_variable wake;
    int releases = 0;
    bool stopping = false;
    std::map<std::string, Reply> replies;
    std::vector<Received> requests;
};

HttpsServer::HttpsServer() {
    std::string folder = std::filesystem::temp_directory_path() / "duskar-https-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("no temporary folder can be made");
    _folder = folder;
    _caFile = _folder / "authority.pem";
    MakeCertificate(_caFile, _folder / "key.pem");
    _impl = std::make_unique<Impl>(_caFile, _folder / "key.pem");
}

HttpsServer::~HttpsServer() {
    // The server stops before its files are removed.
    _impl.reset();
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

void HttpsServer::Answer(const std::string& path, Reply reply) {
    const std::lock_guard lock(_impl->mutex);
    _impl->replies[path] = std::move(reply);
}

void HttpsServer::Release() { _impl->Release(); }

void HttpsServer::Stop() { _impl->Stop(); }

std::string HttpsServer::Address() const { return "https://127.0.0.1:" + std::to_string(_impl->port); }

std::vector<HttpsServer::Received> HttpsServer::Requests() const {
    const std::lock_guard lock(_impl->mutex);
    return _impl->requests;
}

std::vector<HttpsServer::Received> HttpsServer::RequestsFor(const std::string& path) const {
    std::vector<Received> found;
    // `Requests` returns a copy, so its entries can be moved from without touching the record.
    for (Received& received : Requests()) {
        if (received.path == path) found.push_back(std::move(received));
    }
    return found;
}

}  // namespace duskar
