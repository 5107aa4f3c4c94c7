/*
 * Decodes the pictures and the sound of one file through two separate `Track`s and converts both
 * for the player. `AdvanceTo` moves the pictures on to a time, `Picture` scales the current one
 * into a bitmap, and `ReadSoundUpTo` resamples sound until enough has been handed out for a time.
 * All reading goes forward only. One picture is decoded ahead, since its time tells when the
 * current one is over.
 */
#include "platform/video/video_file.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace duskar {
namespace {

// Limits the area, not the sides; the decoder refuses pictures with more pixels than this.
constexpr int64_t MOST_PIXELS = 4096 * 2304;
/// Bounds the work of one call, whatever times the file claims.
constexpr int MOST_PICTURES_AT_ONCE = 16;

// Most of these functions take the address of a pointer in order to null it. The parameter is a
// copy, so its own address will do.
struct Free {
    void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
};

template <class T>
using Owned = std::unique_ptr<T, Free>;

/// The pictures or the sound of a file. Each reads the file for itself, so that neither has to queue up for the other.
class Track {
public:
    // A failure does not throw: it leaves the track closed, and `Next` then returns nothing.
    Track(const std::filesystem::path& file, AVMediaType type) { _isOpen = Open(file, type); }

    /// Empty at the end, and for a track that the file lacks.
    Owned<AVFrame> Next();

    // Needs a track whose stream was found, as `_format` is null when the file did not open.
    const AVStream& Stream() const { return *_format->streams[_index]; }
    double Seconds(int64_t ticks) const { return static_cast<double>(ticks) * av_q2d(Stream().time_base); }

private:
    bool Open(const std::filesystem::path& file, AVMediaType type);

    Owned<AVFormatContext> _format;
    Owned<AVCodecContext> _codec;
    int _index = 0;
    bool _isOpen = false;
};

bool Track::Open(const std::filesystem::path& file, AVMediaType type) {
    av_log_set_level(AV_LOG_QUIET);
    // The container is named, not guessed: a download that was really a playlist could open other files and addresses.
    AVFormatContext* format = nullptr;
    // The explicit protocol keeps a colon in the path from being read as the end of a protocol
    // name.
    const std::string address = "file:" + file.string();
    if (avformat_open_input(&format, address.c_str(), av_find_input_format("mp4"), nullptr) < 0) return false;
    // Owned only from here on: when opening fails, FFmpeg has already freed the context.
    _format.reset(format);

    const std::span streams(format->streams, format->nb_streams);
    const auto found = std::ranges::find(streams, type, [](AVStream* stream) { return stream->codecpar->codec_type; });
    if (found == streams.end()) return false;
    _index = (*found)->index;
    // Lets the demuxer skip the packets of the other streams.
    for (AVStream* stream : streams) stream->discard = stream == *found ? AVDISCARD_DEFAULT : AVDISCARD_ALL;

    const AVCodec* decoder = avcodec_find_decoder(Stream().codecpar->codec_id);
    _codec.reset(avcodec_alloc_context3(decoder));
    if (!decoder || !_codec || avcodec_parameters_to_context(_codec.get(), Stream().codecpar) < 0) return false;
    _codec->max_pixels = MOST_PIXELS;
    _codec->pkt_timebase = Stream().time_base;
    return avcodec_open2(_codec.get(), decoder, nullptr) == 0;
}

// Asks for a frame first and sends a packet only when the decoder wants more input, so there is
// room for each packet sent. At the end of the file the decoder is drained until it reports
// something other than `EAGAIN`. Any error closes the track for good, so later calls return
// nothing at once.
Owned<AVFrame> Track::Next() {
    Owned<AVFrame> frame(av_frame_alloc());
    const Owned<AVPacket> packet(av_packet_alloc());
    while (_isOpen) {
        const int result = avcodec_receive_frame(_codec.get(), frame.get());
        if (result == 0) return frame;
        if (result != AVERROR(EAGAIN)) break;

        // No packet tells the decoder to give up the frames that it still holds.
        const bool hasPacket = av_read_frame(_format.get(), packet.get()) >= 0;
        if (hasPacket && packet->stream_index != _index) {
            av_packet_unref(packet.get());
            continue;
        }
        _isOpen = avcodec_send_packet(_codec.get(), hasPacket ? packet.get() : nullptr) == 0;
        av_packet_unref(packet.get());
    }
    _isOpen = false;
    return {};
}

}  // namespace

// The order of members matters: `current` and `next` are initialised by decoding from `pictures`,
// which must already be open, and `current` must take the first picture.
struct VideoFile::Decoders {
    Track pictures;
    Track sound;
    Owned<AVFrame> current = pictures.Next();
    Owned<AVFrame> next = pictures.Next();
    Owned<SwsContext> scaler{};
    Owned<SwrContext> resampler{swr_alloc()};
    double startTime = 0;

    double TimeOf(const AVFrame& picture) const { return pictures.Seconds(picture.best_effort_timestamp) - startTime; }
};

VideoFile::VideoFile(const std::filesystem::path& file)
    : _decoders(new Decoders{{file, AVMEDIA_TYPE_VIDEO}, {file, AVMEDIA_TYPE_AUDIO}}) {
    if (!_decoders->current) throw std::runtime_error(file.string() + " is not a video that can be played");
    // `startTime` is still 0 here, so `TimeOf` gives the raw time. If the first picture is stamped
    // 1.5 s, one stamped 2.0 s is at 0.5 s from now on.
    _decoders->startTime = _decoders->TimeOf(*_decoders->current);
}

VideoFile::~VideoFile() = default;

Vec2Int VideoFile::Size() const { return {_decoders->current->width, _decoders->current->height}; }

int64_t VideoFile::FrameCount() const { return _decoders->pictures.Stream().nb_frames; }

bool VideoFile::AdvanceTo(double time) {
    Decoders& decoders = *_decoders;
    // With pictures at 0, 0.04, 0.08 and 0.12, a time of 0.09 moves on two and leaves the last
    // waiting. Pictures beyond the limit are left to the next call.
    for (int i = 0; i < MOST_PICTURES_AT_ONCE && decoders.next && decoders.TimeOf(*decoders.next) <= time; ++i) {
        decoders.current = std::exchange(decoders.next, decoders.pictures.Next());
        ++_frame;
    }
    const AVFrame& current = *decoders.current;
    // The last picture has no successor to end it, so its own duration does.
    return decoders.next || time < decoders.TimeOf(current) + decoders.pictures.Seconds(current.pkt_duration);
}

Bitmap VideoFile::Picture(Vec2Int size) {
    const AVFrame& source = *_decoders->current;
    Owned<SwsContext>& scaler = _decoders->scaler;
    // FFmpeg reuses the context if nothing has changed and otherwise frees it and makes another,
    // so the owner must let go of it first.
    scaler.reset(sws_getCachedContext(scaler.release(), source.width, source.height,
                                      static_cast<AVPixelFormat>(source.format), size.x, size.y, AV_PIX_FMT_RGBA,
                                      SWS_FAST_BILINEAR, nullptr, nullptr, nullptr));

    // The scaler needs rows padded as it pads them itself.
    Bitmap picture(size);
    const Owned<AVFrame> scaled(av_frame_alloc());
    if (!scaler || sws_scale_frame(scaler.get(), scaled.get(), &source) < 0) return picture;
    for (int y = 0; y < size.y; ++y) {
        // Rows are turned upside down: with a height of 100, scaled row 0 lands in row 99. They
        // are copied one by one because the padding can make `linesize` longer than the pixels.
        std::memcpy(&picture.At(0, size.y - 1 - y), scaled->data[0] + y * scaled->linesize[0], size.x * sizeof(Pixel));
    }
    return picture;
}

std::vector<int16_t> VideoFile::ReadSoundUpTo(double time) {
    std::vector<int16_t> samples;
    // Counts sample frames at the output rate: a time of 0.5 needs 24000. Decoded frames are taken
    // whole, so a call may overshoot, and the next one then reads less.
    while (static_cast<double>(_soundFrames) < time * SOUND_FORMAT.rate) {
        const Owned<AVFrame> source = _decoders->sound.Next();
        if (!source) break;

        const Owned<AVFrame> converted(av_frame_alloc());
        converted->format = AV_SAMPLE_FMT_S16;
        converted->sample_rate = SOUND_FORMAT.rate;
        av_channel_layout_default(&converted->ch_layout, SOUND_FORMAT.channels);
        // The empty frame states only the wanted format; the call sets up the resampler from the
        // first pair of frames and allocates the samples.
        if (swr_convert_frame(_decoders->resampler.get(), converted.get(), source.get()) < 0) break;

        const auto* first = reinterpret_cast<const int16_t*>(converted->data[0]);
        // `nb_samples` is per channel, so 1024 of them are 2048 interleaved values.
        samples.insert(samples.end(), first, first + converted->nb_samples * SOUND_FORMAT.channels);
        _soundFrames += converted->nb_samples;
    }
    return samples;
}

}  // namespace duskar
