#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/audio/vorbis_file.h"
#include "platform/render/bitmap.h"

namespace duskar {

/// Decodes an MP4 file from start to end. Damage in the middle ends it there. Times are seconds from its start.
class VideoFile {
public:
    /// What the sound is converted to.
    static constexpr SampleFormat SOUND_FORMAT{2, 48000};

    /// Throws when the file is not an MP4 whose first picture can be decoded. Sound is optional.
    explicit VideoFile(const std::filesystem::path& file);
    ~VideoFile();

    /// Of the current picture.
    Vec2Int Size() const;
    /// As the file's header says.
    int64_t FrameCount() const;
    int64_t Frame() const { return _frame; }

    /// Moves on to the picture that is due at `time`. False once the last one has had its time.
    bool AdvanceTo(double time);
    /// The current picture at that size.
    Bitmap Picture(Vec2Int size);
    /// The samples from where the last call stopped to about `time`.
    std::vector<int16_t> ReadSoundUpTo(double time);

private:
    struct Decoders;

    std::unique_ptr<Decoders> _decoders;
    int64_t _frame = 0;
    int64_t _soundFrames = 0;
};

}  // namespace duskar
