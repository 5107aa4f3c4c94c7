#pragma once

#include "platform/scene/component.h"
#include "platform/tween/tween.h"
#include "screens/hud/stat_container.h"

namespace duskar {

class BossEntity;
class HealthSystem;

/// Meets the player with a boss: freezes the game, slows time to a halt, has the card shown and starts the boss's
/// music. Through the fight it shows the boss's health and shield.
class BossManagerUI : public Component {
public:
    static inline Ref<BossManagerUI> Instance;

    static void Describe(Fields<BossManagerUI>& fields);

    void OnCreate() override;
    void OnDestroy() override;

    /// Shows the bars and starts the introduction.
    void SetEntity(BossEntity& boss);
    void DisableEntity();
    void UpdateAllBars();

    /// The card is gone, and the fight begins.
    void EndPresentation();
    /// Fades the music out, and leaves the wind blowing.
    void StopBossMusic();

private:
    void ShowCard();
    void PlayIntroMusic();
    void PlayBossMusic();

    Ref<Object> _bossContainer;
    StatContainer _healthContainer;
    StatContainer _shieldContainer;
    /// Real seconds.
    float _durationReduceTimeScale = 1;

    Ref<HealthSystem> _healthSystem;
    Tween _slowDown;
};

}  // namespace duskar
