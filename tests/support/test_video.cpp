/*
 * Draws moving bars and a sine tone in memory and has FFmpeg encode them into an MP4 file. Each
 * track has a `Stream`, set up in a fixed order: `Open`, then the codec's settings, then `Start`,
 * which opens the encoder with them. The container's header is written once the tracks are
 * started, and the trailer once the encoders are drained. A negative result passed to `Check` ends
 * the work with an exception.
 */
#include "support/test_video.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

namespace duskar {
namespace {

constexpr int SOUND_RATE = 44100;
constexpr double TONE_HERTZ = 440;

// FFmpeg reports failure as a negative number; `Open` passes -1 itself where a null pointer is the
// only sign.
void Check(int result, const char* step) {
    if (result < 0) throw std::runtime_error(std::string("the test video cannot be made: ") + step);
}

struct Stream {
    AVStream* stream = nullptr;
    AVCodecContext* codec = nullptr;

    // Only the codec context is owned here, as the `AVStream` belongs to the format context. A
    // `Stream` that was never opened, as for a silent video, holds a null context, which FFmpeg
    // accepts.
    ~Stream() { avcodec_free_context(&codec); }

    void Open(AVFormatContext* format, AVCodecID id) {
        const AVCodec* encoder = avcodec_find_encoder(id);
        if (!encoder) Check(-1, "encoder");
        stream = avformat_new_stream(format, nullptr);
        codec = avcodec_alloc_context3(encoder);
        if (!stream || !codec) Check(-1, "stream");
        // MP4 keeps the codec's setup data in the file's header and not in the packets, and the
        // encoder must know this before it is opened.
        if (format->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }

    void Start() {
        Check(avcodec_open2(codec, codec->codec, nullptr), "codec");
        Check(avcodec_parameters_from_context(stream->codecpar, codec), "parameters");
        stream->time_base = codec->time_base;
    }

    /// Sends a frame, or none to drain the encoder, and writes what comes out.
    void Encode(AVFormatContext* format, const AVFrame* frame) {
        Check(avcodec_send_frame(codec, frame), "encoding");
        AVPacket* packet = av_packet_alloc();
        while (avcodec_receive_packet(codec, packet) == 0) {
            // The muxer may replace the time base asked for in `Start` when it writes the header.
            // If 1/12 became 1/12288, a packet at 3 would move to 3072.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            // This call takes over the packet's data and leaves the packet blank, ready for the
            // next round.
            Check(av_interleaved_write_frame(format, packet), "writing");
        }
        av_packet_free(&packet);
    }
};

}  // namespace

void MakeTestVideo(const std::filesystem::path& file, TestVideo video) {
    av_log_set_level(AV_LOG_ERROR);
    AVFormatContext* format = nullptr;
    Check(avformat_alloc_output_context2(&format, nullptr, "mp4", file.c_str()), "container");

    Stream pictures;
    pictures.Open(format, AV_CODEC_ID_MPEG4);
    pictures.codec->width = video.width;
    pictures.codec->height = video.height;
    pictures.codec->pix_fmt = AV_PIX_FMT_YUV420P;
    pictures.codec->time_base = {1, video.framesPerSecond};
    pictures.codec->framerate = {video.framesPerSecond, 1};
    pictures.codec->gop_size = video.framesPerSecond;
    pictures.Start();

    Stream sound;
    if (video.hasSound) {
        sound.Open(format, AV_CODEC_ID_AAC);
        sound.codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
        sound.codec->sample_rate = SOUND_RATE;
        sound.codec->bit_rate = 64000;
        av_channel_layout_default(&sound.codec->ch_layout, 1);
        sound.codec->time_base = {1, SOUND_RATE};
        sound.Start();
    }

    Check(avio_open(&format->pb, file.c_str(), AVIO_FLAG_WRITE), "file");
    Check(avformat_write_header(format, nullptr), "header");

    AVFrame* frame = av_frame_alloc();
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = video.width;
    frame->height = video.height;
    Check(av_frame_get_buffer(frame, 0), "picture");
    for (int index = 0; index < video.frames; ++index) {
        // The encoder may still hold a reference to the last picture's buffer; in that case the
        // frame gets a new one to draw on.
        Check(av_frame_make_writable(frame), "picture");
        // A bar is 8 pixels wide: in picture 0, x from 0 to 7 is dark and from 8 to 15 bright. In
        // picture 1, x = 7 turns bright too, so the bars move left.
        for (int y = 0; y < video.height; ++y) {
            for (int x = 0; x < video.width; ++x)
                frame->data[0][y * frame->linesize[0] + x] = ((x + index) / 8 % 2) ? 220 : 40;
        }
        // In YUV420P the two colour planes have half the width and height, 32 by 18 for a picture
        // of 64 by 36.
        for (int plane = 1; plane < 3; ++plane) {
            for (int y = 0; y < video.height / 2; ++y) {
                for (int x = 0; x < video.width / 2; ++x)
                    frame->data[plane][y * frame->linesize[plane] + x] = plane == 1 ? 90 : 200;
            }
        }
        frame->pts = index;
        pictures.Encode(format, frame);
    }
    pictures.Encode(format, nullptr);
    av_frame_free(&frame);

    if (video.hasSound) {
        // 12 pictures at 12 a second give 44100 samples. The product is formed in 64 bits, so that
        // a long video does not overflow it.
        const int64_t total = static_cast<int64_t>(video.frames) * SOUND_RATE / video.framesPerSecond;
        AVFrame* samples = av_frame_alloc();
        samples->format = AV_SAMPLE_FMT_FLTP;
        samples->sample_rate = SOUND_RATE;
        // The encoder sets its block size when it is opened. With blocks of 1024, 44100 samples
        // take 44 blocks, and the last runs a little past `total`.
        samples->nb_samples = sound.codec->frame_size;
        av_channel_layout_copy(&samples->ch_layout, &sound.codec->ch_layout);
        Check(av_frame_get_buffer(samples, 0), "sound");
        for (int64_t start = 0; start < total; start += samples->nb_samples) {
            Check(av_frame_make_writable(samples), "sound");
            auto* wave = reinterpret_cast<float*>(samples->data[0]);
            // The phase counts from the start of the track and not of the block, so the wave runs
            // on unbroken from block to block.
            for (int i = 0; i < samples->nb_samples; ++i) {
                wave[i] = 0.3f * static_cast<float>(std::sin(2 * std::numbers::pi * TONE_HERTZ *
                                                             static_cast<double>(start + i) / SOUND_RATE));
            }
            samples->pts = start;
            sound.Encode(format, samples);
        }
        sound.Encode(format, nullptr);
        av_frame_free(&samples);
    }

    Check(av_write_trailer(format), "trailer");
    avio_closep(&format->pb);
    // This frees the `AVStream`s as well. The `Stream` destructors run later and touch only their
    // codec contexts.
    avformat_free_context(format);
}

}  // namespace duskar
