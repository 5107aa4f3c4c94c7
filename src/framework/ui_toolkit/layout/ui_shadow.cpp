/*
 * Draws a soft shadow by putting several faint, shifted copies of the mesh beneath it. The mesh
 * grows to `_iterations` + 1 times its size.
 */
#include "framework/ui_toolkit/layout/ui_shadow.h"

#include "platform/assets/fields.h"

namespace duskar::Varnis {

void UIShadow::Describe(Fields<UIShadow>& fields) {
    fields.Optional("shadowColor", &UIShadow::_shadowColor);
    fields.Optional("shadowDistance", &UIShadow::_shadowDistance);
    fields.Optional("iterations", &UIShadow::_iterations);
    fields.Optional("shadowSpread", &UIShadow::_shadowSpread);
}

void UIShadow::ModifyMesh(UIMesh& mesh) {
    constexpr float BYTE = 255;
    constexpr float PERCENT = 0.01f;
    if (_iterations <= 0) return;
    const auto layers = static_cast<float>(_iterations);
    // The alpha is shared among the layers in whole steps of 1/255: 255 over 4 layers gives 63
    // each.
    const Color color = _shadowColor.WithAlpha(std::trunc(std::round(_shadowColor.a * BYTE) / layers) / BYTE);

    UIMesh shadow;
    for (int layer = 0; layer < _iterations; ++layer) {
        // Four layers reach 0, 0.25, 0.5 and 0.75 of the distance and spread.
        const float reach = static_cast<float>(layer) / layers;
        for (MeshQuad quad : mesh) {
            for (Vertex& vertex : quad.vertices) {
                vertex.position = vertex.position * (1.0f + _shadowSpread * PERCENT * reach) + _shadowDistance * reach;
                vertex.color = color;
            }
            shadow.push_back(std::move(quad));
        }
    }
    // Quads are drawn in order, so the shadow goes in front of the list to lie behind the
    // original.
    mesh.insert(mesh.begin(), shadow.begin(), shadow.end());
}

}  // namespace duskar::Varnis
