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
};
int RunBot(const EngineOptions& options, const BotOptions& bot);

/// Runs of the bot at seeds 1 to `seeds`, each in a process of its own: a table of how far each got, the bosses' fight
/// times, and what occurred over all of them beside what never did.
struct SweepOptions {
    BotOptions bot;
    int seeds = 20;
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
