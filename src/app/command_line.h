#pragma once

#include "platform/engine.h"

namespace CLI {
class App;
}

namespace duskar {

/// Adds `--platform`, `--size`, `--data-dir`, `--data` and `--seed`, which the game and its tools share, to a command.
void AddEngineOptions(CLI::App& command, EngineOptions& options);

/// Adds `--data`, the folder of the game's data in place of the one beside the program. Part of the above.
void AddGameDataOption(CLI::App& command, EngineOptions& options);

/// Adds the game's own `--developer`, which shows the developer's panel in the lobby and the dungeon.
void AddGameOptions(CLI::App& command, bool& developer);

/// The game's folder in the user's XDG data folder.
std::filesystem::path DefaultDataDir();

}  // namespace duskar
