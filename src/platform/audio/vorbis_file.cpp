/*
 * Decodes one Ogg Vorbis file through libvorbisfile. The constructor opens it and settles the
 * sample layout, and Read then hands out samples from the current position, which Rewind puts back
 * to the start.
 */
#include "platform/audio/vorbis_file.h"

#include <bit>
#include <stdexcept>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace duskar {

VorbisFile::VorbisFile(const std::filesystem::path& path) : _file(std::make_unique<OggVorbis_File>()) {
    if (ov_fopen(path.c_str(), _file.get()) != 0) throw std::runtime_error("cannot read the sound " + path.string());
    const vorbis_info& info = *ov_info(_file.get(), -1);
    _format = {info.channels, static_cast<int>(info.rate)};
    if (_format.channels > 2) {
        // A destructor does not run when its constructor throws, so the opened file has to be
        // cleared by hand here.
        ov_clear(_file.get());
        throw std::runtime_error(path.string() + " is neither mono nor stereo");
    }
}

VorbisFile::~VorbisFile() { ov_clear(_file.get()); }

std::int64_t VorbisFile::Frames() const { return ov_pcm_total(_file.get(), -1); }

void VorbisFile::Rewind() { ov_pcm_seek(_file.get(), 0); }

std::size_t VorbisFile::Read(std::span<std::int16_t> samples) {
    constexpr int BIG_ENDIAN_OUTPUT = std::endian::native == std::endian::big;
    constexpr int SAMPLE_BYTES = sizeof(std::int16_t);
    constexpr int SIGNED_OUTPUT = 1;

    std::size_t count = 0;
    while (count < samples.size()) {
        const std::span<std::int16_t> rest = samples.subspan(count);
        const long bytes = ov_read(_file.get(), reinterpret_cast<char*>(rest.data()), rest.size_bytes(),
                                   BIG_ENDIAN_OUTPUT, SAMPLE_BYTES, SIGNED_OUTPUT, nullptr);
        // A hole is a gap in the data and not the end, so decoding goes on after it.
        if (bytes == OV_HOLE) continue;
        if (bytes <= 0) break;
        // One call may decode less than was asked for. After 4096 bytes the count grows by 2048
        // samples, and the loop asks for the rest.
        count += bytes / SAMPLE_BYTES;
    }
    return count;
}

}  // namespace duskar
