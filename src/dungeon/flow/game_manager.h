#pragma once

#include <vector>

#include "platform/core/app_static.h"
#include "platform/scene/component.h"

namespace duskar {

class BuffableEntity;
class HealthSystem;
class Player;
class PlayerEntityProfile;
class PlayerGunBehaviour;
class PlayerManaSystem;
class SpriteRenderer;

/// Carries a run from the lobby door to its completion or the player's death: counts the levels of a phase, freezes
/// and releases the game as a whole, revives the player and leaves for the other scenes. The lobby and the dungeon
/// each have their own.
class GameManager : public Component {
public:
    static inline Ref<GameManager> Instance;
    /// Set by the lobby door that started the run.
    static inline AppStatic<bool> HardModeActive{false};
    /// The next lobby shows off its new door.
    static inline AppStatic<bool> FirstTimeHardActive{false};

    static void Describe(Fields<GameManager>& fields);

    void OnCreate() override { Instance = this; }
    void Start() override;

    const Ref<Player>& GetPlayer() const { return _player; }
    Ref<Object> PlayerTransform() const;

    bool GameLogicStopped() const { return _gameLogicStopped; }
    void StopGameLogic(bool stop);

    /// Levels to a phase, of which the last has the boss.
    int TimesToNextPhase() const { return _timesToNextPhase; }
    /// The level within the phase, from 1.
    int CurrentTimesToChangePhase() const { return _currentTimesToChangePhase; }
    bool CanPassToNextDungeonPhase() const { return _currentTimesToChangePhase >= _timesToNextPhase; }
    bool IsFirstRoomInDungeonPhase() const { return _currentTimesToChangePhase == 1; }
    bool IsInBossLevel() const { return _currentTimesToChangePhase == _timesToNextPhase; }

    /// Both are true once the scene has started, on every platform.
    bool IsMobileOrTest() const { return _isMobileOrTest; }
    bool IsOnlyMobile() const { return _isOnlyMobile; }

    /// The lobby's doors and the level's exit. Both are ignored while the game is frozen.
    void LoadDungeonSceneHardMode(bool hardmodeActive);
    void NextDungeonPhase();

    /// Ends the run, taking away what the player carried.
    void Lobby();
    void MainMenu();
    void GoSkinEditor();

    /// From the death window.
    void Revive();
    bool HasRevivedOnce() const { return _hasRevivedOnce; }
    /// A few seconds of grace after any revival.
    void SetPlayerInvulnerability();
    /// That grace is running.
    bool OnRevive() const { return _onRevive; }

    void CompletePhase() { OnCompletePhase.Raise(); }
    /// Fit the scene's decor to the current phase.
    void CheckJungleBackground();
    void CheckClouds();
    void CheckPreloadBossMusic();
    void CheckUnloadBossMusic();

    void ShowCongratulationsEndGame();
    /// Reports the achievements that a completed game has earned.
    void VerifyAchievements();

    Event<> OnGameLogicStopped;
    Event<> OnGameLogicRestart;
    Event<> OnPlayerRevive;
    /// A boss level was left for the next phase.
    Event<> OnCompletePhase;

private:
    void StartLobby();
    Routine IHardModeUnlocked();

    void LeaveLevel();
    void ClearSavedLoadout();
    /// False when there is no next phase.
    bool AdvancePhase();
    void CompleteGame();
    void ResetRun();

    void ShowPopup();
    void DisableInvulnerability();

    void CloudTransitionManager_OnShowClouds(bool show);
    void LoadingManager_OnGenerate();
    void DestroyableObject_OnDead(HealthSystem& prop);
    void PlayerHealth_OnDead();
    void PlayerHealth_OnRevive();

    Ref<Player> _player;
    int _timesToNextPhase = 3;
    Ref<Object> _jungleBackground;
    Ref<SpriteRenderer> _cloudsRenderer;
    Ref<Object> _hardModeDoor;
    Ref<Object> _hardModePoint;

    Ref<HealthSystem> _playerHealth;
    Ref<PlayerManaSystem> _playerMana;
    Ref<PlayerGunBehaviour> _playerGunBehaviour;
    Ref<PlayerEntityProfile> _playerEntityProfile;
    Ref<BuffableEntity> _buffableEntity;

    int _currentTimesToChangePhase = 1;
    bool _gameLogicStopped = false;
    bool _onRevive = false;
    bool _isStartDataReset = false;
    bool _hasRevivedOnce = false;
    bool _isMobileOrTest = false;
    bool _isOnlyMobile = false;
    /// The level's props that still stand.
    std::vector<Ref<HealthSystem>> _destroyableObjectsOnPhase;
};

}  // namespace duskar
