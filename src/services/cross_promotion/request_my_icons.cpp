#include "services/cross_promotion/request_my_icons.h"

#include "platform/core/log.h"
#include "services/online/request_server_info.h"

namespace duskar {
namespace {

constexpr float ICON_PIXELS_PER_UNIT = 100;

}  // namespace

void RequestMyIcons::RequestIcon(std::string id, std::string iconAddress, std::string buttonLabel) {
    if (!AdCache::CheckId(id)) return;
    if (_adInfo.Find(id)) return Log::Info("icono {} ya descargado", id);
    StartRoutine(IDownload(std::move(id), std::move(iconAddress), std::move(buttonLabel)));
}

Routine RequestMyIcons::IDownload(std::string id, std::string iconAddress, std::string buttonLabel) {
    RequestServerInfo download;
    co_await download.RequestInfoFromWeb(iconAddress, RequestServerInfo::Content::Media);
    if (!download.success) co_return Log::Error("Error al obtener el icono");
    _adInfo.Add({id, {buttonLabel}}, download.data);
    Log::Info("icono {} descargado", id);
}

SpritePtr RequestMyIcons::LoadIcon(const std::string& id) const {
    std::optional<Bitmap> picture = _adInfo.Find(id) ? Bitmap::Load(_adInfo.FileOf(id)) : std::nullopt;
    if (!picture) {
        Log::Error("No se encontró el icono del anuncio");
        return {};
    }
    return Sprite::Create(Texture::Create(std::move(*picture), TextureFilter::Linear), Vec2(0.5f),
                          ICON_PIXELS_PER_UNIT);
}

std::string RequestMyIcons::ButtonLabel(const std::string& id) const {
    const AdCache::Entry* entry = _adInfo.Find(id);
    return entry ? entry->texts[0] : "";
}

}  // namespace duskar
