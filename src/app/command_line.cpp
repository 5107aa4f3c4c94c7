/*
 * Adds the shared options to a CLI11 command and parses those that need more than a plain type.
 * The callbacks write through a reference into the caller's `EngineOptions`, which must therefore
 * outlive the parsing. A size or seed that does not fit throws `CLI::ValidationError`, so a bad
 * value stops the parse instead of giving way to a default.
 */
#include "app/command_line.h"

#include <charconv>
#include <cstdlib>
#include <optional>
#include <string_view>

#include <CLI/CLI.hpp>

namespace duskar {
namespace {

// Limits for each side of the window, both included: 160x8192 passes and 159x720 does not.
constexpr int SMALLEST_SIDE = 160;
constexpr int LARGEST_SIDE = 8192;

/// Digits and nothing else: no sign, no space.
std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    // `from_chars` takes a minus sign for an `int`, so `-5` would be read as a number without this
    // test.
    const bool digitsOnly = !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
    if (!digitsOnly || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return side;
}

Vec2Int ParseSize(const std::string& text) {
    const std::size_t separator = text.find('x');
    const std::optional<int> width = ParseSide(std::string_view(text).substr(0, separator));
    // Without a separator, `npos + 1` wraps round to 0 and `800` would be read as 800x800, hence
    // the test.
    const std::optional<int> height =
        separator == std::string::npos ? std::nullopt : ParseSide(std::string_view(text).substr(separator + 1));
    const Vec2Int size{width.value_or(0), height.value_or(0)};
    if (!width || !height || size != glm::clamp(size, SMALLEST_SIDE, LARGEST_SIDE)) {
        throw CLI::ValidationError("--size", "expected a size such as 1280x720");
    }
    return size;
}

/// Strictly digits: a sign or a number too large for the generator would otherwise wrap round unseen.
uint64_t ParseSeed(const std::string& text) {
    uint64_t seed = 0;
    // For an unsigned type `from_chars` refuses a minus sign itself, so no separate digit test is
    // needed here.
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
    // Unlike `--data`, this folder need not exist when the command is parsed.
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
    // A relative or empty `XDG_DATA_HOME` is ignored, as the XDG specification asks for an
    // absolute path.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return std::filesystem::path(xdg) / "duskar";
    // Without `HOME` the result is relative to the working directory.
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/duskar";
}

}  // namespace duskar
