/*
 * Downloads the game's settings file once and turns its lines into a map that other code queries
 * by key. Creation starts the read, a successful read fills the map and raises the initialized
 * flag, and then the first analytics event goes out. Code that needs a value should await
 * UntilInitialized first, since a lookup before that finds nothing.
 */
#include "services/online/request_ad_info.h"

#include "framework/long_lived.h"
#include "platform/assets/fields.h"
#include "platform/core/log.h"
#include "services/online/morvane_analytics.h"
#include "services/online/request_server_info.h"
#include "services/online/server_text.h"
#include "services/online/servers.h"

namespace duskar {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

}  // namespace

void RequestAdInfo::Describe(Fields<RequestAdInfo>& fields) { fields.Optional("gameTag", &RequestAdInfo::_gameTag); }

void RequestAdInfo::OnCreate() {
    if (!KeepFirstInstance(instance, this)) return;
    if (_gameTag.empty()) return Log::Error("GameTag is not set!");
    StartRoutine(IRead());
}

Wait RequestAdInfo::UntilInitialized() {
    // The instance is tested again at each check, so a caller may begin to wait before the
    // component has been created.
    return Until([] { return instance && instance->_initialized; });
}

std::optional<std::string> RequestAdInfo::RequestValue(const std::string& key) const {
    const auto found = _adInfo.find(key);
    if (found == _adInfo.end()) return std::nullopt;
    return found->second;
}

Routine RequestAdInfo::IRead() {
    RequestServerInfo download;
    const std::string address = Servers::GameData() + "/" + _gameTag + "/AdData.csv";
    co_await download.RequestInfoFromWeb(address);
    if (!download.success) co_return Log::Error("Failed to get info");

    AddEntries(download.data);
    // Raised after the entries are in, so whoever waits for it sees the full map.
    _initialized = true;
    MorvaneAnalytics::Instance().PlayerEnteredGame();
}

// Accepts both line endings: "a,1\r\n" stores "1" under "a". A line without a comma is skipped,
// and of "a,1,2" the third field is ignored.
void RequestAdInfo::AddEntries(std::string_view file) {
    // Left in place, the mark would become part of the first key, and a lookup of that key would
    // fail.
    if (file.starts_with(BYTE_ORDER_MARK)) file.remove_prefix(BYTE_ORDER_MARK.size());
    for (std::string& line : SplitFields(file, '\n')) {
        if (line.ends_with('\r')) line.pop_back();
        // Of two equal keys the first wins.
        if (const auto fields = SplitFields(line); fields.size() >= 2) _adInfo.emplace(fields[0], fields[1]);
    }
}

}  // namespace duskar
