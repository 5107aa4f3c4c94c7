#include "platform/render/material.h"

#include <stdexcept>

#include <fmt/format.h>

namespace duskar {
namespace {

template <class T>
struct Property {
    std::string_view name;
    T Material::*member;
};

constexpr Property<float> FLOATS[] = {{"_Hue", &Material::hue},
                                      {"_Saturation", &Material::saturation},
                                      {"_HitEffectBlend", &Material::hitBlend},
                                      {"_BlinkRate", &Material::blinkRate}};
constexpr Property<Color> COLORS[] = {
    {"_Color", &Material::tint}, {"_HitEffectColor", &Material::hitColor}, {"_OutlineColor", &Material::outlineColor}};
constexpr Property<bool> KEYWORDS[] = {{"_WHITE_ON", &Material::white}, {"_OUTLINE_ON", &Material::outline}};

template <class T, size_t N>
T Material::*Find(const Property<T> (&properties)[N], std::string_view name) {
    for (const Property<T>& property : properties)
        if (property.name == name) return property.member;
    throw std::invalid_argument(fmt::format("A material has no property '{}' of that type", name));
}

}  // namespace

float Material::GetFloat(std::string_view name) const { return this->*Find(FLOATS, name); }
void Material::SetFloat(std::string_view name, float value) { this->*Find(FLOATS, name) = value; }
Color Material::GetColor(std::string_view name) const { return this->*Find(COLORS, name); }
void Material::SetColor(std::string_view name, const Color& value) { this->*Find(COLORS, name) = value; }
bool Material::IsKeywordEnabled(std::string_view name) const { return this->*Find(KEYWORDS, name); }
void Material::SetKeyword(std::string_view name, bool enabled) { this->*Find(KEYWORDS, name) = enabled; }

}  // namespace duskar
