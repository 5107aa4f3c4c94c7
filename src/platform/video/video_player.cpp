/*
 * Drives a `VideoFile` by a clock of real time. `Prepare` opens the file and pastes its first
 * picture, `Play` adds the sound stream, and `Update` advances the clock, feeds the sound ahead of
 * it and pastes a picture when the frame changes. While `_isPlaying` holds, both `_file` and
 * `_sound` are set.
 */
#include "platform/video/video_player.h"

#include "platform/audio/audio_stream.h"
#include "platform/core/log.h"
#include "platform/video/video_file.h"

namespace duskar {
namespace {

/// Longer than the longest frame, so that the sound never runs dry.
constexpr double SOUND_LEAD_SECONDS = 0.3;

}  // namespace

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() = default;

bool VideoPlayer::Prepare(const std::filesystem::path& file) {
    Stop();
    try {
        _file = std::make_unique<VideoFile>(file);
    } catch (const std::runtime_error& error) {
        Log::Warning("{}", error.what());
        return false;
    }
    ShowPicture();
    return true;
}

void VideoPlayer::Play() {
    // The stream stays after the last picture, so another `Play` does nothing until `Prepare` has
    // started afresh.
    if (!_file || _sound) return;
    _sound = std::make_unique<AudioStream>(VideoFile::SOUND_FORMAT);
    _isPlaying = true;
}

void VideoPlayer::Stop() {
    _file.reset();
    _sound.reset();
    _time = 0;
    _isPlaying = false;
}

void VideoPlayer::Update() {
    if (!_isPlaying) return;
    _time += Time::RealDelta();
    if (_sound->IsAudible()) _sound->Push(_file->ReadSoundUpTo(_time + SOUND_LEAD_SECONDS));

    const int64_t shown = Frame();
    _isPlaying = _file->AdvanceTo(_time);
    if (Frame() != shown) ShowPicture();
}

int64_t VideoPlayer::Frame() const { return _file ? _file->Frame() : 0; }

int64_t VideoPlayer::FrameCount() const { return _file ? _file->FrameCount() : 0; }

void VideoPlayer::ShowPicture() {
    if (!_target) return;
    const Vec2 room = Vec2(_target->Size()) / Vec2(_file->Size());
    // The smaller ratio keeps the whole picture inside: 1920x1080 in a 1024x1024 texture becomes
    // 1024x576, pasted 224 from the edge.
    const Vec2 fitted = glm::round(Vec2(_file->Size()) * std::min(room.x, room.y));
    const Vec2Int size = glm::clamp(Vec2Int(fitted), Vec2Int(1), _target->Size());
    _target->Paste(_file->Picture(size), (_target->Size() - size) / 2);
}

}  // namespace duskar
