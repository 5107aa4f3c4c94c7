#pragma once

#include <filesystem>
#include <string_view>

namespace duskar {

/// A file under tests/support/fixtures, to which the build puts a link beside the test programs.
inline std::filesystem::path Fixture(std::string_view name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "fixtures" / name;
}

}  // namespace duskar
