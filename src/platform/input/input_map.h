#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/input/input.h"

namespace duskar {

class DataNode;
class InputState;

/// The named actions and axes, and the controls that work them.
class InputMap {
public:
    /// Throws a `DataError` for a control that does not exist.
    explicit InputMap(const DataNode& data);

    float DeadZone() const { return _deadZone; }

    void BeginFrame();
    /// After every event, so that no press is lost between two frames.
    void Track(const InputState& state);

    ButtonState Action(std::string_view name) const;
    float Axis(std::string_view name, const InputState& state) const;
    std::string GlyphOf(std::string_view action, ControllerType device) const;

private:
    struct Binding {
        std::variant<Key, MouseButton, PadButton, PadAxis> control;
        std::string glyph;

        float Value(const InputState& state) const;
        bool IsOnGamepad() const;
    };
    struct NamedAction {
        std::vector<Binding> bindings;
        ButtonState state;
    };
    struct NamedAxis {
        std::vector<Binding> negative;
        std::vector<Binding> positive;
    };

    static std::vector<Binding> ReadBindings(const DataNode& list);

    float _deadZone;
    std::map<std::string, NamedAction, std::less<>> _actions;
    std::map<std::string, NamedAxis, std::less<>> _axes;
};

}  // namespace duskar
