#pragma once

namespace duskar {

/// The five places of a run, in order. `Counter` is the lobby.
enum class DungeonPhase { Phase_1, Phase_2, Phase_3, Phase_4, Phase_5, Counter };

constexpr int RUN_PHASES = 5;

}  // namespace duskar
