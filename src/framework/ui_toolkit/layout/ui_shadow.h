#pragma once

#include "platform/ui/graphic.h"

namespace duskar::Varnis {

/// A soft shadow under the graphic on its object: faint copies of it, each a little larger and further off.
///
///     UIShadow: {shadowColor: "#00000080", shadowDistance: [0, -18], iterations: 5, shadowSpread: [2, 2]}
class UIShadow : public MeshEffect {
public:
    static void Describe(Fields<UIShadow>& fields);

    void ModifyMesh(UIMesh& mesh) override;

    Color EffectColor() const { return _shadowColor; }
    void SetEffectColor(Color color) { Set(_shadowColor, color); }
    Vec2 EffectDistance() const { return _shadowDistance; }
    void SetEffectDistance(Vec2 distance) { Set(_shadowDistance, distance); }
    int Iterations() const { return _iterations; }
    void SetIterations(int iterations) { Set(_iterations, iterations); }
    /// In percent of the graphic's size.
    Vec2 ShadowSpread() const { return _shadowSpread; }
    void SetShadowSpread(Vec2 spread) { Set(_shadowSpread, spread); }

private:
    template <class T>
    void Set(T& field, T value) {
        field = value;
        MarkMeshDirty();
    }

    Color _shadowColor{0, 0, 0, 0.5f};
    Vec2 _shadowDistance{1, -1};
    int _iterations = 5;
    Vec2 _shadowSpread{1};
};

}  // namespace duskar::Varnis
