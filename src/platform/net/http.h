#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/system.h"

namespace duskar {

enum class HttpMethod { Get, Head, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    /// Only https, for every redirection too.
    std::string url{};
    /// Each as "Name: value".
    std::vector<std::string> headers{};
    std::string body{};
    /// For the whole exchange, on the wall clock.
    float maxSeconds = 15;
    size_t maxReplyBytes = 256 << 10;
    /// The authorities to trust in place of the system's. The server's certificate is checked either way.
    std::string caFile{};
};

struct HttpResponse {
    /// Empty when the whole reply has come, with a status in the 200s.
    std::string error{};
    std::string body{};

    bool Succeeded() const { return error.empty(); }
};

/// The address with any user name and password taken out, for a log: "https://user:secret@host/x" gives
/// "https://host/x".
std::string WithoutCredentials(std::string_view url);

/// A request under way. Letting go of it calls the request off.
class HttpTransfer {
public:
    bool IsDone() const { return _isDone; }
    /// Only once it is done.
    HttpResponse TakeResponse() { return std::move(_response); }

    /// Called once, from any thread.
    void Finish(HttpResponse response) {
        _response = std::move(response);
        _isDone = true;
    }

private:
    HttpResponse _response;
    std::atomic<bool> _isDone = false;
};

/// Runs requests side by side on a thread of its own, which the first of them starts, so that none holds up a frame.
class HttpClient : public System {
public:
    HttpClient();
    ~HttpClient() override;

    std::shared_ptr<HttpTransfer> Send(HttpRequest request);

private:
    class Worker;
    std::unique_ptr<Worker> _worker;
};

}  // namespace duskar
