#include "platform/device/browser.h"

#include <algorithm>

#include <SDL.h>

#include "platform/core/app_static.h"
#include "platform/core/log.h"
#include "platform/engine.h"

namespace duskar::Browser {
namespace {

AppStatic<std::vector<std::string>> openedPages;

/// Addresses can come from a server, and the system would open a local file or a program just as gladly.
bool IsWebAddress(std::string_view url) {
    const bool isPlain = std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == '"' || c == 0x7f; });
    return isPlain && (url.starts_with("http://") || url.starts_with("https://"));
}

}  // namespace

bool Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warning("Not a web address: {}", url);
        return false;
    }
    if (Engine::Current().Options().display == DisplayMode::Window && SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Cannot open {}: {}", url, SDL_GetError());
        return false;
    }
    openedPages->push_back(url);
    return true;
}

const std::vector<std::string>& OpenedPages() { return *openedPages; }

}  // namespace duskar::Browser
