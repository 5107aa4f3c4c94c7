/*
 * Turns game events into JSON posts, each sent by a routine of its own, so callers never wait for
 * the server. The first OnCreate loads the install's id or makes one, and the later events carry
 * that id together with the game tag and the platform.
 */
#include "services/online/morvane_analytics.h"

#include "framework/long_lived.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/storage/json.h"
#include "platform/storage/settings.h"
#include "services/online/request_ad_info.h"
#include "services/online/servers.h"
#include "services/service_settings.h"

namespace duskar {
namespace {

constexpr const char* PLAYER_ID_KEY = "PlayerID";
/// The only value that the server knows.
constexpr const char* PLATFORM = "Android";

// Builds the body by escaping each name and value and joining the pairs. In the format string the
// doubled braces print as single ones, so one pair {"playerID", "a"} gives {"playerID":"a"}, and
// an empty list gives {}.
HttpRequest PostOf(const std::string& endpoint, const MorvaneAnalytics::EventData& data) {
    std::vector<std::string> members;
    for (const auto& [name, value] : data) members.push_back(JsonString(name) + ":" + JsonString(value));
    return {.method = HttpMethod::Post,
            .url = Servers::Analytics() + "/Interact/" + endpoint,
            .headers = {"Content-Type: application/json"},
            .body = fmt::format("{{{}}}", fmt::join(members, ",")),
            .maxSeconds = ServiceSettings::Current().requestSeconds};
}

}  // namespace

MorvaneAnalytics& MorvaneAnalytics::Instance() {
    // The return below relies on OnCreate having set the instance by the time AddComponent is
    // done.
    if (!instance) Object::Create("MorvaneAnalytics")->AddComponent<MorvaneAnalytics>();
    return *instance;
}

void MorvaneAnalytics::OnCreate() {
    if (!KeepFirstInstance(instance, this)) return;
    _playerID = Settings::GetString(PLAYER_ID_KEY);
    if (!_playerID.empty()) return;

    // An empty stored string counts as having no id yet. The new id is saved before the welcome
    // event starts, so the event is not repeated at the next launch, even if this post fails.
    _playerID = Device::NewGuid();
    Settings::SetString(PLAYER_ID_KEY, _playerID);
    Settings::Save();
    SendFirstTimePlayer();
}

void MorvaneAnalytics::SendFirstTimePlayer() { StartRoutine(SendPostRequest("Welcome", {{"playerID", _playerID}})); }

void MorvaneAnalytics::PlayerEnteredGame() { StartRoutine(SendPostRequest("PlayerEnteredGame", PlayerAndGame())); }

void MorvaneAnalytics::PlayerWatchedAd(std::string adType) {
    EventData data = PlayerAndGame();
    data.emplace_back("adType", std::move(adType));
    StartRoutine(SendPostRequest("PlayerWatchedAd", std::move(data)));
}

// Reads the game tag through RequestAdInfo::instance, so that component must exist before either
// of the two events that use this is sent. The welcome event carries just the id and does not
// depend on it.
MorvaneAnalytics::EventData MorvaneAnalytics::PlayerAndGame() const {
    return {{"playerID", _playerID}, {"gameName", RequestAdInfo::instance->GameTag()}, {"platform", PLATFORM}};
}

// Takes its arguments by value because the routine outlives the call that starts it: the endpoint
// is still needed for the log line after the wait.
Routine MorvaneAnalytics::SendPostRequest(std::string endpoint, EventData data) {
    const HttpRequest request = PostOf(endpoint, data);
    HttpResponse response;
    co_await Servers::Send(request, &response);
    if (response.Succeeded()) {
        Log::Info("Success ({}): {}", endpoint, response.body);
    } else {
        Log::Error("Error ({}): {}", endpoint, response.error);
    }
}

}  // namespace duskar
