/*
 * Converts between Audio in memory and Ogg Vorbis. For encoding, samples pass through the analysis
 * buffer into blocks, packets and pages, whose bytes pile up in one string. The headers come
 * first, then any number of Write calls, then a single Finish, which ends the stream and gives the
 * string away. Decoding appends chunks from a file to the channels until the stream ends.
 */
#include "bake/sound/ogg.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

namespace duskar::bake {
namespace {

constexpr float QUALITY = 0.4f;
constexpr std::size_t CHUNK_FRAMES = 4096;
// Fixed rather than random, so that the serial makes no difference between two bakes of the same
// sound.
constexpr int STREAM_SERIAL = 1;

/// Owns the encoder's state and collects the pages that it gives.
class Encoder {
public:
    Encoder(int channels, int rate) {
        vorbis_info_init(&_info);
        if (vorbis_encode_init_vbr(&_info, channels, rate, QUALITY) != 0) {
            // The destructor does not run when a constructor throws, so this is released by hand.
            vorbis_info_clear(&_info);
            throw std::runtime_error(fmt::format("Vorbis cannot encode {} channels at {} Hz", channels, rate));
        }
        vorbis_analysis_init(&_dsp, &_info);
        vorbis_block_init(&_dsp, &_block);
        ogg_stream_init(&_stream, STREAM_SERIAL);
        WriteHeaders();
    }

    // The library's structs point at each other and own memory; a copy would free it twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    ~Encoder() {
        // The reverse of the order of setup, because the block refers to the analysis state and
        // that to the info.
        ogg_stream_clear(&_stream);
        vorbis_block_clear(&_block);
        vorbis_dsp_clear(&_dsp);
        vorbis_info_clear(&_info);
    }

    void Write(const Audio& audio, std::size_t start, std::size_t frames) {
        float** buffers = vorbis_analysis_buffer(&_dsp, static_cast<int>(frames));
        for (const Samples& channel : audio.channels) std::copy_n(channel.data() + start, frames, *buffers++);
        Compress(frames);
    }

    std::string Finish() {
        // Zero frames tell the library that the input has ended, so it hands out the blocks it
        // still holds and marks the last packet.
        Compress(0);
        TakePages(ogg_stream_flush);
        return std::move(_bytes);
    }

private:
    void WriteHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&_dsp, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&_stream, &header);
        vorbis_comment_clear(&comment);
        // Vorbis audio has to begin on a fresh page, so the header page is forced out even if it
        // is not full.
        TakePages(ogg_stream_flush);
    }

    void Compress(std::size_t frames) {
        vorbis_analysis_wrote(&_dsp, static_cast<int>(frames));
        // A block needs enough samples; one call may yield none or several, and the rest waits in
        // the analysis state.
        while (vorbis_analysis_blockout(&_dsp, &_block) == 1) {
            vorbis_analysis(&_block, nullptr);
            vorbis_bitrate_addblock(&_block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&_dsp, &packet) == 1;) {
                ogg_stream_packetin(&_stream, &packet);
                TakePages(ogg_stream_pageout);
            }
        }
    }

    // `ogg_stream_pageout` gives a page once enough data has gathered, `ogg_stream_flush` also a
    // partly filled one. The page points into the stream's memory, so its bytes are copied at
    // once.
    void TakePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; nextPage(&_stream, &page) != 0;) {
            _bytes.append(page.header, page.header + page.header_len);
            _bytes.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info _info;
    vorbis_dsp_state _dsp;
    vorbis_block _block;
    ogg_stream_state _stream;
    std::string _bytes;
};

}  // namespace

std::string EncodeOgg(const Audio& audio) {
    Encoder encoder(static_cast<int>(audio.channels.size()), audio.rate);
    for (std::size_t start = 0; start < audio.Frames(); start += CHUNK_FRAMES) {
        // The last chunk is shorter: 10000 frames go in as 4096, 4096 and 1808.
        encoder.Write(audio, start, std::min(CHUNK_FRAMES, audio.Frames() - start));
    }
    return encoder.Finish();
}

Audio DecodeOgg(const std::filesystem::path& path) {
    auto failure = [&] { return std::runtime_error(path.string() + ": error: not a readable Ogg Vorbis file"); };
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) throw failure();
    // Made only after a successful open, and closes the file on the throwing paths below as well.
    const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> closer(&file, ov_clear);

    const int channels = ov_info(&file, -1)->channels;
    Audio audio{std::vector<Samples>(channels), static_cast<int>(ov_info(&file, -1)->rate)};
    float** buffers = nullptr;
    for (long frames; (frames = ov_read_float(&file, &buffers, CHUNK_FRAMES, nullptr)) != 0;) {
        // Negative counts report damaged data. Chained streams may change their channel count
        // midway, which would no longer match the loop below.
        if (frames < 0 || ov_info(&file, -1)->channels != channels) throw failure();
        for (int i = 0; i < channels; ++i) {
            audio.channels[i].insert(audio.channels[i].end(), buffers[i], buffers[i] + frames);
        }
    }
    return audio;
}

}  // namespace duskar::bake
