#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace duskar {

class DataNode;
struct LoadContext;

/// A sound or a piece of music. Clips last as long as the process, so a plain pointer refers to one. In data, a field
/// that takes one (`const AudioClip*`) holds its path under baked/sound/, such as `sfx/hit_1`.
class AudioClip {
public:
    /// Both throw when there is no such clip.
    static const AudioClip& Get(std::string_view path);
    static const AudioClip& FromFile(const std::filesystem::path& file);

    const std::filesystem::path& File() const { return _file; }
    /// The last step of its path, such as "hit_1".
    std::string Name() const { return _file.stem(); }
    /// In seconds, at pitch 1.
    float Length() const;

    /// A long clip is decoded while it plays, and so is never loaded.
    bool IsStreamed() const;
    /// Decodes the clip now, which its first play would do otherwise. Does nothing in a silent run.
    void Load() const;
    /// Frees the decoded samples once whatever is playing them has ended.
    void Unload() const;

private:
    explicit AudioClip(std::filesystem::path file) : _file(std::move(file)) {}

    std::filesystem::path _file;
    mutable float _length = -1;  ///< Read on first use, since a scene names many more clips than it plays.
};

void Decode(const DataNode& node, const AudioClip*& out, const LoadContext&);

}  // namespace duskar
