/*
 * Every request passes through Send, which either answers it inside the process or hands it to the
 * HTTP client and waits for the transfer. The choice rests on the address alone: an empty setting
 * becomes a marker prefix, and addresses built by appending a path to it still start with that
 * prefix.
 */
#include "services/online/servers.h"

#include "platform/assets/assets.h"
#include "services/service_settings.h"

namespace duskar::Servers {
namespace {

constexpr const char* STAND_IN = "stand-in:";
constexpr const char* SETTINGS_FILE = "AdData.csv";

std::string OrStandIn(const std::string& address) { return address.empty() ? STAND_IN : address; }

HttpResponse AnswerAsStandIn(const HttpRequest& request) {
    if (request.method == HttpMethod::Head) return {};
    if (request.method == HttpMethod::Post) return {.body = "not sent, since no analytics server is set"};
    if (request.url.ends_with(SETTINGS_FILE)) return {.body = Assets::ReadText(SETTINGS_FILE)};
    return {.error = "No game-data server is set"};
}

}  // namespace

std::string GameData() { return OrStandIn(ServiceSettings::Current().gameDataServer); }

std::string Analytics() { return OrStandIn(ServiceSettings::Current().analyticsServer); }

std::string ProbedSite() { return OrStandIn(ServiceSettings::Current().probedSite); }

Routine Send(HttpRequest request, HttpResponse* response) {
    if (request.url.starts_with(STAND_IN)) {
        // Waiting a frame keeps the reply from arriving within the call, so callers meet the same
        // order of events as with a real server.
        co_await NextFrame();
        *response = AnswerAsStandIn(request);
        co_return;
    }
    request.caFile = ServiceSettings::Current().caFile;
    const std::shared_ptr<HttpTransfer> transfer = System::Get<HttpClient>().Send(std::move(request));
    // The lambda refers to a local of this routine, which stays alive in the routine's frame
    // throughout the wait.
    co_await Until([&transfer] { return transfer->IsDone(); });
    *response = transfer->TakeResponse();
}

}  // namespace duskar::Servers
