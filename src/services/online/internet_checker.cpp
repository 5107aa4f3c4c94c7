/*
 * Keeps one connection flag current by sending a HEAD request, storing whether it succeeded,
 * pausing and starting over. Other code reads the flag through the static IsConnected, which needs
 * no live component.
 */
#include "services/online/internet_checker.h"

#include "framework/long_lived.h"
#include "platform/core/log.h"
#include "services/online/servers.h"
#include "services/service_settings.h"

namespace duskar {
namespace {

constexpr float SECONDS_BETWEEN_PROBES = 10;

}  // namespace

void InternetChecker::OnCreate() { KeepFirstInstance(instance, this); }

Routine InternetChecker::IProbeForEver() {
    const HttpRequest probe{.method = HttpMethod::Head,
                            .url = Servers::ProbedSite(),
                            .maxSeconds = ServiceSettings::Current().requestSeconds};
    while (true) {
        HttpResponse response;
        co_await Servers::Send(probe, &response);
        _isConnected = response.Succeeded();
        Log::Write(LogLevel::Info, _isConnected ? "Internet connection is available."
                                                : "<color=red>No internet connection available.</color>");
        // The pause begins after the reply, so a probe that takes 3 s is followed by the next one
        // 13 s after it started.
        co_await RealSeconds(SECONDS_BETWEEN_PROBES);
    }
}

}  // namespace duskar
