#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace duskar::bake {

/// One row of the table that the baker leaves beside the sounds. Levels are in decibels of full scale.
struct BakedSound {
    double seconds = 0;
    float peak = 0;
    float loudness = 0;
    bool loops = false;
    /// Of the source, to tell whether the file is up to date.
    std::uint64_t fingerprint = 0;
};

using SoundTable = std::map<std::string, BakedSound>;

/// Brings `out`/sound up to date with the sources under `source`, and returns how many sounds that took.
std::size_t BakeSounds(const std::filesystem::path& source, const std::filesystem::path& out);

/// The table of the last bake into `out`; empty when there was none.
SoundTable ReadSoundTable(const std::filesystem::path& out);

}  // namespace duskar::bake
