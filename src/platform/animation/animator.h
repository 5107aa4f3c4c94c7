#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace duskar {

class Animator;
class AnimatorController;
class Binding;
struct AnimatorState;
struct AnimatorTransition;

/// Told when the state that lists it is entered and left. The animator adds one to its own object for each such state.
class StateHook : public Component {
public:
    virtual void OnStateEnter(Animator&) {}
    virtual void OnStateExit(Animator&) {}
};

/// Plays an `AnimatorController` on its object and those under it. Disabling it freezes the pose; deactivating its
/// object puts the pose back and starts over, with the parameters cleared.
class Animator : public Component {
public:
    static void Describe(Fields<Animator>& fields);
    Animator();
    ~Animator() override;

    const AnimatorController* Controller() const { return _controller; }
    /// Starts over, unless it is the controller in use.
    void SetController(const AnimatorController* controller);
    /// Finds the tracks' targets anew, after the rig has changed, and starts over.
    void Rebind();
    /// The paths of the tracks that found no target.
    std::vector<std::string> MissingTargets();

    // A parameter that the controller does not read is kept and does nothing.
    void SetBool(std::string_view name, bool value) { Parameter(name) = value; }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    void SetFloat(std::string_view name, float value) { Parameter(name) = value; }
    float GetFloat(std::string_view name) const;
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    /// Enters a state from its beginning, at once. Throws when there is none of that name.
    void CrossFade(std::string_view state, float fadeSeconds = 0);
    /// Plays on by that much, whatever the speed. The engine does so once a frame.
    void Advance(float seconds);

    /// Empty without a controller.
    std::string_view StateName() const;
    /// In seconds at speed 1.
    float StateLength() const;
    /// 1 once the state has played through, and counting on from there.
    float NormalizedTime() const;
    bool IsInTransition() const { return _fadeLeft > 0; }

    template <class T>
    std::vector<Ref<T>> GetHooks() const {
        std::vector<Ref<T>> found;
        for (const auto& [state, hook] : _hooks) {
            if (Ref<T> match = hook.template As<T>()) found.push_back(match);
        }
        return found;
    }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;

    float& Parameter(std::string_view name);
    void AddHooks();
    void Bind();
    /// Leaves the state and puts the pose back.
    void Stop();
    void Enter(const AnimatorState* state, float fadeSeconds);
    void CallHooks(const AnimatorState* state, void (StateHook::*hook)(Animator&));
    void MakeCalls(float from, float to);
    bool Holds(const AnimatorTransition& transition) const;
    bool TakeFirstThatHolds(const std::vector<AnimatorTransition>& transitions, bool fromAnyState);
    void ApplyPose();

    const AnimatorController* _controller = nullptr;
    float _speed = 1;
    bool _realTime = false;
    bool _listed = false;

    std::vector<std::pair<std::string, float>> _parameters;
    std::vector<std::pair<const AnimatorState*, Ref<StateHook>>> _hooks;
    std::shared_ptr<std::vector<Binding>> _bindings;  // shared, since what a binding switches may rebind

    const AnimatorState* _state = nullptr;
    uint32_t _entries = 0;  // tells whether a call has changed the state
    float _time = 0;
    float _fadeSeconds = 0;
    float _fadeLeft = 0;
};

}  // namespace duskar
