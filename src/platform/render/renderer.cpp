/*
 * Keeps a renderer in the queue while it is enabled, and handles its material and world bounds.
 */
#include "platform/render/renderer.h"

#include "platform/assets/fields.h"
#include "platform/render/render_system.h"

namespace duskar {

void Renderer::Describe(Fields<Renderer>& fields) {
    Sorted::Describe(fields);
    fields.Optional("material", &Renderer::_material);
}

void Renderer::OnEnable() { System::Get<RenderSystem>().Queue().Add(*this); }
void Renderer::OnDisable() { System::Get<RenderSystem>().Queue().Remove(*this); }

// A nameless material is changed in place, even if other renderers share it through `SetMaterial`.
Material& Renderer::EditMaterial() {
    if (!_material || Materials::IsNamed(_material))
        _material = std::make_shared<Material>(_material ? *_material : Material{});
    return *_material;
}

Rect Renderer::BoundsAt(const Affine& toWorld) const { return TransformedBounds(toWorld, LocalBounds()); }

}  // namespace duskar
