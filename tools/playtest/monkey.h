#pragma once

#include <CLI/CLI.hpp>

#include "platform/engine.h"

namespace duskar {

/// Adds `monkey`, which plays the game with random input and runs itself once its options are read.
void AddMonkeyCommand(CLI::App& command, EngineOptions& options);

}  // namespace duskar
