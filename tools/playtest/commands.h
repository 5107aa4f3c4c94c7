#pragma once

#include <filesystem>
#include <string>

#include "platform/engine.h"

// The playtest's sub-commands. Each prints its findings and gives the process's exit status.
namespace duskar {

int RunBench(const EngineOptions& options);
int RunCheck(const EngineOptions& options);

struct BotOptions {
    bool hard = false;
    bool assisted = false;
    /// Plays as a newcomer: sees only the screen, and acts a quarter of a second late on what it sees.
    bool newcomer = false;
};
int RunBot(const EngineOptions& options, const BotOptions& bot);

/// Runs of the bot at seeds `from` to `from` + `seeds` - 1, each in a process of its own: a table of how far each got,
/// the bosses' fight times, and what occurred over all of them beside what never did.
struct SweepOptions {
    BotOptions bot;
    int seeds = 20;
    int from = 1;
    int jobs = 4;
    std::string platform = "desktop";
};
int RunSweep(const EngineOptions& options, const SweepOptions& sweep);

struct TourOptions {
    std::filesystem::path folder;
    /// "es" or "en".
    std::string language = "en";
};
int RunTour(const EngineOptions& options, const TourOptions& tour);

}  // namespace duskar
