/*
 * Stores paint in a row-by-row buffer that either grows on demand or wraps at fixed edges. Two
 * areas are tracked: the allocated one and, within it, the one that has been set. Reads outside
 * the buffer give empty paint, and writes enlarge it first. On a wrapping layer both areas are the
 * canvas and coordinates are folded into it, so it never grows.
 */
#include "bake/art/layer.h"

namespace duskar::bake {
namespace {

Paint Mixed(Paint top, Paint bottom) {
    if (top.color.a == 0) return bottom;
    if (top.color.a == 255 || bottom.color.a == 0) return top;
    return {Over(top.color, bottom.color)};
}

}  // namespace

Layer Layer::Wrapping(Area canvas) {
    Layer layer;
    layer._stored = layer._extent = canvas;
    layer._wraps = true;
    layer._pixels.resize(canvas.Width() * canvas.Height());
    return layer;
}

Paint Layer::Get(int x, int y) const {
    Wrap(x, y);
    return _stored.Contains(x, y) ? _pixels[_stored.IndexOf(x, y)] : Paint{};
}

void Layer::Set(int x, int y, Paint paint) {
    Wrap(x, y);
    if (!_stored.Contains(x, y)) GrowToHold(x, y);
    _pixels[_stored.IndexOf(x, y)] = paint;
    // Even transparent paint widens the extent, so VisibleArea has to look at the pixels.
    _extent = _extent | Area{x, y, x + 1, y + 1};
}

void Layer::Blend(int x, int y, Paint paint) {
    if (paint.color.a > 0) Set(x, y, Mixed(paint, Get(x, y)));
}

void Layer::BlendUnder(int x, int y, Paint paint) {
    if (paint.color.a > 0) Set(x, y, Mixed(Get(x, y), paint));
}

void Layer::Outline(Paint paint) {
    const auto opaque = [&](int x, int y) { return Get(x, y).color.a == 255; };
    // The rim is collected before any of it is painted; otherwise fresh opaque pixels would count
    // as neighbours and the outline would spread.
    std::vector<glm::ivec2> rim;
    (_wraps ? _stored : _extent.Grown(1)).ForEach([&](int x, int y) {
        if (opaque(x, y)) return;
        if (opaque(x - 1, y) || opaque(x + 1, y) || opaque(x, y - 1) || opaque(x, y + 1)) rim.emplace_back(x, y);
    });
    for (glm::ivec2 pixel : rim) Blend(pixel.x, pixel.y, paint);
}

Area Layer::VisibleArea() const {
    Area visible;
    _extent.ForEach([&](int x, int y) {
        if (Get(x, y).color.a > 0) visible = visible | Area{x, y, x + 1, y + 1};
    });
    return visible;
}

Image Layer::Crop(Area area) const {
    Image image(area.Width(), area.Height());
    area.ForEach([&](int x, int y) { image.At(x - area.left, y - area.top) = Get(x, y).color; });
    return image;
}

void Layer::Wrap(int& x, int& y) const {
    if (!_wraps) return;
    // The remainder of a negative number is negative, so size is added: with first 0 and size 16,
    // -1 becomes 15.
    const auto wrapped = [](int value, int first, int size) { return first + ((value - first) % size + size) % size; };
    x = wrapped(x, _stored.left, _stored.Width());
    y = wrapped(y, _stored.top, _stored.Height());
}

void Layer::GrowToHold(int x, int y) {
    constexpr int LEAST_SLACK = 16;
    // Slack grows with the painted area, so copying stays rare: an extent of 100 by 40 gets 25
    // pixels.
    const int slack = std::max(LEAST_SLACK, std::max(_extent.Width(), _extent.Height()) / 4);
    const Area grown = _stored | Area{x, y, x + 1, y + 1}.Grown(slack);
    std::vector<Paint> pixels(grown.Width() * grown.Height());
    // Nothing outside the extent was ever set, so only that part is copied, using the old _stored
    // for its indices.
    _extent.ForEach([&](int i, int j) { pixels[grown.IndexOf(i, j)] = _pixels[_stored.IndexOf(i, j)]; });
    _stored = grown;
    _pixels = std::move(pixels);
}

}  // namespace duskar::bake
