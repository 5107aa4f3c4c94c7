#pragma once

#include <string>
#include <vector>

#include "platform/assets/data_node.h"
#include "platform/core/math.h"
#include "platform/tween/ease.h"

namespace duskar {

struct ClassInfo;
struct FieldInfo;

/// What a track drives, written `Path:property`. The path is `.` for the animator's own object, starts with `./` or
/// `../`, or starts with the name of an object at any depth under the animator. The property is `position`, `offset`
/// (added to the position that the object has at rest), `rotation`, `scale`, `active`, `Class.enabled`, or
/// `Class.field` for any authored field, such as `SpriteRenderer.frame`.
struct Channel {
    enum class Property { Position, Rotation, Scale, Active, Enabled, Field };
    enum class ValueType { Bool, Int, Float, Vector2, Vector3, Colour, Other };

    std::string path;
    Property property = Property::Position;
    ValueType type = ValueType::Vector3;
    const ClassInfo* componentClass = nullptr;
    const FieldInfo* field = nullptr;

    /// From the key of `node`.
    static Channel Parse(const DataNode& node);
    bool Blends() const { return type != ValueType::Bool && type != ValueType::Int && type != ValueType::Other; }
    bool operator==(const Channel&) const = default;
};

/// The keys of one channel: `{0: 1, 0.25: 1.2, 0.5: 1}` by seconds, or one value that holds throughout. Numbers,
/// vectors and colours are interpolated; switches, whole numbers and the rest step. `ease` among the keys names the
/// curve (and makes whole numbers count up evenly), and `{to: value, ease: OutBack}` does so for the way to one key.
class Track {
public:
    Track(const DataNode& node, Ease defaultEase);

    const Channel& GetChannel() const { return _channel; }
    /// The values count from the rest value.
    bool IsRelative() const { return _relative; }
    float LastTime() const { return _keys.back().time; }

    Vec4 ValueAt(float seconds) const;
    /// For a channel of `ValueType::Other`: the authored value in force.
    const DataNode& NodeAt(float seconds) const { return KeyAt(seconds)->node; }

private:
    struct Key {
        float time;
        Vec4 value;
        DataNode node;
        Ease ease;
    };

    void AddKey(float time, const DataNode& node, Ease ease);
    std::vector<Key>::const_iterator KeyAt(float seconds) const;

    Channel _channel;
    bool _relative;
    bool _steps;
    std::vector<Key> _keys;
};

}  // namespace duskar
