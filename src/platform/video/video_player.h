#pragma once

#include <filesystem>
#include <memory>

#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace duskar {

class AudioStream;
class VideoFile;

/// Plays an MP4 file once, on real time: the pictures fitted into the middle of a texture, the sound on the master
/// channel. The last picture stays. Disabling the player stops it.
class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    void Update() override;
    void OnDisable() override { Stop(); }

    void SetTargetTexture(TexturePtr texture) { _target = std::move(texture); }

    /// Opens the file and shows its first picture. False, with a warning, when it cannot be played.
    bool Prepare(const std::filesystem::path& file);
    /// Does nothing unless a file is prepared.
    void Play();
    /// Closes the file.
    void Stop();

    bool IsPlaying() const { return _isPlaying; }
    /// Counts from 0.
    int64_t Frame() const;
    int64_t FrameCount() const;

private:
    void ShowPicture();

    TexturePtr _target;
    std::unique_ptr<VideoFile> _file;
    std::unique_ptr<AudioStream> _sound;
    double _time = 0;
    bool _isPlaying = false;
};

}  // namespace duskar
