#pragma once

#include <filesystem>
#include <string>

#include "bake/sound/audio.h"

namespace duskar::bake {

/// The bytes of an Ogg Vorbis file; the same sound always gives the same bytes.
std::string EncodeOgg(const Audio& audio);

/// Throws, naming the file, when it is not Ogg Vorbis or is damaged.
Audio DecodeOgg(const std::filesystem::path& path);

}  // namespace duskar::bake
