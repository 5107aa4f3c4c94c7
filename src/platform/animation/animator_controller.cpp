/*
 * Reads an animator's states, transitions and rest values from data and answers lookups by name.
 * `ReadStates` decodes each state and calls `Finish` on it, which builds the tracks and calls from
 * nodes that were only stored at first. Transition targets are checked once all states are there.
 */
#include "platform/animation/animator_controller.h"

#include "platform/assets/fields.h"

namespace duskar {

void AnimatorTransition::Describe(Fields<AnimatorTransition>& fields) {
    fields.Required("to", &AnimatorTransition::to);
    fields.Optional("trigger", &AnimatorTransition::trigger);
    fields.Optional("when", &AnimatorTransition::when);
    fields.Optional("unless", &AnimatorTransition::unless);
    fields.Optional("above", &AnimatorTransition::above);
    fields.Optional("below", &AnimatorTransition::below);
    fields.Optional("after", &AnimatorTransition::after);
    fields.Optional("fade", &AnimatorTransition::fade);
}

void AnimatorState::Describe(Fields<AnimatorState>& fields) {
    fields.Optional("length", &AnimatorState::length);
    fields.Optional("loop", &AnimatorState::loop);
    fields.Optional("speedParameter", &AnimatorState::speedParameter);
    // `_ease`, `_tracks`, `_calls` and `_next` are held as read until `Finish`, because the tracks
    // need the ease, whatever the order of the fields.
    fields.Optional("ease", &AnimatorState::_ease);
    fields.Optional("tracks", &AnimatorState::_tracks);
    fields.Optional("calls", &AnimatorState::_calls);
    fields.Optional("hooks", &AnimatorState::hooks);
    fields.Optional("transitions", &AnimatorState::transitions);
    fields.Optional("next", &AnimatorState::_next);
    // Belongs to `next`; a listed transition has a `fade` of its own.
    fields.Optional("fade", &AnimatorState::_nextFade);
}

// To be called once for each state, as it appends to `tracks`, `calls` and `transitions`.
void AnimatorState::Finish(std::string stateName) {
    name = std::move(stateName);
    float lastTime = 0;
    for (const DataNode& track : _tracks.Entries()) {
        lastTime = std::max(lastTime, tracks.emplace_back(track, _ease).LastTime());
    }
    for (const DataNode& call : _calls.Entries()) {
        // The entry's key is the time of the call, and the entry itself is the action.
        calls.push_back({call.WithText(call.Key()).Float(), call});
        lastTime = std::max(lastTime, calls.back().time);
    }
    // A given length wins. Otherwise tracks that end at 0.4 and a call at 0.6 give 0.6, and a
    // state with neither gets 1, since the animator divides by the length.
    if (length <= 0) length = lastTime > 0 ? lastTime : 1;
    // Shorthand for a transition after one full play. Being added last, it yields to listed ones
    // that hold at the same moment.
    if (!_next.IsNull()) transitions.push_back({.to = _next, .after = 1, .fade = _nextFade});
}

void AnimatorController::Describe(Fields<AnimatorController>& fields) {
    fields.Required("states", &AnimatorController::ReadStates);
    fields.Optional("anyState", &AnimatorController::_anyState);
    fields.Optional("rest", &AnimatorController::ReadRest);
}

void AnimatorController::ReadStates(const DataNode& states) {
    if (states.Entries().empty()) states.Fail("needs a state");
    for (const DataNode& node : states.Entries()) _states.emplace_back(Decoded<AnimatorState>(node)).Finish(node.Key());
    // A second pass, since a state may lead to one that is listed after it.
    for (const AnimatorState& state : _states) {
        for (const AnimatorTransition& transition : state.transitions) {
            if (!FindState(transition.to.Text())) transition.to.Fail("no state has this name");
        }
    }
}

void AnimatorController::ReadRest(const DataNode& rest) {
    for (const DataNode& value : rest.Entries()) _rest.emplace_back(value, Ease::Linear);
}

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    const auto found = std::ranges::find(_states, name, &AnimatorState::name);
    // Points into `_states`, so it holds only while that vector is left unchanged.
    return found == _states.end() ? nullptr : &*found;
}

bool AnimatorController::UsesParameter(std::string_view name) const {
    const auto reads = [key = std::string(name)](const AnimatorTransition& way) {
        return way.trigger == key || way.when == key || way.unless == key || way.above.contains(key) ||
               way.below.contains(key);
    };
    // Covers the conditions of all transitions and the speed parameters of the states.
    return std::ranges::any_of(_anyState, reads) || std::ranges::any_of(_states, [&](const AnimatorState& state) {
               return state.speedParameter == name || std::ranges::any_of(state.transitions, reads);
           });
}

}  // namespace duskar
