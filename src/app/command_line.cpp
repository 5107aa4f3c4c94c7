#include "app/command_line.h"

#include <charconv>
#include <cstdlib>
#include <sstream>

#include <CLI/CLI.hpp>

namespace duskar {
namespace {

constexpr int SMALLEST_SIDE = 160;
constexpr int LARGEST_SIDE = 8192;

Vec2Int ParseSize(const std::string& text) {
    std::istringstream stream(text);
    Vec2Int size{0};
    char separator = 0;
    stream >> size.x >> separator >> size.y;
    if (!stream || !stream.eof() || separator != 'x' || size != glm::clamp(size, SMALLEST_SIDE, LARGEST_SIDE)) {
        throw CLI::ValidationError("--size", "expected a size such as 1280x720");
    }
    return size;
}

/// Strictly digits: a sign or a number too large for the generator would otherwise wrap round unseen.
uint64_t ParseSeed(const std::string& text) {
    uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw CLI::ValidationError("--seed", "expected a whole number from 0 to 18446744073709551615");
    }
    return seed;
}

}  // namespace

void AddEngineOptions(CLI::App& command, EngineOptions& options) {
    const auto setPlatform = [&options](const std::string& name) {
        options.platform = name == "phone" ? PlatformKind::Phone : PlatformKind::Desktop;
    };
    const auto setSize = [&options](const std::string& text) { options.size = ParseSize(text); };
    const auto setSeed = [&options](const std::string& text) { options.seed = ParseSeed(text); };

    command
        .add_option_function<std::string>("--platform", setPlatform, "The phone has touch controls and a 20:9 window")
        ->check(CLI::IsMember({"desktop", "phone"}));
    command.add_option_function<std::string>("--size", setSize, "The window's size")->type_name("WxH");
    command.add_option("--data-dir", options.dataDir, "Where saves and settings live")->type_name("DIR");
    AddGameDataOption(command, options);
    command.add_option_function<std::string>("--seed", setSeed, "The same seed and input give the same game")
        ->type_name("N");
}

void AddGameDataOption(CLI::App& command, EngineOptions& options) {
    command.add_option("--data", options.gameData, "The game's data, such as a copy of data/ to try changes on")
        ->check(CLI::ExistingDirectory);
}

void AddGameOptions(CLI::App& command, bool& developer) {
    command.add_flag("--developer", developer, "Show the developer's panel in the lobby and the dungeon");
}

std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return std::filesystem::path(xdg) / "duskar";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/duskar";
}

}  // namespace duskar
