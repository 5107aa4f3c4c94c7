#include "platform/ui/world_canvas.h"

#include "platform/ui/ui_system.h"

namespace duskar {
namespace {

/// In tiles. Text overflows its rectangle freely, so the bounds are simply generous.
constexpr float REACH = 8;

}  // namespace

void WorldCanvas::OnEnable() {
    Renderer::OnEnable();
    System::Get<UISystem>().Add(*this);
}

void WorldCanvas::OnDisable() {
    Renderer::OnDisable();
    System::Get<UISystem>().Remove(*this);
}

Rect WorldCanvas::LocalBounds() const { return {Vec2(-REACH), Vec2(REACH)}; }

void WorldCanvas::Draw(Batcher& batcher, const Affine& toWorld) {
    const Affine unitsToTiles{{1 / UNITS_PER_TILE, 0}, {0, 1 / UNITS_PER_TILE}};
    _tree.Draw(batcher, toWorld * unitsToTiles * GetObject().WorldTransform().Inverse());
}

}  // namespace duskar
