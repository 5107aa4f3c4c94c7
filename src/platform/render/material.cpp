/*
 * Gives access to a material's members by name and turns data into materials. The getters and
 * setters look a name up in the table for their type, while `Describe` lists the separate names
 * used in data. `Decode` yields null, a material of the field's own, or a shared one from
 * `Materials::Named`, which loads each on first use and keeps it in `named`. `IsNamed` searches
 * that same map.
 */
#include "platform/render/material.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/assets/fields.h"
#include "platform/core/app_static.h"

namespace duskar {
namespace {

// One row serves both reading and writing, because it holds a pointer to the member and not a
// value.
template <class T>
struct Property {
    std::string_view name;
    T Material::*member;
};

// One table for each type, so asking for "_Color" as a float throws instead of misreading it.
// `blend` and `sprite` are in no table and cannot be reached by these names.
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

// Keyed by the whole path from `PathOf`, not by the bare name.
AppStatic<std::map<std::string, MaterialPtr>> named;

std::string PathOf(std::string_view name) { return fmt::format("materials/{}", name); }

}  // namespace

// Data uses these names and not those of the tables: "hitBlend" here is "_HitEffectBlend" there.
void Material::Describe(Fields<Material>& fields) {
    fields.Optional("blend", &Material::blend);
    fields.Optional("tint", &Material::tint);
    fields.Optional("hue", &Material::hue);
    fields.Optional("saturation", &Material::saturation);
    fields.Optional("hitBlend", &Material::hitBlend);
    fields.Optional("hitColor", &Material::hitColor);
    fields.Optional("blinkRate", &Material::blinkRate);
    fields.Optional("white", &Material::white);
    fields.Optional("outline", &Material::outline);
    fields.Optional("outlineColor", &Material::outlineColor);
    fields.Optional("sprite", &Material::sprite);
}

float Material::GetFloat(std::string_view name) const { return this->*Find(FLOATS, name); }
void Material::SetFloat(std::string_view name, float value) { this->*Find(FLOATS, name) = value; }
Color Material::GetColor(std::string_view name) const { return this->*Find(COLORS, name); }
void Material::SetColor(std::string_view name, const Color& value) { this->*Find(COLORS, name) = value; }
bool Material::IsKeywordEnabled(std::string_view name) const { return this->*Find(KEYWORDS, name); }
void Material::SetKeyword(std::string_view name, bool enabled) { this->*Find(KEYWORDS, name) = enabled; }

// The test for existence comes before `Named`, so that a wrong name is reported through the node
// that holds it. A material made from a map never enters `named`, so `Renderer::EditMaterial`
// changes it in place.
void Decode(const DataNode& node, MaterialPtr& out, const LoadContext& context) {
    if (node.IsNull()) {
        out = nullptr;
    } else if (node.IsMap()) {
        out = std::make_shared<Material>(Decoded<Material>(node, context));
    } else {
        if (!Assets::Exists(PathOf(node.Text()))) node.Fail(fmt::format("there is no material '{}'", node.Text()));
        out = Materials::Named(node.Text());
    }
}

MaterialPtr Materials::Named(std::string_view name) {
    const std::string path = PathOf(name);
    // The material is decoded before it is inserted, so a failure leaves no entry behind. Later
    // calls return the same object.
    if (!named->contains(path)) named->emplace(path, std::make_shared<Material>(Decoded<Material>(Assets::Node(path))));
    return named->at(path);
}

// Compares pointers, not contents: a copy of a named material is not named, and neither is null.
bool Materials::IsNamed(const MaterialPtr& material) {
    return std::ranges::any_of(*named, [&](const auto& entry) { return entry.second == material; });
}

}  // namespace duskar
