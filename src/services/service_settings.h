#pragma once

#include <filesystem>
#include <string>

namespace duskar {

template <class T>
class Fields;

/// Where the outside world is, as data/services.yaml or another such file says. That file explains each value.
struct ServiceSettings {
    std::string gameDataServer;
    std::string analyticsServer;
    std::string probedSite;
    std::string storePage;
    std::string privacyPage;
    std::string caFile;
    float requestSeconds = 15;
    float downloadSeconds = 120;

    std::string adNetworkAppId;
    std::string adNetworkInterstitialId;
    std::string adNetworkRewardedId;
    std::string adNetworkAppOpenId;

    static void Describe(Fields<ServiceSettings>& fields);

    static const ServiceSettings& Current();
    /// Reads this file in place of the shipped one; call it before the first frame. Throws when it cannot be used.
    static void Use(const std::filesystem::path& file);
};

}  // namespace duskar
