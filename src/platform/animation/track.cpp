/*
 * Turns authored tracks into keys in order of time and works out their value at a given moment.
 * Channel::Parse resolves what a track's key names to a property, or to a registered component
 * class and field, and the type found there decides how values are read and whether they blend or
 * step. The Track constructor checks the keys as it adds them, and KeyAt and ValueAt rely on those
 * checks.
 */
#include "platform/animation/track.h"

#include "platform/assets/registry.h"
#include "platform/engine.h"

namespace duskar {
namespace {

using Property = Channel::Property;
using ValueType = Channel::ValueType;

ValueType TypeOf(const std::type_info& type) {
    if (type == typeid(bool)) return ValueType::Bool;
    if (type == typeid(int)) return ValueType::Int;
    if (type == typeid(float)) return ValueType::Float;
    if (type == typeid(Vec2)) return ValueType::Vector2;
    if (type == typeid(Vec3)) return ValueType::Vector3;
    return type == typeid(Color) ? ValueType::Colour : ValueType::Other;
}

// Packs a value into a Vec4, so that all blending types share the same arithmetic. A single number
// for a rotation is the angle about z: 45 becomes (0, 0, 45, 0). Types that do not fit give zero,
// and are served by NodeAt instead.
Vec4 ReadValue(const DataNode& node, const Channel& channel) {
    if (channel.property == Property::Rotation && node.IsScalar()) return {0, 0, node.Float(), 0};
    switch (channel.type) {
        case ValueType::Bool: return Vec4(node.Bool());
        case ValueType::Int:
        case ValueType::Float: return Vec4(node.Float());
        case ValueType::Vector2:
        case ValueType::Vector3: return {Decoded<Vec3>(node), 0};
        case ValueType::Colour: {
            const auto color = Decoded<Color>(node);
            return {color.r, color.g, color.b, color.a};
        }
        default: return Vec4(0);
    }
}

}  // namespace

Channel Channel::Parse(const DataNode& node) {
    const size_t colon = node.Key().find(':');
    if (colon == std::string::npos) node.Fail("expected Path:property");
    const std::string path = node.Key().substr(0, colon);
    const std::string name = node.Key().substr(colon + 1);

    // `offset` gives the same channel as `position`; only the track's `_relative` tells them
    // apart.
    if (name == "position" || name == "offset") return {path, Property::Position};
    if (name == "rotation") return {path, Property::Rotation};
    if (name == "scale") return {path, Property::Scale};
    if (name == "active") return {path, Property::Active, ValueType::Bool};

    const size_t dot = name.find('.');
    const ClassInfo* componentClass = Engine::Current().Classes().Find(name.substr(0, dot));
    if (dot == std::string::npos || !componentClass) node.Fail("no such property or component class");
    // Tested before the field lookup, because the switch belongs to the component and needs no
    // authored field.
    if (name.ends_with(".enabled")) return {path, Property::Enabled, ValueType::Bool, componentClass};

    const FieldInfo* field = componentClass->fields().FindField(name.substr(dot + 1));
    if (!field) node.Fail("no such field");
    return {path, Property::Field, TypeOf(*field->type), componentClass, field};
}

Track::Track(const DataNode& node, Ease defaultEase)
    : _channel(Channel::Parse(node)), _relative(node.Key().ends_with(":offset")), _steps(!_channel.Blends()) {
    if (!node.IsMap()) {
        AddKey(0, node, defaultEase);
        return;
    }
    if (const DataNode* ease = node.Find("ease")) {
        defaultEase = Decoded<Ease>(*ease);
        // An `ease` among the keys frees only whole numbers from stepping; switches and other
        // types have nothing in between.
        _steps = _steps && _channel.type != ValueType::Int;
    }
    for (const DataNode& key : node.Entries()) {
        if (key.Key() == "ease") continue;
        const float time = key.WithText(key.Key()).Float();
        // Strictly rising times let KeyAt search by halves and keep ValueAt from dividing by zero.
        if (!_keys.empty() && time <= LastTime()) key.Fail("keys go in order of time");
        key.IsMap() ? AddKey(time, key["to"], Decoded<Ease>(key["ease"])) : AddKey(time, key, defaultEase);
    }
    if (_keys.empty()) node.Fail("a track needs a key");
}

void Track::AddKey(float time, const DataNode& node, Ease ease) {
    _keys.push_back({time, ReadValue(node, _channel), node, ease});
}

std::vector<Track::Key>::const_iterator Track::KeyAt(float seconds) const {
    // Starting from the second key means that stepping back by one cannot leave the list. With
    // keys at 0, 0.25 and 0.5, a time of 0.25 gives the second and 0.9 the last.
    return std::ranges::upper_bound(_keys.begin() + 1, _keys.end(), seconds, {}, &Key::time) - 1;
}

Vec4 Track::ValueAt(float seconds) const {
    const auto from = KeyAt(seconds);
    const auto to = from + 1;
    if (_steps || to == _keys.end()) return from->value;
    // The curve is that of the key being approached. Going from 1 at 0 s to 2 at 0.5 s, a linear
    // ease gives 1.5 at 0.25 s.
    return from->value + (to->value - from->value) * Eased(to->ease, (seconds - from->time) / (to->time - from->time));
}

}  // namespace duskar
