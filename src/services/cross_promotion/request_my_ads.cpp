#include "services/cross_promotion/request_my_ads.h"

#include "platform/assets/fields.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "services/cross_promotion/request_my_icons.h"
#include "services/online/request_ad_info.h"
#include "services/online/request_server_info.h"

namespace duskar {
namespace {

/// The texts of an entry.
enum { STORE_LINK, GAME_NAME };

/// A setting cannot hold a comma, and a link cannot lose one.
std::string WithCommasEncoded(std::string link) {
    for (size_t comma; (comma = link.find(',')) != std::string::npos;) link.replace(comma, 1, "%2C");
    return link;
}

}  // namespace

void RequestMyAds::Describe(Fields<RequestMyAds>& fields) {
    fields.Optional("iconDownloader", &RequestMyAds::_iconDownloader);
}

void RequestMyAds::OnCreate() {
    if (!_iconDownloader) _iconDownloader = GetComponent<RequestMyIcons>();
    _adInfo.Load();
}

Routine RequestMyAds::ICleanUp() {
    co_await RequestAdInfo::UntilInitialized();
    co_await NextFrame();
    const std::vector<AdCache::Entry> held = _adInfo.Entries();
    for (const AdCache::Entry& entry : held) {
        if (RequestAdInfo::instance->HasAdKey(entry.id)) continue;
        Log::Info("Ad {} no longer exists on server, deleting local data...", entry.id);
        DeleteAd(entry.id);
    }
}

bool RequestMyAds::HasVideoAndIcon() const { return !_adInfo.Entries().empty() && !_iconDownloader->IsEmpty(); }

void RequestMyAds::RequestVideo(AdSource source) {
    if (!AdCache::CheckId(source.id) || _adInfo.Find(source.id)) return;
    _iconDownloader->RequestIcon(source.id, source.iconAddress, source.buttonLabel);
    StartRoutine(IDownload(std::move(source)));
}

Routine RequestMyAds::IDownload(AdSource source) {
    RequestServerInfo download;
    co_await download.RequestInfoFromWeb(source.videoAddress, RequestServerInfo::Content::Media);
    if (!download.success) co_return Log::Error("No se pudo obtener el video");
    _adInfo.Add({source.id, {WithCommasEncoded(source.storeLink), source.gameName}}, download.data);
    Log::Info("video {} descargado", source.id);
}

AdInformation RequestMyAds::LoadRandomAd() const {
    if (!_adInfo.Entries().empty()) return LoadAd(GetRandomID());
    Log::Error("No se encontraron anuncios");
    return {};
}

AdInformation RequestMyAds::LoadAd(const std::string& id) const {
    const AdCache::Entry* entry = _adInfo.Find(id);
    if (!entry) {
        Log::Error("Anuncio {} no encontrado", id);
        return {};
    }
    return {.id = id,
            .videoPath = _adInfo.FileOf(id),
            .gameLink = entry->texts[STORE_LINK],
            .icon = _iconDownloader->LoadIcon(id),
            .buttonType = _iconDownloader->ButtonLabel(id),
            .nameGame = entry->texts[GAME_NAME]};
}

std::string RequestMyAds::GetRandomID() const {
    const std::vector<AdCache::Entry>& held = _adInfo.Entries();
    return held.empty() ? "" : held[Random::Range(0, static_cast<int>(held.size()))].id;
}

void RequestMyAds::DeleteAd(const std::string& id) {
    if (!_adInfo.Find(id)) return;
    _iconDownloader->DeleteIcon(id);
    _adInfo.Remove(id);
}

}  // namespace duskar
