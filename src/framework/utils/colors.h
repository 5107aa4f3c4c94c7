#pragma once

#include <string>

#include "platform/core/color.h"

namespace duskar {
enum class DamageType;
enum class WeaponRarityType;
}  // namespace duskar

namespace duskar::UtilsClass {

/// A rarity's colour in the world, in the interface, and as "#RRGGBB" for rich text.
Color RarityColor(WeaponRarityType rarity);
Color RarityColorUI(WeaponRarityType rarity);
std::string RarityColorHex(WeaponRarityType rarity);

Color PopUpDamageColor(DamageType damageType);

inline Color SetAlpha(Color color, float targetAlpha) { return color.WithAlpha(targetAlpha); }

/// For a sprite renderer, an image or a text.
template <class T>
requires requires(T& target) { target.GetColor(); }
void SetAlpha(T& target, float targetAlpha) { target.SetColor(target.GetColor().WithAlpha(targetAlpha)); }

}  // namespace duskar::UtilsClass
