/*
 * Answers questions about the device from the running engine's options, the environment and the
 * operating system. Language and Region both cut their part out of what Locale finds, while the
 * GUID comes from the system's entropy.
 */
#include "platform/device/device.h"

#include <array>
#include <cstdlib>
#include <random>

#include <fmt/format.h>
#include <sys/utsname.h>

#include "platform/engine.h"

namespace duskar::Device {
namespace {

/// Such as "es_ES", without the ".UTF-8" or "@euro" that may follow.
std::string Locale(std::string locale) {
    // A configured locale wins, and then the first variable that is not empty: one that is set but
    // empty does not end the search.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && locale.empty()) locale = value;
    }
    locale = locale.substr(0, locale.find_first_of(".@"));
    return locale.empty() || locale == "C" || locale == "POSIX" ? "en" : locale;
}

}  // namespace

bool IsPhone() { return Engine::Current().Options().platform == PlatformKind::Phone; }

const std::filesystem::path& DataDir() { return Engine::Current().Options().dataDir; }

std::string Language() { return Language(Engine::Current().Options().locale); }

std::string Language(const std::string& configuredLocale) {
    const std::string locale = Locale(configuredLocale);
    // Without a "_" the whole locale is the language: "es_ES" and "es" both give "es".
    return locale.substr(0, locale.find('_'));
}

std::string Region() {
    const std::string locale = Locale(Engine::Current().Options().locale);
    const std::size_t separator = locale.find('_');
    return separator == std::string::npos ? "" : locale.substr(separator + 1);
}

std::string OperatingSystem() {
    utsname system{};
    return uname(&system) == 0 ? fmt::format("{} {}", system.sysname, system.release) : "Unknown";
}

std::string NewGuid() {
    std::random_device entropy;
    std::array<std::uint8_t, 16> bytes;
    for (std::uint8_t& byte : bytes) byte = entropy();
    bytes[6] = (bytes[6] & 0x0f) | 0x40;  // Version 4: random.
    bytes[8] = (bytes[8] & 0x3f) | 0x80;  // The RFC 4122 variant.
    // The format applies to each byte, so 0x0a becomes "0a" and the length stays at 32 digits.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace duskar::Device
