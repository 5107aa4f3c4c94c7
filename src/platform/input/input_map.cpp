/*
 * Reads the dead zone and the bindings from data once, then answers for named actions and axes
 * from an InputState. Actions keep a state of their own: edges are cleared as a frame begins, and
 * held is worked out again after each event. Axes keep nothing and are summed when asked for.
 * Controls are matched by a text built from the enumerator's name, and that text also gives the
 * glyph's name.
 */
#include "platform/input/input_map.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/assets/data_node.h"
#include "platform/core/enum.h"
#include "platform/input/input_state.h"

namespace duskar {
namespace {

/// How far past its dead zone a trigger must go to count as held.
constexpr float TRIGGER_THRESHOLD = 0.2f;

static_assert(static_cast<int>(Key::Count) <= 64, "EnumName knows no member above 64");

/// `LeftShoulder` is "left_shoulder" in data, and `Digit1` is "1".
std::string DataName(std::string_view enumerator) {
    if (enumerator.starts_with("Digit")) return {enumerator.back()};
    std::string name;
    for (const char letter : enumerator) {
        if (std::isupper(letter) && !name.empty()) name += '_';
        name += std::tolower(letter);
    }
    return name;
}

template <class E>
std::optional<E> ControlNamed(std::string_view text, std::string_view device) {
    for (const E control : EnumValues<E>()) {
        if (control != E::Count && text == fmt::format("{}/{}", device, DataName(EnumName(control)))) return control;
    }
    return std::nullopt;
}

const auto& Named(const auto& map, std::string_view name) {
    const auto found = map.find(name);
    if (found == map.end()) throw std::invalid_argument(fmt::format("input.yaml has nothing named \"{}\"", name));
    return found->second;
}

}  // namespace

InputMap::InputMap(const DataNode& data) : _deadZone(data["deadZone"].Float()) {
    // With a dead zone of 1, a stick in a corner (length above 1) would get past the check in
    // InputState::AxisOn and divide by 1 - 1.
    if (_deadZone < 0 || _deadZone >= 1) data["deadZone"].Fail("must be at least 0 and less than 1");
    for (const DataNode& action : data["actions"].Entries()) _actions[action.Key()].bindings = ReadBindings(action);
    for (const DataNode& axis : data["axes"].Entries()) {
        _axes[axis.Key()] = {ReadBindings(axis["negative"]), ReadBindings(axis["positive"])};
    }
}

std::vector<InputMap::Binding> InputMap::ReadBindings(const DataNode& list) {
    std::vector<Binding> bindings;
    for (const DataNode& item : list.Items()) {
        const std::string& text = item.Text();
        Binding& binding = bindings.emplace_back();
        if (const auto key = ControlNamed<Key>(text, "key")) {
            binding.control = *key;
        } else if (const auto mouseButton = ControlNamed<MouseButton>(text, "mouse")) {
            binding.control = *mouseButton;
        } else if (const auto padButton = ControlNamed<PadButton>(text, "pad")) {
            binding.control = *padButton;
        } else if (const auto padAxis = ControlNamed<PadAxis>(text, "pad")) {
            binding.control = *padAxis;
        } else {
            item.Fail(fmt::format("there is no control \"{}\"", text));
        }
        // A matched text has a slash after its device, so find cannot miss: "pad/left_shoulder"
        // gives "glyphs/pad_left_shoulder".
        binding.glyph = "glyphs/" + std::string(text).replace(text.find('/'), 1, "_");
    }
    return bindings;
}

float InputMap::Binding::Value(const InputState& state) const {
    // A key pressed during text entry counts as 0 here, which keeps typing out of actions and axes
    // alike.
    if (const auto* key = std::get_if<Key>(&control)) return state.IsCommanding(*key);
    if (const auto* button = std::get_if<MouseButton>(&control)) return state.Button(*button).held;
    if (const auto* button = std::get_if<PadButton>(&control)) return state.Button(*button).held;
    return state.Axis(std::get<PadAxis>(control));
}

bool InputMap::Binding::IsOnGamepad() const {
    return std::holds_alternative<PadButton>(control) || std::holds_alternative<PadAxis>(control);
}

void InputMap::BeginFrame() {
    for (auto& [name, action] : _actions) ForgetEdges(action.state);
}

void InputMap::Track(const InputState& state) {
    // The value already has the dead zone taken out: if that is 0.2, a trigger must go past 0.2 +
    // 0.2 * 0.8 = 0.36. A held button counts as 1 and passes, while an axis pushed to its negative
    // side does not.
    const auto isHeld = [&](const Binding& binding) { return binding.Value(state) > TRIGGER_THRESHOLD; };
    // One held binding is enough, so a second control of the same action makes no new press, and
    // the release comes when the last one is let go.
    for (auto& [name, action] : _actions) SetHeld(action.state, std::ranges::any_of(action.bindings, isHeld));
}

ButtonState InputMap::Action(std::string_view name) const { return Named(_actions, name).state; }

float InputMap::Axis(std::string_view name, const InputState& state) const {
    const auto total = [&](const std::vector<Binding>& bindings) {
        float sum = 0;
        for (const Binding& binding : bindings) sum += binding.Value(state);
        return std::clamp(sum, -1.0f, 1.0f);
    };
    const NamedAxis& axis = Named(_axes, name);
    // Each side is clamped before the subtraction, so two positive keys against one negative give
    // 1 - 1 = 0 and not 2 - 1 = 1.
    return std::clamp(total(axis.positive) - total(axis.negative), -1.0f, 1.0f);
}

std::string InputMap::GlyphOf(std::string_view action, ControllerType device) const {
    // The keyboard and the mouse are used together, so a prompt does not flicker between them.
    const std::vector<Binding>& bindings = Named(_actions, action).bindings;
    // Compares IsOnGamepad with what is wanted, so the first suitable binding in data order
    // supplies the glyph.
    const auto first = std::ranges::find(bindings, device == ControllerType::Gamepad, &Binding::IsOnGamepad);
    return first == bindings.end() || device == ControllerType::Touch ? "" : first->glyph;
}

}  // namespace duskar
