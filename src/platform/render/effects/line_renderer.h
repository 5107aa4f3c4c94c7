#pragma once

#include <vector>

#include "platform/render/renderer.h"

namespace duskar {

/// A band through a row of points, such as a beam. Its material's sprite, if it has one, is fitted to the band's width
/// and repeated along its length.
class LineRenderer : public Renderer {
public:
    static void Describe(Fields<LineRenderer>& fields);

    /// In the world, unless `worldSpace` is switched off in data. A new line has two.
    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points) { _points = std::move(points); }
    /// Throws for an index that the line does not have.
    void SetPoint(int index, Vec2 point) { _points.at(index) = point; }

    /// The width is this many world units times the authored `width`, which is 1 unless given.
    float WidthMultiplier() const { return _widthMultiplier; }
    void SetWidthMultiplier(float multiplier) { _widthMultiplier = multiplier; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    Rect LocalBounds() const override;
    Rect BoundsAt(const Affine& toWorld) const override;
    void Draw(Batcher& batcher, const Affine& toWorld) override;

private:
    float Width() const { return _width * _widthMultiplier; }
    float CapScale() const;
    Vec2 InWorld(Vec2 point, const Affine& toWorld) const { return _worldSpace ? point : toWorld.Point(point); }
    /// `travelled` is how far along the whole line this stretch starts.
    void DrawStretch(Batcher& batcher, Vec2 from, Vec2 to, double travelled) const;

    std::vector<Vec2> _points{Vec2(0), Vec2(0)};
    bool _worldSpace = true;
    float _width = 1;
    float _widthMultiplier = 1;
    Color _color;
    /// How fast the sprite runs from the first point to the last, in world units a second.
    float _scrollSpeed = 0;
    /// Drawn over both ends, at the scale of the material's sprite, so that a beam does not stop dead.
    SpritePtr _cap;
};

}  // namespace duskar
