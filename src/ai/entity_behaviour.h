#pragma once

#include <initializer_list>
#include <type_traits>
#include <utility>

#include "platform/scene/component.h"

namespace duskar {

class Animator;
class Entity;
class EntityProfileSO;
class GunBehaviour;
class HealthSystem;

/// A special attack. The AI picks one that is ready, walks to within its trigger distance, stands for its preparation
/// time, triggers it and waits until it has ended.
///
/// It is added when its entity is given a kind that names it, and destroyed when the entity dies. A subclass that
/// overrides a hook calls this one's first.
class EntityBehaviour : public Component {
public:
    /// The AI may pick it.
    bool IsReady = true;
    /// Cleared by the trigger, and set when the AI may go on.
    bool OnEndBehaviour = false;

    void OnCreate() override;
    void Start() override;
    void OnDisable() override;

    virtual void TriggerBehaviour() = 0;

    float TriggerDistance() const { return _triggerDistance; }
    void SetTriggerDistance(float distance) { _triggerDistance = distance; }
    float PreparationTime() const { return _preparationTime; }
    void SetPreparationTime(float seconds) { _preparationTime = seconds; }

    const Ref<Entity>& GetEntity() const { return _entity; }

    /// Strictly below that fraction, 0..1, of the maximum.
    bool IsHealthLessThanPercentage(float fraction) const;
    bool IsShieldLessThanPercentage(float fraction) const;
    bool IsHurt() const { return IsHealthLessThanPercentage(1); }
    static bool InHardMode();

protected:
    /// Does what a restart does.
    virtual void OnDead(HealthSystem& healthSystem);
    /// Ends the attack and leaves it ready. An override also stops its routines and undoes what it did to the entity.
    virtual void GameManager_OnGameLogicRestart();

    /// The entity's kind, whose references the attack reads with `UtilsClass::GetReference`.
    const EntityProfileSO& Kind() const;
    GunBehaviour& Gun() const;
    Animator& BodyAnimator() const;
    /// Roots the entity to the spot for good, and hides its weapon.
    void MakeStationary();

    /// A value that changes as health falls: that of the last step whose fraction the health is below.
    ///
    ///     const int throws = ByHealth(1, {{1, 2}, {0.5f, 3}});  // 2 when hurt, 3 below half
    template <class T>
    T ByHealth(T value, std::initializer_list<std::pair<float, std::type_identity_t<T>>> steps) const {
        for (const auto& [fraction, stepValue] : steps) {
            if (IsHealthLessThanPercentage(fraction)) value = stepValue;
        }
        return value;
    }

private:
    Ref<Entity> _entity;
    float _triggerDistance = 10;
    float _preparationTime = 0.5f;
};

}  // namespace duskar
