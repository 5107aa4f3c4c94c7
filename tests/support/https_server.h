#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace duskar {

/// A real HTTPS server on loopback, on a port of its own, with a certificate made for it when it starts. The
/// certificate is its own authority, so a client trusts it only when told to with `CaFile`.
class HttpsServer {
public:
    struct Reply {
        int status = 200;
        std::string body{};
        std::string contentType = "text/plain";
        std::map<std::string, std::string> headers{};
        /// Holds the reply back until `Release` or `Stop`.
        bool stalls = false;
        /// Sends this many bytes of the body, then hangs up.
        std::optional<size_t> hangsUpAfter{};
    };

    struct Received {
        std::string method;
        std::string path;
        /// Names in lower case.
        std::map<std::string, std::string> headers;
        std::string body;
    };

    HttpsServer();
    ~HttpsServer();

    /// For every method. A path without an answer gets 404.
    void Answer(const std::string& path, Reply reply);
    /// Lets every stalled reply go.
    void Release();
    /// Hangs up, and answers no more.
    void Stop();

    /// Such as "https://127.0.0.1:40123", without a slash at the end.
    std::string Address() const;
    const std::filesystem::path& CaFile() const { return _caFile; }

    std::vector<Received> Requests() const;
    /// Those for one path, in order.
    std::vector<Received> RequestsFor(const std::string& path) const;

private:
    class Impl;
    std::unique_ptr<Impl> _impl;
    std::filesystem::path _folder;
    std::filesystem::path _caFile;
};

}  // namespace duskar
