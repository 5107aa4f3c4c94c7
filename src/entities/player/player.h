#pragma once

#include "entities/entity.h"

namespace duskar {

class AudioClip;
class AudioSource;
class PlayerInput;
class PlayerManaSystem;
class RunningDistanceCounter;

/// The player's body. It aims at the selected enemy, or along its walk while it has none or carries a melee weapon.
class Player : public Entity {
public:
    static void Describe(Fields<Player>& fields);

    void OnCreate() override;
    void Start() override;

    TeamEnum EntityTeam() const override { return TeamEnum::Player; }
    bool CanBeSelected(Entity& selector) const override;
    void SetLookTarget(const Ref<Object>& target) override;

    /// Freezes the player for a window or a sequence. Each freeze needs its own thaw.
    void StopActions(bool stop);
    /// Brings mana, health and shield down to their maxima.
    void CheckMaxStats();

    /// The player has run in this scene.
    bool HasMoved() const { return _hasMoved; }
    const Ref<PlayerManaSystem>& ManaSystem() const { return _manaSystem; }
    void SetRunningDistanceCounter(const Ref<RunningDistanceCounter>& counter) { _runningDistanceCounter = counter; }
    void SetFootStepSound(std::vector<const AudioClip*> clips) { _footstepAudioList = std::move(clips); }

protected:
    Vec2 CalculateVelocity() override;
    void HandleDirection() override;
    void HandleRunning() override;
    void MirrorGraphics() override;

private:
    /// The weapon carried on the back.
    Ref<Object> _inactiveGun;
    Ref<AudioSource> _footstepAudioSource;
    std::vector<const AudioClip*> _footstepAudioList;
    Ref<RunningDistanceCounter> _runningDistanceCounter;
    Ref<PlayerManaSystem> _manaSystem;
    Ref<PlayerInput> _playerInput;
    bool _hasMoved = false;
};

}  // namespace duskar
