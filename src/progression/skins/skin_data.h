#pragma once

#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/storage/saved_record.h"

namespace duskar {

/// One pixel of a skin file, a float a channel from 0 to 1.
struct SerialColor {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    static void DescribeSaved(SavedMembers<SerialColor>& members);

    static SerialColor From(const Color& color) { return {color.r, color.g, color.b, color.a}; }
    Color ToColor() const { return {r, g, b, a}; }
};

/// What a skin file holds: one part of a skin. `name` is the file's name without its extension, such as "BOB_body",
/// and `pixels` go row by row from the bottom, left to right.
struct SkinData {
    std::string name;
    std::vector<SerialColor> pixels;

    static void DescribeSaved(SavedMembers<SkinData>& members);
};

}  // namespace duskar
