#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace duskar::bake {

/// What `duskar-bake art` is asked to do.
struct ArtJob {
    /// The folder with palette.txt and the sources.
    std::filesystem::path source;
    /// The folder that gets art/ and sheets/.
    std::filesystem::path out;
    /// When there are any, only these sources are drawn, and only their contact sheets are written.
    std::vector<std::filesystem::path> only;
    /// With `only`: what a sprite's name must hold.
    std::string match;
    /// With `only`: how much the sheets enlarge; 0 chooses.
    int zoom = 0;
};

/// Bakes the atlas, its index and the contact sheets. A file that would come out the same is left alone; the result
/// lists those that were written.
std::vector<std::filesystem::path> BakeArt(const ArtJob& job);

}  // namespace duskar::bake
