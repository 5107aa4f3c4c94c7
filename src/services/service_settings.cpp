/*
 * Loads the service addresses, ids and time limits, checks them and holds one current copy for the
 * whole program. Current reads the shipped file on first need, while Use replaces the copy with
 * another file's contents. Both go through Read, so the same checks and path rules apply to either
 * source.
 */
#include "services/service_settings.h"

#include <optional>

#include <fmt/format.h>

#include "platform/assets/asset_store.h"
#include "platform/assets/fields.h"
#include "platform/core/app_static.h"
#include "platform/storage/files.h"

namespace duskar {
namespace {

// Empty until the first call of Current or Use.
AppStatic<std::optional<ServiceSettings>> current;

/// Longer than any request should wait, and far from where the conversion to milliseconds would overflow.
constexpr float MOST_SECONDS = 3600;

// Decodes the file, then checks and normalises the values. The folder is the one that a relative
// caFile is resolved against.
ServiceSettings Read(const DataNode& file, const std::filesystem::path& folder) {
    auto settings = Decoded<ServiceSettings>(file);
    // Holds pointers to the members, so trimming an address below changes the settings themselves.
    // The store and privacy pages are not in this list and stay as written.
    const std::pair<const char*, std::string*> servers[] = {{"gameDataServer", &settings.gameDataServer},
                                                            {"analyticsServer", &settings.analyticsServer},
                                                            {"probedSite", &settings.probedSite}};
    for (const auto& [key, address] : servers) {
        // An empty address is allowed and means that no server is set.
        if (!address->empty() && !address->starts_with("https://")) file[key].Fail("expected an https:// address");
        if (address->ends_with('/')) address->pop_back();
    }
    const std::pair<const char*, float> limits[] = {{"requestSeconds", settings.requestSeconds},
                                                    {"downloadSeconds", settings.downloadSeconds}};
    for (const auto& [key, seconds] : limits) {
        // Written as a negated range so that NaN is refused too, since every comparison with NaN
        // is false.
        if (!(seconds > 0 && seconds <= MOST_SECONDS)) {
            file[key].Fail(fmt::format("expected a number of seconds above 0 and at most {}", MOST_SECONDS));
        }
    }
    // An empty name must stay empty, because joining it would yield the folder itself. An absolute
    // path replaces the folder in the join.
    if (!settings.caFile.empty()) settings.caFile = folder / settings.caFile;
    return settings;
}

}  // namespace

void ServiceSettings::Describe(Fields<ServiceSettings>& fields) {
    fields.Optional("gameDataServer", &ServiceSettings::gameDataServer);
    fields.Optional("analyticsServer", &ServiceSettings::analyticsServer);
    fields.Optional("probedSite", &ServiceSettings::probedSite);
    fields.Optional("storePage", &ServiceSettings::storePage);
    fields.Optional("privacyPage", &ServiceSettings::privacyPage);
    fields.Optional("caFile", &ServiceSettings::caFile);
    fields.Optional("requestSeconds", &ServiceSettings::requestSeconds);
    fields.Optional("downloadSeconds", &ServiceSettings::downloadSeconds);
    fields.Optional("adNetworkAppId", &ServiceSettings::adNetworkAppId);
    fields.Optional("adNetworkInterstitialId", &ServiceSettings::adNetworkInterstitialId);
    fields.Optional("adNetworkRewardedId", &ServiceSettings::adNetworkRewardedId);
    fields.Optional("adNetworkAppOpenId", &ServiceSettings::adNetworkAppOpenId);
}

const ServiceSettings& ServiceSettings::Current() {
    // The first star reaches the optional, and the negation then asks whether it is empty.
    if (!*current) current = Read(Assets::Node("services"), System::Get<AssetStore>().DataFolder());
    return **current;
}

void ServiceSettings::Use(const std::filesystem::path& file) {
    const Bytes bytes = ReadFileBytes(file);
    // The assignment happens after Read has returned, so a file that makes it throw leaves the
    // current settings as they were.
    current = Read(DataNode::Parse(std::string(bytes.begin(), bytes.end()), file), file.parent_path());
}

}  // namespace duskar
