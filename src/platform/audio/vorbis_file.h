#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

struct OggVorbis_File;

namespace duskar {

/// The layout of interleaved 16-bit samples. A frame is one sample for each channel.
struct SampleFormat {
    int channels = 2;  ///< 1 or 2.
    int rate = 48000;  ///< Frames a second.
};

/// Decodes an Ogg Vorbis file piece by piece.
class VorbisFile {
public:
    /// Throws when the file is missing, or is not mono or stereo Ogg Vorbis.
    explicit VorbisFile(const std::filesystem::path& path);
    ~VorbisFile();

    SampleFormat Format() const { return _format; }
    std::int64_t Frames() const;

    void Rewind();

    /// Returns how many samples it wrote, which is fewer than fit only at the end of the file.
    std::size_t Read(std::span<std::int16_t> samples);

private:
    std::unique_ptr<OggVorbis_File> _file;
    SampleFormat _format;
};

}  // namespace duskar
