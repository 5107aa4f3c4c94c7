#include "platform/net/http.h"

#include <algorithm>
#include <list>
#include <mutex>
#include <thread>

#include <curl/curl.h>
#include <fmt/format.h>

namespace duskar {
namespace {

constexpr long MOST_REDIRECTIONS = 5;
/// How long the worker may take to notice that a request was called off.
constexpr int POLL_MILLISECONDS = 500;

/// One request as libcurl sees it. It stays where it is, since libcurl keeps pointers into it.
class Exchange {
public:
    Exchange(HttpRequest request, std::weak_ptr<HttpTransfer> transfer)
        : _request(std::move(request)), _transfer(std::move(transfer)) {}
    Exchange(const Exchange&) = delete;
    ~Exchange();

    void Begin(CURLM* multi);
    void Finish(CURLcode result);

    CURL* Handle() const { return _handle; }
    bool IsWanted() const { return !_isFinished && !_transfer.expired(); }

private:
    CURLcode Configure();
    std::string ErrorOf(CURLcode result) const;
    static size_t Receive(char* bytes, size_t, size_t count, void* exchange);

    HttpRequest _request;
    std::weak_ptr<HttpTransfer> _transfer;
    CURLM* _multi = nullptr;
    CURL* _handle = nullptr;
    curl_slist* _headers = nullptr;
    std::string _reply;
    bool _isTooLarge = false;
    bool _isFinished = false;
};

Exchange::~Exchange() {
    if (_multi) curl_multi_remove_handle(_multi, _handle);
    curl_easy_cleanup(_handle);
    curl_slist_free_all(_headers);
}

void Exchange::Begin(CURLM* multi) {
    _handle = curl_easy_init();
    if (const CURLcode result = _handle ? Configure() : CURLE_FAILED_INIT; result != CURLE_OK) return Finish(result);
    if (curl_multi_add_handle(multi, _handle) != CURLM_OK) return Finish(CURLE_FAILED_INIT);
    _multi = multi;
}

CURLcode Exchange::Configure() {
    CURLcode result = CURLE_OK;
    const auto set = [&](CURLoption option, auto value) {
        if (result == CURLE_OK) result = curl_easy_setopt(_handle, option, value);
    };

    set(CURLOPT_URL, _request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!_request.caFile.empty()) {
        set(CURLOPT_CAINFO, _request.caFile.c_str());
        set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, MOST_REDIRECTIONS);
    // To libcurl, 0 means no limit at all.
    // Held to a day, so that the conversion cannot overflow; not a number gives the least.
    constexpr float MOST_MILLISECONDS = 86400e3;
    const float milliseconds = _request.maxSeconds * 1000;
    set(CURLOPT_TIMEOUT_MS, milliseconds >= 1 ? static_cast<long>(std::min(milliseconds, MOST_MILLISECONDS)) : 1L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_WRITEFUNCTION, &Exchange::Receive);
    set(CURLOPT_WRITEDATA, this);

    for (const std::string& header : _request.headers) _headers = curl_slist_append(_headers, header.c_str());
    set(CURLOPT_HTTPHEADER, _headers);
    if (_request.method == HttpMethod::Head) set(CURLOPT_NOBODY, 1L);
    if (_request.method == HttpMethod::Post) {
        set(CURLOPT_POSTFIELDSIZE, static_cast<long>(_request.body.size()));
        set(CURLOPT_POSTFIELDS, _request.body.c_str());
    }
    return result;
}

size_t Exchange::Receive(char* bytes, size_t, size_t count, void* exchange) {
    Exchange& self = *static_cast<Exchange*>(exchange);
    self._isTooLarge = self._reply.size() + count > self._request.maxReplyBytes;
    if (self._isTooLarge) return 0;
    self._reply.append(bytes, count);
    return count;
}

std::string Exchange::ErrorOf(CURLcode result) const {
    if (_isTooLarge) return fmt::format("The reply is longer than {} bytes", _request.maxReplyBytes);
    if (result != CURLE_OK) return curl_easy_strerror(result);
    long status = 0;
    curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
    return status / 100 == 2 ? "" : fmt::format("HTTP status {}", status);
}

void Exchange::Finish(CURLcode result) {
    _isFinished = true;
    HttpResponse response{.error = ErrorOf(result)};
    if (response.Succeeded()) response.body = std::move(_reply);
    if (const auto transfer = _transfer.lock()) transfer->Finish(std::move(response));
}

CURLM* NewMultiHandle() {
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = initialised == CURLE_OK ? curl_multi_init() : nullptr;
    if (!multi) throw std::runtime_error("the HTTP client cannot start");
    return multi;
}

}  // namespace

class HttpClient::Worker {
public:
    ~Worker() {
        _isStopping = true;
        curl_multi_wakeup(_multi);
        _thread.join();
        curl_multi_cleanup(_multi);
    }

    void Add(HttpRequest request, std::weak_ptr<HttpTransfer> transfer) {
        const std::lock_guard lock(_mutex);
        _added.emplace_back(std::move(request), std::move(transfer));
        curl_multi_wakeup(_multi);
    }

private:
    void Run() {
        std::list<Exchange> exchanges;
        while (!_isStopping) {
            std::list<Exchange> added = TakeAdded();
            for (Exchange& exchange : added) exchange.Begin(_multi);
            exchanges.splice(exchanges.end(), added);

            int count = 0;
            curl_multi_perform(_multi, &count);
            while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
                std::ranges::find(exchanges, message->easy_handle, &Exchange::Handle)->Finish(message->data.result);
            }
            exchanges.remove_if([](const Exchange& exchange) { return !exchange.IsWanted(); });
            curl_multi_poll(_multi, nullptr, 0, POLL_MILLISECONDS, nullptr);
        }
    }

    std::list<Exchange> TakeAdded() {
        const std::lock_guard lock(_mutex);
        return std::exchange(_added, std::list<Exchange>());
    }

    CURLM* _multi = NewMultiHandle();
    std::mutex _mutex;
    std::list<Exchange> _added;
    std::atomic<bool> _isStopping = false;
    std::thread _thread{&Worker::Run, this};  // last, so that it finds the rest in place
};

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() = default;

std::shared_ptr<HttpTransfer> HttpClient::Send(HttpRequest request) {
    if (!_worker) _worker = std::make_unique<Worker>();
    auto transfer = std::make_shared<HttpTransfer>();
    _worker->Add(std::move(request), transfer);
    return transfer;
}

std::string WithoutCredentials(std::string_view url) {
    const std::size_t scheme = url.find("://");
    const std::size_t start = scheme == std::string_view::npos ? 0 : scheme + 3;
    const std::size_t end = std::min(url.find_first_of("/?#", start), url.size());
    const std::size_t at = url.substr(0, end).rfind('@');
    if (at == std::string_view::npos || at < start) return std::string(url);
    return fmt::format("{}{}", url.substr(0, start), url.substr(at + 1));
}

}  // namespace duskar
