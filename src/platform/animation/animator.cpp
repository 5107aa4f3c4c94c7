/*
 * Plays the states of a controller by writing their tracks to bindings, one for each channel.
 * `Advance` moves the time on, applies the pose, makes the calls that came due and then looks for
 * a transition. The state changes only in `Enter`, which raises `_entries`. Hooks, calls and
 * bindings can lead back into `Enter`, so code that runs them compares `_entries` with the value
 * it noted before, and gives up if the state has changed.
 */
#include "platform/animation/animator.h"

#include <fmt/format.h>

#include "platform/animation/animation_system.h"
#include "platform/animation/animator_controller.h"
#include "platform/animation/binding.h"
#include "platform/assets/fields.h"

namespace duskar {
namespace {

/// Keeps rounding from costing a frame when a clip is a whole number of frames long.
constexpr float TIME_TOLERANCE = 1e-4f;

const Track* TrackOf(const std::vector<Track>& tracks, const Channel& channel) {
    const auto found = std::ranges::find(tracks, channel, &Track::GetChannel);
    return found == tracks.end() ? nullptr : &*found;
}

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Fields<Animator>& fields) {
    fields.Optional("controller", &Animator::_controller);
    fields.Optional("speed", &Animator::_speed);
    fields.Optional("realTime", &Animator::_realTime);
}

void Animator::OnCreate() { AddHooks(); }
void Animator::OnEnable() { System::Get<AnimationSystem>().Add(*this); }

void Animator::OnDisable() {
    // With the object still active only this component was switched off, and the pose stays
    // frozen.
    if (GetObject().IsActive()) return;
    Stop();
    _parameters.clear();
}

void Animator::SetController(const AnimatorController* controller) {
    if (controller == _controller) return;
    // Must come before the hooks are destroyed, since leaving the state still tells them, and it
    // works on the old controller's states.
    Rebind();
    // The exchange also empties `_hooks`, without which `AddHooks` would return at once.
    for (const auto& [state, hook] : std::exchange(_hooks, {})) hook->DestroyComponent();
    _controller = controller;
    AddHooks();
}

void Animator::Rebind() {
    Stop();
    _bindings.reset();
}

void Animator::AddHooks() {
    if (!_controller || !_hooks.empty()) return;
    for (const AnimatorState& state : _controller->States()) {
        for (const std::string& className : state.hooks) {
            const Ref<StateHook> hook = GetObject().AddComponent(className).As<StateHook>();
            if (!hook)
                throw DataError(fmt::format("{}: no state hook is named {}", _controller->AssetPath(), className));
            // A class listed by two states gives two components, each told only of its own state.
            _hooks.emplace_back(&state, hook);
        }
    }
}

void Animator::Bind() {
    if (_bindings || !_controller) return;
    // Transitions of single states were already checked when the controller was read; those from
    // any state are checked here.
    for (const AnimatorTransition& transition : _controller->AnyState()) {
        if (!_controller->FindState(transition.to.Text())) transition.to.Fail("no state has this name");
    }
    _bindings = std::make_shared<std::vector<Binding>>();
    for (const AnimatorState& state : _controller->States()) {
        for (const Track& track : state.tracks) {
            const Channel& channel = track.GetChannel();
            // States that animate the same channel share one binding, which `Enter` points at the
            // track of the current state.
            if (std::ranges::find(*_bindings, channel, &Binding::GetChannel) != _bindings->end()) continue;
            _bindings->emplace_back(channel, GetObject(), TrackOf(_controller->RestValues(), channel));
        }
    }
}

std::vector<std::string> Animator::MissingTargets() {
    Bind();
    std::vector<std::string> paths;
    if (!_bindings) return paths;
    for (const Binding& binding : *_bindings) {
        if (!binding.HasTarget()) paths.push_back(binding.GetChannel().path);
    }
    return paths;
}

float& Animator::Parameter(std::string_view name) {
    for (auto& [known, value] : _parameters) {
        if (known == name) return value;
    }
    // A new parameter starts at 0. The reference holds only until another one is added, as the
    // vector may move.
    return _parameters.emplace_back(name, 0).second;
}

float Animator::GetFloat(std::string_view name) const {
    for (const auto& [known, value] : _parameters) {
        if (known == name) return value;
    }
    return 0;
}

std::string_view Animator::StateName() const {
    if (!_controller) return {};
    // Before the first `Advance` this names the state that will be entered then.
    return (_state ? *_state : _controller->States().front()).name;
}

float Animator::StateLength() const {
    return _controller ? (_state ? *_state : _controller->States().front()).length : 0;
}
// The tolerance lets a clip of 0.5 seconds count as played through at 0.49995.
float Animator::NormalizedTime() const { return _state ? (_time + TIME_TOLERANCE) / _state->length : 0; }

void Animator::CrossFade(std::string_view state, float fadeSeconds) {
    const AnimatorState* found = _controller ? _controller->FindState(state) : nullptr;
    if (!found) throw std::invalid_argument(fmt::format("{} has no state \"{}\"", DebugName(), state));
    // On an inactive object the request is dropped, though a wrong name has already thrown.
    if (GetObject().IsActive()) Enter(found, fadeSeconds);
}

void Animator::Stop() {
    if (_state) Enter(nullptr, 0);
}

// Leaves the current state for `state`, or for none if it is null. Needs a controller, since
// `Bind` makes no bindings without one.
void Animator::Enter(const AnimatorState* state, float fadeSeconds) {
    const uint32_t entry = ++_entries;
    const AnimatorState* left = std::exchange(_state, state);
    _time = 0;
    _fadeSeconds = _fadeLeft = fadeSeconds;
    Bind();
    for (Binding& binding : *_bindings) binding.Follow(state ? TrackOf(state->tracks, binding.GetChannel()) : nullptr);

    // If a hook enters another state, that inner call has already done the rest, and this one must
    // not go on with its outdated `state`.
    CallHooks(left, &StateHook::OnStateExit);
    if (entry == _entries) CallHooks(state, &StateHook::OnStateEnter);
    if (entry == _entries) ApplyPose();
}

void Animator::CallHooks(const AnimatorState* state, void (StateHook::*call)(Animator&)) {
    // Iterates over a copy, because a hook may set another controller and so empty `_hooks`.
    for (const auto& [owner, hook] : std::vector(_hooks)) {
        if (owner == state && hook) (*hook.*call)(*this);
    }
}

void Animator::Advance(float seconds) {
    if (!_controller) return;
    if (!_state) Enter(&_controller->States().front(), 0);
    // A hook may have stopped the animator while the first state was being entered.
    if (!_state) return;

    const uint32_t entry = _entries;
    const float from = _time;
    // The parameter scales the clip but not the fade: at 2, a step of 0.1 seconds moves the clip
    // by 0.2 and the fade by 0.1.
    _time += seconds * (_state->speedParameter.empty() ? 1 : GetFloat(_state->speedParameter));
    _fadeLeft = std::max(_fadeLeft - seconds, 0.0f);
    ApplyPose();
    if (entry == _entries) MakeCalls(from, _time);
    // Transitions from any state go first; the state's own are tried only if none of those was
    // taken.
    if (entry == _entries && !TakeFirstThatHolds(_controller->AnyState(), true)) {
        TakeFirstThatHolds(_state->transitions, false);
    }
}

void Animator::MakeCalls(float from, float to) {
    const AnimatorState& state = *_state;
    const uint32_t entry = _entries;
    // How often a moment of the clip has been reached. One at 0 counts as soon as the clip moves.
    const auto passes = [&state](float moment, float time) {
        // In a loop of 1 second, a moment at 0.25 has been reached once at time 1.2 and twice at
        // 1.3, so the step between them makes the call. A step that spans several rounds still
        // makes it only once.
        const float past = time + TIME_TOLERANCE - moment;
        if (time <= 0 || past < 0) return 0;
        return state.loop ? 1 + static_cast<int>(past / state.length) : 1;
    };
    for (const AnimatorState::Call& call : state.calls) {
        if (entry == _entries && passes(call.time, to) > passes(call.time, from)) {
            BoundAction(call.action, {&GetObject()}).Call();
        }
    }
}

bool Animator::Holds(const AnimatorTransition& transition) const {
    const auto isAbove = [this](const auto& limit) { return GetFloat(limit.first) > limit.second; };
    const auto isBelow = [this](const auto& limit) { return GetFloat(limit.first) < limit.second; };
    // An empty name sets no condition, and a parameter that was never set reads as 0. Both limits
    // are strict, so a value equal to one does not pass.
    return NormalizedTime() >= transition.after && (transition.trigger.empty() || GetBool(transition.trigger)) &&
           (transition.when.empty() || GetBool(transition.when)) &&
           (transition.unless.empty() || !GetBool(transition.unless)) &&
           std::ranges::all_of(transition.above, isAbove) && std::ranges::all_of(transition.below, isBelow);
}

bool Animator::TakeFirstThatHolds(const std::vector<AnimatorTransition>& transitions, bool fromAnyState) {
    // The order in the list is the priority.
    for (const AnimatorTransition& transition : transitions) {
        if (!Holds(transition)) continue;
        // Only a trigger restarts a state from within: a bool would do so every frame.
        if (fromAnyState && transition.trigger.empty() && transition.to.Text() == _state->name) continue;
        // Cleared before entering, so that a hook which sets the trigger again during `Enter` is
        // not undone.
        if (!transition.trigger.empty()) ResetTrigger(transition.trigger);
        Enter(_controller->FindState(transition.to.Text()), transition.fade);
        return true;
    }
    return false;
}

void Animator::ApplyPose() {
    const uint32_t entry = _entries;
    const float seconds = _state && _state->loop ? std::fmod(_time, _state->length) : _time;
    // With 0.05 of a 0.2 second fade left, the blend is 0.75. Without a fade `_fadeLeft` is 0,
    // which avoids dividing by 0.
    const float blend = _fadeLeft > 0 ? 1 - _fadeLeft / _fadeSeconds : 1;
    // This copy keeps the bindings alive if applying one leads to `Rebind`; the entry test then
    // skips the others.
    const auto bindings = _bindings;
    for (Binding& binding : *bindings) {
        if (entry == _entries) binding.Apply(seconds + TIME_TOLERANCE, blend);
    }
}

}  // namespace duskar
