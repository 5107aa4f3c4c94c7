#pragma once

#include "platform/render/renderer.h"
#include "platform/ui/canvas_tree.h"
#include "platform/ui/placement.h"

namespace duskar {

/// Draws the texts and images at and under its object in the world, sorted like a sprite: damage numbers, prompts,
/// name plates. Inside it sizes are UI units, 96 to a tile, so they look as they do on the screen. It takes no input.
///
///     components:
///       WorldCanvas: {sortingOrder: 10}
///       Text: {text: "12", fontSize: 40}
class WorldCanvas : public Renderer {
public:
    static constexpr float UNITS_PER_TILE = PIXELS_PER_UNIT * UI_UNITS_PER_PIXEL;

    void OnEnable() override;
    void OnDisable() override;

    Rect LocalBounds() const override;
    void Draw(Batcher& batcher, const Affine& toWorld) override;

    void UpdateLayout() { _tree.UpdateLayout(); }

private:
    CanvasTree _tree{*this};
};

}  // namespace duskar
