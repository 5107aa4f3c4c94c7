#pragma once

#include <memory>
#include <string_view>

#include "platform/render/sprite.h"

namespace duskar {

template <class T>
class Fields;

enum class BlendMode {
    Alpha,
    /// Adds to what is behind, for glows and lights.
    Additive,
    /// Replaces what is behind, whatever the alpha. The cheapest way to cover much of the screen.
    Opaque,
};

/// How something is shaded. Whoever shares a material sees its changes; copy it for a look of one's own.
///
/// Game code and data reach the members by the names in their comments. An unknown name throws.
struct Material {
    BlendMode blend = BlendMode::Alpha;

    /// "_Color": multiplies everything but the outline.
    Color tint = Color::White();
    /// "_Hue": degrees round the colour wheel.
    float hue = 0;
    /// "_Saturation": 0 is grey.
    float saturation = 1;
    /// "_HitEffectBlend": how far, 0..1, every pixel is blended to "_HitEffectColor".
    float hitBlend = 0;
    Color hitColor = Color::White();
    /// "_BlinkRate": how often in a second the whole fades and comes back.
    float blinkRate = 0;
    /// Keyword "_WHITE_ON": a white silhouette.
    bool white = false;
    /// Keyword "_OUTLINE_ON": a line of one art pixel in "_OutlineColor" round the shape.
    bool outline = false;
    Color outlineColor = Color::White();

    /// What a line is textured with. Everything else brings its own picture.
    SpritePtr sprite;

    static void Describe(Fields<Material>& fields);

    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, const Color& value);
    bool IsKeywordEnabled(std::string_view name) const;
    void SetKeyword(std::string_view name, bool enabled);
    void EnableKeyword(std::string_view name) { SetKeyword(name, true); }
    void DisableKeyword(std::string_view name) { SetKeyword(name, false); }
};

using MaterialPtr = std::shared_ptr<Material>;

/// In data a material is the name of a shared one, or a map of its members, which makes one for that field alone.
void Decode(const DataNode& node, MaterialPtr& out, const LoadContext&);

/// The shared materials of data/materials.yaml and data/materials/.
namespace Materials {

/// Throws for an unknown name.
MaterialPtr Named(std::string_view name);
bool IsNamed(const MaterialPtr& material);

}  // namespace Materials

}  // namespace duskar
