#pragma once

#include <memory>
#include <vector>

#include "platform/core/system.h"
#include "platform/scene/component.h"

namespace duskar {

/// A started routine, together with the routines that it awaits.
struct RoutineState {
    Ref<Component> owner;
    Routine::Coroutine root;
    Routine::Coroutine innermost;
    bool executing = false;
    bool handedOver = false;  // `innermost` has changed and goes on at once
    bool ended = false;

    Wait::Kind wait = Wait::Kind::NextFrame;
    int64_t waitFrame = 0;
    double wakeTime = 0;
    std::function<bool()> condition;

    void End();
};

struct DelayedCall {
    Ref<Component> owner;
    MemberKey method;
    void (*call)(Component&, MemberKey);
    double dueTime;
    float period;  // 0 for a single call
    bool pending = true;
};

/// Resumes routines and makes delayed calls, each in the order in which they were started.
class Scheduler : public System {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void Add(std::shared_ptr<DelayedCall> call) { _calls.push_back(std::move(call)); }

    void Update() override;
    /// Resumes the routines that wait for this point of the frame.
    void Reach(Wait::Kind point);

private:
    static void Resume(RoutineState& state);
    static bool IsDue(RoutineState& state);
    void MakeDueCalls();

    std::vector<std::shared_ptr<RoutineState>> _routines;
    std::vector<std::shared_ptr<DelayedCall>> _calls;
};

}  // namespace duskar
