/*
 * Keeps the mesh of a UI graphic and hands it to the batcher each frame. `Draw` reports the
 * drawing scale first, then asks `Mesh` for the quads, which are built again only when something
 * has changed. Mesh effects on the same object rework a fresh mesh and mark it dirty through their
 * graphic.
 */
#include "platform/ui/graphic.h"

#include "platform/assets/fields.h"

namespace duskar {

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Optional("color", &Graphic::SetColor);
    fields.Optional("material", &Graphic::_material);
    fields.Optional("blocksPointer", &Graphic::_blocksPointer);
}

void Graphic::SetColor(Color color) {
    if (color == _color) return;
    _color = color;
    MarkMeshDirty();
    OnColorChanged();
}

const UIMesh& Graphic::Mesh() {
    const Rect rect = GetRectTransform().LocalRect();
    // Comparing the rectangle catches a resize that nobody has marked.
    if (!_meshDirty && rect == _meshRect && !IsMeshStale()) return _mesh;

    _mesh.clear();
    BuildMesh(_mesh);
    for (const auto& effect : GetObject().GetComponents<MeshEffect>()) {
        if (effect->IsEnabled()) effect->ModifyMesh(_mesh);
    }
    _meshRect = rect;
    _meshDirty = false;
    return _mesh;
}

void Graphic::Draw(Batcher& batcher, Affine transform, float alpha) {
    if (_color.a <= 0) return;
    const Affine toPixels = batcher.View() * transform;
    // Must come before `Mesh()`, since an override may mark the mesh dirty for this very drawing.
    OnDrawScale(std::max(Length(toPixels.x), Length(toPixels.y)));

    // A corner on a whole pixel keeps art pixels even and letters sharp.
    const Vec2 corner = toPixels.Point(GetRectTransform().LocalRect().min);
    transform.origin += batcher.View().Inverse().Vector(glm::round(corner) - corner);

    for (const MeshQuad& quad : Mesh()) {
        // A copy, so that placement and alpha do not pile up in the kept mesh.
        Quad placed = quad.vertices;
        for (Vertex& vertex : placed) {
            vertex.position = transform.Point(vertex.position);
            vertex.color.a *= alpha;
        }
        batcher.DrawQuad(placed, quad.texture, _material.get());
    }
}

void MeshEffect::MarkMeshDirty() const {
    if (const auto graphic = GetComponent<Graphic>()) graphic->MarkMeshDirty();
}

}  // namespace duskar
