/*
 * Ties one animation channel to the object or component that it writes to, and brings the value
 * back to rest when no track drives it. The constructor finds the target, Follow chooses the track
 * and the start of a fade, and Apply works out the value for a moment and writes it. Numbers and
 * switches pass through Read and Write as a Vec4, while fields of other types are read from their
 * authored nodes. Channel and tracks are held by plain pointer, so they must outlive the binding.
 */
#include "platform/animation/binding.h"

#include "platform/assets/registry.h"
#include "platform/engine.h"

namespace duskar {
namespace {

using Property = Channel::Property;
using ValueType = Channel::ValueType;

// Searches depth first, so a match in an earlier child's subtree wins over one in a later child. A
// path that starts with a dot is tried from the first object only, since it is relative to that
// one.
Ref<Object> FindUnder(const Object& object, std::string_view path) {
    if (Ref<Object> found = object.Find(path); found || path.starts_with('.')) return found;
    for (const Ref<Object>& child : object.Children()) {
        if (Ref<Object> found = FindUnder(*child, path)) return found;
    }
    return {};
}

template <class Value>
void Assign(const FieldInfo& field, Component& component, const Value& value) {
    field.Assign(dynamic_cast<void*>(&component), &value);
}

}  // namespace

Binding::Binding(const Channel& channel, Object& root, const Track* restValue)
    : _channel(&channel), _restValue(restValue), _object(FindUnder(root, channel.path)) {
    if (restValue) _rest = restValue->ValueAt(0);
    if (!_object || !channel.componentClass) return;
    for (const auto& component : _object->Components()) {
        const Component& candidate = *component;
        // The first component of the class is kept; later ones of the same class are passed over.
        if (!_component && Engine::Current().Classes().Find(typeid(candidate)) == channel.componentClass) {
            _component = component.get();
        }
    }
}

void Binding::Follow(const Track* track) {
    _track = track;
    // Without a value of its own to start from, a fade begins at rest. `_driving` stays set on
    // null so that Apply can still lead the value back.
    _fadeFrom = _driving ? _written : std::nullopt;
    _driving = _driving || track;
}

void Binding::Apply(float seconds, float blend) {
    if (!_driving || !HasTarget()) return;
    // The flag is cleared before the last write, so this call still puts the rest value in place
    // and later ones return early.
    if (!_track && (blend >= 1 || !_channel->Blends())) _driving = false;
    if (_channel->type == ValueType::Other) return ApplyAuthored(_track ? _track : _restValue, seconds);

    // A value that is not the one written last was set by somebody else, and is the new rest.
    if (const std::optional<Vec4> present = Read(); present && present != _written) _rest = present;
    // Read gives nothing for component fields, so one without an authored rest value keeps what
    // was written last.
    if (!_track && !_rest) return;

    Vec4 value = _track ? _track->ValueAt(seconds) : *_rest;
    // With a rest of 5 and an offset of 1 this writes 6. The next call reads 6, finds it equal to
    // `_written`, and so leaves the rest at 5.
    if (_track && _track->IsRelative()) value += _rest.value_or(Vec4(0));
    if (blend < 1 && _channel->Blends() && (_fadeFrom || _rest))
        value = Lerp(_fadeFrom ? *_fadeFrom : *_rest, value, blend);
    _written = value;
    Write(value);
}

void Binding::ApplyAuthored(const Track* track, float seconds) {
    const DataNode* node = track ? &track->NodeAt(seconds) : nullptr;
    // Nodes are compared by address, so a field is read again only when another key comes into
    // force.
    if (std::exchange(_shownNode, node) != node && node) {
        _channel->field->Read(dynamic_cast<void*>(_component.Get()), *node, {_object.Get()});
    }
}

std::optional<Vec4> Binding::Read() const {
    switch (_channel->property) {
        case Property::Position: return Vec4(_object->LocalPosition(), 0);
        case Property::Rotation: return Vec4(_object->LocalEuler(), 0);
        case Property::Scale: return Vec4(_object->LocalScale(), 0);
        case Property::Active: return Vec4(_object->IsSwitchedOn());
        case Property::Enabled: return Vec4(_component->IsEnabled());
        default: return {};
    }
}

void Binding::Write(Vec4 value) {
    switch (_channel->property) {
        case Property::Position: return _object->SetLocalPosition(Vec3(value));
        case Property::Rotation: return _object->SetLocalEuler(Vec3(value));
        case Property::Scale: return _object->SetLocalScale(Vec3(value));
        case Property::Active: return _object->SetActive(value.x != 0);
        case Property::Enabled: return _component->SetEnabled(value.x != 0);
        case Property::Field: break;
    }
    const FieldInfo& field = *_channel->field;
    switch (_channel->type) {
        case ValueType::Bool: return Assign(field, *_component, value.x != 0);
        // Rounds down, so a count that eases from 0 to 3 shows 3 only once it gets there.
        case ValueType::Int: return Assign(field, *_component, static_cast<int>(std::floor(value.x)));
        case ValueType::Float: return Assign(field, *_component, value.x);
        case ValueType::Vector2: return Assign(field, *_component, Vec2(value));
        case ValueType::Vector3: return Assign(field, *_component, Vec3(value));
        case ValueType::Colour: return Assign(field, *_component, Color{value.x, value.y, value.z, value.w});
        case ValueType::Other: return;
    }
}

}  // namespace duskar
