#pragma once

#include <memory>

#include "platform/engine.h"

namespace duskar {

/// Starts an engine that knows the game's scenes and classes, beside any that `options` registers. The first scene
/// loads after the first frame, unless another is asked for before that.
std::unique_ptr<Engine> LaunchGame(EngineOptions options);

/// What a second copy of the game tells the player before it exits, in the language of the first where it can: the
/// saved one, or else the system's.
std::string DataFolderInUseText(const EngineOptions& options);

}  // namespace duskar
