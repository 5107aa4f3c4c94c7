#pragma once

#include <filesystem>

namespace duskar {

struct TestVideo {
    int width = 64;
    int height = 36;
    int frames = 12;
    int framesPerSecond = 12;
    bool hasSound = true;
};

/// Encodes an MP4 file of coloured bars that slide by a pixel a frame, over a steady tone.
void MakeTestVideo(const std::filesystem::path& file, TestVideo video = {});

}  // namespace duskar
