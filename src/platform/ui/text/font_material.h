#pragma once

#include <algorithm>

#include "platform/core/color.h"

namespace duskar {

/// How every label draws the letters of the font, shared by all of them: a change shows on every label at once.
class FontMaterial {
public:
    /// A face dilation of 1 grows each letter by this much, in font sizes, as thick as the default outline.
    static constexpr float FULL_DILATION = 0.1f;

    /// The shadow of a label that has none of its own; clear by default.
    Color UnderlayColor() const { return _underlayColor; }
    void SetUnderlayColor(Color color) {
        _underlayColor = color;
        ++_version;
    }

    /// From 0, the letters as drawn, to 1; other values are brought within.
    float FaceDilate() const { return _faceDilate; }
    void SetFaceDilate(float dilate) {
        _faceDilate = std::clamp(dilate, 0.0f, 1.0f);
        ++_version;
    }

    /// Counts the changes, so that a label knows when to draw itself anew.
    int Version() const { return _version; }

private:
    Color _underlayColor = Color::Clear();
    float _faceDilate = 0;
    int _version = 0;
};

}  // namespace duskar
