#pragma once

#include <string>

#include "platform/scene/component.h"

namespace duskar {

/// Raises an authored event when something with a given tag walks in, once for each level: the exit and the lobby's
/// doors.
class OnTriggerAction : public Component {
public:
    static void Describe(Fields<OnTriggerAction>& fields);

    void Start() override;
    void OnTriggerEnter(Collider& other) override;

    /// What the exit binds its event to.
    void NextDungeonPhase();

private:
    void LoadingManager_OnGenerate() { _playerEnter = false; }

    std::string _objectTagFilter;
    Event<> _onTrigger;
    bool _playerEnter = false;
};

}  // namespace duskar
