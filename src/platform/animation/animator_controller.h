#pragma once

#include <map>
#include <optional>

#include "platform/animation/track.h"
#include "platform/assets/assets.h"

namespace duskar {

template <class T>
class Fields;

/// A way from one state to another, taken when all that it names holds.
struct AnimatorTransition {
    static void Describe(Fields<AnimatorTransition>& fields);

    DataNode to;
    std::string trigger;  ///< is used up
    std::string when;     ///< a bool that is set
    std::string unless;   ///< a bool that is not
    std::map<std::string, float> above;
    std::map<std::string, float> below;
    float after = 0;  ///< the least normalised time
    float fade = 0;   ///< seconds
};

/// A state and its clip.
struct AnimatorState {
    static void Describe(Fields<AnimatorState>& fields);

    struct Call {
        float time;
        DataNode action;
    };

    std::string name;
    /// Seconds; the time of the last key or call unless given.
    float length = 0;
    bool loop = false;
    /// A float parameter that multiplies the state's speed.
    std::string speedParameter;
    std::vector<Track> tracks;
    std::vector<Call> calls;
    /// Names of `StateHook` classes.
    std::vector<std::string> hooks;
    std::vector<AnimatorTransition> transitions;

private:
    friend class AnimatorController;
    void Finish(std::string stateName);

    // As authored.
    Ease _ease = Ease::Linear;
    DataNode _tracks;
    DataNode _calls;
    DataNode _next;
    float _nextFade = 0;
};

/// The states that an `Animator` plays. It starts in the first.
///
///     type: AnimatorController
///     states:
///       Idle:
///         loop: true
///         ease: InOutSine                      # for all its tracks; linear unless given
///         tracks:
///           Body:scale: {0: [1, 1], 0.6: [1.03, 0.97], 1.2: [1, 1]}
///         transitions: [{to: Run, when: IsRunning, fade: 0.08}]
///       Swing:
///         tracks:
///           Hitbox:BoxCollider.enabled: {0: false, 0.05: true, 0.15: false}
///         calls: {0.05: "..:PlayStep"}         # actions, as in scenes
///         hooks: [BasicMeleeBehaviour]
///         next: Idle                           # once it has played; `fade` softens that
///     anyState: [{to: Swing, trigger: Attack}]
///     rest: {Glow:SpriteRenderer.alpha: 0}
///
/// When no state drives them any more, transforms and switches go back to what they were, and a component's field to
/// its value under `rest`, if it has one.
class AnimatorController : public Record {
public:
    static void Describe(Fields<AnimatorController>& fields);

    const std::vector<AnimatorState>& States() const { return _states; }
    /// Null when there is none of that name.
    const AnimatorState* FindState(std::string_view name) const;
    const std::vector<AnimatorTransition>& AnyState() const { return _anyState; }
    const std::vector<Track>& RestValues() const { return _rest; }
    /// Some transition or state reads it.
    bool UsesParameter(std::string_view name) const;

private:
    void ReadStates(const DataNode& states);
    void ReadRest(const DataNode& rest);

    std::vector<AnimatorState> _states;
    std::vector<AnimatorTransition> _anyState;
    std::vector<Track> _rest;
};

}  // namespace duskar
