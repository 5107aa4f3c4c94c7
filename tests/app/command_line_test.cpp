/*
 * Parses command lines into EngineOptions and checks that well-formed values arrive exactly while
 * near misses are refused.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <gtest/gtest.h>

namespace duskar {
namespace {

/// The options after parsing `arguments`, or nothing when the command refuses them.
std::optional<EngineOptions> Parse(std::vector<std::string> arguments) {
    EngineOptions options;
    CLI::App command;
    AddEngineOptions(command, options);
    std::reverse(arguments.begin(), arguments.end());  // as CLI11 takes them
    try {
        command.parse(arguments);
    } catch (const CLI::ParseError&) {
        // ParseError is the base class of CLI11's parsing errors, so other exceptions still fail
        // the test.
        return std::nullopt;
    }
    return options;
}

TEST(CommandLineTest, TakesWhatIsMeantAndRefusesTheRest) {
    const std::optional<EngineOptions> options =
        Parse({"--platform", "phone", "--size", "1200x540", "--seed", "18446744073709551615", "--data-dir", "/tmp/x"});
    // Stops here on a refusal, as the lines below read through the optional.
    ASSERT_TRUE(options);
    EXPECT_EQ(options->platform, PlatformKind::Phone);
    EXPECT_EQ(options->size, Vec2Int(1200, 540));
    EXPECT_EQ(options->seed, UINT64_MAX);
    EXPECT_EQ(options->dataDir, "/tmp/x");

    // Near misses that a lenient reader would let through: 0x500 is 1280 in hexadecimal, -5 could
    // wrap round to a huge unsigned number, and 18446744073709551616 is one more than 64 bits
    // hold.
    for (const auto& [option, value] : std::initializer_list<std::pair<const char*, const char*>>{
             {"--platform", "tablet"},
             {"--size", "1280x"},
             {"--size", "1280x720x3"},
             {"--size", "100x100"},
             {"--size", "-1280x720"},
             {"--size", " 1280x720"},
             {"--size", "+1280x+720"},
             {"--size", "1280 x720"},
             {"--size", "1280x 720"},
             {"--size", "1280x720 "},
             {"--size", "1280X720"},
             {"--size", "0x500x500"},
             {"--seed", "-5"},
             {"--seed", "18446744073709551616"},
             {"--seed", "12abc"},
             {"--seed", ""},
             {"--sise", "1280x720"},
         }) {
        EXPECT_FALSE(Parse({option, value})) << option << ' ' << value;
    }
}

}  // namespace
}  // namespace duskar
