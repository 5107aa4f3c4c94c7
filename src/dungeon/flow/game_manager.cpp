/*
 * Carries a run from the lobby through its levels and phases to the ending, and handles the
 * player's death and revival. A level is left behind the clouds: `NextDungeonPhase` shows them,
 * and their callback `LeaveLevel` counts up within the phase, moves to the next one or completes
 * the game. Clouds and death both stop the game logic through one flag, which also turns away
 * requests to change level. The boss's sounds are loaded and released along the way, and the
 * player's data is saved before the next level starts loading.
 */
#include "dungeon/flow/game_manager.h"

#include <array>

#include "ai/bodies/bot_pet.h"
#include "dungeon/flow/dungeon_phase_manager.h"
#include "dungeon/flow/dungeon_phase_so.h"
#include "dungeon/flow/phase_name_manager.h"
#include "dungeon/generation/loading_manager.h"
#include "dungeon/props/destroyable_object.h"
#include "entities/buffs/buffable_entity.h"
#include "entities/feedback/entity_damage_glow.h"
#include "entities/pet/player_pet.h"
#include "entities/player/player.h"
#include "entities/player/player_entity_profile.h"
#include "entities/player/player_health_system.h"
#include "entities/player/player_mana_system.h"
#include "entities/profile/reference_so.h"
#include "entities/weapons/player_gun_behaviour.h"
#include "entities/weapons/weapon_object.h"
#include "framework/audio/audio_manager.h"
#include "framework/camera/camera_manager.h"
#include "framework/devices/mouse_follower.h"
#include "framework/localization/localization_system.h"
#include "framework/ui_toolkit/popup/message_popup_ui_base.h"
#include "platform/assets/fields.h"
#include "platform/core/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scenes.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/record/player_loaded_manager.h"
#include "progression/statistics/statistics_manager.h"
#include "screens/cutscenes/in_game_cutscene_manager.h"
#include "screens/widgets/cloud_transition_manager.h"
#include "screens/windows/congratulations_layout_manager.h"
#include "screens/windows/revive_manager.h"
#include "services/ads/ads_management.h"

namespace duskar {
namespace {

// These scenes are loaded by number, so the values must follow the order of the scene list; the
// dungeon is loaded by name.
constexpr int MENU_SCENE = 0;
constexpr int LOBBY_SCENE = 1;
constexpr int SKIN_EDITOR_SCENE = 3;
constexpr const char* DUNGEON_SCENE = "SC_DungeonTesting";

/// The cards are offered before every level whose number in the phase this divides.
constexpr int CARD_OFFER_PERIOD = 3;
constexpr float DEATH_WINDOW_DELAY = 1;
// The log line in `SetPlayerInvulnerability` spells out five seconds in its text and does not
// follow this value.
constexpr float INVULNERABLE_SECONDS = 5;

/// Places in the reference list of the player's profile.
constexpr int INVULNERABLE_MATERIAL = 0;
constexpr int WEAPON_MATERIAL = 1;

constexpr const char* HARD_MODE_WEAPON = "_LIGHTSWORD";
constexpr const char* DESTROY_ALL_ACHIEVEMENT = "DESTROY_ALL_PHASE";
// Indexed by the finished phase, so the order must be that of `DungeonPhase`, with `Phase_1` at 0.
constexpr std::array<const char*, RUN_PHASES> HARD_PHASE_ACHIEVEMENTS{
    "CH_DUNGEON_ONE", "CH_DUNGEON_TWO", "CH_DUNGEON_THREE", "CH_DUNGEON_FOUR", "CH_DUNGEON_FIVE"};

void Achieve(const char* id) { AchievementManager::Instance->UnlockAchievement(id, 1); }

void Count(const char* statistic) {
    StatisticsManager::Instance->IncreaseStatisticValue(StatisticGroupType::General, statistic, 1);
}

// Having no pet and having a dead one both count as false.
bool PetIsAlive() {
    const auto pet = PlayerPet::Instance->GetBotPet();
    return pet && !pet->GetHealthSystem()->IsDead();
}

void HoldMouseFollower(bool hold) {
    if (MouseFollower::Instance) MouseFollower::Instance->SetDisableMovement(hold);
}

// The clip is looked up in the current phase's record, so this must run before the phase changes
// or the scene is left.
void ReleaseBossMusic() {
    AudioManager::UnloadSound(DungeonPhaseManager::GetDungeon()->BossMusic());
    AudioManager::UnloadSound(ActionType::WindAfterBoss);
}

void LeaveForScene(int index) {
    Scenes::Load(index);
    AdsManagement::ShowInterstitialAd();
}

}  // namespace

void GameManager::Describe(Fields<GameManager>& fields) {
    fields.Required("player", &GameManager::_player);
    fields.Optional("timesToNextPhase", &GameManager::_timesToNextPhase);
    fields.Optional("jungleBackground", &GameManager::_jungleBackground);
    fields.Optional("cloudsRenderer", &GameManager::_cloudsRenderer);
    fields.Optional("hardModeDoor", &GameManager::_hardModeDoor);
    fields.Optional("hardModePoint", &GameManager::_hardModePoint);
    fields.Action("LoadDungeonSceneHardMode", &GameManager::LoadDungeonSceneHardMode);
}

void GameManager::Start() {
    _playerHealth = _player->GetComponent<HealthSystem>();
    _playerMana = _player->GetComponent<PlayerManaSystem>();
    _playerGunBehaviour = _player->GetGunBehaviour().As<PlayerGunBehaviour>();
    _buffableEntity = _player->GetComponent<BuffableEntity>();
    _playerEntityProfile = _player->GetComponent<PlayerEntityProfile>();
    _gameLogicStopped = false;

    CloudTransitionManager::Instance->OnShowClouds.Subscribe(this, &GameManager::CloudTransitionManager_OnShowClouds);
    LoadingManager::Instance->OnGenerate.Subscribe(this, &GameManager::LoadingManager_OnGenerate);
    if (_playerHealth) {
        _playerHealth->OnDead.Subscribe(this, &GameManager::PlayerHealth_OnDead);
        _playerHealth->OnRevive.Subscribe(this, &GameManager::PlayerHealth_OnRevive);
    }

    CheckJungleBackground();
    CheckClouds();
    if (DungeonPhaseManager::IsLobby()) StartLobby();
    _isMobileOrTest = true;
    _isOnlyMobile = true;
}

Ref<Object> GameManager::PlayerTransform() const { return &_player->GetObject(); }

void GameManager::StopGameLogic(bool stop) {
    // Set before the event is raised, so a listener that reads the flag sees the new value.
    _gameLogicStopped = stop;
    (stop ? OnGameLogicStopped : OnGameLogicRestart).Raise();
}

void GameManager::CloudTransitionManager_OnShowClouds(bool show) {
    StopGameLogic(show);
    // Movement is reset before the actions are handed back, so nothing from before the clouds
    // carries on.
    if (!show) _player->ResetEntityMovement();
    _player->StopActions(show);
}

// The lobby

void GameManager::StartLobby() {
    if (_hardModeDoor && PlayerLoadedManager::Instance->GetPlayerData().HardModeUnlocked()) {
        _hardModeDoor->SetActive(true);
        PhaseNameManager::Instance->SetText(LocalizationSystem::GetLocalizedText("_COUNTER"));
    }
    if (FirstTimeHardActive) {
        // `CompleteGame` raises this flag for the next visit to the lobby. It is lowered at once
        // so that the scene plays a single time.
        FirstTimeHardActive = false;
        StartRoutine(IHardModeUnlocked());
    }
    StatisticsManager::Instance->ResetInGameStats();
}

/// The camera goes over to the new door, and comes back.
Routine GameManager::IHardModeUnlocked() {
    co_await NextFrame();
    // The player and the mouse follower are held from here to the end of the routine, about 1 + 1
    // + 0.5 + 2 = 4.5 seconds. Both holds must be released there, or the player stays frozen in
    // the lobby.
    _player->StopActions(true);
    HoldMouseFollower(true);
    CameraManager::Instance->SetCameraFollow({});
    CameraManager::Instance->SetCameraToTargetGroup();
    co_await Seconds(1);

    // The target group now holds the door's point instead of the player, which sends the camera
    // there; the opposite exchange below brings it back.
    CameraManager::Instance->RemoveTarget(PlayerTransform());
    CameraManager::Instance->AddTargetWithoutShadow(_hardModePoint);
    co_await Seconds(1);

    _hardModeDoor->SetActive(true);
    AudioManager::PlaySound(ActionType::HardModeSound);
    co_await Seconds(0.5f);

    PhaseNameManager::Instance->SetText(LocalizationSystem::GetLocalizedText("_HARDMODEUNLOCK"));
    Achieve("CG_NORMAL");
    co_await Seconds(2);

    CameraManager::Instance->RemoveTarget(_hardModePoint);
    CameraManager::Instance->AddTargetWithoutShadow(PlayerTransform());
    HoldMouseFollower(false);
    _player->StopActions(false);
}

void GameManager::LoadDungeonSceneHardMode(bool hardmodeActive) {
    if (_gameLogicStopped) return;
    // Stored for the whole run: `AdvancePhase` and `CompleteGame` read it to choose achievements
    // and statistics.
    HardModeActive = hardmodeActive;
    CloudTransitionManager::Instance->ShowClouds(true, false, [this] {
        _playerGunBehaviour->ForceEquipThrowProjectile();
        // Saved after the forced equip and before the scene is loaded, so that the save takes in
        // the weapons as they now stand.
        _playerGunBehaviour->SaveWeapons();
        Scenes::LoadAsync(DUNGEON_SCENE);
    });
}

// From level to level

void GameManager::NextDungeonPhase() {
    // The clouds raise this flag through `CloudTransitionManager_OnShowClouds`, so a second
    // request during the transition is dropped and no level is skipped.
    if (_gameLogicStopped) return;
    Varnis::MessagePopupUIBase::Instance->HideUIElement();
    CloudTransitionManager::Instance->ShowClouds(true, true, [this] { LeaveLevel(); });
}

void GameManager::LeaveLevel() {
    _playerGunBehaviour->ForceEquipThrowProjectile();
    if (!CanPassToNextDungeonPhase()) {
        // The saved loadout is cleared at the first step within a phase, and once only; the flag
        // keeps later steps from clearing what the player has gained since.
        if (!_isStartDataReset) ClearSavedLoadout();
        ++_currentTimesToChangePhase;
    } else if (!AdvancePhase()) {
        CompleteGame();
        // The game is over, so no further level is prepared or loaded.
        return;
    }

    // These checks read the level counter's and the phase's new state, so they must come after the
    // step above.
    CheckPreloadBossMusic();
    CheckJungleBackground();
    CheckClouds();
    _playerGunBehaviour->StopHoldingShoot();
    const auto health = _playerHealth.As<PlayerHealthSystem>();
    if (health && !health->HasBeenAttacked()) Achieve("NO_HIT_PHASE");
    PlayerLoadedManager::Instance->SavePlayerData(true);
    // True offers the cards. At level 3 the remainder is 0 and they are offered; at level 1, where
    // a new phase begins, it is 1 and they are not.
    LoadingManager::Instance->StartLoading(_currentTimesToChangePhase % CARD_OFFER_PERIOD == 0);
}

/// What was bought in the lobby is spent once the run is under way, though the player goes on carrying it.
void GameManager::ClearSavedLoadout() {
    _playerGunBehaviour->ResetWeapons(false);
    PlayerPet::Instance->RestartPet();
    _buffableEntity->RemoveAllBuffs(false);
    _isStartDataReset = true;
}

bool GameManager::AdvancePhase() {
    // The order counts: the counter goes back first, then the boss's sounds are released while the
    // manager still holds the finished phase, whose record names the clip.
    _currentTimesToChangePhase = 1;
    CheckUnloadBossMusic();

    const int finished = static_cast<int>(DungeonPhaseManager::Instance->GetDungeonPhase());
    if (HardModeActive) Achieve(HARD_PHASE_ACHIEVEMENTS.at(finished));
    // `Phase_5` has the value 4, and 4 + 1 equals `RUN_PHASES`, so the run ends and the phase
    // stays as it is. From `Phase_2`, value 1, the next is 2, which is `Phase_3`.
    if (finished + 1 == RUN_PHASES) return false;

    const auto next = static_cast<DungeonPhase>(finished + 1);
    DungeonPhaseManager::Instance->SetDungeonPhase(next);
    // Checked after the phase has changed, so the pet is rewarded for reaching the new phase
    // alive.
    if (PetIsAlive()) {
        if (next == DungeonPhase::Phase_5) Achieve("PET_PHASE_FIVE");
        Achieve("PET_SURVIVED");
    }
    CompletePhase();
    return true;
}

void GameManager::CheckJungleBackground() {
    if (!_jungleBackground) return;
    _jungleBackground->SetActive(DungeonPhaseManager::Instance->GetDungeonPhase() == DungeonPhase::Phase_3);
}

void GameManager::CheckClouds() {
    if (!_cloudsRenderer) return;
    const SpritePtr& clouds = DungeonPhaseManager::GetDungeon()->CloudsSprite();
    // A phase without a sprite turns the whole object off, so the clouds of the phase before do
    // not linger.
    _cloudsRenderer->GetObject().SetActive(clouds != nullptr);
    if (clouds) _cloudsRenderer->SetSprite(clouds);
}

void GameManager::CheckPreloadBossMusic() {
    // Loaded while the level is being prepared, so the sounds are at hand for the boss.
    // `CheckUnloadBossMusic` and `Lobby` are the places that release them.
    if (!IsInBossLevel()) return;
    AudioManager::LoadSound(DungeonPhaseManager::GetDungeon()->BossMusic());
    AudioManager::LoadSound(ActionType::WindAfterBoss);
}

void GameManager::CheckUnloadBossMusic() {
    if (!IsInBossLevel()) ReleaseBossMusic();
}

void GameManager::LoadingManager_OnGenerate() {
    if (DungeonPhaseManager::IsLobby()) return;
    AchievementContainer* achievement = nullptr;
    if (!AchievementManager::Instance->TryGetAchievement(DESTROY_ALL_ACHIEVEMENT, achievement)) return;
    // Once the achievement is held there is nothing to count, so the props are neither searched
    // for nor subscribed to.
    if (achievement->IsUnlocked()) return;

    // Props left over from the last level are forgotten, and the count starts again with those
    // just generated.
    _destroyableObjectsOnPhase.clear();
    for (const Ref<DestroyableObject>& prop : Scenes::FindComponents<DestroyableObject>()) {
        prop->OnDead.Subscribe(this, &GameManager::DestroyableObject_OnDead);
        _destroyableObjectsOnPhase.push_back(prop);
    }
}

void GameManager::DestroyableObject_OnDead(HealthSystem& prop) {
    prop.OnDead.Unsubscribe(this, &GameManager::DestroyableObject_OnDead);
    // The prop arrives as its base class and is matched by address against the list.
    std::erase(_destroyableObjectsOnPhase, &prop);
    // Reached through a prop's death alone, so a level generated without props does not grant the
    // achievement.
    if (_destroyableObjectsOnPhase.empty()) Achieve(DESTROY_ALL_ACHIEVEMENT);
}

// The end of a run

void GameManager::CompleteGame() {
    Count("Game_Completed_Total");
    Count(HardModeActive ? "Game_Completed_Hard" : "Game_Completed_Normal");
    VerifyAchievements();
    // Otherwise the ending opens the summary when it is over.
    const auto cutscenes = InGameCutsceneManager::Instance;
    // A cutscene that starts returns true, and the summary is then left to it; without a cutscene
    // manager the summary opens here.
    if (!cutscenes || !cutscenes->CheckEndGameCutScene()) ShowCongratulationsEndGame();

    PlayerLoadedManager& keeper = *PlayerLoadedManager::Instance;
    // The rest belongs to the first completion: it makes the hard mode weapon known, unlocks the
    // mode and saves both.
    if (keeper.GetPlayerData().HardModeUnlocked()) return;
    keeper.KnowBookWeapon(HARD_MODE_WEAPON);
    keeper.GetPlayerData().SetHardModeUnlocked(true);
    FirstTimeHardActive = true;
    keeper.SavePlayerData(true);
}

void GameManager::VerifyAchievements() {
    const PlayerGunBehaviour& guns = *_playerGunBehaviour;
    // An empty slot is not legendary, so both weapons must be held and both must be legendary.
    const auto isLegendary = [](const WeaponObjectPtr& weapon) {
        return weapon && weapon->GetWeaponRarityType() == WeaponRarityType::Legendary;
    };
    if (isLegendary(guns.GetWeaponObject()) && isLegendary(guns.InactiveWeaponObject())) Achieve("CG_TWO_LEGENDARY");
    if (!_buffableEntity->HasBuffActive()) Achieve("CG_NO_BUFFS");
    if (PetIsAlive()) Achieve("CG_PET");
    // A revive still in hand forfeits this one, just as a used one does.
    if (!_hasRevivedOnce && !guns.HasRevive()) Achieve("CG_NO_REVIVE");
    if (guns.HasOnlyMelee()) Achieve("ONLY_MELEE");
    if (guns.HasOnlyDistance()) Achieve("ONLY_DISTANCE");
    if (!_player->HasMoved()) Achieve("CG_NO_MOVEMENT");
}

void GameManager::ShowCongratulationsEndGame() {
    const Ref<CongratulationsLayoutManager>& summary = CongratulationsLayoutManager::Instance;
    if (!summary) return;
    summary->SetExchangeWeapon(_playerGunBehaviour->GetWeaponObject(), true)
        .SetExchangeWeapon(_playerGunBehaviour->InactiveWeaponObject(), false)
        .Show();
}

void GameManager::Lobby() {
    // Comes first, while this scene's phase record is still there to name the clip.
    ReleaseBossMusic();
    ResetRun();
    LeaveForScene(LOBBY_SCENE);
}

void GameManager::ResetRun() {
    _playerHealth->ReviveMax(false);
    _playerMana->AddMana(_playerMana->MaxMana());
    _playerGunBehaviour->ResetWeapons(true);
    _buffableEntity->RemoveAllBuffs(true);
    _playerGunBehaviour->CancelShoot();
    PlayerPet::Instance->RestartPet();
    PlayerLoadedManager::Instance->ResetCurrentBookWeapons();
    // Saved last, so that the data on record is that of the player after the reset.
    PlayerLoadedManager::Instance->SavePlayerData(false);
}

// Unlike `Lobby`, this leaves without `ResetRun`: weapons, buffs and pet are not reset, and
// nothing is saved here.
void GameManager::MainMenu() { LeaveForScene(MENU_SCENE); }

void GameManager::GoSkinEditor() { LeaveForScene(SKIN_EDITOR_SCENE); }

// Death and revival

void GameManager::PlayerHealth_OnDead() {
    StopGameLogic(true);
    _player->StopActions(true);
    AudioManager::PlaySound(ActionType::GameOver);
    // The delay leaves a moment before the window. `PlayerHealth_OnRevive` cancels the call if the
    // player is back sooner.
    Invoke(&GameManager::ShowPopup, DEATH_WINDOW_DELAY);
}

void GameManager::ShowPopup() {
    PlayerLoadedManager::Instance->SavePlayerData(true);
    if (ReviveManager::Instance) ReviveManager::Instance->Show();
}

void GameManager::Revive() {
    _playerHealth->ReviveMax(true);
    _playerMana->AddMana(_playerMana->MaxMana());
    _playerGunBehaviour->CancelShoot();
    SetPlayerInvulnerability();
    // Stays set for the rest of the run, so `VerifyAchievements` withholds the award for finishing
    // without a revival.
    _hasRevivedOnce = true;
}

// Undoes what `PlayerHealth_OnDead` did: the logic runs again, the actions are given back and a
// pending window is called off.
void GameManager::PlayerHealth_OnRevive() {
    StopGameLogic(false);
    _player->ResetEntityMovement();
    _player->StopActions(false);
    CancelInvoke(&GameManager::ShowPopup);
}

void GameManager::SetPlayerInvulnerability() {
    // Set before the event, so listeners already find the revival under way.
    // `DisableInvulnerability` lowers it again.
    _onRevive = true;
    OnPlayerRevive.Raise();
    _playerHealth->SetInvulnerable(true);
    _player->GetComponent<EntityDamageGlow>()->AssignMaterial(
        UtilsClass::GetReference<MaterialPtr>(*_playerEntityProfile, INVULNERABLE_MATERIAL), true);
    Log::Info("Revive jugador");
    Log::Info("Se asigna material invulnerable");
    Log::Info("Desactivar en 5 segundos");
    Invoke(&GameManager::DisableInvulnerability, INVULNERABLE_SECONDS);
}

void GameManager::DisableInvulnerability() {
    Log::Info("Desactivando invulnerabilidad");
    _onRevive = false;
    _playerHealth->SetInvulnerable(false);
    // The same material is fetched from the profile at every revival, so its colour is put back to
    // white and no tint carries over to the next.
    UtilsClass::GetReference<MaterialPtr>(*_playerEntityProfile, INVULNERABLE_MATERIAL)
        ->SetColor("_Color", Color::White());

    const auto glow = _player->GetComponent<EntityDamageGlow>();
    // Takes off the material given in `SetPlayerInvulnerability`. The gun is handled apart and
    // gets its own material from the profile.
    glow->AssignMaterial(nullptr, false);
    glow->AssignGunMaterial(UtilsClass::GetReference<MaterialPtr>(*_playerEntityProfile, WEAPON_MATERIAL));
}

}  // namespace duskar
