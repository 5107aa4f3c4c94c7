/*
 * Hands out one AudioClip per path from a table that lives as long as the process. The length is
 * read from the file on first use and decides between loading and streaming; loading itself is
 * passed to the current AudioOutput, if there is one.
 */
#include "platform/audio/audio_clip.h"

#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>

#include "platform/assets/assets.h"
#include "platform/audio/audio_output.h"

namespace duskar {
namespace {

constexpr float LONGEST_LOADED_SECONDS = 10;

}  // namespace

const AudioClip& AudioClip::Get(std::string_view path) {
    const std::filesystem::path file = Assets::BakedFile(fmt::format("sound/{}.ogg", path));
    if (!std::filesystem::exists(file)) throw std::runtime_error(fmt::format("there is no sound '{}'", path));
    return FromFile(file);
}

const AudioClip& AudioClip::FromFile(const std::filesystem::path& file) {
    // Entries are never erased and an unordered_map does not move them when it grows, so
    // references stay valid.
    static std::unordered_map<std::string, AudioClip> clips;
    if (const auto known = clips.find(file); known != clips.end()) return known->second;
    if (!std::filesystem::exists(file)) throw std::runtime_error("there is no sound " + file.string());
    return clips.emplace(file, AudioClip(file)).first->second;
}

float AudioClip::Length() const {
    // Negative means not read yet. 441000 frames at a rate of 44100 give 10 seconds, which is
    // still loaded, not streamed.
    if (_length < 0) {
        const VorbisFile file(_file);
        _length = static_cast<double>(file.Frames()) / file.Format().rate;
    }
    return _length;
}

bool AudioClip::IsStreamed() const { return Length() > LONGEST_LOADED_SECONDS; }

void AudioClip::Load() const {
    if (AudioOutput* output = AudioOutput::Current()) output->Load(*this);
}

void AudioClip::Unload() const {
    if (AudioOutput* output = AudioOutput::Current()) output->Unload(*this);
}

void Decode(const DataNode& node, const AudioClip*& out, const LoadContext&) {
    out = nullptr;
    if (node.IsNull()) return;
    const std::string& path = node.Text();
    try {
        out = &AudioClip::Get(path);
    } catch (const std::runtime_error& error) {
        node.Fail(error.what());
    }
}

}  // namespace duskar
