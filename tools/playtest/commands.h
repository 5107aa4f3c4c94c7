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

struct TourOptions {
    std::filesystem::path folder;
    /// "es" or "en".
    std::string language = "en";
};
int RunTour(const EngineOptions& options, const TourOptions& tour);

}  // namespace duskar
