#pragma once

#include "platform/layout_generator/level_generator.h"

namespace duskar {

/// Makes a generated level playable: readies its tile layers, builds the navigation mesh, puts the player in the spawn
/// room and lets every room and corridor notice them.
class RoomSetterPostProcessing : public LevelPostProcessing {
public:
    void Run(const GeneratedLevel& level) override;
};

}  // namespace duskar
