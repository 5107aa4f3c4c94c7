#pragma once

#include <optional>
#include <vector>

#include "bake/art/geometry.h"
#include "bake/art/palette.h"

namespace duskar::bake {

/// Paint on a surface that grows to hold whatever is put on it.
class Layer {
public:
    Layer() = default;
    /// A surface of fixed size, where what leaves one side comes in at the other.
    static Layer Wrapping(Area canvas);

    /// The area that has been painted on.
    Area Extent() const { return _extent; }
    std::optional<Area> WrapArea() const { return _wraps ? std::optional(_stored) : std::nullopt; }

    Paint Get(int x, int y) const;
    void Set(int x, int y, Paint paint);
    void Blend(int x, int y, Paint paint);
    void BlendUnder(int x, int y, Paint paint);

    /// Paints the pixels next to the opaque ones.
    void Outline(Paint paint);
    /// The smallest area round all that can be seen.
    Area VisibleArea() const;
    Image Crop(Area area) const;

private:
    void Wrap(int& x, int& y) const;
    void GrowToHold(int x, int y);

    Area _stored;
    Area _extent;
    bool _wraps = false;
    std::vector<Paint> _pixels;
};

}  // namespace duskar::bake
