#pragma once

#include <vector>

#include "platform/render/batcher.h"
#include "platform/ui/rect_transform.h"

namespace duskar {

/// One textured patch of a graphic. A triangle repeats a corner.
struct MeshQuad {
    Quad vertices;
    TexturePtr texture;
};

/// What a graphic draws, back to front, in its object's space.
using UIMesh = std::vector<MeshQuad>;

/// Base of what a canvas draws: `Image` and `Text`. Its mesh is kept until something about it changes.
///
/// Fields: `color`, `material`, and `blocksPointer`. The pointer passes through graphics unless they say so; a window's
/// backdrop does, which also keeps the keyboard and the gamepad off the controls that it covers.
class Graphic : public UIComponent {
public:
    static void Describe(Fields<Graphic>& fields);

    void OnEnable() override { MarkLayoutDirty(); }
    void OnDisable() override { MarkLayoutDirty(); }

    Color GetColor() const { return _color; }
    void SetColor(Color color);
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

    /// Empty for the plain look.
    const MaterialPtr& GetMaterial() const { return _material; }
    void SetMaterial(MaterialPtr material) { _material = std::move(material); }

    bool BlocksPointer() const { return _blocksPointer; }
    void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }

    /// With the object's mesh effects applied.
    const UIMesh& Mesh();
    void MarkMeshDirty() { _meshDirty = true; }

    void Draw(Batcher& batcher, Affine transform, float alpha);

protected:
    virtual void BuildMesh(UIMesh& mesh) = 0;
    /// For a mesh that follows something shared, which does not mark it dirty itself.
    virtual bool IsMeshStale() const { return false; }
    virtual void OnColorChanged() {}
    /// Before each drawing: how many of the target's pixels one unit covers.
    virtual void OnDrawScale(float /*pixelsPerUnit*/) {}

private:
    Color _color;
    MaterialPtr _material;
    bool _blocksPointer = false;

    UIMesh _mesh;
    Rect _meshRect;
    bool _meshDirty = true;
};

/// Base of the components that rework the mesh of the graphic on their object, such as a shadow.
class MeshEffect : public Component {
public:
    void OnEnable() override { MarkMeshDirty(); }
    void OnDisable() override { MarkMeshDirty(); }

    virtual void ModifyMesh(UIMesh& mesh) = 0;

protected:
    /// Has the mesh built again, if there is a graphic.
    void MarkMeshDirty() const;
};

}  // namespace duskar
